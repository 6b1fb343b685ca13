/*
 * Turns a year of takings files, or the tax book's year file, into the bars, level lines and
 * labels of the yearly chart. PrzeliczRaportRoku passes the password gate, reads the year, the
 * goods file and the scale, then branches on the chosen cost source. Takings are summed day by day
 * on a pool and taken up in calendar order; the tax book gives its closed months up to the first
 * one still open. The helpers write into one shared chart and keep one shared step number current,
 * so that a failure can be reported with the step it reached.
 */
#include "core/reports/raport_roku.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/reports/rok_ksiegi_raportu.h"

#include <QDate>

#include <exception>
#include <vector>

namespace {

// The month elements come in arrays of twelve under one name, with index 0 for January and 11 for
// December.
const QString kZysk = QStringLiteral("Shape1"), kKoszty = QStringLiteral("Shape4");
const QString kWartoscZysku = QStringLiteral("lbWartoscZyskuMiesiaca"),
              kWartoscKosztow = QStringLiteral("LbWartoscKoszowMiesiaca");
const QString kPoziom = QStringLiteral("Line8");
// Vertical positions grow downwards, so a bar of height h has its top at kPodstawa - h; kPustyGora
// is the top given to bars that show nothing.
constexpr double kPodstawa = 6735, kPustyGora = 6135;

// Sums are kept in whole grosze and turned into zlotys only for scaling and quotients: 12345
// becomes 123.45.
double Zl(std::int64_t grosze) { return static_cast<double>(grosze) / 100.0; }

// Takes the month as 1 to 12 while the chart elements count from 0. Both bars of the month are
// emptied, so a cost bar has to be drawn after this call, not before it.
void OproznijMiesiac(Wykres& w, int m) {
    w.pustySlupek(kZysk, m - 1, kPustyGora);
    w.pustySlupek(kKoszty, m - 1, kPustyGora);
}

// Raised for a scale or a sales total that would give a bar a negative height; PrzeliczRaportRoku
// catches it and shows the number with the current step.
[[noreturn]] void UjemnaWysokosc() {
    throw Blad(380, QStringLiteral("Nieprawidłowa wartość właściwości"));
}

struct Rok {
    std::int64_t zysk = 0, bruttoGr = 0, netto = 0, koszt = 0;
    double brutto = 0;  // the sum of the unrounded line grosses
    int bezZysku = 0;
};

// Nazwa, CenaNetto, Ilosc, CenaBrutto and CenaNettoZakupu: the items of a takings line the report reads.
constexpr int kPozycjeLinii[] = {2, 3, 5, 6, 7};

// What one day's takings file gives the year: read and added up on a thread of the pool.
struct DzienRoku {
    // Stays false when the day has no file, including dates that no calendar has, such as 31
    // February.
    bool jest = false;
    SumaKwot netto, koszt;
    std::vector<double> brutto;  // each counted line's gross, added to the year's unrounded sum in file order
    QStringList urwane;
    std::exception_ptr blad;
    int krok = 10;  // the step where the day stopped
};

// Steps 6: the takings of the year, month by month. The day files are read and added up on the threads of the
// pool, each day's failure kept with its step; then, day after day, what each gives is taken up in order as
// reading them in turn takes it up, up to the first failure.
void CzytajUtargiRoku(const QString& katalog, const QString& rrrr, double k, Wykres& w, Rok& rok, QStringList& urwane,
                      int& krok) {
    // Each of the 372 slots belongs to one day and is written by one thread alone, so the slots
    // need no lock. Nothing shared, neither the chart nor the year's sums, may be touched inside
    // the parallel part.
    const PlikiDni utargi(katalog, PlikiDni::Rodzaj::Utargi);
    std::vector<DzienRoku> dni(12 * 31);
    NaWatkach(dni.size(), 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            DzienRoku& z = dni[i];
            // Slot 0 is 1 January and slot 31 is 1 February: 31 / 31 + 1 = 2 and 31 % 31 + 1 = 1.
            // The loop below uses the inverse, (m - 1) * 31 + d - 1.
            const int m = static_cast<int>(i / 31) + 1, d = static_cast<int>(i % 31) + 1;
            try {
                z.jest = PrzejdzDzien(utargi.czytaj(DwieCyfry(d), DwieCyfry(m), rrrr), kPozycjeLinii, z.urwane,
                                      [&](const WidokLiniiUtargu& l) {
                    if (LiniaKasyPoprzedniej(l)) return;
                    const double cenaNetto = LiczbaRegionalna(l.CenaNetto, Niepoprawny::LiczbaNaPoczatku);
                    // A line with an empty or zero net price is left out of the gross and the cost
                    // as well, not only out of the net sum.
                    if (l.CenaNetto.pusty() || cenaNetto == 0) return;
                    z.krok = 101;
                    const double ilosc = LiczbaDokumentu(l.Ilosc, Pusty::JakNiepoprawny);
                    // The grosses are kept one by one because adding doubles in another grouping,
                    // such as by day first, can change the last digits of the year's sum.
                    z.brutto.push_back(ilosc * LiczbaRegionalna(l.CenaBrutto, Niepoprawny::LiczbaNaPoczatku));
                    z.krok = 108;
                    const double cenaZakupu = LiczbaDokumentu(l.CenaNettoZakupu, Pusty::JakNiepoprawny);
                    z.krok = 109;
                    z.netto.dodaj(ilosc * cenaNetto);
                    z.koszt.dodaj(ilosc * cenaZakupu);
                });
            } catch (...) {
                // The failure is stored with its type so that it can be thrown again on the
                // calling thread, where an earlier day's failure takes precedence whichever thread
                // stopped first.
                z.blad = std::current_exception();
            }
        }
    });
    for (int m = 1; m <= 12; ++m) {
        std::int64_t zyskMiesiaca = 0;
        for (int d = 1; d <= 31; ++d) {
            DzienRoku& z = dni[static_cast<std::size_t>((m - 1) * 31 + d - 1)];
            krok = 10;
            for (const double b : z.brutto) rok.brutto += b;
            // Taken over before the failure is thrown again, so a cut file is still named to the
            // user when the same day stops the report.
            urwane << z.urwane;
            if (z.blad) {
                krok = z.krok;
                std::rethrow_exception(z.blad);
            }
            if (!z.jest) {
                // Only a temporary state for the profit bar: if the month's other days add up to a
                // profit, the bar is drawn again after the day loop.
                OproznijMiesiac(w, m);
                continue;
            }
            krok = 11;
            rok.netto += z.netto.grosze();
            rok.koszt += z.koszt.grosze();
            zyskMiesiaca += z.netto.grosze() - z.koszt.grosze();
        }
        krok = 15;
        rok.zysk += zyskMiesiaca;
        if (zyskMiesiaca > 0) {
            krok = 20;
            // With a profit of 1234.56 zl and k = 1 the quotient is 308.64, so the bar is 309 high
            // with its top at 6735 - 309 = 6426. The label uses the unrounded height and stands at
            // 6241.36.
            const double h = ZaokraglijDoZlotych(Zl(zyskMiesiaca) / 4 / k);
            w.slupek(kZysk, m - 1, kPodstawa - h, h, StylWypelnienia::UkosneKrzyzowe, KolorWykresu::Czerwony);
            w.napis(kWartoscZysku, m - 1, TekstGroszy(zyskMiesiaca), 6550 - Zl(zyskMiesiaca) / 4 / k);
        } else {
            OproznijMiesiac(w, m);
            // Counts months with a loss and months without any takings file alike; KosztyZPoziomu
            // takes them off the number of months charged with costs.
            ++rok.bezZysku;
        }
    }
}

