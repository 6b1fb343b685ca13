/*
 * Runs the ledger search against small month files written on the spot and compares the rows,
 * totals and messages it returns, then checks which document window a found row leads to. An
 * environment object carries the application state, the folder with the month files and scripted
 * dialogs. The months have to be written before the search call, because it reads them from that
 * folder. The row tests build their cells by hand and need no search. Messages gather in the
 * environment's dialogs, so a test that searches more than once has to clear them if it wants to
 * examine them.
 */
#include "core/books/szukanie_ksiegi.h"

#include "core/common/app_state.h"
#include "core/common/nip.h"
#include "support/faktury_testowe.h"
#include "support/wydruki_ksiegi_testowe.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {
using K = KwotaWydruku;
// Expected VAT is compared as an amount, not as a double, so a figure such as 0.12 meets the row's
// own rounded value and not a binary fraction close to it.
K zl(double x) { return K::Liczby(x); }

// Month, year and folder come from the environment; only the name, the NIP and the start date
// vary. The default start suits the tests whose working date lies in January 2021, where the
// search then covers that single month.
WynikSzukania Szukaj(SrodowiskoWydrukowKsiegi& s, const QString& nazwa, const QString& nip = {},
                     const QString& od = QStringLiteral("01-01-2021")) {
    return SzukajWpisowKsiegi(s.stan, {nazwa, nip, od}, s.dialogi);
}
}  // namespace

