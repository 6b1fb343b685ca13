/*
 * Builds the monthly report: a profit bar for each day, a bar for the month, two level lines and
 * the month's net, VAT and gross totals. ProjektRaportuMiesiecznego lays out the elements, which
 * PrzeliczRaportMiesieczny fills by name and index. The calculation goes through the daily
 * purchase files first, which feed only the purchase totals, and then through the daily takings,
 * whose lines carry their own purchase price and so give the profit. The variable krok is kept up
 * to date along the way, because the error messages report it as the place of failure.
 */
#include "core/reports/raport_miesieczny.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"

#include <cmath>
#include <optional>

namespace {
const QString kSlupek = QStringLiteral("Shape1"), kWartosc = QStringLiteral("LbWartoscUtarguDziennego");
constexpr double kPodstawa = 7200;

double Zl(std::int64_t grosze) { return static_cast<double>(grosze) / 100.0; }

[[noreturn]] void DzieleniePrzezZero() { throw Blad(11, QStringLiteral("Dzielenie przez zero")); }

// The scale divided as a whole number: rounded halves to even first; a whole scale of 0 is refused.
long long SkalaCalkowita(double s) {
    // A scale of 2.5 becomes 2 and 3.5 becomes 4, while 0.4 becomes 0 and ends in error 11.
    const auto c = static_cast<long long>(std::nearbyint(s));
    if (c == 0) DzieleniePrzezZero();
    return c;
}

QString TekstCalkowity(double v) { return TekstLiczby(v); }

// NrTowaru, StawkaVat, Ilosc and CenaNettoZakupu: the items of a purchase line the report reads.
constexpr int kPozycjeZakupu[] = {1, 4, 5, 7};
// Nazwa, CenaNetto, StawkaVat, Ilosc and CenaNettoZakupu: the items of a takings line the report reads.
constexpr int kPozycjeUtargu[] = {2, 3, 4, 5, 7};
}  // namespace

// The fraction is dropped after the division: 5225 / 26 gives 200, the same as 5200 / 26.
long long KosztDzienny(double poziomKosztow) { return static_cast<long long>(std::nearbyint(poziomKosztow)) / 26; }

Wykres ProjektRaportuMiesiecznego() {
    Wykres w;
    w.linia(QStringLiteral("Line1"), -1, 240, 600, 240, kPodstawa);
    w.etykieta(QStringLiteral("Sprzedaz"), -1, 120, 360, QStringLiteral("Sprzedaż"), 1000);
    w.linia(QStringLiteral("Line2"), -1, 240, kPodstawa, 12720, kPodstawa);
    w.etykieta(QStringLiteral("Dni"), -1, 0, 7300, QStringLiteral("Dni"), 360);
    QString dni;
    // Day d has index d - 1 in all three element arrays. The last bar starts at 360 * 31 = 11160,
    // which leaves the place from 11520 on to the month's bar.
    for (int d = 1; d <= 31; ++d) {
        w.prostokat(kSlupek, d - 1, 360 * d, 255, kPodstawa, 0);
        w.etykieta(kWartosc, d - 1, 360 * d - 50, 7050, QString(), 360);
        w.etykieta(QStringLiteral("Label6"), d - 1, 360 * d, 7260, QString::number(d), 360);
    }
    w.prostokat(QStringLiteral("Shape2"), -1, 11520, 1095, kPodstawa, 0);
    w.etykieta(QStringLiteral("lbZyskRazem"), -1, 11520, 6900, QString(), 1095);
    w.etykieta(QStringLiteral("ZyskMiesiaca"), -1, 11520, 7260, QStringLiteral("ZyskMiesiąca"), 1200);
    // Both level lines start at 7193, the zero level from which the calculation later lifts them.
    w.linia(QStringLiteral("Line8"), -1, 240, 7193, 11520, 7193);
    w.linia(QStringLiteral("Line13"), -1, 240, 7193, 11520, 7193);
    return w;
}

