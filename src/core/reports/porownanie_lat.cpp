/*
 * Draws the tax book of ten years as a bar chart. ProjektPorownaniaLat lays out the empty elements
 * first, and PrzeliczPorownanieLat then fills them by the same names and indexes. The calculation
 * takes one year's book at a time, turns the sums of its closed months into three bars, and adds
 * revenue and expenses to running totals that place two average lines at the end. Amounts stay in
 * whole grosze until they are drawn. A Blad thrown on the way ends the calculation with a message,
 * and the bars drawn before it stay.
 */
#include "core/reports/porownanie_lat.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/pliki_towarowe.h"
#include "core/reports/rok_ksiegi_raportu.h"
#include "core/reports/wspolne_raportow.h"

#include <cmath>

namespace {
const QString kSlupek = QStringLiteral("Shape1"), kWartosc = QStringLiteral("LbWartoscUtarguDziennego"),
              kRok = QStringLiteral("Label27");
constexpr double kPodstawa = 7200;

double Zl(std::int64_t grosze) { return static_cast<double>(grosze) / 100.0; }

void PustySlupek(Wykres& w, int e) {
    w.pustySlupek(kSlupek, e, kPodstawa);
    w.napis(kWartosc, e, QStringLiteral("0"), 7050);
}

// One bar of a year: `wartosc` in grosze, drawn `dzielnik` units a twip over the scale k.
void Slupek(Wykres& w, int e, std::int64_t wartosc, double dzielnik, double k, int styl, int kolor) {
    if (wartosc <= 0) {
        PustySlupek(w, e);
        return;
    }
    // Rounding comes before the scale. For 72000000 grosze, dzielnik 200 and k 1 the height is
    // 720000 / 200 = 3600, so the top lies at 7200 - 3600 = 3600 and the label, in thousands,
    // reads 720.
    const double h = ZaokraglijDoZlotych(Zl(wartosc) / dzielnik) / k;
    // Only a negative scale leads here, since wartosc is above 0 and the callers pass positive
    // divisors.
    if (h < 0) throw Blad(380, QStringLiteral("Nieprawidłowa wartość właściwości"));
    w.slupek(kSlupek, e, kPodstawa - h, h, styl, kolor);
    w.napis(kWartosc, e, TekstLiczby(Zl(wartosc) / 1000), kPodstawa - h - 150);
}

// The \ operator: both sides rounded to whole numbers halves to even, then the whole quotient.
long long DzielenieCalkowite(double a, double b) {
    // The test is on the rounded divisor, so 0.4 is refused just like 0. Otherwise 7.5 by 2
    // becomes 8 / 2 = 4, while 7 by 2 drops its fraction and gives 3.
    if (std::nearbyint(b) == 0) throw Blad(11, QStringLiteral("Dzielenie przez zero"));
    return static_cast<long long>(std::nearbyint(a)) / static_cast<long long>(std::nearbyint(b));
}
}  // namespace

Wykres ProjektPorownaniaLat() {
    Wykres w;
    w.linia(QStringLiteral("Line1"), -1, 240, 120, 240, kPodstawa);
    w.linia(QStringLiteral("Line2"), -1, 240, kPodstawa, 11640, kPodstawa);
    // Each year takes three neighbouring bars, 360 apart, so a group is 1080 wide and bar i
    // belongs to group i / 3 from the left.
    for (int i = 0; i < 30; ++i) {
        w.prostokat(kSlupek, i, 360 + 360 * i, 255, kPodstawa, 0);
        w.etykieta(kWartosc, i, 360 + 360 * i, 7050, QString(), 360);
    }
    // Year labels are indexed from the right: label 0 is over the last group and label 9 over the
    // first.
    for (int e = 0; e < 10; ++e) w.etykieta(kRok, e, 360 + 1080 * (9 - e), 120, QString(), 1000);
    const char* separatory[] = {"Line5", "Line6", "Line7", "Line9", "Line10", "Line11", "Line12", "Line14", "Line15", "Line16"};
    for (int n = 0; n < 10; ++n)
        w.linia(QString::fromLatin1(separatory[n]), -1, 1320 + 1080 * n, 120, 1320 + 1080 * n, kPodstawa);
    w.linia(QStringLiteral("Line8"), -1, 360, 7193, 11640, 7193);
    w.linia(QStringLiteral("Line13"), -1, 360, 7193, 11640, 7193);
    w.etykieta(QStringLiteral("Label6"), -1, 360, 7300, QStringLiteral("| P |  | K |  | Z |  | P  | ..."), 6000);
    w.etykieta(QStringLiteral("Label2"), -1, 360, 7600,
               QStringLiteral("P=przychod roczny, K= koszty bez zakupu towarów, Z=zysk bez podatku"), 9000);
    return w;
}