// Each case sets net amounts by field number and expects the tag and the VAT split they lead to.
// In the first case 100,00 at 23 % and 50,00 at 8 % give 23 + 4 = 27. In the costs case 100,00 at
// 5 % and 200,00 at 22 % give 5 + 44 = 49. The purchase of 0,50 gives 0,115, rounded to 0,12.
// Fields 18 and 23 add nothing, and an entry with no amount has an empty tag yet is still listed.
TEST(SzukanieKsiegi, TagiICzesciVat) {
    struct Przypadek {
        const char* opis;
        std::initializer_list<std::pair<int, const char*>> pola;
        const char* tag;
        double vatPrzychodu, vatZakupu, vatKosztow;
    } przypadki[] = {
        {"sales at A and B", {{7, "150,00"}, {22, "100,00"}, {20, "50,00"}}, "Pr", 27, 0, 0},
        {"other revenue at A", {{8, "100,00"}, {28, "100,00"}}, "Pp", 23, 0, 0},
        {"both revenues: both groups", {{7, "100,00"}, {8, "50,00"}, {22, "100,00"}, {26, "50,00"}}, "PP", 27, 0, 0},
        {"a purchase below 1", {{9, "0,50"}, {22, "0,50"}}, "Zp", 0, 0.12, 0},
        {"costs at C and 22", {{13, "300,00"}, {25, "100,00"}, {27, "200,00"}}, "Kt", 0, 0, 49},
        {"purchase and costs", {{9, "100,00"}, {22, "100,00"}, {13, "50,00"}, {28, "50,00"}}, "ZK", 0, 23, 11.5},
        {"rate D and exempt add no VAT", {{7, "100,00"}, {18, "60,00"}, {23, "40,00"}}, "Pr", 0, 0, 0},
        {"no amount", {}, "", 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        SrodowiskoWydrukowKsiegi s(QStringLiteral("15-01-2021"));
        std::vector<std::pair<int, const char*>> pola(p.pola);
        // The name, the day and the document number are the same in every case, so a difference
        // between two rows can come only from the amounts. The search for "abc" in lower case has
        // to find this name by a part of it.
        pola.push_back({4, "Hurtownia ABC"});
        pola.push_back({2, "07"});
        pola.push_back({3, "FV/12"});
        WpisKsiegi w = WpisTestowy(1, {});
        for (const auto& [n, t] : pola) w.pole(n) = Item::Tekst(QString::fromUtf8(t));
        s.miesiac(QStringLiteral("2021"), QStringLiteral("01"), {w});
        const WynikSzukania r = Szukaj(s, QStringLiteral("abc"));
        ASSERT_EQ(r.wiersze.size(), 1u) << p.opis;
        const WierszSzukania& x = r.wiersze[0];
        EXPECT_EQ(x.tag, QString::fromLatin1(p.tag)) << p.opis;
        EXPECT_EQ(x.komorki[3], QString::fromLatin1(p.tag)) << p.opis;
        EXPECT_EQ(x.vatPrzychodu, zl(p.vatPrzychodu)) << p.opis;
        EXPECT_EQ(x.vatZakupu, zl(p.vatZakupu)) << p.opis;
        EXPECT_EQ(x.vatKosztow, zl(p.vatKosztow)) << p.opis;
        // Cell 39 joins day, tag and number, fills up with eleven zeros and is cut to 20
        // characters. "07", "Pr" and "FV/12" make 9, so with the zeros exactly 20; with the empty
        // tag there are 7 + 11 = 18 and the cut takes nothing away.
        EXPECT_EQ(x.komorki[39], (QStringLiteral("07") + QString::fromLatin1(p.tag) + QStringLiteral("FV/12") + QString(11, u'0')).left(20))
            << p.opis;
        EXPECT_TRUE(r.zakonczone) << p.opis;
    }
}

// A cost of 100,00 with the marker 50 in field 33 keeps half of its 23,00 VAT as cost, which makes
// 111,50. In 2019 column 16 holds 75 % of that, 83,625 rounded to 83,63, with a label of its own.
// The deductible half, 11,50, is the same in both years.
TEST(SzukanieKsiegi, RegulaSamochodu) {
    const struct {
        const char* data;
        const char* kolumna16;
        const char* kolumna18;
    } przypadki[] = {{"15-01-2018", "111,5", "+50%VAT"}, {"15-01-2019", "83,63", "50%VAT*75%"}};
    for (const auto& p : przypadki) {
        SrodowiskoWydrukowKsiegi s(QString::fromLatin1(p.data));
        // The year is the last four characters of the dd-mm-yyyy working date. The month file and
        // the start of the search both use it, so the two cases differ in nothing but the year.
        const QString rok = s.stan.data.DataListy.right(4);
        s.miesiac(rok, QStringLiteral("01"),
                  {WpisTestowy(1, {{4, "Paliwo SA"}, {13, "100,00"}, {15, "paliwo"}, {28, "100,00"}, {33, "50"}})});
        const WynikSzukania r = Szukaj(s, QStringLiteral("PALIWO"), {}, QStringLiteral("01-01-") + rok);
        ASSERT_EQ(r.wiersze.size(), 1u) << p.data;
        EXPECT_EQ(r.wiersze[0].komorki[16], QString::fromLatin1(p.kolumna16)) << p.data;
        EXPECT_EQ(r.wiersze[0].komorki[18], QString::fromLatin1(p.kolumna18)) << p.data;
        EXPECT_EQ(r.wiersze[0].vatKosztow, zl(11.5)) << p.data;
        // The net cost keeps the stored field 13.
        EXPECT_EQ(r.wiersze[0].komorki[9], QStringLiteral("100")) << p.data;
        // The cost total is 111,50 in both years: the 75 % shows in column 16 alone and is not
        // carried into this sum.
        EXPECT_EQ(r.lbKoszty, QStringLiteral("111,50")) << p.data;
    }
}

// The NIP is stored once with hyphens and once without, and the query has hyphens, so both sides
// must be cleaned before they are compared. The name is left empty, and an empty name must not
// match: otherwise the second entry would be listed too.
TEST(SzukanieKsiegi, NipOczyszczonyIPustaNazwa) {
    SrodowiskoWydrukowKsiegi s(QStringLiteral("15-01-2021"));
    s.miesiac(QStringLiteral("2021"), QStringLiteral("01"),
              {WpisTestowy(1, {{4, "Kowalski"}, {17, "123-456-32-18"}, {7, "100,00"}, {22, "100,00"}}),
               WpisTestowy(2, {{4, "Nowak"}, {17, "9990001122"}, {7, "10,00"}}),
               WpisTestowy(3, {{4, "Kowalski bis"}, {17, "1234563218"}, {9, "10,00"}})});
    // The revenue total is gross: 100,00 net at 23 % gives 123,00. The purchase of 10,00 in the
    // third entry has no rate field, so it stays 10,00.
    const WynikSzukania r = Szukaj(s, {}, QStringLiteral("123-456-32-18"));
    ASSERT_EQ(r.wiersze.size(), 2u);
    EXPECT_EQ(r.wiersze[0].komorki[6], QStringLiteral("1234563218"));
    EXPECT_EQ(r.wiersze[1].komorki[4], QStringLiteral("Kowalski bis"));
    // The totals are those of that NIP only.
    EXPECT_EQ(r.LbPrzychod, QStringLiteral("123,00"));
    EXPECT_EQ(r.lbZakup, QStringLiteral("10,00"));
    EXPECT_EQ(r.lbKoszty, QStringLiteral("00,00"));
    // A NIP and a name that both match list the entry once.
    EXPECT_EQ(Szukaj(s, QStringLiteral("kowalski"), QStringLiteral("1234563218")).wiersze.size(), 2u);
}

// The start date lies in 2019, yet the rows come from March and May of the working year and the
// single message is about April. Only the month of the start date counts here; February is left
// out and the search ends with the month of the working date.
TEST(SzukanieKsiegi, MiesiaceOdDatyDoMiesiacaPracy) {
    SrodowiskoWydrukowKsiegi s(QStringLiteral("20-05-2021"));
    for (const char* mm : {"02", "03", "05"})
        s.miesiac(QStringLiteral("2021"), QString::fromLatin1(mm), {WpisTestowy(1, {{4, "ABC"}, {7, "1,00"}})});
    const WynikSzukania r = Szukaj(s, QStringLiteral("ABC"), {}, QStringLiteral("15-03-2019"));
    ASSERT_EQ(r.wiersze.size(), 2u);
    EXPECT_EQ(r.wiersze[0].komorki[0], QStringLiteral("3"));
    EXPECT_EQ(r.wiersze[1].komorki[0], QStringLiteral("5"));
    // April is named and passed over.
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Za miesiąc 04Nie odnaleziono ksiegi ")});
    EXPECT_TRUE(r.zakonczone);
}

// Two ways of finding nothing are told apart. A month that was read without a match ends normally,
// with totals of "00,00" and a message; a missing ledger folder leaves the search unfinished.
TEST(SzukanieKsiegi, NicNieZnalezionoIBrakKatalogu) {
    SrodowiskoWydrukowKsiegi s(QStringLiteral("20-05-2021"));
    s.miesiac(QStringLiteral("2021"), QStringLiteral("05"), {WpisTestowy(1, {{4, "ABC"}, {7, "1,00"}})});
    const WynikSzukania r = Szukaj(s, QStringLiteral("XYZ"), {}, QStringLiteral("01-05-2021"));
    EXPECT_TRUE(r.wiersze.empty());
    EXPECT_EQ(r.LbPrzychod, QStringLiteral("00,00"));
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Nie znaleziono wpisu do ksiegi tego kontrahenta ")));

    // No month is written in this second environment, so the ledger folder is never made. Two
    // messages follow in a fixed order, first the plain hint about the path and then the numbered
    // error.
    SrodowiskoWydrukowKsiegi b(QStringLiteral("20-05-2021"));
    const WynikSzukania bez = Szukaj(b, QStringLiteral("ABC"), {}, QStringLiteral("01-05-2021"));
    EXPECT_FALSE(bez.zakonczone);
    ASSERT_EQ(b.dialogi.komunikaty().size(), 2);
    EXPECT_EQ(b.dialogi.komunikaty()[0], QStringLiteral(" Zła sciezka do programu lub brak katalogu <Ksiega>"));
    EXPECT_TRUE(b.dialogi.komunikaty()[1].startsWith(QStringLiteral("Błąd nr. 76")));
}

// The month is written with 36 fields an entry, while a month of 2021 is read with 44. Two entries
// hold 72 values: the first read takes 44 and leaves 28 for the second, so reading runs out and
// the search stops.
TEST(SzukanieKsiegi, PlikInnegoUkladuKonczySzukanie) {
    SrodowiskoWydrukowKsiegi s(QStringLiteral("20-05-2021"));
    s.miesiac(QStringLiteral("2021"), QStringLiteral("05"),
              {WpisTestowy(1, {{4, "ABC"}, {7, "1,00"}}), WpisTestowy(2, {{4, "ABC"}, {7, "2,00"}})}, 36);
    const WynikSzukania r = Szukaj(s, QStringLiteral("ABC"), {}, QStringLiteral("01-05-2021"));
    EXPECT_FALSE(r.zakonczone);
    // After a failure the totals stay empty strings. "00,00" would claim that the search had gone
    // through and found no money.
    EXPECT_TRUE(r.LbPrzychod.isEmpty());
    EXPECT_TRUE(s.dialogi.komunikaty().value(0).startsWith(QStringLiteral("Błąd nr. 62")));
}

namespace {
// The row gets its full number of cells, since the code under test reads them by index. Only the
// month, the number, the tag and field 32 are filled; that field stands in cell 33, one place
// further on.
QStringList WierszZrodla(const char* mies, const char* numer, const char* tag, const char* pole32 = "") {
    QStringList w;
    for (int i = 0; i < kKolumnySzukania; ++i) w << QString();
    w[0] = QString::fromLatin1(mies);
    w[1] = QString::fromLatin1(numer);
    w[3] = QString::fromLatin1(tag);
    w[33] = QString::fromLatin1(pole32);
    return w;
}
}  // namespace

// A file name is built from the year of the working date, the month cell and the five digits of
// the number: "3" and "A00012" in 2021 give Fs210300012.dat. For a purchase the name is the last
// part of the path in field 32. Only column 1 opens anything, and the tags ZK and Kt open nothing
// and say nothing.
TEST(ZrodloWpisuSzukania, CoOtwiera) {
    const struct {
        const char* opis;
        QStringList wiersz;
        int kolumna;
        OknoZrodla okno;
        const char *plik, *zakup, *komunikat;
    } przypadki[] = {
        {"a sales entry of March", WierszZrodla("3", "A00012", "Pr"), 1, OknoZrodla::FakturaSprzedazy, "Fs210300012.dat", "", ""},
        {"another column", WierszZrodla("3", "A00012", "Pr"), 2, OknoZrodla::Zadne, "", "", ""},
        {"the heading row", WierszZrodla("Mies", "Nr.Faktury", "RT"), 1, OknoZrodla::Zadne, "", "", ""},
        {"the placeholder number", WierszZrodla("3", "00000", "Pr"), 1, OknoZrodla::Zadne, "", "", ""},
        {"a number with a letter", WierszZrodla("3", "A0001x", "Pr"), 1, OknoZrodla::Zadne, "", "", " Numer dokumentu A0001x"},
        {"a month that is none", WierszZrodla("13", "A00012", "Pr"), 1, OknoZrodla::Zadne, "", "", " Numer dokumentu A00012"},
        {"a purchase", WierszZrodla("3", "FV 7", "Zp", "C:\\T\\FIRMA\\Faktury\\Fz210300007.dat"), 1, OknoZrodla::FakturaZakupu, "",
         "Fz210300007.dat", ""},
        {"field 32 naming no purchase", WierszZrodla("3", "FV 7", "Zp", "FV 7"), 1, OknoZrodla::Zadne, "", "",
         " Wpis nie wskazuje pliku faktury zakupu"},
        {"a purchase with costs", WierszZrodla("3", "FV 7", "ZK", "Faktury\\Fz210300007.dat"), 1, OknoZrodla::Zadne, "", "", ""},
        {"costs", WierszZrodla("3", "FV 7", "Kt"), 1, OknoZrodla::Zadne, "", "", ""},
    };
    for (const auto& p : przypadki) {
        SrodowiskoWydrukowKsiegi s(QStringLiteral("20-05-2021"));
        // No invoice file is written in this test. As the numbers begin with another letter than
        // this symbol, the name is returned without a message about a missing invoice.
        s.stan.wlasna.SymbolMagazynu = QStringLiteral("M");  // the invoices are of another warehouse
        const ZrodloWpisu z = ZrodloWpisuSzukania(s.stan, p.wiersz, p.kolumna, s.dialogi);
        EXPECT_EQ(z.okno, p.okno) << p.opis;
        EXPECT_EQ(z.PlikDokumentu, QString::fromLatin1(p.plik)) << p.opis;
        EXPECT_EQ(z.WybranaFakturaZakupu, QString::fromLatin1(p.zakup)) << p.opis;
        // The first character of the number is handed back in every case, even where nothing
        // opens: "F" for "FV 7" and "N" for the heading row.
        EXPECT_EQ(z.MagazynDokumentu, p.wiersz[1].left(1)) << p.opis;
        if (*p.komunikat)
            EXPECT_TRUE(s.dialogi.komunikaty().value(0).startsWith(QString::fromUtf8(p.komunikat))) << p.opis;
        else
            EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << p.opis;
    }
}

// The number begins with the own warehouse symbol, so the invoice file is looked for. The same row
// is asked about twice, before and after the file is written, and the second answer shows that a
// correction opens a window other than that of an ordinary invoice.
TEST(ZrodloWpisuSzukania, FakturaTegoMagazynuIKorektaPozycji) {
    SrodowiskoWydrukowKsiegi s(QStringLiteral("20-05-2024"));
    s.stan.wlasna.SymbolMagazynu = QStringLiteral("A");
    const QStringList wiersz = WierszZrodla("3", "A00002", "Pr");
    // Not there: said, nothing opens.
    EXPECT_EQ(ZrodloWpisuSzukania(s.stan, wiersz, 1, s.dialogi).okno, OknoZrodla::Zadne);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral(" Brak takiej faktury")});

    NaglowekTestowy zwykla;
    zwykla.numer = QStringLiteral("00001");
    ZapiszFaktureTestowa(s.folder, zwykla, {PozycjaTestowa{}});
    ZapiszFaktureTestowa(s.folder, NaglowekKorektyPozycji(QStringLiteral("00002"), 1), {PozycjaTestowa{}, PozycjaTestowa{}});
    const ZrodloWpisu k = ZrodloWpisuSzukania(s.stan, wiersz, 1, s.dialogi);
    EXPECT_EQ(k.okno, OknoZrodla::KorektaFakturySprzedazy);
    EXPECT_EQ(k.PlikDokumentu, QStringLiteral("Fs240300002.dat"));
    EXPECT_EQ(ZrodloWpisuSzukania(s.stan, WierszZrodla("3", "A00001", "Pr"), 1, s.dialogi).okno, OknoZrodla::FakturaSprzedazy);
}

