/*
 * Works out the commission figures inside the sheet, or fills them in from a saved month. Both
 * functions go in two passes: the texts they depend on are first turned into whole grosze and
 * percentages held in local variables, and the sheet is written to once these have been read. A
 * return of false therefore leaves the sheet as it was. Money is kept as integer grosze between
 * steps and rounded at each percentage, so the column totals agree to the grosz with the cells
 * above them.
 */
#include "core/wages/prowizje.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace K = KolumnaWynagrodzen;

namespace {

// A share or index in percent: a decimal comma or point, empty 0.
std::optional<double> Procent(const QString& t) { return LiczbaRegionalna(t, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak); }

// ZaokraglijKwote of a percentage of an amount in grosze.
std::int64_t ProcentKwoty(double procent, std::int64_t grosze) {
    // The grosze become złoty before the percentage is taken, and GroszeKwoty brings the result
    // back to grosze. 35 percent of 100000 grosze: 35 * 1000,00 / 100 = 350,00, so 35000.
    return GroszeKwoty(procent * (static_cast<double>(grosze) / 100.0) / 100.0);
}

// Net commission is 0.717 of the gross one, rounded to the grosz: 10000 gives 71,70, so 7170. Both
// functions below go through this one helper, so a recalculated row and a fetched row follow the
// same rate.
std::int64_t NettoZBrutto(std::int64_t g) { return GroszeKwoty(0.717 * static_cast<double>(g) / 100.0); }

// The numbers a row's computation reads.
struct OdczytWiersza {
    // Amounts in grosze, indexes in percent. They are held apart from the grid so that a later
    // unreadable cell can still stop the work before anything is written.
    std::int64_t brutto = 0, netto = 0, dodatki = 0;
    std::array<double, 3> wskazniki{};
};

// `r` is the row number as the user counts it, from 1, while `k` is the column's index from 0 and
// must lie within the headings, since the access is not range-checked.
QString NazwaKomorki(const ArkuszWynagrodzen& a, int r, int k) {
    return QStringLiteral("Wiersz %1, kolumna %2").arg(r).arg(NaglowkiWynagrodzen(a)[static_cast<std::size_t>(k)]);
}

}  // namespace

