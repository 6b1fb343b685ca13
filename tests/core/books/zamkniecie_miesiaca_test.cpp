/*
 * Checks the closing of a book month: goods are valued, storno and VAT correction entries are
 * booked into the month file, and a record of the month goes into the year file. The fixture lays
 * down a firm with two warehouses; a test then writes the month and, where it matters, the year
 * file, runs the closing and compares what is read back from disk. Failures are brought in through
 * a step callback, a prepared obstacle or a child process that exits midway. The valuation of
 * goods is also tested alone, on records built in memory.
 */
#include "core/books/zamkniecie_miesiaca.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/ksiega_roczna.h"
#include "support/ksiega_testowa.h"
#include "support/proces_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <functional>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {
// The two trailing blanks belong to the message: the menu test compares the whole text with
// EXPECT_EQ.
const QString kZamkniety = QStringLiteral("Miesiąc zamkniety  ");

// One goods record of 19 items with its net purchase price and quantity.
QString LiniaTowaru(int nr, const char* cena, const char* ilosc) {
    // The first arg() fills both places of %1, the second puts %2 and %3 in together. Price and
    // quantity stand in quotes, so the decimal comma of 0,40 does not split the record.
    return QStringLiteral("%1,\"Towar %1\",\"NNNN\",\"%2\",\"23\",\"%3\",\"1\",\"szt\",\"01-01-2021\",\"Ogolna       00\","
                          "\"1\",\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"\",\"\",\"\"\n")
        .arg(nr)
        .arg(QString::fromUtf8(cena), QString::fromUtf8(ilosc));
}

// A firm ready to be closed. A test changes stan first if it needs the fiscal device, then calls
// rok() and miesiac() as required, then zamknij(); wpisy() and linia() read the result from disk,
// not from the model.
struct Zamkniecie : SrodowiskoTestowe {
    OkresOkna okres;
    ModelKsiegi model;
    QString data;
    // The date is dd-mm-yyyy and decides everything about the period: 15-03-2021 closes month 03
    // and puts its record into the file of 2021. A test about rules that changed between years
    // passes another date.
    explicit Zamkniecie(const char* d = "15-03-2021") : SrodowiskoTestowe({.dataListy = d}), data(QString::fromLatin1(d)) {
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        WlasnaFirma& f = stan.wlasna;
        f.NazwaFirmy = QStringLiteral("Firma");
        f.NazwiskoWlasciciela = QStringLiteral("Nowak");
        f.ImieWlasciciela = QStringLiteral("Anna");
        // The blanks around the postal code and the dashes in the NIP below are deliberate: the
        // storno entries are expected to keep the blanks in the address but to carry the NIP as
        // 7251002030.
        f.KodPocztowyFirmy = QStringLiteral(" 90-001 ");
        f.MiejscowoscFirmy = QStringLiteral("Łódź");
        f.UlicaFirmy = QStringLiteral("Piotrkowska");
        f.NumerDomuFirmy = QStringLiteral("12");
        f.NumerLokaluFirmy = QStringLiteral("3");
        f.NipFirmy = QStringLiteral("725-100-20-30");
        // With no port there is no fiscal device, so by default a closing books no storno; tests
        // of the storno set "1" here before closing.
        f.PortKasyFiskalnej = QString();
        // The context is built from stan after the parameters and firm data above are filled in.
        // The book comes next, and its file tells which folder to create, so these three
        // statements keep their order.
        okres.kontekst = KontekstKsiegiOkresu(stan, OkresKsiegi(data));
        // The third argument repeats the value given to OkresZmianyUkladu above; a change to one
        // needs the same change to the other.
        okres.ksiega = KsiegaMiesiecznaDnia(folder.sciezka() + QStringLiteral("/FIRMA"), data, QStringLiteral("202002"));
        QDir().mkpath(okres.ksiega.plik.folder());
        // The first warehouse names no folder and its goods lie under FIRMA; the second says mag2
        // in small letters while its folder is written MAG2, so the closing has to find it
        // whatever the case.
        folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                      QStringLiteral("\" 1\",\"A\",\"Centrala\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"
                                     "\" 2\",\"B\",\"Filia\",\"\",\"mag2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"0\"\n"));
        // Both goods files must exist even when empty, because a missing one makes the closing
        // refuse. Empty files value the stock at 0, which suits the tests that look at other
        // amounts.
        towary("FIRMA", {});
        towary("MAG2", {});
    }
    // Replaces the whole goods file of one warehouse. Pairs are price and quantity as text, so odd
    // spellings reach the parser unchanged, and records are numbered from 1, so the second pair is
    // the "rekord 2" of an error message.
    void towary(const char* folderMagazynu, std::vector<std::pair<const char*, const char*>> t) {
        QString tresc;
        for (std::size_t i = 0; i < t.size(); ++i) tresc += LiniaTowaru(static_cast<int>(i) + 1, t[i].first, t[i].second);
        folder.zapisz(QString::fromLatin1(folderMagazynu) + QStringLiteral("\\bazy\\Towary.dta"), tresc);
    }
    QString nazwa() const { return QStringLiteral("FIRMA\\ksiega\\") + okres.ksiega.plik.nazwa(); }
    QString nazwaRoku() const { return QStringLiteral("FIRMA\\ksiega\\ksia") + data.right(4) + QStringLiteral(".dta"); }
    // Writes the month file and loads it into the model, which the menu test needs. A failed
    // ASSERT leaves just this helper and the calling test runs on. Tests that need odd bytes write
    // the file themselves and skip the model, as the closing reads the file.
    void miesiac(const std::vector<WpisKsiegi>& wpisy) {
        folder.zapiszBajty(nazwa(), BajtyKsiegi(wpisy, okres.ksiega.liczbaPol));
        ASSERT_TRUE(OdswiezKsiege(model, okres.kontekst, okres.ksiega, dialogi));
    }
    // A year file whose header holds `remanent` as field 7 and whose February closed with `luty`.
    void rok(const char* remanent, const char* luty = "0") {
        // The old firm name lets a test see that the closing renews the header, while the tax
        // office, which the fixture does not set, must survive from here. The stock goes in
        // unquoted, so the caller chooses between 5000 and "5000,50" with quotes.
        QString t = QStringLiteral("\"Dawna\",\"Nowak\",\"Anna\",\"US Łódź\",\"7251002030\",\"\",%1,\"02-01-2021\",0,0,0\n")
                        .arg(QString::fromUtf8(remanent));
        // The quoted "1,5" and "0,9" stand for fields the closing has to carry over untouched in
        // the month it rewrites; their commas also show whether quotes are respected.
        for (int m = 1; m <= 12; ++m)
            t += QStringLiteral("%1,0,0,0,%2,0,0,\"1,5\",0,\"0,9\",0\n").arg(m).arg(m == 2 ? QString::fromUtf8(luty) : QStringLiteral("0"));
        folder.zapisz(nazwaRoku(), t);
    }
    // Cuts the month and year out of the date: 15-03-2021 gives "03" and "2021", as if typed in
    // the window. Tests of a refusal overwrite txtMM afterwards.
    DaneZamkniecia dane(const char* proporcja = "") {
        return DaneZamknieciaOkna(stan, okres, data.mid(3, 2), data.right(4), QString::fromUtf8(proporcja));
    }
    // The callback receives the number of the step while the files are being written. Throwing
    // from it imitates a failed write, and leaving the process imitates a crash; an empty one lets
    // the closing run through.
    WynikZamkniecia zamknij(const char* proporcja = "", const ZapisWieluPlikow::PunktKroku& punkt = {}) {
        return ZamknijMiesiac(dane(proporcja), dialogi, {}, punkt);
    }
    std::vector<WpisKsiegi> wpisy() const {
        return CzytajKsiegeMiesiecznaCala(folder.czytajBajty(nazwa()), okres.ksiega.liczbaPol).rekordy;
    }
    // Line `m` + 1 of the year file: the header is line 0.
    QString linia(int m) const { return folder.czytaj(nazwaRoku()).split(QStringLiteral("\r\n")).value(m); }
};