WynikPorownaniaLat PrzeliczPorownanieLat(AppState& stan, const PolaPorownaniaLat& pola, Wykres& w, Dialogs& dialogs) {
    WynikPorownaniaLat wynik;
    // A refused password leaves before the stored scale or the chart is touched, with przeliczono
    // still false.
    if (!HasloPorownaniaLatPrzepuszcza(stan.dostep, pola.txtHaslo)) return wynik;
    wynik.przeliczono = true;
    int krok = 1;
    bool narysowano = false;
    std::int64_t sumaP = 0, sumaK = 0;
    double k = 1;
    try {
        if (stan.parametry.SkalaWykresow.isEmpty()) stan.parametry.SkalaWykresow = QStringLiteral("1");
        if (!pola.txtSkala.isEmpty()) stan.parametry.SkalaWykresow = pola.txtSkala;
        k = SkalaWykresu(stan.parametry.SkalaWykresow);
        const QString ostatni = stan.data.DataListy.right(4);
        w.element(kRok, 0).tekst = ostatni;
        const int Y = static_cast<int>(LiczbaNaPoczatku(ostatni, Przecinek::KonczyLiczbe));
        const QString katalog = KatalogFirmy(stan);
        for (int j = 1; j <= 10; ++j) {
            // With Y = 2024, j = 1 gives 2015 with bars 0 to 2 and label 9, and j = 10 gives 2024
            // with bars 27 to 29 and label 0.
            const int rok = Y - 10 + j;
            const int e = 3 * (j - 1);
            krok = 2;
            const std::optional<RokKsiegiRaportu> ksiega = CzytajRokKsiegiRaportu(katalog, QString::number(rok));
            if (ksiega) {
                ++wynik.latZnalezionych;
                std::int64_t P = 0, zakupy = 0, K = 0, remanent = 0;
                for (const MiesiacRokuKsiegi& m : ksiega->miesiace) {
                    if (!m.zamkniety()) continue;
                    P += m.przychod;
                    zakupy += m.zakupy;
                    K += m.wydatki;
                    // Stock is a level and not a flow, so it is replaced instead of added: the
                    // last closed month with stock above 0 decides.
                    if (m.remanentKM > 0) remanent = m.remanentKM;
                }
                // Revenue 1000, closing stock 300, purchases 500, expenses 200 and opening stock
                // 100 give 1000 + 300 - 500 - 200 - 100 = 500.
                const std::int64_t Z = P + remanent - zakupy - K - ksiega->remanentPoczatkowy;
                krok = 26;
                Slupek(w, e, P, 200, k, StylWypelnienia::UkosneWDol, KolorWykresu::Niebieski);
                krok = 27;
                Slupek(w, e + 1, K, 100, k, StylWypelnienia::Krzyzowe, KolorWykresu::Czerwony);
                krok = 28;
                Slupek(w, e + 2, Z, 100, k, StylWypelnienia::UkosneKrzyzowe, KolorWykresu::Czarny);
                sumaP += P;
                sumaK += K;
            } else {
                PustySlupek(w, e);
            }
            krok = 30;
            w.element(kRok, 10 - j).tekst = QString::number(rok);
        }
        krok = 19;
        if (wynik.latZnalezionych > 0 && k > 0) {
            // Two whole divisions in a row, by the years found and then by the scale: 300000 zł
            // over 3 years at scale 1 gives 100000, which lifts Line8 by 1000.
            const long long sredniK = DzielenieCalkowite(static_cast<double>(DzielenieCalkowite(Zl(sumaK), wynik.latZnalezionych)), k);
            const long long sredniP = DzielenieCalkowite(static_cast<double>(DzielenieCalkowite(Zl(sumaP), wynik.latZnalezionych)), k);
            w.poziom(QStringLiteral("Line8"), -1, 7193 - static_cast<double>(sredniK) / 100);
            w.poziom(QStringLiteral("Line13"), -1, 7193 - static_cast<double>(sredniP) / 300);
            // Stays false when no year was found, the scale is not positive, or an error came
            // first; the closing message depends on it.
            narysowano = true;
        }
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Błąd ") + QString::number(b.numer()) + QStringLiteral(" w lini ") +
                          QString::number(krok));
    }
    if (!narysowano)
        dialogs.Komunikat(QStringLiteral("Brak danych z księgi przychodów i rozchodów "), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral(" Brak zamkniete księgi w okresie 10 lat"));
    return wynik;
}