// Data runs from the boxes (A, B and D) to profit C and base E of each branch, from E and a row's
// indexes to that row's commissions, and from the rows to the labels. E must be complete before
// the first row is computed.
bool PrzeliczArkusz(ArkuszWynagrodzen& a, Dialogs& dialogs) {
    if (a.WidokRoczny == 1) {
        dialogs.Komunikat(QStringLiteral(" Jezeli wyswietlasz wynagrodzenia roczne pracownika to funkcja Przelicz nie  jest "
                                         "dostępna"),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return false;
    }
    // The other two shares may stay empty: Procent reads them as 0, and their branches then give
    // no commission.
    if (a.txtUdzial[0].isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Wskaznik udziału prowizji w zyskach firmy musi być określony "), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral(" Wpisz procent udziału np. 35"));
        return false;
    }
    // Everything read first, so that a box or cell that is no number changes nothing.
    std::array<std::int64_t, 3> A{}, B{}, C{}, E{};
    // Index i stands for the boxes numbered i + 1. A, B, C and E are in grosze, D is in percent.
    std::array<double, 3> D{};
    for (std::size_t i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        const auto za = GroszeArkusza(a.txtZysk[i]);
        // The comma operator shows the message first and then returns false; the checks below use
        // the same form.
        if (!za) return KomunikatNieLiczby(dialogs, QStringLiteral("txtZysk") + n, a.txtZysk[i]), false;
        const auto zb = GroszeArkusza(a.txtKoszty[i]);
        if (!zb) return KomunikatNieLiczby(dialogs, QStringLiteral("txtKoszty") + n, a.txtKoszty[i]), false;
        const auto zd = Procent(a.txtUdzial[i]);
        if (!zd) return KomunikatNieLiczby(dialogs, QStringLiteral("txtUdzial") + n, a.txtUdzial[i]), false;
        A[i] = *za;
        B[i] = *zb;
        D[i] = *zd;
    }
    // Element r belongs to row r of the sheet, so no row may be added, removed or moved between
    // this pass and the writing one.
    std::vector<OdczytWiersza> odczyty;
    odczyty.reserve(a.wiersze.size());
    for (std::size_t r = 0; r < a.wiersze.size(); ++r) {
        const WierszWynagrodzen& w = a.wiersze[r];
        OdczytWiersza o;
        const int nr = static_cast<int>(r) + 1;
        // Pairs a column with the field it fills. The pointers lead into this pass's `o`, which is
        // copied into the vector only after they have been used.
        for (const auto& [k, cel] : {std::pair{K::PlacaBrutto, &o.brutto}, std::pair{K::PlacaNetto, &o.netto},
                                     std::pair{K::Dodatki, &o.dodatki}}) {
            const auto g = GroszeArkusza(w[k]);
            if (!g) return KomunikatNieLiczby(dialogs, NazwaKomorki(a, nr, k), w[k]), false;
            *cel = *g;
        }
        const int kw[] = {K::Wskaznik1, K::Wskaznik2, K::Wskaznik3};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto p = Procent(w[kw[i]]);
            if (!p) return KomunikatNieLiczby(dialogs, NazwaKomorki(a, nr, kw[i]), w[kw[i]]), false;
            o.wskazniki[i] = *p;
        }
        odczyty.push_back(o);
    }

    SumaKwot sumaA, sumaB, sumaE;
    for (std::size_t i = 0; i < 3; ++i) {
        if (a.txtKoszty[i].isEmpty()) a.txtKoszty[i] = QStringLiteral("0");
        // A branch whose costs reach or exceed its income has C = 0 and so gives no commission.
        // Otherwise, with A = 100000, B = 60000 and D = 35, C is 40000 and E is 14000.
        C[i] = A[i] > B[i] ? A[i] - B[i] : 0;
        E[i] = ProcentKwoty(D[i], C[i]);
        a.txtZyskNetto[i] = TekstGroszyArkusza(C[i]);
        a.txtProwizja[i] = TekstGroszyArkusza(E[i]);
        sumaA.dodajGrosze(A[i]);
        sumaB.dodajGrosze(B[i]);
        sumaE.dodajGrosze(E[i]);
    }
    a.txtZyskRazem = TekstGroszyArkusza(sumaA.grosze());
    a.txtRazemKoszty = TekstGroszyArkusza(sumaB.grosze());
    // The plain difference of the sums, so one branch's loss lowers it: results of 400,00 and
    // -100,00 give 300,00 here, although their C values are 400,00 and 0.
    a.txtZyskNettoRazem = TekstGroszyArkusza(sumaA.grosze() - sumaB.grosze());
    // The sum of the three shares, not their mean; GroszeKwoty serves here just to round it to two
    // decimals. 35, 30,5 and 0 give 65,5.
    a.txtSredniUdzial = TekstLiczby(static_cast<double>(GroszeKwoty(D[0] + D[1] + D[2])) / 100.0);
    a.txtRazemProwizja = TekstGroszyArkusza(sumaE.grosze());

    // Columns 3 to 14 and 16 summed; the indexes as percentages, every other column as money.
    std::array<SumaKwot, KolumnyArkuszaWynagrodzen> sumy{};
    // The index totals add up percentages, so they stay outside the money sums; their slots in
    // `sumy` remain 0.
    std::array<SumaDokladna, 3> sumyWskaznikow{};
    // The gross payout has its own sum as well. Its slot in `sumy` is never filled, so the label
    // has to read this one.
    SumaKwot sumaWyplatBrutto;
    const int kp[] = {K::Prowizja1, K::Prowizja2, K::Prowizja3};
    for (std::size_t r = 0; r < a.wiersze.size(); ++r) {
        WierszWynagrodzen& w = a.wiersze[r];
        const OdczytWiersza& o = odczyty[r];
        // An empty cell was read as an amount in the first pass; from here it shows "0" even in a
        // row without commission.
        if (w[K::Dodatki].isEmpty()) w[K::Dodatki] = QStringLiteral("0");
        std::array<std::int64_t, 3> P{};
        std::int64_t g = 0, q = 0;
        // A row whose net pay is not above 0 carries no commission.
        if (o.netto > 0) {
            for (std::size_t i = 0; i < 3; ++i) P[i] = ProcentKwoty(o.wskazniki[i], E[i]);
            // With E = 14000, 20000 and 0, indexes 10, 5 and 0, and additions of 600, P is 1400,
            // 1000 and 0, g is 3000 and q is 2151.
            g = P[0] + P[1] + P[2] + o.dodatki;
            q = NettoZBrutto(g);
            w[K::Dodatki] = TekstGroszyArkusza(o.dodatki);
        }
        for (std::size_t i = 0; i < 3; ++i) w[kp[i]] = TekstGroszyArkusza(P[i]);
        w[K::RazemProwizja] = TekstGroszyArkusza(P[0] + P[1] + P[2]);
        w[K::ProwizjaBrutto] = TekstGroszyArkusza(g);
        w[K::ProwizjaNetto] = TekstGroszyArkusza(q);
        // Where g and q stayed 0, the payouts simply repeat the base pay.
        w[K::WyplataBrutto] = TekstGroszyArkusza(g + o.brutto);
        w[K::WyplataNetto] = TekstGroszyArkusza(q + o.netto);
        sumy[K::PlacaBrutto].dodajGrosze(o.brutto);
        sumy[K::PlacaNetto].dodajGrosze(o.netto);
        for (std::size_t i = 0; i < 3; ++i) {
            sumyWskaznikow[i].dodaj(o.wskazniki[i]);
            sumy[static_cast<std::size_t>(kp[i])].dodajGrosze(P[i]);
        }
        sumy[K::RazemProwizja].dodajGrosze(P[0] + P[1] + P[2]);
        sumy[K::Dodatki].dodajGrosze(o.dodatki);
        sumy[K::ProwizjaBrutto].dodajGrosze(g);
        sumy[K::ProwizjaNetto].dodajGrosze(q);
        sumy[K::WyplataNetto].dodajGrosze(q + o.netto);
        sumaWyplatBrutto.dodajGrosze(g + o.brutto);
    }
    const auto kwota = [&](int k) { return TekstGroszyArkusza(sumy[static_cast<std::size_t>(k)].grosze()); };
    // The order is that of the columns from gross pay to net payout. The printout pairs label i
    // with column width i, so a label moved here would land under another heading.
    a.etykiety = {kwota(K::PlacaBrutto),    kwota(K::PlacaNetto),
                  TekstLiczby(sumyWskaznikow[0].wartosc()), kwota(K::Prowizja1),
                  TekstLiczby(sumyWskaznikow[1].wartosc()), kwota(K::Prowizja2),
                  TekstLiczby(sumyWskaznikow[2].wartosc()), kwota(K::Prowizja3),
                  kwota(K::RazemProwizja),  kwota(K::Dodatki),
                  kwota(K::ProwizjaBrutto), kwota(K::ProwizjaNetto),
                  TekstGroszyArkusza(sumaWyplatBrutto.grosze()), kwota(K::WyplataNetto)};
    return true;
}