// Entries of a month with receipts: R/1 and R/2 registered by the fiscal device, P0/5 an invoice to a
// receipt registered too, PO/7 and X/1 neither.
std::vector<WpisKsiegi> MiesiacZParagonami() {
    // Mind the second character: P0/5 has a digit zero and counts as registered, PO/7 has the
    // letter O and does not. The registered sales are 100 of R/1, 50 of P0/5 and 5,5 of R/2,
    // together 155,5; the other two add 50.
    return {WpisTestowy(1, {{2, "02"}, {3, "R/1"}, {7, "100"}, {22, "100"}, {30, "U"}}),
            WpisTestowy(2, {{2, "03"}, {3, "P0/5"}, {7, "50"}, {20, "50"}, {30, "FP    "}}),
            WpisTestowy(3, {{2, "04"}, {3, "PO/7"}, {7, "30"}, {30, "U"}}),
            WpisTestowy(4, {{2, "05"}, {3, "X/1"}, {7, "20"}, {30, "FP"}}),
            WpisTestowy(5, {{2, "06"}, {3, "R/2"}, {8, "5,5"}, {18, "2"}, {24, "1"}, {23, "1.5"}, {29, "1"}, {30, "U"}})};
}
}  // namespace

// Rounding happens once, on the total: three goods at 0,40 make 1,20 and give 1, whereas rounding
// them one by one would give 0. An exact half goes to the even unit, so 0,5 gives 0 while 1,5 and
// 2,5 both give 2.
TEST(ZamkniecieMiesiaca, WartoscTowarowTabela) {
    const struct {
        const char* opis;
        QString towary;
        long long wartosc;
    } przypadki[] = {
        {"three goods of 0,40 x 1", LiniaTowaru(1, "0,40", "1,00") + LiniaTowaru(2, "0,40", "1") + LiniaTowaru(3, "0.40", "1"), 1},
        {"a half goes to the even unit", LiniaTowaru(1, "0,50", "1"), 0},
        {"one and a half goes up", LiniaTowaru(1, "1,5", "1"), 2},
        {"two and a half goes down", LiniaTowaru(1, "2,5", "1"), 2},
        {"no quantity or less counts nothing", LiniaTowaru(1, "10", "0") + LiniaTowaru(2, "10", "-1") + LiniaTowaru(3, "10", ""), 0},
        {"past 32-bit totals", LiniaTowaru(1, "12345678,90", "1000"), 12345678900LL},
        {"every decimal of the product", LiniaTowaru(1, "0,333", "3") + LiniaTowaru(2, "0,001", "1"), 1},
        {"decimals past the ninth left off", LiniaTowaru(1, "1,4999999999", "1"), 1},
        {"nine decimals", LiniaTowaru(1, "123456,123456789", "2") + LiniaTowaru(2, "-0,5", "1"), 246912},
        {"ten whole digits", LiniaTowaru(1, "1234567890,5", "2"), 2469135781LL},
        {"a sign, a blank and an exponent", LiniaTowaru(1, "+2", " 3") + LiniaTowaru(2, "1e2", "1"), 106},
    };
    for (const auto& p : przypadki) {
        // WycenTowary keeps the decimals and ZaokraglijWartoscTowarow takes them off afterwards.
        // With nine decimals, 2 x 123456,123456789 - 0,5 is 246911,746913578, which rounds to
        // 246912.
        const auto w = WycenTowary(p.towary.toUtf8());
        ASSERT_TRUE(w) << p.opis;
        EXPECT_EQ(ZaokraglijWartoscTowarow(w->wartosc), p.wartosc) << p.opis;
    }
    // A record that ends too early gives an empty result instead of an exception, unlike an amount
    // out of range, which throws.
    EXPECT_FALSE(WycenTowary(QByteArray("1,\"Towar\",\"NNNN\",\"0,40\""))) << "a record cut short";
}