// The search reads only the name and NIP of every entry off the file's bytes: it lists exactly the entries the
// rule on an entry's items matches, whatever the letters' case and the Polish letters.
TEST(SzukanieKsiegi, DopasowanieJakRegulaWpisu) {
    // The expected list is made by the rule on whole entries and the found list by the search, so
    // the test proves that the two agree, whatever the rule says. The names and numbers mix cases,
    // Polish letters, tabs and empty texts, on which a comparison of raw bytes could easily
    // differ.
    SrodowiskoWydrukowKsiegi s(QStringLiteral("15-01-2021"));
    const char* nazwy[] = {"Łódzka HURTOWNIA", "łódzka hurtownia", "ŁÓDŹ Spółka", "Zakład Óśćż", "", "ABC\tDEF", "zażółć"};
    const char* nipy[] = {" 725 100-00 01", "7251000001", "PL 725-100", "", "725\t1000001", "725-100-00-01 ", "ąę725"};
    std::vector<WpisKsiegi> wpisy;
    for (std::size_t i = 0; i < std::size(nazwy); ++i)
        wpisy.push_back(WpisTestowy(static_cast<int>(i) + 1, {{4, nazwy[i]}, {17, nipy[i]}, {7, "1,00"}}));
    s.miesiac(QStringLiteral("2021"), QStringLiteral("01"), wpisy);
    const struct {
        const char* nazwa;
        const char* nip;
    } pytania[] = {{"łódzka", ""}, {"ŁÓDŹ", ""}, {"óśćż", ""}, {"HURTOWNIA ŁÓDZKA", ""}, {"c\tD", ""},
                   {"", "7251000001"}, {"", "725-100-00-01"}, {"", "PL725100"}, {"ŻÓŁĆ", "ąę725"}, {"x", "725 1000001"}};
    for (const auto& p : pytania) {
        const QString nazwa = QString::fromUtf8(p.nazwa), nip = QString::fromUtf8(p.nip);
        // The rule takes a cleaned NIP and a name in capitals, whereas the search is given the
        // query as typed. The cleaning changes its argument in place, hence the copy.
        QString czystyNip = nip;
        OczyscNip(czystyNip);
        QStringList oczekiwane;
        for (const WpisKsiegi& w : wpisy)
            if (WpisPasujeDoSzukania(w, czystyNip, nazwa.toUpper())) oczekiwane << w.NazwaPodmiotu.tekst();
        s.dialogi.wyczysc();
        QStringList znalezione;
        for (const WierszSzukania& r : Szukaj(s, nazwa, nip).wiersze) znalezione << r.komorki[4];
        EXPECT_EQ(znalezione, oczekiwane) << p.nazwa << " / " << p.nip;
    }
    // The rule itself, for the cases above that tell most.
    EXPECT_EQ(Szukaj(s, QStringLiteral("łódzka")).wiersze.size(), 2u);
    // Four stored numbers hold the digits 7251000001, parted by spaces, hyphens or a tab, and
    // three are expected, so not every separator is passed over.
    EXPECT_EQ(Szukaj(s, {}, QStringLiteral("7251000001")).wiersze.size(), 3u);
}

