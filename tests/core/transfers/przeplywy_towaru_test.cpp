/*
 * Tests the computation of goods flows between two stocktakings: opening count plus receipts less
 * issues, compared with the closing count. The fixture writes stocktakings, daily purchase and
 * sales files, PM and MM documents and the numbering table into a test folder, sets the period in
 * a window object, and runs WyliczPrzeplywy. Differences come back as rows and a total in that
 * window and as a Wynik file named by the working date. A cancelled, failed or damaged run must
 * leave the earlier result file as it was.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/transfers/przeplywy_towaru.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

// A goods line of a stocktaking, a daily file or a transfer: name, purchase price, quantity.
struct L {
    QString nazwa, cena, ilosc;
};

QString Magazyn(int nr, const QString& symbol) {
    // The number is padded to two places, so warehouse 1 is written as " 1" and warehouse 11 as
    // "11".
    return QStringLiteral("\"%1\",\"%2\",\"Miejsce\",\"Osoba\",\"C:\\\\F\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n")
        .arg(nr, 2)
        .arg(symbol);
}

// Firm FIRMA (initial F), warehouse M of the list M, W, K, working date 31-03-2024.
struct Przeplywy : SrodowiskoTestowe {
    explicit Przeplywy(const QString& dataListy = QStringLiteral("31-03-2024"))
        : SrodowiskoTestowe({.dataListy = dataListy}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("M");
        magazyny({"M", "W", "K"});
        folder.plik("FIRMA\\Remanenty\\x");
        okno.txtDataOd = QStringLiteral("01-03-2024");
        okno.txtDataKoncowa = dataListy;
    }
    OknoRemanentow okno;

    // Writes the whole list anew and numbers the warehouses by their order, so a test can replace
    // the three made by the constructor.
    void magazyny(const QStringList& symbole) const {
        QString t;
        for (int i = 0; i < symbole.size(); ++i) t += Magazyn(i + 1, symbole[i]);
        folder.zapisz("FIRMA\\Magazyny\\Magazyny.dat", t);
    }
    // The quantity goes into the file without quotes. One with a decimal comma must therefore
    // bring its own, as in "\"5,00\"", or the comma would split the field; 4.5 with a point can
    // stay bare.
    void remanent(const QString& dzien, const std::vector<L>& linie) const {
        QString t;
        for (const L& l : linie)
            t += QStringLiteral("\"D\",\"%1\",\"%2\",%3,\"01-01-2024\",\"OGOLNA       00\"\n").arg(l.nazwa, l.cena, l.ilosc);
        folder.zapisz("FIRMA\\Remanenty\\Re" + dzien + ".REM", t);
    }
    // One record layout serves both the purchase and the sales files. The purchase price stands in
    // the seventh field, and the flows match and value goods by it; the 12 in the third field
    // plays no part in the totals, since a shortage of 2 at 10,00 is worth -20.
    static QString linieDnia(const std::vector<L>& linie, const QString& netto = QStringLiteral("12")) {
        QString t;
        for (const L& l : linie)
            t += QStringLiteral("\"1\",\"%1\",\"%4\",\"23\",\"%3\",\"14,76\",\"%2\",\"01-01-2024\",\"FV 1\",\"HURT\",\"OGOLNA       00\","
                                "\"0\",\"szt\",\"\",\"\"\n")
                     .arg(l.nazwa, l.cena, l.ilosc, netto);
        return t;
    }
    // Takes the day with dashes but drops them from the name: 05-03-2024 gives ZK05032024.dta.
    // Sales files keep them, as in UD06-03-2024.dta.
    void zakupy(const QString& dzien, const std::vector<L>& linie) const {
        folder.zapisz("FIRMA\\zk\\ZK" + QString(dzien).remove(u'-') + ".dta", linieDnia(linie));
    }
    void utarg(const QString& dzien, const std::vector<L>& linie) const {
        folder.zapisz("FIRMA\\utarg\\UD" + dzien + ".dta", linieDnia(linie));
    }
    // The header gives the number five digits with leading zeros, so 1 becomes 00001, and the same
    // date goes into the header and into every line.
    static QString dokument(int nr, const QString& data, const std::vector<L>& linie) {
        QString t = QStringLiteral("\"%1\",\"X\",\"Osoba\",\" 2\",\"Miejsce\",\"%2\",,\n").arg(nr, 5, 10, QLatin1Char('0')).arg(data);
        for (const L& l : linie)
            t += QStringLiteral("\"%1\",\"15\",\"%3\",\"0\",\"23\",\"0\",\"szt\",\"%2\",\"\",\"18,45\",\"02-01-2024\",\"\",\"\",\"%4\","
                                "\"FV 1\",\"\",\"HURT\",\"1\",\"OGOLNA       00\"\n")
                     .arg(l.nazwa, l.cena, l.ilosc, data);
        return t;
    }
    // A taken PM from `nadawca`, named by the month of its date.
    void pm(const QString& nadawca, int nr, const QString& data, const std::vector<L>& linie) const {
        // For sender W, number 1 and 12-03-2024 the name is PFWM240300001.pmr: year 24, month 03,
        // then the number in five digits. The first arg call fills three places and leaves the
        // fourth for the number.
        folder.zapisz(QStringLiteral("FIRMA\\PM\\PF%1M%2%3%4.pmr").arg(nadawca, data.right(2), data.mid(3, 2)).arg(nr, 5, 10, QLatin1Char('0')),
                      dokument(nr, data, linie));
    }
    void mm(const QString& cel, int nr, const QString& data, const std::vector<L>& linie) const {
        // Here the other warehouse comes after this one: for target W the name begins with MMFMW,
        // while a PM received from W begins with PFWM.
        folder.zapisz(QStringLiteral("FIRMA\\MM\\MMFM%1%2%3%4.mmm").arg(cel, data.right(2), data.mid(3, 2)).arg(nr, 5, 10, QLatin1Char('0')),
                      dokument(nr, data, linie));
    }
    // The MM numbering table of a year: the ranges of the months given, the others 0 to 0.
    void numeracja(const QString& yy, const std::map<int, std::pair<int, int>>& zakresy) const {
        QString t;
        for (int m = 1; m <= 12; ++m) {
            const auto it = zakresy.find(m);
            const auto z = it == zakresy.end() ? std::pair{0, 0} : it->second;
            t += QStringLiteral("%1,%2,%3,\"m\"\n").arg(m).arg(z.first).arg(z.second);
        }
        folder.zapisz("FIRMA\\Parametry\\NumM" + yy + ".dat", t);
    }
    bool licz() { return WyliczPrzeplywy(stan, okno, dialogi); }
    // Name, difference and label of every result row.
    QStringList wynik() const {
        QStringList l;
        // Columns 1, 3 and 5 of a row hold the name, the quantity and the description; number,
        // price and date are left out to keep the expected lists short.
        for (const QStringList& w : okno.wiersze) l << w[1] + u' ' + w[3] + u' ' + w[5];
        return l;
    }
};

}  // namespace

// Runs the comparison without transfers. With 10 + 5 - 3 - 4 = 8 expected, a count of 6 gives -2
// and -20, and a count of 9 gives 1 and 10. Goods received but neither sold nor counted appear
// with a positive quantity, and so do goods sold without a receipt.
TEST(WyliczPrzeplywy, RoznicePorownania) {
    // Prices match by value: a sale at 10 is charged to the receipt at 10,00. For SER the sale
    // leaves 2 - 1 = 1 on the first receipt, which with the 3 of the second equals the count of 4.
    // OLEJ adds the 2 sold and the 3 counted into one line of 5. In the last case 1 x 0,333 is
    // rounded to 0,33, and 0,33 - 7,50 = -7,17.
    const struct {
        const char* opis;
        std::vector<L> poczatek, zakupy, sprzedaz, koniec;
        QStringList wynik;
        QString wartosc;
    } przypadki[] = {
        {"10 + 5 - 3 - 4 counted 8: no line", {{"KAWA", "10,00", "10"}}, {{"KAWA", "10,00", "5"}},
         {{"KAWA", "10,00", "3"}, {"KAWA", "10", "4"}}, {{"KAWA", "10,00", "8"}}, {}, "0"},
        {"counted 6", {{"KAWA", "10,00", "10"}}, {{"KAWA", "10,00", "5"}}, {{"KAWA", "10,00", "3"}, {"KAWA", "10,00", "4"}},
         {{"KAWA", "10,00", "6"}}, {"KAWA -2 Manko"}, "-20"},
        {"counted 9", {{"KAWA", "10,00", "10"}}, {{"KAWA", "10,00", "5"}}, {{"KAWA", "10,00", "3"}, {"KAWA", "10,00", "4"}},
         {{"KAWA", "10,00", "9"}}, {"KAWA 1 NawyżkaZ"}, "10"},
        {"counted and nothing else", {}, {}, {}, {{"HERBATA", "4,50", "\"4,00\""}}, {"HERBATA 4 NawyżkaZ"}, "18"},
        {"received, never sold, not counted", {}, {{"CUKIER", "3,10", "7"}}, {}, {}, {"CUKIER 7 SuperataW1"}, "21,7"},
        {"sold without a receipt", {}, {}, {{"SÓL", "1,20", "2"}}, {}, {"SÓL 2 SprzedazBZ"}, "2,4"},
        {"0,05 hidden, 0,1 and -0,1 shown", {{"A", "1", "10"}, {"B", "1", "10"}, {"C", "1", "10"}}, {}, {},
         {{"A", "1", "10.05"}, {"B", "1", "10.1"}, {"C", "1", "9.9"}}, {"B 0,1 NawyżkaZ", "C -0,1 Manko"}, "0"},
        {"a sale without a receipt and a count of one goods item: one line",
         {}, {}, {{"OLEJ", "7,00", "2"}}, {{"OLEJ", "7", "3"}}, {"OLEJ 5 SprzedazBZ"}, "35"},
        {"12,50 and 12,5 stay two receipts; the sale is charged to the first, the count to both",
         {}, {{"SER", "12,50", "2"}, {"SER", "12,5", "3"}}, {{"SER", "12,50", "1"}}, {{"SER", "12,50", "4"}}, {}, "0"},
        {"the total sums the rounded values, shortages lowering it",
         {{"X", "0,333", "3"}, {"Y", "2,50", "4"}}, {}, {}, {{"X", "0,333", "4"}, {"Y", "2,50", "1"}},
         {"X 1 NawyżkaZ", "Y -3 Manko"}, "-7,17"},
    };
    for (const auto& p : przypadki) {
        Przeplywy s;
        s.remanent("01-03-2024", p.poczatek);
        s.zakupy("05-03-2024", p.zakupy);
        s.utarg("06-03-2024", p.sprzedaz);
        s.remanent("31-03-2024", p.koniec);
        EXPECT_TRUE(s.licz()) << p.opis;
        EXPECT_EQ(s.wynik(), p.wynik) << p.opis;
        EXPECT_EQ(s.okno.lbwartosc, p.wartosc) << p.opis;
        // The full list is compared, so an extra message or warning would fail the case too.
        EXPECT_EQ(s.dialogi.komunikaty(),
                  (QStringList{"Przepływy towarów między wybranymi remanentami ", "Przepływy towarów wyliczone w siatce !"}))
            << p.opis;
    }
}

// Compares the result file byte for byte with a stored sample, and then checks that the folder
// holds the two stocktakings and the result with no working file left behind.
TEST(WyliczPrzeplywy, PlikWynikuJakWzorBezPlikowRoboczych) {
    Przeplywy s;
    s.remanent("01-03-2024", {{"KAWA", "10,00", "10"}, {"MĄKA", "2,20", "\"5,00\""}});
    s.zakupy("05-03-2024", {{"KAWA", "10,00", "5"}, {"CUKIER", "3,10", "7"}});
    s.utarg("06-03-2024", {{"KAWA", "10,00", "3"}, {"SÓL", "1,20", "2"}});
    s.remanent("31-03-2024", {{"KAWA", "10,00", "11"}, {"MĄKA", "2,2", "4.5"}, {"HERBATA", "4,50", "4"}});
    // Loading the window first fills the grid with the three lines of the stocktaking of
    // 31-03-2024; the computation must then replace the rows, the headings and the button text.
    // The start date is set after the load, so that the load cannot decide it.
    ZaladujOknoRemanentow(s.stan, s.okno, s.dialogi);
    EXPECT_EQ(s.okno.wiersze.size(), 3u);
    s.okno.txtDataOd = "01-03-2024";
    ASSERT_TRUE(s.licz());
    EXPECT_EQ(s.okno.naglowki, (QStringList{"NrKol", "Nazwa towaru            ", "Cena nettoZak", "Ilość szt  ", "Data operac", "Opis różnic"}));
    EXPECT_EQ(s.okno.Label5, " Wynik przepływów  pomiędzy remanentem na :01-03-2024 a 31-03-2024");
    EXPECT_EQ(s.okno.cmdDrukuj, "Drukuj zawartość siatki");
    EXPECT_FALSE(s.okno.Label3Widoczny);
    QFile wzor(SciezkaFixture("remanenty/Wynik31-03-2024.RE1"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Remanenty\\Wynik31-03-2024.RE1"), wzor.readAll());
    QStringList pliki;
    // The prefix FIRMA/Remanenty/ has 16 characters, and mid(16) leaves the bare file name.
    for (const auto& [p, b] : s.folder.pliki())
        if (p.startsWith("FIRMA/Remanenty/")) pliki << p.mid(16);
    EXPECT_EQ(pliki, (QStringList{"Re01-03-2024.REM", "Re31-03-2024.REM", "Wynik31-03-2024.RE1"}));
}

// Checks which transfer documents belong to the period. An MM lowers the expected stock and a
// taken PM raises it, so in the first case 5 - 2 = 3 remain; counting the documents of 12-03-2024
// as well would give 105 - 52 = 53.
TEST(WyliczPrzeplywy, DokumentyOkresu) {
    // Further cases cover a period that needs the numbering tables of two years, a PM whose number
    // 501 lies far outside this warehouse's own range of 7 to 7, and the eleventh warehouse of the
    // list. Documents are sought by the warehouses listed, so with M alone neither the MM nor the
    // PM to or from W is counted.
    const struct {
        const char* opis;
        QString od, do_;
        std::function<void(Przeplywy&)> dokumenty;
        QStringList wynik;
    } przypadki[] = {
        {"15-03 to 10-05: the documents of 20-04, not of 12-03", "15-03-2024", "10-05-2024",
         [](Przeplywy& s) {
             s.numeracja("24", {{3, {1, 1}}, {4, {2, 2}}});
             s.mm("W", 1, "12-03-2024", {{"CHLEB", "2", "50"}});
             s.mm("W", 2, "20-04-2024", {{"CHLEB", "2", "2"}});
             s.pm("W", 1, "12-03-2024", {{"CHLEB", "2", "100"}});
             s.pm("K", 2, "20-04-2024", {{"CHLEB", "2", "5"}});
         },
         {"CHLEB 3 SuperataW1"}},
        {"15-12-2023 to 10-01-2024: both years", "15-12-2023", "10-01-2024",
         [](Przeplywy& s) {
             s.numeracja("23", {{12, {4, 4}}});
             s.numeracja("24", {{1, {1, 1}}});
             s.mm("W", 4, "20-12-2023", {{"A", "1", "1"}});
             s.mm("K", 1, "05-01-2024", {{"B", "1", "1"}});
             s.pm("W", 9, "16-12-2023", {{"C", "1", "2"}});
             s.pm("W", 3, "09-01-2024", {{"D", "1", "2"}});
             s.pm("W", 4, "11-01-2024", {{"E", "1", "2"}});  // after the end
         },
         {"A 1 SprzedazBZ", "B 1 SprzedazBZ", "C 2 SuperataW1", "D 2 SuperataW1"}},
        {"a PM numbered 501 and an MM to the eleventh warehouse", "01-03-2024", "31-03-2024",
         [](Przeplywy& s) {
             s.magazyny({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "M"});
             s.numeracja("24", {{3, {7, 7}}});
             s.mm("K", 7, "10-03-2024", {{"MM11", "1", "1"}});
             s.pm("J", 501, "10-03-2024", {{"PM501", "1", "1"}});
         },
         {"MM11 1 SprzedazBZ", "PM501 1 SuperataW1"}},
        {"a list of this warehouse alone seeks no document", "01-03-2024", "31-03-2024",
         [](Przeplywy& s) {
             s.magazyny({"M"});
             s.numeracja("24", {{3, {1, 1}}});
             s.mm("W", 1, "10-03-2024", {{"X", "1", "1"}});
             s.pm("W", 1, "10-03-2024", {{"Y", "1", "1"}});
         },
         {}},
        {"the carry-over line is no issue; a waiting PM and another firm's PM do not count", "01-03-2024", "31-03-2024",
         [](Przeplywy& s) {
             s.folder.zapisz("FIRMA\\utarg\\UD02-03-2024.dta",
                             "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"95\",\"0\",\"02-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n");
             s.folder.zapisz("FIRMA\\PM\\PFWM240300001.pmm", Przeplywy::dokument(1, "10-03-2024", {{"Z", "1", "1"}}));
             s.folder.zapisz("FIRMA\\PM\\PGWM240300002.pmr", Przeplywy::dokument(2, "10-03-2024", {{"Z", "1", "1"}}));
         },
         {}},
    };
    for (const auto& p : przypadki) {
        // The end of the period is also made the working date. Both stocktakings are written empty
        // because the computation refuses to run when either file is missing.
        Przeplywy s(p.do_);
        s.okno.txtDataOd = p.od;
        s.remanent(p.od, {});
        s.remanent(p.do_, {});
        p.dokumenty(s);
        EXPECT_TRUE(s.licz()) << p.opis;
        EXPECT_EQ(s.wynik(), p.wynik) << p.opis;
    }
}

// The closing stocktaking follows the end date typed in the window, not the working date. The file
// of the 30th holds 2 and gives no difference, whereas the 7 of the 31st would have given a
// surplus of 5.
TEST(WyliczPrzeplywy, KoniecWczorajIBrakiRemanentow) {
    // An end date of yesterday compares with yesterday's stocktaking; the result keeps the working date's name.
    Przeplywy s;
    s.okno.txtDataKoncowa = "30-03-2024";
    s.remanent("01-03-2024", {{"KAWA", "10", "2"}});
    s.remanent("30-03-2024", {{"KAWA", "10", "2"}});
    s.remanent("31-03-2024", {{"KAWA", "10", "7"}});
    ASSERT_TRUE(s.licz());
    EXPECT_TRUE(s.okno.wiersze.empty());
    EXPECT_TRUE(QFile::exists(s.folder.plik("FIRMA\\Remanenty\\Wynik31-03-2024.RE1").pelna()));
    EXPECT_EQ(s.okno.Label5, " Wynik przepływów  pomiędzy remanentem na :01-03-2024 a 30-03-2024");

    const struct {
        const char* opis;
        const char* od;
        const char* do_;
        QString komunikat;
    } przypadki[] = {
        {"no start stocktaking", "02-03-2024", "31-03-2024", " brak remanentu pocztkowego !!! "},
        {"no end stocktaking", "01-03-2024", "29-03-2024", " brak remanentu koncowego !!! "},
        {"a start that is no day", "30-02-2024", "31-03-2024", "Niepoprawna data \"30-02-2024\""},
        {"a start after the end", "31-03-2024", "01-03-2024", "Data początkowa 31-03-2024 jest późniejsza"},
    };
    for (const auto& p : przypadki) {
        // An older result is put in place so that a refusal can be seen to leave it alone; the
        // refusals come before anything is written.
        s.folder.zapisz("FIRMA\\Remanenty\\Wynik31-03-2024.RE1", "1,\"STARY\",\"1\",2,\"\",\"Manko\"\n");
        const auto przed = s.folder.pliki();
        s.dialogi.wyczysc();
        s.okno.txtDataOd = p.od;
        s.okno.txtDataKoncowa = p.do_;
        EXPECT_FALSE(s.licz()) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_TRUE(s.okno.wiersze.empty()) << p.opis;
        EXPECT_FALSE(s.okno.Label3Widoczny) << p.opis;
        // An assertion that stops the test, since last() on an empty list is not allowed.
        ASSERT_FALSE(s.dialogi.komunikaty().isEmpty()) << p.opis;
        EXPECT_TRUE(s.dialogi.komunikaty().last().startsWith(p.komunikat)) << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("wyliczone w siatce")) << p.opis;
    }
}

TEST(WyliczPrzeplywy, PlikiRoboczeJakWzor) {
    // The working files as they stand when the result is about to take its name: the sorted receipts with their
    // items quoted, the issues as found, the consolidated differences; an item read bare is quoted from its text.
    Przeplywy s;
    s.remanent("01-03-2024", {{"KAWA", "10,00", "10"}, {"MĄKA", "2,20", "\"5,00\""}});
    s.zakupy("05-03-2024", {{"KAWA", "10,00", "5"}, {"CUKIER", "3,10", "7"}});
    s.utarg("06-03-2024", {{"KAWA", "10,00", "3"}, {"SÓL", "1,20", "2"}});
    s.remanent("31-03-2024", {{"KAWA", "10,00", "11"}, {"MĄKA", "2,2", "4.5"}, {"HERBATA", "4,50", "4"}});
    // Adds a record with a bare name, a price with a point and an unquoted date, to check how such
    // fields are carried into the working files.
    s.folder.zapisz("FIRMA\\Remanenty\\Re01-03-2024.REM",
                    s.folder.czytaj("FIRMA\\Remanenty\\Re01-03-2024.REM") + "\"X\",BARE NAME,12.5,2,01-01-2024,\"G\"\n");
    std::map<QString, QByteArray> robocze;
    // This hook runs just before a result file takes its name, the moment when the working files
    // still exist; after the run they are gone. It copies what stands in the folder except the
    // stocktakings, and a later call replaces the bytes of an earlier one.
    const PunktPrzepisania punkt = [&](const Sciezka&) {
        for (const auto& [p, b] : s.folder.pliki())
            if (p.startsWith("FIRMA/Remanenty/") && !p.endsWith(".REM")) robocze[p.mid(16)] = s.folder.czytajBajty(p);
    };
    ASSERT_TRUE(WyliczPrzeplywy(s.stan, s.okno, s.dialogi, {}, punkt));
    QStringList nazwy;
    for (const auto& [plik, bajty] : robocze) {
        nazwy << plik;
        QFile wzor(SciezkaFixture("remanenty/robocze/" + plik));
        ASSERT_TRUE(wzor.open(QIODevice::ReadOnly)) << plik.toStdString();
        EXPECT_EQ(bajty, wzor.readAll()) << plik.toStdString();
    }
    // The map returns names in sorted order, so this comparison also shows that no further working
    // file was made. The name with T is the new result before it is renamed.
    EXPECT_EQ(nazwy, (QStringList{"Remanent1.RE1", "Remanent2.RE2", "Remanent3.RE2", "Wynik2-31-03-2024.RE2",
                                  "Wynik31-03-2024.RE1", "Wynik31-03-2024T.RE1"}));
}

// Three ways for a run to fail, one after another: the user cancels, the write of the result
// breaks off, and a document is damaged. The older result must survive each of them.
TEST(WyliczPrzeplywy, AnulowanieIPrzerwanyZapisZostawiajaDysk) {
    Przeplywy s;
    s.remanent("01-03-2024", {{"KAWA", "10", "2"}});
    s.remanent("31-03-2024", {{"KAWA", "10", "1"}});
    s.folder.zapisz("FIRMA\\Remanenty\\Wynik31-03-2024.RE1", "1,\"STARY\",\"1\",2,\"\",\"Manko\"\n");
    const auto przed = s.folder.pliki();
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(s.licz());
    EXPECT_EQ(s.folder.pliki(), przed);
    // The window already counts as showing flows although the run was cancelled.
    EXPECT_EQ(s.okno.RodzajZawartosci, ZawartoscRemanentow::Przeplywy);
    EXPECT_FALSE(s.okno.Label3Widoczny);

    s.dialogi.wyczysc();
    // Throws at the point where the new result would replace the old, which stands for a disk
    // error at the worst moment. The error must end as a message and a false return, not escape to
    // the caller.
    const PunktPrzepisania przerwij = [](const Sciezka&) { throw Blad(NumerBledu::BladDostepu, "dysk pełny"); };
    EXPECT_FALSE(WyliczPrzeplywy(s.stan, s.okno, s.dialogi, {}, przerwij));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Remanenty\\Wynik31-03-2024.RE1"), przed.at("FIRMA/Remanenty/Wynik31-03-2024.RE1"));
    EXPECT_TRUE(s.dialogi.pokazano("dysk pełny"));
    EXPECT_FALSE(s.dialogi.pokazano("wyliczone w siatce"));

    // A damaged document is named, and the earlier result stays.
    s.dialogi.wyczysc();
    // The fifth field, the quantity, holds a word instead of a number. The message must name the
    // file so that the user can find it.
    s.folder.zapisz("FIRMA\\zk\\ZK05032024.dta", "\"1\",\"KAWA\",\"12\",\"23\",\"dużo\",\"14,76\",\"10\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n");
    EXPECT_FALSE(s.licz());
    EXPECT_TRUE(s.dialogi.pokazano("ZK05032024.dta"));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Remanenty\\Wynik31-03-2024.RE1"), przed.at("FIRMA/Remanenty/Wynik31-03-2024.RE1"));
}

// Judging by the pairs, the order is start stocktaking, purchases, transfers, sales, end
// stocktaking.
TEST(WyliczPrzeplywy, UszkodzonyPlikNazwanyWKolejnosciCzytania) {
    // Every file is read ahead of the computation; a damaged one is named when the computation comes to it, so that
    // of two damaged files the one a reading in turn meets first is named, and the earlier result stays.
    const QString urwanyDokument = "\"00001\",\"X\",\"Osoba\"";
    const QString zlaIlosc = Przeplywy::linieDnia({{"KAWA", "10,00", "dużo"}});
    const struct {
        const char* opis;
        std::vector<std::pair<QString, QString>> pliki;  // written over the period's good files
        QString nazwany, nienazwany;
    } przypadki[] = {
        {"a start stocktaking cut inside a line", {{"FIRMA\\Remanenty\\Re01-03-2024.REM", "\"D\",\"KAWA\",\"10,00\""}},
         "Re01-03-2024.REM", ""},
        {"a purchase quantity that is no number, before a cut MM",
         {{"FIRMA\\zk\\ZK05032024.dta", zlaIlosc}, {"FIRMA\\MM\\MMFMW240300001.mmm", urwanyDokument}},
         "ZK05032024.dta", "MMFMW240300001.mmm"},
        {"a cut PM, before a sales quantity that is no number",
         {{"FIRMA\\PM\\PFWM240300001.pmr", urwanyDokument}, {"FIRMA\\utarg\\UD06-03-2024.dta", zlaIlosc}},
         "PFWM240300001.pmr", "UD06-03-2024.dta"},
        {"a sales quantity that is no number, before a cut end stocktaking",
         {{"FIRMA\\utarg\\UD06-03-2024.dta", zlaIlosc}, {"FIRMA\\Remanenty\\Re31-03-2024.REM", "\"D\",\"KAWA\""}},
         "UD06-03-2024.dta", "Re31-03-2024.REM"},
        {"a cut MM", {{"FIRMA\\MM\\MMFMW240300001.mmm", urwanyDokument}}, "MMFMW240300001.mmm", ""},
        {"an end stocktaking quantity that is no number",
         {{"FIRMA\\Remanenty\\Re31-03-2024.REM", "\"D\",\"KAWA\",\"10,00\",\"dużo\",\"01-01-2024\",\"G\"\n"}},
         "Re31-03-2024.REM", ""},
    };
    for (const auto& p : przypadki) {
        Przeplywy s;
        s.remanent("01-03-2024", {{"KAWA", "10,00", "10"}});
        s.zakupy("05-03-2024", {{"KAWA", "10,00", "5"}});
        s.utarg("06-03-2024", {{"KAWA", "10,00", "3"}});
        s.remanent("31-03-2024", {{"KAWA", "10,00", "12"}});
        // Puts number 1 into the March range; without it the cut MM would not be looked for and
        // its case could not fail.
        s.numeracja("24", {{3, {1, 1}}});
        s.mm("W", 1, "10-03-2024", {{"KAWA", "10,00", "1"}});
        s.pm("W", 1, "10-03-2024", {{"KAWA", "10,00", "1"}});
        s.folder.zapisz("FIRMA\\Remanenty\\Wynik31-03-2024.RE1", "1,\"STARY\",\"1\",2,\"\",\"Manko\"\n");
        // Written last, so the damaged files replace the good ones. Undamaged, the period
        // balances: 10 + 5 + 1 - 1 - 3 = 12, the closing count.
        for (const auto& [plik, tresc] : p.pliki) s.folder.zapisz(plik, tresc);
        const QByteArray wynik = s.folder.czytajBajty("FIRMA\\Remanenty\\Wynik31-03-2024.RE1");
        EXPECT_FALSE(s.licz()) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(p.nazwany)) << p.opis << ": " << s.dialogi.komunikaty().join("|").toStdString();
        // Cases with a single damaged file have no second name to look for.
        if (!p.nienazwany.isEmpty()) {
            EXPECT_FALSE(s.dialogi.pokazano(p.nienazwany)) << p.opis;
        }
        EXPECT_FALSE(s.dialogi.pokazano("wyliczone w siatce")) << p.opis;
        EXPECT_TRUE(s.okno.wiersze.empty()) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Remanenty\\Wynik31-03-2024.RE1"), wynik) << p.opis;
    }
}