TEST(ZamkniecieMiesiaca, WartoscPozaZakresemToPrzepelnienie) {
    // Factors the data files accept whose product, or a sum, leaves the range of amounts; and factors no
    // goods file holds. Each is error 6 naming the record and the file.
    const struct {
        // The limit is 9999999999999,99. In the second case both goods fit alone, but
        // 9999999999999 + 1 passes it, so the error names record 2, where the running sum goes
        // over.
        const char* opis;
        QString towary;
        QString rekord;
    } przypadki[] = {
        {"the largest price x 100 000 000", LiniaTowaru(1, "0,40", "1") + LiniaTowaru(2, "9999999999999,99", "100000000"),
         QStringLiteral(" w rekordzie 2")},
        {"a sum past the range", LiniaTowaru(1, "9999999999999", "1") + LiniaTowaru(2, "1", "1"), QStringLiteral(" w rekordzie 2")},
        {"a quantity of forty digits", LiniaTowaru(1, "1", "1234567890123456789012345678901234567890"),
         QStringLiteral(" w rekordzie 1")},
        {"a price in the exponent form", LiniaTowaru(1, "1E+300", "1"), QStringLiteral(" w rekordzie 1")},
        {"a negative price past the range", LiniaTowaru(1, "-99999999999999", "1"), QStringLiteral(" w rekordzie 1")},
    };
    for (const auto& p : przypadki) {
        try {
            (void)WycenTowary(p.towary.toUtf8(), QStringLiteral("Towary.dta"));
            // Reached when the valuation returns without throwing; without this line a missing
            // error would pass unnoticed.
            ADD_FAILURE() << p.opis;
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::Przepelnienie) << p.opis;
            EXPECT_EQ(b.opis(), OpisBledu(NumerBledu::Przepelnienie) + p.rekord) << p.opis;
            EXPECT_EQ(b.plik(), QStringLiteral("Towary.dta")) << p.opis;
        }
    }
    // The largest value itself is still valued.
    const auto w = WycenTowary(LiniaTowaru(1, "9999999999999,99", "1").toUtf8());
    ASSERT_TRUE(w);
    // The result is above the limit because the range is checked on the amount before rounding:
    // 9999999999999,99 fits and then rounds up to the next whole unit.
    EXPECT_EQ(ZaokraglijWartoscTowarow(w->wartosc), 10000000000000LL);
}

TEST(ZamkniecieMiesiaca, PrzepelnienieWycenyNicNieZapisuje) {
    // The second warehouse holds the largest price x 100 000 000: the closing says so, naming its goods file
    // and the record, and leaves the month file and the year file as they were.
    Zamkniecie s;
    // The fiscal device is on and the month has registered sales, so a closing that went on would
    // have added storno entries. That makes the unchanged month file below a real proof.
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    s.towary("FIRMA", {{"0,40", "1"}});
    s.towary("MAG2", {{"0,40", "1"}, {"9999999999999,99", "100000000"}});
    s.rok("5000");
    s.miesiac(MiesiacZParagonami());
    const QByteArray miesiac = s.folder.czytajBajty(s.nazwa()), rok = s.folder.czytajBajty(s.nazwaRoku());
    const WynikZamkniecia w = s.zamknij();
    EXPECT_FALSE(w.zamknieto);
    EXPECT_EQ(s.folder.czytajBajty(s.nazwa()), miesiac);
    EXPECT_EQ(s.folder.czytajBajty(s.nazwaRoku()), rok);
    ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
    const QString komunikat = s.dialogi.komunikaty()[0];
    // The message is checked at both ends because the path in the middle depends on the test
    // folder. FIRMA is valued without trouble first, and the second record of the other warehouse
    // stops step 1.
    EXPECT_TRUE(komunikat.startsWith(QStringLiteral(" Zamykanie miesiąca przerwane - krok 1 (wycena magazynów): błąd 6 ") +
                                     OpisBledu(NumerBledu::Przepelnienie) + QStringLiteral(" w rekordzie 2 - ")))
        << komunikat.toStdString();
    EXPECT_TRUE(komunikat.endsWith(QStringLiteral("/bazy/Towary.dta. Zamknięcia nie wykonano, księga i plik roczny są bez zmian. ")))
        << komunikat.toStdString();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("MAG2"), Qt::CaseInsensitive)) << komunikat.toStdString();
    // Just the month file and the year file may remain: a working copy left behind by the
    // abandoned closing would raise the count.
    EXPECT_EQ(QDir(s.folder.sciezka() + QStringLiteral("/FIRMA/ksiega")).entryList(QDir::Files).size(), 2);
}

// Field 2, the opening stock, comes from the closing stock of February, or from the header when
// February holds 0. Field 6 is 1000,50 + 20 = 1020.50, field 4 is 10 + 20 + 30 + 40,01 = 100.01,
// and field 7 is 1020.50 - 300.25 - 100.01 = 620.24, without the stock.
TEST(ZamkniecieMiesiaca, RekordRokuZDwochMagazynow) {
    const struct {
        const char* opis;
        const char* remanentRoku;
        const char* luty;
        const char* poczatek;  // field 2 of March as written
    } przypadki[] = {
        {"February not closed: the opening stock of the year, in its form", "\"5000,50\"", "0", "\"5000,50\""},
        {"February closed", "5000", "7000", "7000"},
    };
    for (const auto& p : przypadki) {
        Zamkniecie s;
        s.towary("FIRMA", {{"0,40", "1"}, {"0,40", "1"}});
        s.towary("MAG2", {{"0,40", "1"}, {"12,34", "2"}});
        s.rok(p.remanentRoku, p.luty);
        s.miesiac({WpisTestowy(1, {{7, "1000,50"}, {8, "20"}}), WpisTestowy(2, {{9, "300,25"}}),
                   WpisTestowy(3, {{10, "10"}, {11, "20"}, {12, "30"}, {13, "40,01"}})});
        // With neither a fiscal device nor a proportion there is nothing to book, so the month
        // file has to stay the same to the byte and no reload is asked for.
        const QByteArray przed = s.folder.czytajBajty(s.nazwa());
        const WynikZamkniecia w = s.zamknij();
        ASSERT_TRUE(w.zamknieto) << p.opis;
        EXPECT_EQ(w.remanent, 26) << p.opis;  // 1,20 + 24,68
        EXPECT_FALSE(w.przeladuj) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty(s.nazwa()), przed) << p.opis;
        // The total stock of 25,88 appears as 26. The last field is the number of entries in the
        // month, here 3, and the two quoted fields come from the old line as they were.
        EXPECT_EQ(s.linia(3), QStringLiteral("3,%1,300.25,100.01,26,1020.50,620.24,\"1,5\",0,\"0,9\",3").arg(p.poczatek))
            << p.opis;
        EXPECT_EQ(s.linia(2), QStringLiteral("2,0,0,0,%1,0,0,\"1,5\",0,\"0,9\",0").arg(p.luty)) << p.opis;
        EXPECT_TRUE(s.linia(0).startsWith(QStringLiteral("\"Firma\",\"Nowak\""))) << p.opis;
        // The fixture sets no tax office, so this value can come from the header of the existing
        // year file alone; the closing hands it back in its result.
        EXPECT_EQ(w.UrzadSkarbowyFirmy, QStringLiteral("US Łódź")) << p.opis;
    }
}