// A month that fails ends the search after the rows of the months before it, as reading month after month does.
TEST(SzukanieKsiegi, MiesiacZBledemPoWierszachPoprzednich) {
    // January is good, February is missing, March has the wrong number of fields and April is good
    // again. The one row of January is kept, and April must leave no trace although its file could
    // be read.
    SrodowiskoWydrukowKsiegi s(QStringLiteral("20-05-2021"));
    s.miesiac(QStringLiteral("2021"), QStringLiteral("01"), {WpisTestowy(1, {{4, "ABC"}, {7, "1,00"}})});
    s.miesiac(QStringLiteral("2021"), QStringLiteral("03"),
              {WpisTestowy(1, {{4, "ABC"}, {7, "2,00"}}), WpisTestowy(2, {{4, "ABC"}, {7, "3,00"}})}, 36);
    s.miesiac(QStringLiteral("2021"), QStringLiteral("04"), {WpisTestowy(1, {{4, "ABC"}, {7, "4,00"}})});
    std::vector<int> miesiace;
    const WynikSzukania r = SzukajWpisowKsiegi(s.stan, {QStringLiteral("ABC"), {}, QStringLiteral("01-01-2021")}, s.dialogi,
                                               [&](int m) { miesiace.push_back(m); });
    EXPECT_FALSE(r.zakonczone);
    ASSERT_EQ(r.wiersze.size(), 1u);
    EXPECT_EQ(r.wiersze[0].komorki[0], QStringLiteral("1"));
    ASSERT_EQ(s.dialogi.komunikaty().size(), 2);
    EXPECT_EQ(s.dialogi.komunikaty()[0], QStringLiteral("Za miesiąc 02Nie odnaleziono ksiegi "));
    EXPECT_TRUE(s.dialogi.komunikaty()[1].startsWith(QStringLiteral("Błąd nr. 62")));
    // The progress heard of the months gone through before the failure.
    EXPECT_EQ(miesiace, (std::vector<int>{0, 1, 2}));
}
