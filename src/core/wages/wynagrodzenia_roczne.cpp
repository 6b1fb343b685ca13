/*
 * Gathers one employee's rows from the twelve month files of a year and puts them into the sheet
 * with totals and average indexes. Each month is read and checked by itself, and one that fails is
 * left out whole and named at the end. The sheet is changed only after all months have been tried,
 * since the employee is taken from its current row. Afterwards WidokRoczny is 1, which bars saving
 * until a month is loaded again.
 */
#include "core/wages/wynagrodzenia_roczne.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace K = KolumnaWynagrodzen;

namespace {

// Running totals of the year. `kwoty` is indexed by grid column, with only the amount columns
// listed in WierszeMiesiaca filled; `wierszy` is the divisor for the average indexes.
struct SumyRoczne {
    std::array<SumaKwot, KolumnyArkuszaWynagrodzen> kwoty{};
    std::array<SumaDokladna, 3> wskazniki{};
    int wierszy = 0;
};

// The employee's rows of one month file, added to `wiersze` and `sumy`; false when an amount or index is no number.
bool WierszeMiesiaca(const ZyskiKoszty& plik, const QString& mm, const QString& nazwisko, const QString& imie,
                     std::vector<WierszWynagrodzen>& wiersze, SumyRoczne& sumy) {
    std::vector<WierszWynagrodzen> nowe;
    // Rows and sums are collected in copies and handed over at the end, so a bad amount in the
    // third matching row does not leave the first two in the year.
    SumyRoczne s = sumy;
    for (const PozycjaZyskowKosztow& p : plik.pozycje) {
        // Names must match exactly, including case and blanks. Several matching rows in a month
        // are all taken and each counts in the averages.
        if (p.NazwiskoPracownika.tekst() != nazwisko || p.ImiePracownika.tekst() != imie) continue;
        const auto brutto = GroszeArkusza(p.PlacaBrutto.tekst()), netto = GroszeArkusza(p.PlacaNetto.tekst());
        const auto p1 = GroszeArkusza(p.Prowizja1.tekst()), p2 = GroszeArkusza(p.Prowizja2.tekst()),
                   p3 = GroszeArkusza(p.Prowizja3.tekst()), x = GroszeArkusza(p.DodatkiPotracenia.tekst());
        const auto w1 = LiczbaRegionalna(p.Wskaznik1.tekst(), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak),
                   w2 = LiczbaRegionalna(p.Wskaznik2.tekst(), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak),
                   w3 = LiczbaRegionalna(p.Wskaznik3.tekst(), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
        // Only the employee's own rows are checked; a bad amount in someone else's row does not
        // exclude the month.
        if (!brutto || !netto || !p1 || !p2 || !p3 || !x || !w1 || !w2 || !w3) return false;
        // The same arithmetic as in WierszZPozycji, and the two must stay alike, or the annual
        // view would differ from the month. With g = 10000 grosze, q is 7170.
        const std::int64_t r = *p1 + *p2 + *p3, g = r + *x, q = GroszeKwoty(0.717 * static_cast<double>(g) / 100.0);
        WierszWynagrodzen w;
        // Column 0 carries the two-digit month here instead of a row number.
        w[K::Lp] = mm;
        w[K::Nazwisko] = nazwisko;
        w[K::Imie] = imie;
        w[K::PlacaBrutto] = p.PlacaBrutto.tekst();
        w[K::PlacaNetto] = p.PlacaNetto.tekst();
        w[K::Wskaznik1] = p.Wskaznik1.tekst();
        w[K::Prowizja1] = p.Prowizja1.tekst();
        w[K::Wskaznik2] = p.Wskaznik2.tekst();
        w[K::Prowizja2] = p.Prowizja2.tekst();
        w[K::Wskaznik3] = p.Wskaznik3.tekst();
        w[K::Prowizja3] = p.Prowizja3.tekst();
        w[K::RazemProwizja] = TekstGroszyArkusza(r);
        w[K::Dodatki] = p.DodatkiPotracenia.tekst();
        w[K::ProwizjaBrutto] = TekstGroszyArkusza(g);
        w[K::ProwizjaNetto] = TekstGroszyArkusza(q);
        w[K::WyplataBrutto] = TekstGroszyArkusza(g + *brutto);
        w[K::WyplataNetto] = TekstGroszyArkusza(q + *netto);
        nowe.push_back(std::move(w));
        const std::pair<int, std::int64_t> kwoty[] = {{K::PlacaBrutto, *brutto}, {K::PlacaNetto, *netto},
                                                      {K::Prowizja1, *p1},       {K::Prowizja2, *p2},
                                                      {K::Prowizja3, *p3},       {K::RazemProwizja, r},
                                                      {K::Dodatki, *x},          {K::ProwizjaNetto, q},
                                                      {K::WyplataBrutto, g + *brutto}, {K::WyplataNetto, q + *netto}};
        for (const auto& [k, v] : kwoty) s.kwoty[static_cast<std::size_t>(k)].dodajGrosze(v);
        s.wskazniki[0].dodaj(*w1);
        s.wskazniki[1].dodaj(*w2);
        s.wskazniki[2].dodaj(*w3);
        ++s.wierszy;
    }
    wiersze.insert(wiersze.end(), nowe.begin(), nowe.end());
    sumy = s;
    return true;
}

}  // namespace

bool WynagrodzeniaRoczne(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs) {
    if (a.wiersz < 1 || a.wiersz > static_cast<int>(a.wiersze.size())) return false;
    const auto okres = OkresArkusza(a, dialogs);
    if (!okres) return false;
    // The names are copied out because the grid they come from is replaced below.
    const QString nazwisko = a.wiersze[static_cast<std::size_t>(a.wiersz - 1)][K::Nazwisko];
    const QString imie = a.wiersze[static_cast<std::size_t>(a.wiersz - 1)][K::Imie];
    std::vector<WierszWynagrodzen> wiersze;
    SumyRoczne sumy;
    QStringList niepelne;
    int podstawa = 0;
    for (int m = 1; m <= 12; ++m) {
        const OkresZyskowKosztow o{okres->rok, m};
        QByteArray dane;
        try {
            const Sciezka plik = PlikZyskowKosztow(KatalogFirmy(stan), o);
            // A month without a file is skipped silently, while one that exists but cannot be read
            // is listed for the message.
            if (!plik.istniejePlik()) continue;
            dane = CzytajPlik(plik);
        } catch (const Blad&) {
            niepelne << NazwaZyskowKosztow(o);
            continue;
        }
        const OdczytZyskowKosztow odczyt = CzytajZyskiKoszty(std::move(dane));
        if (!odczyt.caly || !WierszeMiesiaca(odczyt.plik, QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')), nazwisko,
                                             imie, wiersze, sumy)) {
            niepelne << NazwaZyskowKosztow(o);
            continue;
        }
        // Each later month with a valid basis overrides the earlier one, so the latest such month
        // decides. Zero means none was found and the sheet keeps its own.
        if (const auto p = LiczbaZCyfr(odczyt.plik.naglowek.PodstawaWyliczenia.tekst().trimmed(), 1, 1);
            p && *p >= 1 && *p <= 3)
            podstawa = *p;
    }
    a.WidokRoczny = 1;
    a.Frame2 = QStringLiteral("Wynagrodzenia roczne pracownika ") + nazwisko + u' ' + imie;
    a.wiersze = std::move(wiersze);
    a.wiersz = a.wiersze.empty() ? 0 : 1;
    if (podstawa) WybierzPodstaweWynagrodzen(a, podstawa);
    // Without rows there is nothing to average, and this branch also keeps the division by
    // `wierszy` from meeting zero.
    if (sumy.wierszy == 0) {
        a.etykiety = {};
    } else {
        const auto kwota = [&](int k) { return TekstGroszyArkusza(sumy.kwoty[static_cast<std::size_t>(k)].grosze()); };
        const auto srednia = [&](int i) {
            // The average is per row found, not per twelve months, and is rounded to two places:
            // indexes 5, 5 and 6 give 16 / 3, then 533, shown as "5,33".
            const double s = sumy.wskazniki[static_cast<std::size_t>(i)].wartosc() / sumy.wierszy;
            return TekstLiczby(static_cast<double>(GroszeKwoty(s)) / 100.0);
        };
        // The positions follow NazwyEtykietSum. The gross commission has no total of its own in
        // `kwoty`, so it is made from the commissions plus the extras.
        a.etykiety = {kwota(K::PlacaBrutto),   kwota(K::PlacaNetto),
                      srednia(0),              kwota(K::Prowizja1),
                      srednia(1),              kwota(K::Prowizja2),
                      srednia(2),              kwota(K::Prowizja3),
                      kwota(K::RazemProwizja), kwota(K::Dodatki),
                      TekstGroszyArkusza(sumy.kwoty[K::RazemProwizja].grosze() + sumy.kwoty[K::Dodatki].grosze()),
                      kwota(K::ProwizjaNetto), kwota(K::WyplataBrutto),
                      kwota(K::WyplataNetto)};
    }
    if (!niepelne.isEmpty())
        dialogs.Komunikat(QStringLiteral(" Zbiory niepełne lub uszkodzone, pominięte w wynagrodzeniach rocznych: ") +
                              niepelne.join(QStringLiteral(", ")),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
    // True even when months were left out or no row was found: the sheet is in the annual view
    // either way.
    return true;
}