// Half of the 23 VAT on 100 is 11.50, which makes the car cost 111.50 in 2018. For 2019 three
// quarters of that are expected: 83.625, written as 83.63. The 7 in field 13 of those entries
// enters neither amount. The last case needs more precision than a 32-bit float, which cannot hold
// 1234567.89.
TEST(ZamkniecieMiesiaca, KwotyRoku) {
    const struct {
        const char* opis;
        const char* data;
        std::vector<WpisKsiegi> wpisy;
        const char* zakupy;
        const char* wydatki;
        const char* przychod;
    } przypadki[] = {
        {"car cost of the other group in 2018", "15-03-2018", {WpisTestowy(1, {{28, "100"}, {33, "50"}, {13, "7"}})},
         "0.00", "111.50", "0.00"},
        {"car cost of the other group in 2019", "15-03-2019", {WpisTestowy(1, {{28, "100"}, {33, "50"}, {13, "7"}})},
         "0.00", "83.63", "0.00"},
        {"car purchase with half its VAT", "15-03-2021", {WpisTestowy(1, {{9, "100"}, {22, "100"}, {33, "50"}})},
         "111.50", "0.00", "0.00"},
        {"every grosz", "15-03-2021",
         {WpisTestowy(1, {{7, "1234567,89"}}), WpisTestowy(2, {{9, "1234567,89"}}), WpisTestowy(3, {{13, "0,01"}})},
         "1234567.89", "0.01", "1234567.89"},
    };
    for (const auto& p : przypadki) {
        Zamkniecie s(p.data);
        s.miesiac(p.wpisy);
        ASSERT_TRUE(s.zamknij().zamknieto) << p.opis;
        // A plain split on commas works for these fields because the quoted texts with a comma
        // inside come after index 5.
        const QStringList pola = s.linia(3).split(u',');
        EXPECT_EQ(pola.value(2), QString::fromLatin1(p.zakupy)) << p.opis;
        EXPECT_EQ(pola.value(3), QString::fromLatin1(p.wydatki)) << p.opis;
        EXPECT_EQ(pola.value(5), QString::fromLatin1(p.przychod)) << p.opis;
        // No year file is laid down here, so the closing creates one: the NIP goes in with its
        // dashes, the tax office is empty and the opening stock is 0.
        EXPECT_TRUE(s.linia(0).startsWith(QStringLiteral("\"Firma\",\"Nowak\",\"Anna\",\"\",\"725-100-20-30\",\"\",0,\"")))
            << p.opis << " a new year file";
    }
}

// An empty port and "0" both mean no device. Otherwise two entries are appended, one for the sales
// registered as receipts and one for the invoices to receipts, and the model has to be reloaded.
TEST(ZamkniecieMiesiaca, StornoIKasaFiskalna) {
    const struct {
        const char* port;
        bool storno;
    } przypadki[] = {{"", false}, {"0", false}, {"1", true}, {"4", true}};
    for (const auto& p : przypadki) {
        Zamkniecie s;
        s.stan.wlasna.PortKasyFiskalnej = QString::fromLatin1(p.port);
        s.miesiac(MiesiacZParagonami());
        const WynikZamkniecia w = s.zamknij();
        ASSERT_TRUE(w.zamknieto) << p.port;
        EXPECT_EQ(w.przeladuj, p.storno) << p.port;
        const auto wpisy = s.wpisy();
        ASSERT_EQ(wpisy.size(), p.storno ? 7u : 5u) << p.port;
        if (!p.storno) continue;
        const WpisKsiegi& ru = wpisy[5];
        // Field 7 is the sum of the registered sales with the sign turned: 100 + 50 + 5,5 gives
        // -155,5. The same amount is spread over fields 22, 20 and 23 as -100, -50 and -5,5. House
        // and flat numbers are padded to three characters.
        const QStringList oczekiwane = {"6", "15", "Storno/03", "Firma", " 90-001 Łódź       ", "Storno RU", "-155,5",
                                        "15-03-2021", "StornoPAR", "7251002030", "0", "0", "-50", "0", "-100", "-5,5", "V",
                                        "", "PrF", "Łódź", "Piotrkowska", "12 ", "3  "};
        // Runs parallel to oczekiwane: the value at a position belongs to the field number at the
        // same position, so add to or remove from both lists together.
        const int pola[] = {1, 2, 3, 4, 5, 6, 7, 14, 15, 17, 18, 19, 20, 21, 22, 23, 30, 35, 36, 37, 38, 39, 40};
        for (std::size_t i = 0; i < std::size(pola); ++i)
            EXPECT_EQ(ru.pole(pola[i]).tekst(), oczekiwane[static_cast<qsizetype>(i)]) << p.port << " RU field " << pola[i];
        // A text of fixed positions, 161 characters in all. The runs of blanks are empty places,
        // so one blank more or less would shift what follows.
        EXPECT_EQ(ru.ZnacznikiJPK.tekst(), QString(10, u' ') + QStringLiteral("PLPLWEW") + QString(11, u' ') +
                                               QStringLiteral("00nie dotyczy") + QString(94, u' ') +
                                               QStringLiteral("Gotowka") + QString(9, u' ') + QStringLiteral("15-03-2021"));
        // The second storno takes the invoice P0/5 alone, hence -50. It differs from the first in
        // its form as well: the name includes the owner, the address is one text with the street,
        // and the JPK marks are empty.
        const WpisKsiegi& fp = wpisy[6];
        EXPECT_EQ(fp.NrPozycji.tekst(), "7");
        EXPECT_EQ(fp.NrDokumentu.tekst(), "StornoP/03");
        EXPECT_EQ(fp.NazwaPodmiotu.tekst(), "Firma Nowak");
        EXPECT_EQ(fp.AdresPodmiotu.tekst(), " 90-001 Łódź        Piotrkowska 12 ");
        EXPECT_EQ(fp.RodzajTransakcji.tekst(), "Storno FP");
        EXPECT_EQ(fp.WartoscSprzedazy.tekst(), "-50");
        EXPECT_EQ(fp.NettoVatB.tekst(), "-50");
        EXPECT_EQ(fp.Uwagi.tekst(), "StornoFAK");
        EXPECT_EQ(fp.TypPlatnikaVat.tekst(), "");
        EXPECT_EQ(fp.ZnacznikiJPK.tekst(), "");
        EXPECT_EQ(w.NipFirmy, "7251002030");
        // The revenue of the year record is what is left after the storno.
        EXPECT_EQ(s.linia(3).split(u',').value(5), "0.00") << p.port;
    }
}

