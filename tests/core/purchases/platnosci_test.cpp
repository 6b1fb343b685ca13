/*
 * Checks the register of purchase payments: what it shows for an invoice, how its views and the
 * supplier filter narrow it, and how picked invoices are paid in cash or carried to a transfer.
 * The fixtures write invoice files and a yearly numbering table, and loading walks the table's
 * counts to build rows, totals and a second list. Filtering, sorting and clicking then work on
 * that loaded register, while the basket remembers invoices by file name and so outlives a new row
 * order. A fixture therefore has to write its files before it loads.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/records/rejestr_przelewow.h"
#include "core/purchases/platnosci.h"
#include "support/srodowisko_testowe.h"
#include "support/zakupy_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
namespace K = KolumnaRejestru;
using F = FakturaZakupuTestowa;
using L = LiniaZakupuTestowa;

struct Przypadek {
    const char* opis;
    F faktura;
    QString rodzaj, wplata, dataWplaty, doWplaty, termin;
    // The colours of columns 9 to 13: "." none, "G" cash, "R" overdue, "W" the paid column.
    QString kolory;
};

// Starts from the default test invoice and changes the fields under test. The defaults are gross
// 123, dated 05-11-2024, due 19-11-2024, a status of 23 blanks and supplier HURT, and the expected
// values below rest on them.
F Z(std::function<void(F&)> zmiana) {
    F f;
    zmiana(f);
    return f;
}

const KolorKomorki kKolory[] = {KolorKomorki::Brak, KolorKomorki::Gotowka, KolorKomorki::Zalegla, KolorKomorki::Wplata};
// Columns 9 to 13 give five letters. The letter is picked by the enum's number, so ".GRW" has to
// keep the order of none, cash, overdue, paid column.
QString Kolory(const WierszRejestru& w) {
    QString t;
    for (int k = K::Rodzaj; k <= K::DoWplaty; ++k) t += QStringLiteral(".GRW")[static_cast<int>(w.kolor[static_cast<std::size_t>(k)])];
    return t;
}

// The working date is 15-11-2024, so a due date of the 14th is overdue and one of the 15th is not
// yet. An overpayment leaves 0 to pay, not 123 - 200 = -77. Both spellings of cash settle the
// invoice on its purchase date with the spelling's first letter as kind, but the cash colour goes
// to Gotówka and not to gotowka.
const std::vector<Przypadek>& Przypadki() {
    // A status counts as a payment at exactly 22 characters: 2 of kind, 10 of amount, 10 of date.
    // The first case thus reads PR, 50,5 and 15-10-2024, and leaves 123 - 50,5 = 72,5 to pay. At
    // 23 or 24 the payment is ignored and the method and due date decide: a transfer due up to
    // 09-11-2018, or with no due date, gives S and a full payment, a later one gives P and 0.
    static const std::vector<Przypadek> p = {
        {"status of 22 characters", Z([](F& f) { f.status = "PR50,5      15-10-2024"; }), "PR", "50,5", "15-10-2024", "72,5",
         "2024-11-19", "..W.."},
        {"status of 23 characters", Z([](F& f) { f.status = "  123,00    G05-11-2024"; }), "P", "0", "", "123", "2024-11-19",
         "..W.."},
        {"status of 24 characters", Z([](F& f) { f.status = "PR50,5      15-10-2024  "; }), "P", "0", "", "123", "2024-11-19",
         "..W.."},
        {"Gotówka", Z([](F& f) { f.sposob = "Gotówka"; }), "G", "123", "05-11-2024", "0", "2024-11-19", "GGG.."},
        {"gotowka in lower case", Z([](F& f) { f.sposob = "gotowka"; }), "g", "123", "05-11-2024", "0", "2024-11-19", "..W.."},
        {"due 09-11-2018", Z([](F& f) { f.termin = "09-11-2018"; }), "S", "123", "", "0", "2018-11-09", "..W.."},
        {"due 10-11-2018", Z([](F& f) { f.termin = "10-11-2018"; }), "P", "0", "", "123", "2018-11-10", "RRWRR"},
        {"field 19 empty", Z([](F& f) { f.termin = ""; }), "S", "123", "", "0", "--", "..W.."},
        {"field 19 of 21 characters", Z([](F& f) { f.termin = "20-01-2025-28-12-2024"; }), "P", "0", "", "123", "2025-01-20",
         "..W.."},
        {"due the day before", Z([](F& f) { f.termin = "14-11-2024"; }), "P", "0", "", "123", "2024-11-14", "RRWRR"},
        {"due on the working date", Z([](F& f) { f.termin = "15-11-2024"; }), "P", "0", "", "123", "2024-11-15", "..W.."},
        {"overpaid", Z([](F& f) { f.status = "PR200       15-10-2024"; }), "PR", "200", "15-10-2024", "0", "2024-11-19", "..W.."},
    };
    return p;
}

struct Zakupy : SrodowiskoTestowe {
    explicit Zakupy(const QString& data = QStringLiteral("15-11-2024")) : SrodowiskoTestowe({.dataListy = data}) {}
    RejestrPlatnosci wczytaj(WidokRejestru w = WidokRejestru::Wczytanie, const QString& rok = QStringLiteral("2024"),
                             const QString& miesiac = {}) {
        return WczytajRejestrPlatnosci(stan, w, rok, miesiac, dialogi);
    }
};

// November: the cases; October empty; December one invoice; number 13 of November missing.
void Rok(Zakupy& s) {
    const auto& p = Przypadki();
    for (std::size_t i = 0; i < p.size(); ++i) ZapiszFaktureZakupuTestowa(s.folder, 2024, 11, static_cast<int>(i) + 1, p[i].faktura);
    ZapiszFaktureZakupuTestowa(s.folder, 2024, 11, static_cast<int>(p.size()) + 2, F{});
    ZapiszFaktureZakupuTestowa(s.folder, 2024, 12, 1, Z([](F& f) { f.data = "02-12-2024"; f.numer = "FV 9"; }));
    // The table gives the highest number of a month, January first: ten zeros, 12 + 2 = 14 for
    // November, 1 for December. Loading goes up to that number, which is why the absent 13 yields
    // a row instead of ending the month.
    ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<int>(p.size()) + 2, 1});
}
}  // namespace

TEST(RejestrPlatnosci, WierszFakturyZPlikuSposobuITerminu) {
    Zakupy s;
    Rok(s);
    const RejestrPlatnosci r = s.wczytaj();
    const auto& p = Przypadki();
    ASSERT_EQ(r.wiersze.size(), p.size() + 3);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const WierszRejestru& w = r.wiersze[i];
        EXPECT_EQ(w.k[K::NrKol], QString::number(i + 1)) << p[i].opis;
        EXPECT_EQ(w.k[K::Rodzaj], p[i].rodzaj) << p[i].opis;
        EXPECT_EQ(w.k[K::Wplata], p[i].wplata) << p[i].opis;
        EXPECT_EQ(w.k[K::DataWplaty], p[i].dataWplaty) << p[i].opis;
        EXPECT_EQ(w.k[K::DoWplaty], p[i].doWplaty) << p[i].opis;
        EXPECT_EQ(w.k[K::Termin], p[i].termin) << p[i].opis;
        EXPECT_EQ(Kolory(w), p[i].kolory) << p[i].opis;
        // File names are built from two year digits, the month and five digits of the number: case
        // 1 is Fz241100001.dat.
        EXPECT_EQ(w.k[K::Plik], QStringLiteral("Fz2411%1.dat").arg(i + 1, 5, 10, QChar(u'0'))) << p[i].opis;
    }
    // The missing invoice: a placeholder with nothing in it.
    const WierszRejestru& brak = r.wiersze[p.size()];
    EXPECT_TRUE(brak.brakFaktury);
    EXPECT_EQ(brak.k[K::Nazwa], "Brak faktury o tym numerze");
    EXPECT_EQ(brak.k[K::DataZakupu], "");
    EXPECT_EQ(brak.k[K::Termin], "");
    EXPECT_EQ(brak.k[K::Rodzaj], "");
    EXPECT_EQ(brak.k[K::Brutto], "0");
    EXPECT_EQ(Kolory(brak), ".....");
    // December is read although October had no invoice.
    EXPECT_EQ(r.wiersze.back().k[K::NrFaktury], "FV 9");
    EXPECT_EQ(r.wiersze.back().k[K::DataZakupu], "2024-12-02");
    EXPECT_EQ(r.wiersze.back().k[K::NrKol], QString::number(p.size() + 3));

    // Totals over the invoices read: the 2018 invoice before the cut-over still counts as unpaid.
    ASSERT_TRUE(r.sumy);
    // The placeholder is left out: 12 cases, number 14 and the December invoice are 14 invoices,
    // so net is 1400, gross 1722 and VAT 322.
    const int faktur = static_cast<int>(p.size()) + 2;
    EXPECT_EQ(r.sumy->netto, QString::number(100 * faktur));
    EXPECT_EQ(r.sumy->brutto, QString::number(123 * faktur));
    EXPECT_EQ(r.sumy->vat, QString::number(23 * faktur));
    // Paid: 50,5 + 123 (Gotówka) + 123 (gotowka) + 200; the rest of every invoice is to pay.
    EXPECT_EQ(r.sumy->wplaty, "496,5");
    // The overpaid invoice takes off its own 123 and not 200, so the debt is 1722 - 50,5 - 369 =
    // 1302,5. Payments and debt together therefore exceed the gross by the 77 paid too much.
    EXPECT_EQ(r.sumy->zadluzenie, QString::number(123 * faktur - 50.5 - 123 * 3).replace(u'.', u','));
    EXPECT_EQ(r.label22, "Wszystkie");
    // The month offered is the one before the working date's: November gives 10, and January gives
    // 0 in a later test.
    EXPECT_EQ(r.miesiacFr, "10");

    // "Do przelewu": every invoice due on or before the working date, paid or not, never the placeholder.
    ASSERT_TRUE(r.drugaLista);
    QStringList doPrzelewu;
    for (const WierszDrugiejListy& d : *r.drugaLista) doPrzelewu << d[0] + u' ' + d[1] + u' ' + d[2];
    // The numbers are those of the register rows. Invoice 8 has no due date and still counts as
    // due. The third value is the amount paid, so 6 and 8 show 123 though they add nothing to the
    // paid total.
    EXPECT_EQ(doPrzelewu, QStringList({"6 2018-11-09 123", "7 2018-11-10 0", "8 -- 123", "10 2024-11-14 0", "11 2024-11-15 0"}));
}

TEST(RejestrPlatnosci, VatLiniiZaokraglanyPrzedDodaniem) {
    // A line is net, rate and gross. 0,05 at 23 is 0,0115, rounded to 0,01, and three lines give
    // 0,03 where a bare sum would give 0,0345. "8%" is read as 8, so 10,00 yields 0,8.
    struct {
        const char* opis;
        QList<L> linie;
        QString vat;
    } przypadki[] = {
        {"no VAT for zw, np, 0 and empty, 23 on 100,00",
         {L{"100,00", "zw", "100"}, L{"100,00", "NP", "100"}, L{"100,00", "0", "100"}, L{"100,00", "", "100"}, L{"100,00", "23", "123"}},
         "23"},
        {"each line rounded before it is added", {L{"0,05", "23", "0,06"}, L{"0,05", "23", "0,06"}, L{"0,05", "23", "0,06"}}, "0,03"},
        {"a rate text that begins with its number", {L{"10,00", "8%", "10,8"}}, "0,8"},
    };
    for (const auto& p : przypadki) {
        Zakupy s;
        ZapiszFaktureZakupuTestowa(s.folder, 2024, 11, 1, Z([&](F& f) { f.linie = p.linie; }));
        ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
        for (WidokRejestru w : {WidokRejestru::Wczytanie, WidokRejestru::Wszystkie}) {
            const RejestrPlatnosci r = s.wczytaj(w);
            ASSERT_EQ(r.wiersze.size(), 1u) << p.opis;
            EXPECT_EQ(r.wiersze[0].k[K::Vat], p.vat) << p.opis;
        }
    }
}

TEST(RejestrPlatnosci, StyczenPustyRokINumeracja) {
    {
        Zakupy s(QStringLiteral("10-01-2024"));
        ZapiszNumeracjeZakupu(s.folder, 2024, {});
        const RejestrPlatnosci r = s.wczytaj();
        EXPECT_EQ(r.miesiacFr, "0");
        EXPECT_TRUE(r.wiersze.empty());
        ASSERT_TRUE(r.sumy);
        // With no invoices the amounts are blank texts while VAT is a 0; the totals themselves are
        // present, unlike after a failed load.
        EXPECT_EQ(r.sumy->netto, "");
        EXPECT_EQ(r.sumy->brutto, "");
        EXPECT_EQ(r.sumy->wplaty, "");
        EXPECT_EQ(r.sumy->zadluzenie, "");
        EXPECT_EQ(r.sumy->vat, "0");
    }
    {
        // A missing table is made by the numbering service and lists nothing.
        Zakupy s(QStringLiteral("10-01-2024"));
        EXPECT_TRUE(s.wczytaj().wiersze.empty());
        EXPECT_TRUE(s.folder.plik("FIRMA\\Parametry\\NumZ24.dat").istniejePlik());
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
    }
    {
        // A table that is not twelve months is named and nothing is listed.
        Zakupy s;
        s.folder.zapisz("FIRMA\\Parametry\\NumZ24.dat", "1,0,0\n2,0,x\n");
        const RejestrPlatnosci r = s.wczytaj();
        EXPECT_TRUE(r.wiersze.empty());
        EXPECT_FALSE(r.sumy);
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
        EXPECT_TRUE(s.dialogi.komunikaty()[0].contains("NumZ24.dat"));
    }
    {
        // A line value that is no number stops the register at that invoice, naming its file.
        Zakupy s;
        ZapiszFaktureZakupuTestowa(s.folder, 2024, 11, 1, F{});
        ZapiszFaktureZakupuTestowa(s.folder, 2024, 11, 2, Z([](F& f) { f.linie = {L{"abc", "23", "1"}}; }));
        ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
        const RejestrPlatnosci r = s.wczytaj();
        // The row read before the failure is kept, but no totals are given, since they would cover
        // just a part of the year.
        EXPECT_EQ(r.wiersze.size(), 1u);
        EXPECT_TRUE(r.przerwany);
        EXPECT_FALSE(r.sumy);
        EXPECT_TRUE(s.dialogi.komunikaty().join("").contains("Fz241100002.dat"));
    }
}

TEST(RejestrPlatnosci, RokMiesiacINazwyPlikowZLiczb) {
    Zakupy s;
    ZapiszNumeracjeZakupu(s.folder, 2024, {});
    // The second text has four characters, so a test of length would let it through; the year
    // becomes part of file names and must be digits.
    for (const QString& rok : {QStringLiteral("24"), QStringLiteral("..\\2"), QStringLiteral("20245")}) {
        s.dialogi.wyczysc();
        EXPECT_TRUE(s.wczytaj(WidokRejestru::TylkoNieSplacone, rok).wiersze.empty());
        EXPECT_TRUE(s.dialogi.pokazano("cztery cyfry")) << rok.toStdString();
    }
    for (const QString& m : {QStringLiteral("0"), QStringLiteral("13"), QStringLiteral("wrz")}) {
        s.dialogi.wyczysc();
        const RejestrPlatnosci r = s.wczytaj(WidokRejestru::Miesiac, QStringLiteral("2024"), m);
        EXPECT_FALSE(r.drugaLista);
        EXPECT_TRUE(s.dialogi.pokazano("od 1 do 12")) << m.toStdString();
    }
}

// ---- the filters

namespace {
struct Filtry : Zakupy {
    Filtry() {
        // September 2024: abc, Abc, "ABC " and another supplier; transfers in September 2024, August 2024 and September 2023.
        ZapiszFaktureZakupuTestowa(folder, 2024, 9, 1, Z([](F& f) { f.skrot = "ABC"; f.data = "02-09-2024"; f.termin = "10-09-2024"; }));
        ZapiszFaktureZakupuTestowa(folder, 2024, 9, 2, Z([](F& f) { f.skrot = "Abc"; f.data = "03-09-2024"; f.termin = "20-11-2024"; }));
        // The status is 22 characters long, so 99,995 counts as paid on a gross of 100,00. The
        // 0,005 left is too small to keep the invoice among the unpaid ones.
        ZapiszFaktureZakupuTestowa(folder, 2024, 9, 3, Z([](F& f) { f.skrot = "ABC "; f.termin = "10-09-2024"; f.status = "PR99,995    01-10-2024"; f.linie = {L{"100,00", "0", "100,00"}}; }));
        ZapiszFaktureZakupuTestowa(folder, 2024, 9, 4, Z([](F& f) { f.skrot = "XYZ"; f.sposob = "gotowka"; }));
        ZapiszFaktureZakupuTestowa(folder, 2024, 11, 1, Z([](F& f) { f.skrot = "XYZ"; f.termin = "09-11-2018"; }));
        ZapiszFaktureZakupuTestowa(folder, 2024, 11, 2, Z([](F& f) { f.skrot = "XYZ"; f.termin = "10-11-2018"; }));
        ZapiszNumeracjeZakupu(folder, 2024, {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 2});
        QByteArray h;
        // Transfer entries keep the date with commas and the short name in capitals, filled up
        // with underscores to eight characters.
        for (const auto& [data, skrot] : {std::pair{"03,09,2024", "ABC_____"}, std::pair{"05,08,2024", "ABCD____"},
                                          std::pair{"07,09,2024", "ABCD____"}, std::pair{"08,09,2023", "XYZ_____"}})
            h += ZapiszWpisPrzelewu(WpisPrzelewu{Item::Tekst(data), Item::Tekst(skrot), Item(), Item::Tekst("10"), Item::Tekst("T|")});
        folder.zapiszBajty("FIRMA\\Przelewy\\FIRMA.dat", h);
    }
    static QStringList Skroty(const RejestrPlatnosci& r) {
        QStringList t;
        for (const WierszRejestru& w : r.wiersze) t << w.k[K::NrKol] + u':' + w.k[K::Skrot];
        return t;
    }
    static QStringList Historia(const RejestrPlatnosci& r) {
        QStringList t;
        for (const WierszDrugiejListy& w : *r.drugaLista) t << w[0] + u' ' + w[1];
        return t;
    }
};
}  // namespace

TEST(FiltryPlatnosci, CoKazdyPrzyciskCzytaIListuje) {
    Filtry s;
    // "&Tylko nie spłacone": the 99,995 paid on 100,00, the lower-case cash form and the 2018 cut-over drop out.
    RejestrPlatnosci r = s.wczytaj(WidokRejestru::TylkoNieSplacone);
    EXPECT_EQ(Filtry::Skroty(r), QStringList({"1:ABC", "2:Abc", "3:XYZ"}));
    EXPECT_EQ(r.sumy->zadluzenie, "369");
    EXPECT_FALSE(r.label22);
    QStringList due;
    for (const WierszDrugiejListy& w : *r.drugaLista) due << w[0] + u' ' + w[4];
    // This list has its own numbering here: XYZ is row 3 of the register but entry 2, since Abc is
    // due on 20-11-2024 and is passed over.
    EXPECT_EQ(due, QStringList({"1 ABC", "2 XYZ"}));  // due on or before the working date
    EXPECT_EQ(Kolory(r.wiersze[0]), "RRWRR");

    // "&Wszystkie": every invoice, the year back to the working year, the whole history, overdue colour to column 11.
    r = s.wczytaj(WidokRejestru::Wszystkie, QStringLiteral("2023"));
    EXPECT_EQ(r.rokFr, "2024");
    EXPECT_EQ(r.wiersze.size(), 6u);
    EXPECT_EQ(Kolory(r.wiersze[0]), "RRR..");
    EXPECT_EQ(Kolory(r.wiersze[2]), "RRR..");  // paid in part or not, overdue is overdue here
    EXPECT_EQ(Filtry::Historia(r).size(), 4);
    EXPECT_EQ((*r.drugaLista)[0][4], "");

    // "&Pokaż tylko miesiąc ": "9" and "09" list September's invoices and its transfers of 2024, numbered afresh.
    for (const QString& m : {QStringLiteral("9"), QStringLiteral("09"), QStringLiteral(" 9")}) {
        r = s.wczytaj(WidokRejestru::Miesiac, QStringLiteral("2024"), m);
        EXPECT_EQ(Filtry::Skroty(r), QStringList({"1:ABC", "2:Abc", "3:ABC ", "4:XYZ"})) << m.toStdString();
        EXPECT_EQ(r.wiersze[0].k[K::Plik], "Fz240900001.dat");
        // The transfer of 08,09,2023 is also from September, so the year has to match as well as
        // the month.
        EXPECT_EQ(Filtry::Historia(r), QStringList({"1 03,09,2024", "2 07,09,2024"})) << m.toStdString();
    }
}

TEST(FiltryPlatnosci, TylkoWybranyKontrahent) {
    struct {
        const char* opis;
        QString slowo;
        QStringList wiersze;
        QStringList historia;
    } przypadki[] = {
        {"abc keeps ABC and Abc, drops ABC with a blank", "abc", {"1:ABC", "2:Abc"}, {"1 03,09,2024", "2 05,08,2024", "3 07,09,2024"}},
        {"a short name of nine characters lists no transfer", "ABCDEFGHI", {}, {}},
        {"blanks only keep no row and list every transfer", "   ", {}, {"1 03,09,2024", "2 05,08,2024", "3 07,09,2024", "4 08,09,2023"}},
    };
    for (const auto& p : przypadki) {
        Filtry s;
        // The filter shortens the register it is given, so each case loads a fresh one.
        RejestrPlatnosci r = s.wczytaj(WidokRejestru::Wszystkie);
        // The word is raised to capitals before comparing. A register row needs its whole short
        // name to match, so "ABC " falls out, while the history accepts ABCD____ for ABC. A
        // history name has eight characters, so a word of nine finds none.
        const FiltrKontrahenta f = TylkoKontrahent(s.stan, r, p.slowo, s.dialogi);
        EXPECT_TRUE(f.wykonany) << p.opis;
        EXPECT_EQ(f.slowo, p.slowo.toUpper());
        EXPECT_EQ(Filtry::Skroty(r), p.wiersze) << p.opis;
        EXPECT_EQ(Filtry::Historia(r), p.historia) << p.opis;
        if (p.wiersze.isEmpty()) {
            EXPECT_EQ(r.sumy->netto, "");
            EXPECT_EQ(r.sumy->vat, "0");
        }
    }
    Filtry s;
    RejestrPlatnosci r = s.wczytaj(WidokRejestru::Wszystkie);
    r.wiersze[1].k[K::Wplata] = "1234,5    ";  // as the cash payment leaves it
    ASSERT_TRUE(TylkoKontrahent(s.stan, r, "abc", s.dialogi).wykonany);
    // The totals are worked out again from the two rows kept. Gross is 2 x 123 = 246. The altered
    // row is overpaid and adds no debt, so the 123 owed is that of the other row; the surplus is
    // not set off against it.
    EXPECT_EQ(r.sumy->brutto, "246");
    EXPECT_EQ(r.sumy->wplaty, "1234,5");
    EXPECT_EQ(r.sumy->zadluzenie, "123");
    EXPECT_FALSE(TylkoKontrahent(s.stan, r, "", s.dialogi).wykonany);
    EXPECT_TRUE(s.dialogi.pokazano(" Nie wybrałeś słowa do wyszukania !?"));
}

// ---- the basket, the cash payment and the transfer

namespace {
struct Koszyk : Zakupy {
    Koszyk() {
        ZapiszFaktureZakupuTestowa(folder, 2024, 10, 1, Z([](F& f) { f.numer = "12/2024"; f.data = "05-10-2024"; f.nrLokalu = "3"; }));
        ZapiszFaktureZakupuTestowa(folder, 2024, 10, 2, Z([](F& f) { f.numer = "13/2024"; f.data = "07-10-2024"; f.linie = {L{"1000", "23", "1234,5"}}; }));
        ZapiszFaktureZakupuTestowa(folder, 2024, 10, 3, Z([](F& f) { f.numer = "14/2024"; f.data = "01-10-2024"; }));
        ZapiszFaktureZakupuTestowa(folder, 2024, 10, 4, Z([](F& f) { f.skrot = "INNY"; }));
        ZapiszNumeracjeZakupu(folder, 2024, {0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
        rejestr = wczytaj();
    }
    // A click on the Wplata column takes the row into the basket and fills pola; on another column
    // it gives back the sum and takes nothing.
    KlikRejestru klik(int wiersz) { return KliknijRejestr(stan, rejestr, koszyk, wiersz, K::Wplata, pola, dialogi); }
    RejestrPlatnosci rejestr;
    KoszykPrzelewu koszyk;
    PolaPrzelewu pola;
};
}  // namespace

TEST(KoszykPrzelewu, WziecieInnyKontrahentIPonowneWziecie) {
    Koszyk s;
    KlikRejestru k = s.klik(0);
    EXPECT_EQ(k.slowo, "HURT");
    EXPECT_EQ(k.razem, "123");
    EXPECT_EQ(s.pola.txtNrKonta, "11 2222 3333 4444 5555 6666 7777");
    EXPECT_EQ(s.pola.txtNrDomu, "5\\3");
    EXPECT_EQ(s.rejestr.wiersze[0].kolor[K::Plik], KolorKomorki::Zaczerniona);

    k = s.klik(0);  // a second take is refused
    EXPECT_FALSE(k.razem);
    EXPECT_TRUE(s.dialogi.pokazano("już wybrana"));
    k = s.klik(3);  // another supplier
    EXPECT_FALSE(k.razem);
    EXPECT_TRUE(s.dialogi.pokazano("Inny kontrahent nie można sumować kwot przelewów "));
    EXPECT_EQ(s.koszyk.size(), 1u);
    k = KliknijRejestr(s.stan, s.rejestr, s.koszyk, 1, K::Nazwa, s.pola, s.dialogi);  // another column: the sum only
    EXPECT_EQ(k.razem, "123");
    EXPECT_EQ(s.koszyk.size(), 1u);

    // A paid invoice is not taken.
    s.rejestr.wiersze[1].k[K::Wplata] = "1234,5";
    s.dialogi.wyczysc();
    EXPECT_FALSE(s.klik(1).razem);
    EXPECT_TRUE(s.dialogi.pokazano("Nalezności z tej faktury zostały spłacone w dniu "));
}

TEST(KoszykPrzelewu, WplataGotowkaPoSortowaniu) {
    Koszyk s;
    // The working date and the clock differ here: the payment is dated 31-12-2024, and the closing
    // message has the clock's 2025-01-02 in its title.
    s.stan.data.DataListy = "31-12-2024";
    s.zegar = ZegarStaly(QDate(2025, 1, 2));
    s.klik(0);
    s.klik(1);
    // The basket was filled from rows 0 and 1, which after sorting hold invoices 3 and 1. Payment
    // has to go by the file name: invoice 3 must stay byte for byte the same, and invoice 2, now
    // row 2, must be paid.
    SortujRejestr(s.rejestr, false);  // invoice 3 of 01-10-2024 comes first
    ASSERT_EQ(s.rejestr.wiersze[0].k[K::NrFaktury], "14/2024");
    const QByteArray trzecia = s.folder.czytajBajty("FIRMA\\Faktury\\Fz241000003.dat");
    const QByteArray druga = s.folder.czytajBajty("FIRMA\\Faktury\\Fz241000002.dat");

    ASSERT_TRUE(WplataGotowka(s.stan, s.rejestr, s.koszyk, s.uslugi));
    EXPECT_TRUE(s.koszyk.empty());
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz241000003.dat"), trzecia);
    QByteArray oczekiwana = druga;
    // The 23 blanks of the status become 22 characters: kind "G ", the amount filled to 10, the
    // date. That length is what a load accepts as a payment; everything else in the file must stay
    // as it was.
    oczekiwana.replace(QByteArray("\"") + QByteArray(23, ' ') + "\"", "\"G 1234,5    31-12-2024\"");
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz241000002.dat"), oczekiwana);
    EXPECT_FALSE(s.folder.plik("FIRMA\\Faktury\\Tymczasowa.dat").istniejePlik());
    EXPECT_EQ(s.stan.dokument.WybranaFakturaZakupu, "Fz241000002.dat");
    const WierszRejestru& w = s.rejestr.wiersze[2];
    EXPECT_EQ(w.k[K::Plik], "Fz241000002.dat");
    EXPECT_EQ(w.k[K::Rodzaj], "G ");
    EXPECT_EQ(w.k[K::Wplata], "1234,5    ");
    EXPECT_EQ(w.k[K::DataWplaty], "31-12-2024");
    EXPECT_EQ(w.k[K::DoWplaty], "0");
    ASSERT_EQ(s.dialogi.zapis().size(), 2u);
    EXPECT_EQ(s.dialogi.zapis()[1].tekst, "Zaznaczone faktury - spłacone !");
    EXPECT_EQ(s.dialogi.zapis()[1].tytul, " na dzień 2025-01-02");

    // Reloaded, the invoice is paid in full under the kind "G ", without the cash colour.
    const RejestrPlatnosci r = s.wczytaj(WidokRejestru::Wszystkie);
    EXPECT_EQ(r.wiersze[1].k[K::Rodzaj], "G ");
    EXPECT_EQ(r.wiersze[1].k[K::DoWplaty], "0");
    EXPECT_NE(r.wiersze[1].kolor[K::Rodzaj], KolorKomorki::Gotowka);
}

TEST(KoszykPrzelewu, WplataGotowkaPrzerwanaZostawiaReszte) {
    Koszyk s;
    for (int i = 0; i < 3; ++i) s.klik(i);
    const auto przed = s.folder.pliki();
    int zamiana = 0;
    // The hook runs once per invoice, before its file is replaced, as invoice 2 is unchanged after
    // the throw on the second call. Invoice 1 is paid and leaves the basket, so a retry starts at
    // invoice 2 and does not pay twice.
    EXPECT_FALSE(WplataGotowka(s.stan, s.rejestr, s.koszyk, s.uslugi, [&](const Sciezka&) {
        if (++zamiana == 2) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
    }));
    const auto po = s.folder.pliki();
    EXPECT_NE(po.at("FIRMA/Faktury/Fz241000001.dat"), przed.at("FIRMA/Faktury/Fz241000001.dat"));
    EXPECT_EQ(po.at("FIRMA/Faktury/Fz241000002.dat"), przed.at("FIRMA/Faktury/Fz241000002.dat"));
    EXPECT_EQ(po.at("FIRMA/Faktury/Fz241000003.dat"), przed.at("FIRMA/Faktury/Fz241000003.dat"));
    ASSERT_EQ(s.koszyk.size(), 2u);
    EXPECT_EQ(s.koszyk[0].plik, "Fz241000002.dat");
    EXPECT_TRUE(s.dialogi.pokazano("Fz241000002.dat"));
    EXPECT_FALSE(s.dialogi.pokazano("Zaznaczone faktury - spłacone !"));

    // An invoice deleted meanwhile is named and not made again.
    QFile::remove(s.folder.sciezka() + "/FIRMA/Faktury/Fz241000002.dat");
    s.dialogi.wyczysc();
    EXPECT_FALSE(WplataGotowka(s.stan, s.rejestr, s.koszyk, s.uslugi));
    EXPECT_TRUE(s.dialogi.pokazano("Fz241000002.dat"));
    EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/FIRMA/Faktury/Fz241000002.dat"));
    EXPECT_EQ(s.koszyk.size(), 2u);

    // "Nie" changes nothing; an empty basket writes nothing and says so.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(WplataGotowka(s.stan, s.rejestr, s.koszyk, s.uslugi));
    EXPECT_EQ(s.koszyk.size(), 2u);
    KoszykPrzelewu pusty;
    s.dialogi.wyczysc();
    EXPECT_FALSE(WplataGotowka(s.stan, s.rejestr, pusty, s.uslugi));
    EXPECT_TRUE(s.dialogi.pokazano("nic nie zaznaczono"));
}

TEST(KoszykPrzelewu, UsunPrzeniesIKontoKontrahenta) {
    Koszyk s;
    s.klik(0);
    s.klik(1);
    PolaPrzelewu p;
    PrzeniesDoPrzelewu(s.koszyk, RazemKoszyka(s.koszyk), p);
    EXPECT_EQ(p.txtKwotaPrzelewu, "1357,5");
    EXPECT_EQ(p.txtTytul, "F-ra.nr 12/2024 z 2024-10-05 i 13/2024 z 2024-10-07");

    // Positions count from 1, and 0 stands for no choice. Removal returns the new sum: 1234,5 once
    // the 123 is gone, then 0. The second call again names position 1 because the rest has moved
    // up.
    EXPECT_FALSE(UsunZKoszyka(s.koszyk, 0));  // no row clicked yet
    EXPECT_EQ(s.koszyk.size(), 2u);
    EXPECT_EQ(UsunZKoszyka(s.koszyk, 1), "1234,5");
    EXPECT_EQ(UsunZKoszyka(s.koszyk, 1), "0");
    EXPECT_TRUE(s.koszyk.empty());

    // The basket was emptied above, and the account lookup takes the short name from a picked
    // invoice, so one is taken again.
    s.klik(0);
    s.folder.zapisz("FIRMA\\kontrah\\kontrah.dta", "");
    EXPECT_FALSE(PobierzKontoKontrahenta(s.stan, s.koszyk, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano(" Nie znaleziono kontrahenta o tym skrócie nazwy"));
    QString dwa;
    for (const auto& [nr, konto] : {std::pair{"1", "PIERWSZE"}, std::pair{"2", "DRUGIE"}}) {
        QStringList r = {QString(nr)};
        // A supplier record is 29 lines: the bare number, then quoted items, with the account in
        // item 14 and the short name in item 16. Both records are HURT, so the lookup must settle
        // on the first.
        for (int i = 2; i <= 29; ++i) r << u'"' + (i == 14 ? QString(konto) : i == 16 ? QStringLiteral("HURT") : QString()) + u'"';
        dwa += r.join(u'\n') + u'\n';
    }
    s.folder.zapisz("FIRMA\\kontrah\\kontrah.dta", dwa);
    EXPECT_EQ(PobierzKontoKontrahenta(s.stan, s.koszyk, s.dialogi), "PIERWSZE");
}

TEST(RejestrPlatnosci, NaDzisIHistoria) {
    Zakupy s;
    Rok(s);
    // The whole year, the placeholder passed over, the amount from the status whatever its length.
    const auto naDzis = DoPrzelewuNaDzis(s.stan, QStringLiteral("2024"), s.dialogi);
    ASSERT_TRUE(naDzis);
    QStringList t;
    for (const WierszDrugiejListy& w : *naDzis) t << w[0] + u' ' + w[1] + u' ' + w[2] + u' ' + w[4];
    // Invoices 6 and 8 show 0 here but 123 in the register's own list: this amount is read from
    // the status, whose 23 blanks give nothing, and the rule that old or undated invoices count as
    // paid is not applied.
    EXPECT_EQ(t, QStringList({"6 2018-11-09 0 HURT", "7 2018-11-10 0 HURT", "8 -- 0 HURT", "10 2024-11-14 0 HURT",
                              "11 2024-11-15 0 HURT"}));
    EXPECT_FALSE(DoPrzelewuNaDzis(s.stan, QStringLiteral("24"), s.dialogi));

    EXPECT_TRUE(HistoriaPrzelewow(s.stan).empty());  // no register yet
    DopiszWpisPrzelewu(s.stan, NowyWpisPrzelewu(QDate(2024, 11, 3), "hurt", "123", "F-ra.nr 1"));
    DopiszWpisPrzelewu(s.stan, NowyWpisPrzelewu(QDate(2024, 11, 4), "abc", "7,5", "F-ra.nr 2"));
    const std::vector<WierszDrugiejListy> h = HistoriaPrzelewow(s.stan);
    ASSERT_EQ(h.size(), 2u);
    // Entries keep the order of appending. The title goes to capitals and is filled up to 70
    // characters, 9 + 61, before the closing bar; abc becomes ABC_____, and the date is written
    // with commas.
    EXPECT_EQ(h[1], (WierszDrugiejListy{"2", "04,11,2024", "7,5", "F-RA.NR 2" + QString(61, u' ') + u'|', "ABC_____"}));
}