WynikRaportuMiesiecznego PrzeliczRaportMiesieczny(AppState& stan, const PolaRaportuMiesiecznego& pola, Wykres& w,
                                                  Dialogs& dialogs) {
    WynikRaportuMiesiecznego wynik;
    if (!HasloRaportuPrzepuszcza(stan.dostep, pola.txtHaslo)) return wynik;
    wynik.przeliczono = true;
    int krok = 4;
    try {
        // The text is stored before it is parsed, so it stays in stan even if the scale is refused
        // below.
        stan.parametry.SkalaWykresow = pola.txtSkala;
        stan.parametry.PoziomKosztow = static_cast<float>(LiczbaRegionalna(pola.txtPoziomKosztow, Kropka::JakPrzecinek));
        const long long kosztDzienny = KosztDzienny(stan.parametry.PoziomKosztow);
        wynik.lbKosztydzienne = QString::number(kosztDzienny);
        const double sBoxu = SkalaWykresu(pola.txtSkala);
        // A negative scale is refused before any file is read.
        if (sBoxu < 0) throw Blad(380, QStringLiteral("Nieprawidłowa wartość właściwości"));
        const QString katalog = KatalogFirmy(stan);
        krok = 51;
        wynik.magazyn = WartosciPlikuTowarow(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary), RegulaMagazynu::Miesieczna, krok);

        SumaKwot zakupy, vatZakupu;
        const PlikiDni zk(katalog, PlikiDni::Rodzaj::Zakupy), utargi(katalog, PlikiDni::Rodzaj::Utargi);
        for (int d = 1; d <= 31; ++d) {
            krok = 8;
            // A line that fails ends the day's purchases with a message; the lines after it are not counted.
            Item nrTowaru;
            std::optional<Blad> blad;
            PrzejdzDzien(zk.czytaj(DwieCyfry(d), pola.txtmm, pola.TxtRRRR), kPozycjeZakupu, wynik.urwane,
                         [&](const WidokLiniiUtargu& l) {
                // Once a line has failed, the rest of the day is passed over. The error is caught
                // inside the callback, so the walk through the day finishes and the following days
                // are still counted.
                if (blad) return;
                try {
                    // All three numbers are read before either sum changes, so a line with an
                    // unreadable number adds to neither the net nor the VAT.
                    const double ilosc = LiczbaDokumentu(l.Ilosc, Pusty::JakNiepoprawny);
                    const double cena = LiczbaDokumentu(l.CenaNettoZakupu, Pusty::JakNiepoprawny);
                    const double stawka = LiczbaNaPoczatku(l.StawkaVat.item(), Przecinek::KonczyLiczbe);
                    zakupy.dodaj(ilosc * cena);
                    vatZakupu.dodaj(ilosc * cena * stawka / 100);
                } catch (const Blad& b) {
                    nrTowaru = l.NrTowaru.item();
                    blad = b;
                }
            });
            if (blad) {
                const Blad& b = *blad;
                dialogs.Komunikat(QStringLiteral("Błąd w zakupach ") +
                                      ZnajdzSciezke(katalog, QStringLiteral("zk\\ZK") + DwieCyfry(d) + pola.txtmm +
                                                                 pola.TxtRRRR + QStringLiteral(".dta")).pelna() +
                                      QStringLiteral(" nr=") + QString::number(b.numer()) + QStringLiteral(" w lini ") +
                                      QString::number(krok) + QStringLiteral(" nr towaru=") + nrTowaru.tekst() +
                                      QStringLiteral(" lub poprzedni "),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Błąd wpisu"));
            }
        }

        std::int64_t nettoMiesiaca = 0, vatMiesiaca = 0, zyskMiesiaca = 0;
        int dniZZyskiem = 0;
        bool czytano = false;
        for (int d = 1; d <= 31; ++d) {
            const int e = d - 1;
            krok = 10;
            SumaKwot netto, koszt, vat;
            // Unlike in the purchases, an error in a takings line is not caught here: it leaves
            // the loop and ends the whole report. The callback moves krok forward so that the
            // message tells which item was being read.
            const bool jest = PrzejdzDzien(utargi.czytaj(DwieCyfry(d), pola.txtmm, pola.TxtRRRR), kPozycjeUtargu,
                                           wynik.urwane, [&](const WidokLiniiUtargu& l) {
                if (LiniaKasyPoprzedniej(l) || l.CenaNetto.pusty()) return;
                krok = 1003;
                const double cenaNetto = LiczbaRegionalna(l.CenaNetto, Niepoprawny::LiczbaNaPoczatku);
                krok = 1004;
                // Read before the zero price check, so a bad purchase price stops the report even
                // on a line sold for 0.
                const double cenaZakupu = LiczbaDokumentu(l.CenaNettoZakupu, Pusty::JakNiepoprawny);
                if (cenaNetto == 0) return;
                krok = 1111;
                const double ilosc = LiczbaDokumentu(l.Ilosc, Pusty::JakNiepoprawny);
                // The line is rounded to grosze first and its VAT is taken from the rounded
                // amount: 3 pieces at 0.333 make 0.999, kept as 100 grosze, and 23% of that is
                // 0.23.
                const std::int64_t linia = GroszeKwoty(ilosc * cenaNetto);
                netto.dodajGrosze(linia);
                koszt.dodaj(ilosc * cenaZakupu);
                krok = 101;
                vat.dodaj(Zl(linia) * LiczbaNaPoczatku(l.StawkaVat.item(), Przecinek::KonczyLiczbe) / 100);
            });
            if (!jest) {
                w.pustySlupek(kSlupek, e, kPodstawa);
                w.napis(kWartosc, e, QStringLiteral("0"), 7050);
                continue;
            }
            krok = 11;
            czytano = true;
            nettoMiesiaca += netto.grosze();
            vatMiesiaca += vat.grosze();
            // A day's loss lowers the month's profit, though it gets an empty bar and is not
            // counted in dniZZyskiem.
            const std::int64_t zysk = netto.grosze() - koszt.grosze();
            zyskMiesiaca += zysk;
            if (zysk > 0) {
                const double calyZysk = ZaokraglijDoZlotych(Zl(zysk));
                // Two units of height for each złoty at scale 1: a profit of 350.40 is rounded to
                // 350, giving height 700, top 6500 and the label at 6350.
                const double h = 2 * calyZysk / sBoxu;
                w.slupek(kSlupek, e, kPodstawa - h, h, StylWypelnienia::UkosneKrzyzowe, KolorWykresu::Czerwony);
                w.napis(kWartosc, e, TekstLiczby(calyZysk), kPodstawa - h - 150);
                ++dniZZyskiem;
            } else {
                w.pustySlupek(kSlupek, e, kPodstawa);
                w.napis(kWartosc, e, QStringLiteral("0"), 7050);
            }
        }

        krok = 15;
        // With no day read the scale falls back to 1, so the whole-number scale below cannot be
        // refused in an empty month.
        const double s = czytano ? sBoxu : 1;
        double H = Zl(zyskMiesiaca) / 4 / s;
        // The top is set before H is limited to 0. A loss of 400 at scale 1 gives H = -100, so the
        // top goes to 7300 while the height becomes 0; a profit of 4000 gives height 1000 and top
        // 6200.
        w.gora(QStringLiteral("Shape2"), -1, kPodstawa - H);
        if (H < 0) H = 0;
        w.element(QStringLiteral("Shape2")).wysokosc = H;
        w.element(QStringLiteral("Shape2")).styl = StylWypelnienia::UkosneKrzyzowe;
        w.element(QStringLiteral("Shape2")).kolor = KolorWykresu::Czerwony;
        w.napis(QStringLiteral("lbZyskRazem"), -1, TekstGroszy(zyskMiesiaca), 6900 - H);
        krok = 19;
        // The bars above use the scale with its fraction and only the level lines use the whole
        // one. An error here leaves the bars drawn but the lines unmoved and the totals unset.
        const long long sCala = SkalaCalkowita(s);
        // The inner division is whole: a daily cost of 200 at scale 3 gives 66, and the line rises
        // by 132 to 7061.
        w.poziom(QStringLiteral("Line8"), -1, 7193 - 2.0 * static_cast<double>(kosztDzienny / sCala));
        krok = 20;
        if (dniZZyskiem > 0) {
            // The whole month's profit, losses included, is divided by the profitable days only:
            // 300 + 200 - 100 = 400 over 2 days gives 200.
            const long long sredni = static_cast<long long>(std::nearbyint(Zl(zyskMiesiaca))) / dniZZyskiem;
            wynik.lbSredniUtarg = FormatujLiczbe(static_cast<double>(sredni), u"#####0.00");
            w.poziom(QStringLiteral("Line13"), -1, 7193 - 2.0 * static_cast<double>(sredni / sCala));
        } else {
            w.poziom(QStringLiteral("Line13"), -1, 7193);
        }
        krok = 21;
        // Each whole-unit rounding rounds the month figure itself, so the later totals use the rounded ones.
        SumyMiesiaca sm;
        const double sprzNetto = ZaokraglijDoZlotych(Zl(nettoMiesiaca));
        sm.LbSprzNetto = TekstCalkowity(sprzNetto);
        // Net 100.40 and VAT 23.40 show as 100 and 23, with gross 123 from 100 + 23.40; the
        // unrounded sum of 123.80 would have shown 124.
        sm.lbSprzedazBrutto = TekstCalkowity(ZaokraglijDoZlotych(sprzNetto + Zl(vatMiesiaca)));
        const double vatSprz = ZaokraglijDoZlotych(Zl(vatMiesiaca));
        sm.lbVATNaliczony = TekstCalkowity(vatSprz);
        const double zakN = ZaokraglijDoZlotych(zakupy.wartosc());
        sm.lbZakupNetto = TekstCalkowity(zakN);
        sm.LBZakupBrutto = TekstCalkowity(ZaokraglijDoZlotych(zakN + vatZakupu.wartosc()));
        const double vatZak = ZaokraglijDoZlotych(vatZakupu.wartosc());
        sm.LbVatZakupu = TekstCalkowity(vatZak);
        krok = 24;
        // At most one of the two figures is above zero: VAT of 230 on sales against 150 on
        // purchases gives 80 to pay and 0 to deduct, and equal amounts give 0 in both.
        if (vatSprz > vatZak) {
            sm.lbVatDoZaplaty = TekstCalkowity(ZaokraglijDoZlotych(vatSprz - vatZak));
            sm.lbVatDoOdliczenia = QStringLiteral("0");
        } else {
            sm.lbVatDoZaplaty = QStringLiteral("0");
            sm.lbVatDoOdliczenia = TekstCalkowity(ZaokraglijDoZlotych(vatZak - vatSprz));
        }
        // Handed over in one piece at the end, so an error on the way never leaves half-filled
        // totals in the result.
        wynik.sumy = sm;
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("blad ") + QString::number(b.numer()) + QStringLiteral(" w lini ") +
                          QString::number(krok) + QStringLiteral(" nr tow="));
    }
    // Placed after the catch so that cut files noted in either loop are reported even when the
    // calculation broke off.
    PokazUrwaneZbiory(dialogs, wynik.urwane);
    return wynik;
}