// Steps 7.2 and 7.3: the bars of the year's profit and gross sales.
void SlupkiRoku(std::int64_t zysk, double brutto, double k, Wykres& w, int& krok) {
    krok = 16;
    double H = Zl(zysk) / 100 / k;
    // The top is set before H is cut to zero, because a loss still moves it: -5000 zl at k = 1
    // gives H = -50, a top at 6770 and a height of 0, with the label back at 6400.
    w.gora(QStringLiteral("Shape2"), -1, 6720 - H);
    if (H < 0) H = 0;
    w.element(QStringLiteral("Shape2")).wysokosc = H;
    w.element(QStringLiteral("Shape2")).styl = StylWypelnienia::UkosneKrzyzowe;
    w.element(QStringLiteral("Shape2")).kolor = KolorWykresu::Czerwony;
    w.napis(QStringLiteral("lbZyskRazem"), -1, TekstGroszy(zysk), 6400 - H);
    krok = 17;
    const std::int64_t bruttoGr = GroszeKwoty(brutto);
    // Sales are divided by 500 and profit by 100, so the two bars cannot be compared by height:
    // 250000 zl of sales and 50000 zl of profit both stand 500 high at k = 1.
    const double G = brutto / 500 / k;
    if (G < 0) UjemnaWysokosc();
    w.slupek(QStringLiteral("Shape3"), -1, 6720 - G, G, StylWypelnienia::Poziome, KolorWykresu::Niebieski);
    w.napis(QStringLiteral("lbBruttoRazem"), -1, TekstGroszy(bruttoGr), 6400 - G);
}