// The receipts cancel out, 100 - 100, and so do the invoices, 10 - 10. A sum of 0 books no entry,
// so the four given entries stay alone although the device is on.
TEST(ZamkniecieMiesiaca, StornoTylkoZeSumyInnejNizZero) {
    Zamkniecie s;
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    s.miesiac({WpisTestowy(1, {{3, "R/1"}, {7, "100"}, {30, "U"}}), WpisTestowy(2, {{3, "R/2"}, {7, "-100"}, {30, "U"}}),
               WpisTestowy(3, {{3, "P0/1"}, {7, "10"}}), WpisTestowy(4, {{3, "P0/2"}, {7, "-10"}})});
    ASSERT_TRUE(s.zamknij().zamknieto);
    EXPECT_EQ(s.wpisy().size(), 4u);
}

// A proportion of 0,8 leaves a fifth of the 1000 of common costs to correct: 1000 x (1 - 0,8) =
// 200, booked with a minus in fields 9 and 22. Fields 7 and 16 are listed to show that they stay
// empty.
TEST(ZamkniecieMiesiaca, KorektaVatZKosztowWspolnych) {
    Zamkniecie s;
    s.miesiac({WpisTestowy(1, {{6, "PozostWydatki"}, {13, "1000"}, {28, "1000"}, {36, "1"}})});
    ASSERT_TRUE(s.zamknij("0,8").zamknieto);
    const auto wpisy = s.wpisy();
    ASSERT_EQ(wpisy.size(), 2u);
    const WpisKsiegi& k = wpisy[1];
    const int pola[] = {1, 2, 3, 4, 5, 6, 9, 15, 22, 30, 7, 16};
    const QStringList oczekiwane = {"2", "15", "WskaznikProporcji", "Firma Nowak", " 90-001 Łódź        Piotrkowska 12 ",
                                    "KorZakupVAT", "-200", "KorekVATZak", "-200", "FZV", "", ""};
    for (std::size_t i = 0; i < std::size(pola); ++i)
        EXPECT_EQ(k.pole(pola[i]).tekst(), oczekiwane[static_cast<qsizetype>(i)]) << "field " << pola[i];
    // Without a proportion indicator no correction is booked.
    Zamkniecie bez;
    bez.miesiac({WpisTestowy(1, {{6, "PozostWydatki"}, {13, "1000"}, {28, "1000"}, {36, "1"}})});
    ASSERT_TRUE(bez.zamknij("").zamknieto);
    EXPECT_EQ(bez.wpisy().size(), 1u);
}

// The entries the closing keeps go out as a rewrite of the month read whole writes them: those that stand as lines
// of the file as their bytes, the others (a line ended by LF alone, a text with bytes after its closing quote, a
// record over two lines) written anew.
TEST(ZamkniecieMiesiaca, ZachowaneWpisyJakPrzepisanieMiesiaca) {
    // Without a device nothing is appended and the month must equal the codec's own output; with
    // one, the same bytes must come first and the storno follow.
    for (const char* port : {"", "1"}) {
        Zamkniecie s;
        s.stan.wlasna.PortKasyFiskalnej = QString::fromLatin1(port);
        const int n = s.okres.ksiega.liczbaPol;
        QByteArray b = BajtyKsiegi({WpisTestowy(1, {{6, "Zakupy"}, {9, "12.5"}}), WpisTestowy(2, {{6, "RODZAJ2"}, {7, "5"}}),
                                    WpisTestowy(3, {{6, "SprzedFakt"}, {7, "1,5"}, {30, "U"}}),
                                    WpisTestowy(4, {{3, "LINIE"}, {6, "Zakupy"}, {9, "2"}})},
                                   n);
        // These three edits spoil one entry each: stray bytes after a closing quote in entry 2, a
        // record broken over two lines in entry 4, and a lone LF after entry 1, where the first CR
        // LF of the file stands.
        b.replace("\"RODZAJ2\"", "\"\"RODZAJ2");
        b.replace("\"LINIE\",", "\"LINIE\"\r\n");
        b.remove(b.indexOf("\r\n"), 1);
        s.folder.zapiszBajty(s.nazwa(), b);
        // The expected bytes come from reading the spoiled file whole and writing its entries
        // again, so the test follows the codec and does not fix a layout of its own.
        const OdczytKsiegiMiesiecznej odczyt = CzytajKsiegeMiesiecznaCala(b, n);
        ASSERT_TRUE(odczyt.caly()) << port;
        ASSERT_EQ(odczyt.rekordy.size(), 4u) << port;
        ASSERT_TRUE(s.zamknij().zamknieto) << port;
        const QByteArray zapisany = s.folder.czytajBajty(s.nazwa());
        const QByteArray wlasne = ZapiszWpisyKsiegi(odczyt.rekordy, n);
        EXPECT_TRUE(zapisany.startsWith(wlasne)) << port;
        EXPECT_EQ(zapisany.size() > wlasne.size(), *port != 0) << port;  // the storno of the fiscal device's sales
    }
}