// Overwrites the shares, the basis if the file holds a valid one, and the matched rows. Grid rows
// without a record in the file keep their values, and the column total labels are not touched
// here.
bool PobierzStawkiZMiesiaca(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs) {
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz wstawić Wskażniki z miesiąca ") + a.cmbMiesiac, Przyciski::OKAnuluj,
                          Ikona::Brak, QStringLiteral("Pobranie danych ")) != Odpowiedz::OK)
        return false;
    const auto okres = OkresArkusza(a, dialogs);
    if (!okres) return false;
    const QString nazwa = NazwaZyskowKosztow(*okres);
    QByteArray dane;
    try {
        const Sciezka plik = PlikZyskowKosztow(KatalogFirmy(stan), *okres);
        dane = CzytajPlik(plik);
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Błąd %1 w lini 2").arg(b.numer()), Przyciski::OK, Ikona::Brak, TytulProgramu());
        return false;
    }
    const OdczytZyskowKosztow odczyt = CzytajZyskiKoszty(std::move(dane));
    // Every row read and checked before the grid changes.
    struct Stawki {
        // `p` points into `odczyt`, which must stay alive and unchanged until the rows are filled.
        // `r` is the sum of the three commissions and `x` the additions, both in grosze.
        const PozycjaZyskowKosztow* p;
        std::int64_t r, x;
    };
    std::vector<Stawki> stawki;
    bool caly = odczyt.caly;
    // One unreadable amount is treated like a file that did not read whole: the same message, and
    // nothing taken over.
    for (const PozycjaZyskowKosztow& p : odczyt.plik.pozycje) {
        const auto p1 = GroszeArkusza(p.Prowizja1.tekst()), p2 = GroszeArkusza(p.Prowizja2.tekst()),
                   p3 = GroszeArkusza(p.Prowizja3.tekst()), x = GroszeArkusza(p.DodatkiPotracenia.tekst());
        if (!p1 || !p2 || !p3 || !x) {
            caly = false;
            break;
        }
        stawki.push_back({&p, *p1 + *p2 + *p3, *x});
    }
    if (!caly) {
        dialogs.Komunikat(QStringLiteral(" Zbiór %1 jest niepełny lub uszkodzony - wskaźniki nie zostały pobrane !").arg(nazwa),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return false;
    }
    const NaglowekZyskowKosztow& n = odczyt.plik.naglowek;
    // The shares are copied as text without being parsed; PrzeliczArkusz checks them when it reads
    // the boxes.
    a.txtUdzial = {n.UdzialPlac1.tekst(), n.UdzialPlac2.tekst(), n.UdzialPlac3.tekst()};
    // A basis outside 1 to 3, or one that is no number, leaves the sheet's present choice.
    if (const auto p = LiczbaZCyfr(n.PodstawaWyliczenia.tekst().trimmed(), 1, 1); p && *p >= 1 && *p <= 3)
        WybierzPodstaweWynagrodzen(a, *p);
    // Marks the grid rows already filled, so people who share a surname and first name get
    // separate rows in file order. With two such rows, a third record of that name finds none and
    // is listed in the message.
    std::vector<bool> wypelniony(a.wiersze.size(), false);
    QStringList bezWiersza;
    for (const Stawki& s : stawki) {
        const QString nazwisko = s.p->NazwiskoPracownika.tekst(), imie = s.p->ImiePracownika.tekst();
        std::size_t r = 0;
        while (r < a.wiersze.size() &&
               (wypelniony[r] || a.wiersze[r][K::Nazwisko] != nazwisko || a.wiersze[r][K::Imie] != imie))
            ++r;
        if (r == a.wiersze.size()) {
            bezWiersza << (nazwisko + u' ' + imie);
            continue;
        }
        wypelniony[r] = true;
        WierszWynagrodzen& w = a.wiersze[r];
        w[K::Wskaznik1] = s.p->Wskaznik1.tekst();
        w[K::Wskaznik2] = s.p->Wskaznik2.tekst();
        w[K::Wskaznik3] = s.p->Wskaznik3.tekst();
        w[K::Prowizja1] = s.p->Prowizja1.tekst();
        w[K::Prowizja2] = s.p->Prowizja2.tekst();
        w[K::Prowizja3] = s.p->Prowizja3.tekst();
        // Sums and net are computed again from the parsed amounts, while indexes, single
        // commissions and additions keep the file's own text. Commissions of 2400 and additions of
        // 600 give g = 3000 and a net of 2151.
        const std::int64_t g = s.r + s.x;
        w[K::RazemProwizja] = TekstGroszyArkusza(s.r);
        w[K::Dodatki] = s.p->DodatkiPotracenia.tekst();
        w[K::ProwizjaBrutto] = TekstGroszyArkusza(g);
        w[K::ProwizjaNetto] = TekstGroszyArkusza(NettoZBrutto(g));
        // The gross payout is this month's gross pay and the commission; a pay that is no number leaves it.
        if (const auto brutto = GroszeArkusza(w[K::PlacaBrutto])) w[K::WyplataBrutto] = TekstGroszyArkusza(g + *brutto);
    }
    // Employees without a row do not make the call fail: the others have been filled by now and
    // the result is still true.
    if (!bezWiersza.isEmpty())
        dialogs.Komunikat(QStringLiteral(" Tych pracowników z miesiąca %1 nie ma w siatce - ich wskaźniki nie zostały "
                                         "pobrane: ")
                                  .arg(a.cmbMiesiac) +
                              bezWiersza.join(QStringLiteral(", ")),
                          Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
    dialogs.Komunikat(QStringLiteral(" Pobrano stawki "), Przyciski::OK, Ikona::Informacja, TytulProgramu());
    return true;
}