// The margin is a plain quotient and not a percentage: 125000 over 100000 grosze gives 1.25. A
// zero denominator leaves the label blank instead of dividing.
void Marza(std::int64_t licznik, std::int64_t mianownik, Wykres& w) {
    w.element(QStringLiteral("Label14")).tekst =
        mianownik != 0 ? TekstZwykly(KwotaZaokraglona(Zl(licznik) / Zl(mianownik))) : QString();
}

// Steps 7.6 to 7.8: the year's costs from the cost level, the net profit and the level lines.
void KosztyZPoziomu(const AppState& stan, std::int64_t zysk, int bezZysku, double k, Wykres& w, int& krok) {
    // The date comes from the program's state and not from the report's year, and one that does
    // not parse ends the computation with a type mismatch.
    krok = 21;
    const QDate data = QDate::fromString(stan.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    if (!data.isValid()) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
    // Eleven full months plus the elapsed part of the current one, less the months without profit.
    // On the 15th of a 30-day month with two such months this is 11.5 - 2 = 9.5, so a level of
    // 4000 gives yearly costs of 38000.
    const double n = KwotaZaokraglona(11 + static_cast<double>(data.day()) / OstatniDzienMiesiaca(data)) - bezZysku;
    const std::int64_t koszty = GroszeKwoty(n * static_cast<double>(stan.parametry.PoziomKosztow));
    w.napis(QStringLiteral("lbKosztyRoczne"), -1, TekstGroszy(koszty), 6500);
    krok = 25;
    w.napis(QStringLiteral("LbZyskNettoRoczny"), -1, TekstGroszy(zysk - koszty), 6200);
    // Uses the same divisor of 100 as the profit bar that the line crosses, so the bar can be read
    // against the costs.
    w.poziom(QStringLiteral("Line3"), -1, kPodstawa - KwotaZaokraglona(Zl(koszty) / 100 / k));
    w.poziom(QStringLiteral("Line5"), -1, 6400);
    w.gora(QStringLiteral("Label16"), -1, 5900);
}

// Amounts in grosze: P3 holds the purchases, P4 the expenses and P6 the revenue of one closed
// month.
struct MiesiacRoku {
    std::int64_t P3 = 0, P4 = 0, P6 = 0;
};

// Steps 8.1 and 9.1: the year file's closed months in order up to the first month not closed, which is
// named. Nothing when the file is missing (its message shown).
std::optional<std::vector<MiesiacRoku>> MiesiaceKsiegi(const QString& katalog, const QString& rok, const QString& brakTekst,
                                                       Dialogs& dialogs, int& krok, int krokOtwarcia) {
    // Both callers share this reader, so each passes its own step number for a failure while the
    // file is opened or read.
    krok = krokOtwarcia;
    const std::optional<RokKsiegiRaportu> ksiega = CzytajRokKsiegiRaportu(katalog, rok);
    if (!ksiega) {
        dialogs.Komunikat(brakTekst, Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Brak mozliwosci pobrania kosztów faktycznych z ksiegi"));
        return std::nullopt;
    }
    std::vector<MiesiacRoku> wynik;
    for (int m = 1; m <= 12; ++m) {
        const MiesiacRokuKsiegi& r = ksiega->miesiace[static_cast<std::size_t>(m - 1)];
        if (!r.zamkniety()) {
            dialogs.Komunikat(QStringLiteral("Księga za miesiąc ") + QStringLiteral("%1").arg(m, 2) +
                              QStringLiteral(" Nie zostala zamknieta - pobierz koszty z poprzedniego miesiaca !"));
            // Stopping here keeps the list without gaps, so entry i is month i + 1. If January is
            // still open the list is empty but present, and the callers go on with zero sums,
            // unlike with a missing file.
            break;
        }
        wynik.push_back({r.zakupy, r.wydatki, r.przychod});
    }
    return wynik;
}

// Replaces the level-based cost figures with the expenses of the tax book, so it has to run after
// KosztyZPoziomu. With no year file it returns early and the level-based figures stay.
void Zmienne(const QString& katalog, const QString& rok, std::int64_t zyskRoku, double k, Wykres& w, Dialogs& dialogs,
             int& krok) {
    const auto miesiace = MiesiaceKsiegi(
        katalog, rok, QStringLiteral(" Księga przychodów i rozchodow w tej firmie na tym komputerze nie jest złozona !"),
        dialogs, krok, 730);
    if (!miesiace) return;
    std::int64_t wydatki = 0;
    for (std::size_t i = 0; i < miesiace->size(); ++i) {
        krok = 751;
        const std::int64_t P4 = (*miesiace)[i].P4;
        wydatki += P4;
        const int e = static_cast<int>(i);
        if (P4 > 0) {
            const double h = ZaokraglijDoZlotych(Zl(P4) / 4 / k);
            // Only closed months with expenses get their own line position; the others keep the
            // cost level set by PrzeliczRaportRoku.
            w.poziom(kPoziom, e, kPodstawa - h);
            w.slupek(kKoszty, e, kPodstawa - h, h, StylWypelnienia::Poziome, KolorWykresu::Czarny);
            w.napis(kWartoscKosztow, e, TekstGroszy(P4), kPodstawa - KwotaZaokraglona(Zl(P4) / 4 / k));
        } else {
            w.pustySlupek(kKoszty, e, kPustyGora);
        }
    }
    krok = 765;
    const auto liczba = static_cast<std::int64_t>(miesiace->size());
    // The average is taken over the closed months only, and the test for none avoids a division by
    // zero.
    w.napis(QStringLiteral("lbKosztyMiesieczne"), -1, liczba ? TekstZwykly(KwotaZaokraglona(Zl(wydatki) / liczba)) : QStringLiteral("0"),
            4400);
    w.napis(QStringLiteral("lbKosztyRoczne"), -1, TekstGroszyDziesietny(wydatki), 6500);
    w.element(QStringLiteral("LbZyskNettoRoczny")).tekst = TekstGroszy(zyskRoku - wydatki);
}

// Draws the whole chart from the tax book without reading the takings. The red month bars show
// revenue here, while the yearly bar shows revenue less purchases; the expenses enter the monthly
// bars and the monthly average, but the yearly costs still come from the cost level.
void ZKsiegi(const AppState& stan, const QString& katalog, const QString& rok, double k, Wykres& w, Dialogs& dialogs,
             int& krok) {
    const auto miesiace = MiesiaceKsiegi(
        katalog, rok, QStringLiteral(" Księga przychodów i rozchodow na tym komputerze nie jest złozona !"), dialogs,
        krok, 640);
    if (!miesiace) return;
    std::int64_t zakupy = 0, wydatki = 0, przychod = 0;
    int bezZysku = 0;
    for (std::size_t i = 0; i < miesiace->size(); ++i) {
        krok = 651;
        const MiesiacRoku& r = (*miesiace)[i];
        const int e = static_cast<int>(i);
        zakupy += r.P3;
        wydatki += r.P4;
        przychod += r.P6;
        if (r.P6 > 0) {
            // The divisor is 20 here against 4 for the takings: 60000 zl of revenue at k = 1 gives
            // a height of 3000 and a top at 3735.
            const double h = ZaokraglijDoZlotych(Zl(r.P6) / 20 / k);
            w.slupek(kZysk, e, kPodstawa - h, h, StylWypelnienia::UkosneKrzyzowe, KolorWykresu::Czerwony);
            w.napis(kWartoscZysku, e, TekstGroszyDziesietny(r.P6), 6550 - Zl(r.P6) / 20 / k);
        } else {
            OproznijMiesiac(w, e + 1);
            ++bezZysku;
        }
        if (r.P4 > 0) {
            // Purchases and expenses are stacked into one bar on the revenue's scale, so the two
            // bars of a month can be compared directly.
            const double c = ZaokraglijDoZlotych(Zl(r.P3 + r.P4) / 20 / k);
            w.poziom(kPoziom, e, kPodstawa - c);
            w.slupek(kKoszty, e, kPodstawa - c, c, StylWypelnienia::Poziome, KolorWykresu::Czarny);
        } else {
            w.pustySlupek(kKoszty, e, kPustyGora);
        }
    }
    krok = 616;
    const std::int64_t zysk = przychod - zakupy;
    SlupkiRoku(zysk, Zl(przychod), k, w, krok);
    krok = 620;
    Marza(przychod, zakupy, w);
    const auto liczba = static_cast<std::int64_t>(miesiace->size());
    w.napis(QStringLiteral("lbKosztyMiesieczne"), -1, liczba ? TekstZwykly(KwotaZaokraglona(Zl(wydatki) / liczba)) : QStringLiteral("0"),
            4400);
    KosztyZPoziomu(stan, zysk, bezZysku, k, w, krok);
}

}  // namespace

// The names and indexes placed here are the ones the computation addresses later, so renaming one
// means changing both places. The bars start at the base with no height, and the twelve Line8
// pieces join into one line from 360 to 6120.
Wykres ProjektRaportuRoku() {
    Wykres w;
    w.linia(QStringLiteral("Line1"), -1, 360, 600, 360, 6720);
    w.linia(QStringLiteral("Line2"), -1, 240, 6720, 6480, 6720);
    w.etykieta(QStringLiteral("Zysk"), -1, 120, 240, QStringLiteral("Zysk"));
    w.etykieta(QStringLiteral("Strzalka"), -1, 240, 480, QStringLiteral("  ^"));
    w.etykieta(QStringLiteral("Miesiace"), -1, 5760, 6960, QStringLiteral(">Miesiące"));
    for (int m = 1; m <= 12; ++m) {
        w.prostokat(kZysk, m - 1, 480 * m, 375, kPodstawa, 0);
        w.prostokat(kKoszty, m - 1, 480 * m, 375, kPodstawa, 0);
        w.etykieta(kWartoscZysku, m - 1, 480 * m, 6480, QString(), 480);
        w.etykieta(kWartoscKosztow, m - 1, 480 * m, 6480, QString(), 480);
        const double x = 360 + 480 * (m - 1);
        w.linia(kPoziom, m - 1, x, 6800, x + 480, 6800);
        w.etykieta(QStringLiteral("Label2"), m - 1, 480 * m + 60, 6840, QString::number(m), 375);
    }
    w.prostokat(QStringLiteral("Shape3"), -1, 7440, 1215, 6720, 0);
    w.etykieta(QStringLiteral("lbBruttoRazem"), -1, 7440, 6400, QString(), 1215);
    w.etykieta(QStringLiteral("Sprzedaz"), -1, 7440, 6840, QStringLiteral("Sprzedaż brutto"), 1400);
    w.etykieta(QStringLiteral("Label14"), -1, 8880, 6480, QString(), 700);
    w.etykieta(QStringLiteral("Marza"), -1, 8880, 6840, QStringLiteral("Marża"), 700);
    w.prostokat(QStringLiteral("Shape2"), -1, 9600, 1095, 6720, 0);
    w.etykieta(QStringLiteral("lbZyskRazem"), -1, 9600, 6400, QString(), 1095);
    w.etykieta(QStringLiteral("ZyskBr"), -1, 9600, 6840, QStringLiteral("ZyskBr razem"), 1200);
    w.linia(QStringLiteral("Line3"), -1, 9480, 6720, 10680, 6720);
    w.etykieta(QStringLiteral("lbKosztyMiesieczne"), -1, 6240, 4400, QString(), 1000);
    w.etykieta(QStringLiteral("KosztySrednie"), -1, 6240, 4150, QStringLiteral("Koszty średnie"), 1200);
    w.etykieta(QStringLiteral("lbKosztyRoczne"), -1, 10800, 6500, QString(), 1200);
    w.etykieta(QStringLiteral("KosztyRazem"), -1, 10800, 6840, QStringLiteral(" Koszty razem"), 1200);
    w.linia(QStringLiteral("Line5"), -1, 10800, 6400, 12000, 6400);
    w.etykieta(QStringLiteral("LbZyskNettoRoczny"), -1, 10800, 6200, QString(), 1200);
    w.etykieta(QStringLiteral("Label16"), -1, 10800, 5900, QStringLiteral("Zysk netto razem"), 1300);
    return w;
}

WynikRaportuRoku PrzeliczRaportRoku(AppState& stan, const PolaRaportuRoku& pola, Wykres& w, Dialogs& dialogs) {
    WynikRaportuRoku wynik;
    // A refused password returns before anything is changed, with przeliczono still false.
    if (!HasloRaportuPrzepuszcza(stan.dostep, pola.txtHaslo)) return wynik;
    wynik.przeliczono = true;
    int krok = 2;
    try {
        // Stored before the checks below, so the typed scale remains in the state even when the
        // computation then fails.
        stan.parametry.SkalaWykresow = pola.txtSkala;
        krok = 541;
        const std::optional<int> rokLiczba = LiczbaZCyfr(pola.txtRRRR.trimmed(), 4, 4);
        if (!rokLiczba) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        // The file names get the year rebuilt from the number, so blanks typed around it do not
        // reach them.
        const QString rok = QString::number(*rokLiczba);
        krok = 51;
        const QString katalog = KatalogFirmy(stan);
        // Assigned before the chart work, so the stock values are still returned when a later step
        // fails.
        wynik.magazyn = WartosciPlikuTowarow(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary), RegulaMagazynu::Roczna, krok);
        krok = 54;
        const double k = SkalaWykresu(pola.txtSkala);
        // Checked before the first change to the chart, since a negative scale would turn every
        // bar upside down.
        if (k < 0) UjemnaWysokosc();
        const double poziomKosztow = stan.parametry.PoziomKosztow;
        if (pola.zrodlo == ZrodloKosztowRoku::ZKsiegi) {
            ZKsiegi(stan, katalog, rok, k, w, dialogs, krok);
        } else {
            Rok r;
            CzytajUtargiRoku(katalog, rok, k, w, r, wynik.urwane, krok);
            krok = 30;
            // A level of 4000 at k = 1 puts the line at 6800 - 1000 = 5800 in all twelve months;
            // Zmienne may then move the closed ones.
            for (int m = 0; m < 12; ++m) w.poziom(kPoziom, m, 6800 - poziomKosztow / 4 / k);
            SlupkiRoku(r.zysk, r.brutto, k, w, krok);
            krok = 18;
            Marza(r.netto, r.koszt, w);
            w.napis(QStringLiteral("lbKosztyMiesieczne"), -1, TekstZwykly(poziomKosztow), 4400);
            KosztyZPoziomu(stan, r.zysk, r.bezZysku, k, w, krok);
            if (pola.zrodlo == ZrodloKosztowRoku::Zmienne) Zmienne(katalog, rok, r.zysk, k, w, dialogs, krok);
        }
    } catch (const Blad& b) {
        // Only Blad ends here, and other exceptions pass on to the caller. What was already
        // written to the chart stays there.
        dialogs.Komunikat(QStringLiteral("Bład "), Przyciski::OK, Ikona::Krytyczna,
                          QString::number(b.numer()) + QStringLiteral(" w lini ") + QString::number(krok));
    }
    // Runs after a failure too, so the cut files met up to that point are named after the error
    // message.
    PokazUrwaneZbiory(dialogs, wynik.urwane);
    return wynik;
}