// Five entries with receipts, one common cost, two storno entries and one correction make 9. The
// second closing has to replace what the first one booked; adding to it would give 12 and double
// the corrections.
TEST(ZamkniecieMiesiaca, DrugieZamkniecieRownePierwszemu) {
    Zamkniecie s;
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    auto wpisy = MiesiacZParagonami();
    wpisy.push_back(WpisTestowy(6, {{6, "PozostWydatki"}, {13, "1000"}, {28, "1000"}, {36, "1"}}));
    s.miesiac(wpisy);
    ASSERT_TRUE(s.zamknij("0,8").zamknieto);
    const auto pliki = s.folder.pliki();
    EXPECT_EQ(s.wpisy().size(), 9u);
    ASSERT_TRUE(s.zamknij("0,8").zamknieto);
    EXPECT_EQ(s.folder.pliki(), pliki);
}

TEST(ZamkniecieMiesiaca, MiesiacZapisanyOdMiejscaJakPrzepisany) {
    // Months in odd forms closed with a VAT correction: the month after the closing holds every entry kept as the
    // codec writes it and the correction after them, whether only the bytes after the kept ones were written
    // ("D" in the journal) or the month was written whole ("Z").
    const WpisKsiegi wspolny = WpisTestowy(2, {{6, "PozostWydatki"}, {13, "1000"}, {28, "1000"}, {36, "1"}});
    // Looks like a correction left by an earlier closing. The closing must drop it and book a new
    // one, wherever in the month it stands.
    const WpisKsiegi korekta = WpisTestowy(3, {{3, "WskaznikProporcji"}, {6, "KorZakupVAT"}, {15, "KorekVATZak"}});
    const WpisKsiegi zwykly = WpisTestowy(4, {{3, "FV/1"}, {7, "10,5"}});
    struct Przypadek {
        const char* opis;
        std::vector<WpisKsiegi> wpisy;
        // Changes the raw bytes after the codec has written them, to get forms the codec itself
        // does not produce.
        std::function<void(QByteArray&)> zmiana;
        const char* rodzaj;
        std::size_t zostaje;  // entries kept
    };
    const auto bez = [](QByteArray&) {};
    // "D" is expected when the kept entries stand at the start of the file just as the codec
    // writes them; whatever follows them can be cut off. An earlier correction between them, other
    // line ends or a broken record mean that kept bytes have to move or change, hence "Z".
    const Przypadek przypadki[] = {
        {"lines as the codec writes them", {zwykly, wspolny}, bez, "\"D\"", 2},
        {"empty lines after the last entry", {zwykly, wspolny}, [](QByteArray& b) { b += "\r\n\r\n"; }, "\"D\"", 2},
        {"an end-of-file mark", {zwykly, wspolny}, [](QByteArray& b) { b += "\x1a"; }, "\"D\"", 2},
        {"an earlier correction at the end", {zwykly, wspolny, korekta}, bez, "\"D\"", 2},
        {"an earlier correction in the middle", {zwykly, korekta, wspolny}, bez, "\"Z\"", 2},
        {"CR line ends", {zwykly, wspolny}, [](QByteArray& b) { b.replace("\r\n", "\r"); }, "\"Z\"", 2},
        {"Unix line ends", {zwykly, wspolny}, [](QByteArray& b) { b.replace("\r\n", "\n"); }, "\"Z\"", 2},
        {"an entry over two lines", {zwykly, wspolny},
         [](QByteArray& b) { b.replace("\"FV/1\",", "\"FV/1\"\r\n"); }, "\"Z\"", 2},
    };
    for (const Przypadek& p : przypadki) {
        for (const bool przerwany : {false, true}) {
            Zamkniecie s;
            s.rok("0");
            QByteArray b = BajtyKsiegi(p.wpisy, s.okres.ksiega.liczbaPol);
            p.zmiana(b);
            s.folder.zapiszBajty(s.nazwa(), b);
            std::vector<WpisKsiegi> kept = CzytajKsiegeMiesiecznaCala(b, s.okres.ksiega.liczbaPol).rekordy;
            std::erase_if(kept, [](const WpisKsiegi& w) { return w.NrDokumentu.tekst() == u"WskaznikProporcji"; });
            ASSERT_EQ(kept.size(), p.zostaje) << p.opis;
            if (przerwany) {
                // Stopped before its journal stands: the journal's list tells the month's step.
                ASSERT_EQ(WProcesie([&] {
                              s.zamknij("0,8", [](int k) {
                                  if (k == 0) _exit(7);
                              });
                              return 0;
                          }),
                          7)
                    << p.opis;
                EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\DziennikZapisuT.dta")).left(3), p.rodzaj) << p.opis;
                // The journal was not yet in force, so finishing interrupted writes must leave the
                // month as it was before the closing, odd bytes included. The next closing then
                // starts from the same state as in the uninterrupted run.
                DokonczZapisyWieluPlikow(s.folder.sciezka() + QStringLiteral("/FIRMA"));
                EXPECT_EQ(s.folder.czytajBajty(s.nazwa()), b) << p.opis;
            }
            ASSERT_TRUE(s.zamknij("0,8").zamknieto) << p.opis;
            const QByteArray po = s.folder.czytajBajty(s.nazwa());
            const std::vector<WpisKsiegi> wpisy = s.wpisy();
            // Exactly one correction may be there, also in the cases that began with an earlier
            // one.
            ASSERT_EQ(wpisy.size(), p.zostaje + 1) << p.opis;
            EXPECT_EQ(wpisy.back().NrDokumentu.tekst(), QStringLiteral("WskaznikProporcji")) << p.opis;
            EXPECT_EQ(po, ZapiszWpisyKsiegi(wpisy, s.okres.ksiega.liczbaPol)) << p.opis;
            EXPECT_TRUE(po.startsWith(ZapiszWpisyKsiegi(kept, s.okres.ksiega.liczbaPol))) << p.opis;
            const auto pliki = s.folder.pliki();
            ASSERT_TRUE(s.zamknij("0,8").zamknieto) << p.opis;
            EXPECT_EQ(s.folder.pliki(), pliki) << p.opis;  // a second closing changes nothing
        }
    }
}

TEST(ZamkniecieMiesiaca, OdmowaINieudanyZapisNicNieZmieniaja) {
    struct Przypadek {
        const char* opis;
        std::function<void(Zamkniecie&)> ustaw;
        const char* txtMM;
        ZapisWieluPlikow::PunktKroku punkt;
    };
    // Step 0 comes before the commit, so a failure there must leave nothing to finish later;
    // compare the failure at step 2 in the next test.
    const auto awaria = [](int krok) {
        if (krok == 0) throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
    };
    // The two cases that cannot be replaced put a folder under a file name the write needs. The
    // others fail earlier, on the period typed, on the working date or on a missing part of the
    // second warehouse.
    const Przypadek przypadki[] = {
        {"retyped month", [](Zamkniecie&) {}, "04", {}},
        {"month past December", [](Zamkniecie&) {}, "13", {}},
        {"working date of another month", [](Zamkniecie& s) { s.stan.data.DataListy = QStringLiteral("01-04-2021"); },
         "03", {}},
        {"missing warehouse folder", [](Zamkniecie& s) { QDir(s.folder.sciezka() + "/MAG2").removeRecursively(); }, "03", {}},
        {"missing goods file", [](Zamkniecie& s) { QFile::remove(s.folder.plik("MAG2\\bazy\\Towary.dta").pelna()); }, "03", {}},
        {"month file cannot be replaced", [](Zamkniecie& s) { QDir().mkpath(s.folder.sciezka() + "/FIRMA/ksiega/ksieT2103.dta"); },
         "03", {}},
        {"year file cannot be replaced", [](Zamkniecie& s) { QDir().mkpath(s.folder.sciezka() + "/FIRMA/ksiega/ksiaT"); },
         "03", {}},
        {"failure before the commit", [](Zamkniecie&) {}, "03", awaria},
    };
    for (const auto& p : przypadki) {
        Zamkniecie s;
        s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
        s.rok("0");
        s.miesiac(MiesiacZParagonami());
        // The obstacle is set up before the snapshot, so that folders made or removed by it do not
        // count as changes of the closing.
        p.ustaw(s);
        const auto pliki = s.folder.pliki();
        DaneZamkniecia d = s.dane();
        d.txtMM = QString::fromLatin1(p.txtMM);
        EXPECT_FALSE(ZamknijMiesiac(d, s.dialogi, {}, p.punkt).zamknieto) << p.opis;
        EXPECT_EQ(s.folder.pliki(), pliki) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano(kZamkniety)) << p.opis;
        // One message and no more: the refusal is reported once, and no question or success text
        // comes with it.
        EXPECT_EQ(s.dialogi.zapis().size(), 1u) << p.opis;
    }
}

// A failure at step 2 comes after the commit, so the closing reports no success but its writes are
// on record. Finishing them must bring both files to the new state: 5 + 2 storno entries in the
// month and the same 7 in the year record.
TEST(ZamkniecieMiesiaca, PrzerwanyMiedzyPlikamiKonczySiePrzyStarcie) {
    Zamkniecie s;
    s.stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    s.rok("0");
    s.miesiac(MiesiacZParagonami());
    EXPECT_FALSE(s.zamknij("", [](int krok) {
                      if (krok == 2) throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
                  }).zamknieto);
    EXPECT_FALSE(s.dialogi.pokazano(kZamkniety));
    DokonczZapisyWieluPlikow(s.folder.sciezka() + "/FIRMA");
    EXPECT_EQ(s.wpisy().size(), 7u);
    EXPECT_EQ(s.linia(3).split(u',').last(), "7");  // the number of entries
}

TEST(mnuZamkniecie, PytanieIPrzeladowanie) {
    {
        Zamkniecie s;
        s.miesiac(MiesiacZParagonami());
        const auto pliki = s.folder.pliki();
        // Answers are given to the scripted dialogs before the click. With "no", the question is
        // the sole dialog and the files stay as they are.
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        EXPECT_FALSE(mnuZamkniecie_Click(s.stan, s.okres, s.model, "03", "2021", "", s.dialogi));
        EXPECT_EQ(s.folder.pliki(), pliki);
        ASSERT_EQ(s.dialogi.zapis().size(), 1u);
        EXPECT_EQ(s.dialogi.zapis()[0].tekst, "Czy chcesz zamknąć miesiąc podatkowy   ");
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, "Zamykanie miesiąca");
    }
    for (const char* port : {"", "1"}) {
        Zamkniecie s;
        s.stan.wlasna.PortKasyFiskalnej = QString::fromLatin1(port);
        s.miesiac(MiesiacZParagonami());
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_TRUE(mnuZamkniecie_Click(s.stan, s.okres, s.model, "03", "2021", "", s.dialogi)) << port;
        // The model was loaded with 5 rows before the click, so 7 rows show that the menu reloaded
        // it after the storno was booked.
        EXPECT_EQ(s.model.wiersze.size(), *port ? 7u : 5u) << port;
        EXPECT_EQ(s.dialogi.zapis().back().tekst, kZamkniety) << port;
        // The NIP without dashes reaches the firm's data when storno entries were booked;
        // otherwise the typed form stays.
        EXPECT_EQ(s.stan.wlasna.NipFirmy, *port ? "7251002030" : "725-100-20-30") << port;
    }
}

TEST(ZamkniecieMiesiaca, WartoscDlugiegoPlikuJakRekordPoRekordzie) {
    // A goods file long enough to be valued in runs on threads, in odd forms: the value of valuing its records one
    // after another, or the error naming the record it meets first, a sum past the range at the record taking it
    // there.
    constexpr int kRekordow = 8000;
    struct Zmiana {
        int nr;
        long long cena, ilosc;  // the price in grosze
    };
    // Builds a goods file together with its expected value, summed in whole grosze and so free of
    // rounding. Changes in zmiany count in that sum; those in teksty replace just the written
    // text, so the value returned with them means nothing and the callers take the bytes alone.
    const auto plik = [](std::vector<Zmiana> zmiany, std::vector<std::tuple<int, const char*, const char*>> teksty = {}) {
        long long grosze = 0;
        QString t;
        for (int i = 1; i <= kRekordow; ++i) {
            // Varied but repeatable: record 705 costs 505 grosze, written 5,05, with quantity 1.
            // Quantities run from -2 to 6, so some records must count for nothing.
            Zmiana z{i, i % 700 * 100 + i % 100, i % 9 - 2};
            for (const Zmiana& n : zmiany)
                if (n.nr == i) z = n;
            if (z.ilosc > 0) grosze += z.cena * z.ilosc;
            // The sign is written separately and the digits come from the absolute value: for -5
            // grosze the division gives 0, and the minus would be lost.
            const QByteArray c = (z.cena < 0 ? "-" : "") + QByteArray::number(std::llabs(z.cena) / 100) + "," +
                                 QByteArray::number(std::llabs(z.cena) % 100).rightJustified(2, '0');
            QByteArray q = QByteArray::number(z.ilosc), cena = c;
            for (const auto& [nr, tc, tq] : teksty)
                if (nr == i) cena = tc, q = tq;
            t += LiniaTowaru(i, cena.constData(), q.constData());
        }
        // In whole units, a half to the even unit (the sums here are above 0).
        long long jednostki = grosze / 100;
        if (grosze % 100 > 50 || (grosze % 100 == 50 && jednostki % 2 != 0)) ++jednostki;
        return std::pair{t.toUtf8(), jednostki};
    };
    const auto [zwykly, wartosc] = plik({});
    const auto zamien = [](QByteArray b, const char* co, const char* na) { return b.replace(co, na); };
    // Puts a line break in place of the comma before the VAT rate. The record is found by the line
    // end in front of its number, so this does not work for record 1.
    const auto wDwochLiniach = [](QByteArray b, int rekord) {
        const qsizetype p = b.indexOf("\n" + QByteArray::number(rekord) + ",\"Towar");
        return b.replace(b.indexOf(",\"23\"", p), 1, "\n");
    };
    const long long pol = 500000000000000;  // 5 000 000 000 000 zł in grosze: two of them pass the range
    // Taken in order, each pair cancels before the next large amount comes, so the running sum
    // stays in range. Adding the positive amounts together first would pass the limit and report
    // an error that valuing in order does not meet.
    const auto znoszace = plik({{3000, pol, 1}, {3001, -pol, 1}, {6000, pol, 1}, {6001, -pol, 1}});
    const struct {
        const char* opis;
        QByteArray towary;
        std::optional<long long> wartosc;  // nothing: a record cut short
        // In the case with both a bad price and a cut end, record 7000 is expected as an error:
        // what comes first in the file wins, not the cut found later.
        int rekordBledu;                   // 0: no error
    } przypadki[] = {
        {"as written", zwykly, wartosc, 0},
        {"CR LF after every record", zamien(zwykly, "\n", "\r\n"), wartosc, 0},
        {"CR alone after every record", zamien(zwykly, "\n", "\r"), wartosc, 0},
        {"a record over two lines near a run's start", wDwochLiniach(zwykly, 2020), wartosc, 0},
        {"the last record cut", zwykly.chopped(30), std::nullopt, 0},
        {"the 0x1A mark after the last record", zwykly + "\x1a", wartosc, 0},
        {"a bad price at the first record", plik({}, {{1, "1E+300", "1"}}).first, {}, 1},
        {"a bad quantity in the middle", plik({}, {{4000, "1", "1234567890123456789012345678901234567890"}}).first, {}, 4000},
        {"a bad product at the last record", plik({}, {{kRekordow, "9999999999999,99", "100000000"}}).first, {}, kRekordow},
        {"a bad price before a cut", plik({}, {{7000, "1E+300", "1"}}).first.chopped(30), {}, 7000},
        {"a sum past the range in a later run", plik({{1000, pol, 1}, {6000, pol, 1}}).first, {}, 6000},
        {"values that would pass the range but cancel", znoszace.first, znoszace.second, 0},
    };
    for (const auto& p : przypadki) {
        try {
            const std::optional<WartoscTowarow> w = WycenTowary(p.towary, QStringLiteral("Towary.dta"));
            // A return without an exception is right just where no error record is given. In the
            // opposite case, an unexpected exception fails below, since no message names record 0.
            EXPECT_EQ(p.rekordBledu, 0) << p.opis;
            ASSERT_EQ(w.has_value(), p.wartosc.has_value()) << p.opis;
            if (w) {
                EXPECT_EQ(ZaokraglijWartoscTowarow(w->wartosc), *p.wartosc) << p.opis;
            }
        } catch (const Blad& b) {
            EXPECT_EQ(b.opis(), OpisBledu(NumerBledu::Przepelnienie) + QStringLiteral(" w rekordzie %1").arg(p.rekordBledu))
                << p.opis;
        }
    }
}
