/*
 * Checks how sales invoices, purchases, notes and returns of March 2024 are pulled into the
 * month's book. A pull reads numbered document files and returns rows of cell texts, the change of
 * the sums in grosze, and messages. DopiszPobrane then puts that result into the model. A repeated
 * pull compares against the model, so the result has to be appended before the second pull for it
 * to find nothing new. Later tests go the other way, from a row back to its document, and repeat
 * the pulls after the month has been sorted and saved.
 */
#include "core/books/noty_ksiegowe.h"
#include "core/books/pobieranie_ksiegi.h"
#include "core/books/dokument_wpisu.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/common/app_state.h"
#include "core/common/teksty.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/purchases/rejestr_zakupow.h"
#include "core/sales/zestawienie_rachunkow.h"
#include "support/faktury_testowe.h"
#include "support/folder_testowy.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"
#include "support/zakupy_testowe.h"

#include <QDir>
#include <map>
#include <gtest/gtest.h>

namespace {

// A month of March 2024 in the book window of FIRMA, the default rates.
struct Pobieranie : SrodowiskoTestowe {
    OkresOkna okres;
    ModelKsiegi model;
    OknoPobrania okno{QStringLiteral("Magazyny "), QStringLiteral("03"), QStringLiteral("2024")};

    // The two periods decide the row layout. A window month before okresZmiany gives 41 cells,
    // while the change month itself and later months give 45.
    explicit Pobieranie(const QString& okresZmiany = QStringLiteral("202002"), const char* okresOkna = "202403")
        : SrodowiskoTestowe({.dataListy = QStringLiteral("05-03-2024")}) {
        stan.data.DataListyOdwrocona = QStringLiteral("20240305");
        stan.parametry.OkresZmianyUkladu = okresZmiany;
        auto& s = stan.parametry.StawkiVat;
        s[VatA] = QStringLiteral("23");
        s[VatB] = QStringLiteral("8");
        s[VatC] = QStringLiteral("5");
        s[VatD] = QStringLiteral("0");
        // The fractions are set by hand to match the rate texts above, because these tests do not
        // go through the opening of the book. Change both together.
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        stan.wlasna.NazwaFirmy = QStringLiteral("SKLEP");
        stan.wlasna.NazwiskoWlasciciela = QStringLiteral("NOWAK");
        stan.wlasna.MiejscowoscFirmy = QStringLiteral("Kraków");
        // The context is made from the state, so it comes after the rates and periods have been
        // set.
        okres.kontekst = KontekstKsiegiOkresu(stan, QString::fromLatin1(okresOkna));
    }
    WynikPobrania sprzedaz() { return PobierzSprzedaz(stan, okno, okres, model); }
    WynikPobrania zakupy() { return PobierzZakupy(stan, okno, okres, model); }
    WynikPobrania noty() { return PobierzNoty(stan, okno, okres, model); }
    // Unlike the other three pulls, this one takes no typed month and year. Its month follows from
    // the working date and must agree with the month of the window.
    WynikPobrania zwroty() { return PobierzZwroty(stan, okres, model); }
};

// A KodyJpk block of 135 characters with the sales type and the goods group code.
QString Kody(const QString& typ, const QString& gtu = QString(10, u' ')) {
    // The positions matter: ten blanks and PLPL take 14 characters, the sales type 6 more, so the
    // goods group starts at position 20. A later test reads it back from there.
    return (QString(10, u' ') + QStringLiteral("PLPL") + DoLewej(typ, 6) + gtu + QStringLiteral("nie dotyczy   "))
        .leftJustified(135, u' ');
}

PozycjaTestowa Linia(const char* ilosc, const char* netto, const char* vat, const char* brutto = "",
                     const char* znacznik = "FS") {
    // By default a line has no gross price and carries the marker FS. Pass FP or FK with a number
    // to get the other kinds of line.
    return PozycjaZCen(ilosc, netto, vat, brutto, znacznik);
}

using Komorki = std::map<int, QString>;

void SprawdzKomorki(const QStringList& wiersz, const Komorki& oczekiwane, const std::string& opis) {
    // Looks at the listed columns and ignores the rest. A column past the end of the row reads as
    // empty, so a short row shows up as a failed comparison and not as a crash.
    for (const auto& [kolumna, tekst] : oczekiwane)
        EXPECT_EQ(wiersz.value(kolumna).toStdString(), tekst.toStdString()) << opis << ", kolumna " << kolumna;
}

QString Teksty(const WynikPobrania& w) {
    QString t;
    // Joins the message texts into one, so that a test can search them together and print them
    // when it fails.
    for (const KomunikatPobrania& k : w.komunikaty) t += k.tekst + u'|';
    return t;
}

}  // namespace

// Each case writes one invoice and checks the cells of the single row made from it. Column 10
// takes the sales, 11 the other sales, 19 to 24 split the net by rate, and cells 3, 18, 31 and 38
// depend on the kind of invoice. With rates 0, 5, 8 and zw the nets 1, 2, 3 and 4 land in columns
// 19, 20, 21 and 24, and column 10 gets their sum 10.
TEST(PobieranieSprzedazy, WierszFaktury) {
    // Holds the currency, a day and the rate 4,5. A net of 10,00 therefore has to reach the book
    // as 45.
    const QString kursEuro = QStringLiteral("EUR05-03-20244,500002");
    const struct {
        const char* opis;
        std::function<void(NaglowekTestowy&)> naglowek;
        // Whether an invoice counts from net or from gross changes the result: 3 x 0,33 net is
        // 0,99, but 3 x 0,41 gross is 1,23, and 1,23 / 1,23 gives 1,00.
        QList<PozycjaTestowa> linie;
        // Lists just the cells that the case is about. A margin invoice has its whole 10 + 5 = 15
        // in column 10 and nothing in the rate columns.
        Komorki komorki;
    } przypadki[] = {
        {"from net", {}, {Linia("3,00", "0,33", "23", "0,41")},
         {{1, "A00001/03"}, {2, "05"}, {3, "PrF"}, {4, "KOWALSKI JAN"}, {7, "0,99"}, {10, "0,99"}, {23, "0,99"},
          {31, "FSV"}, {38, "SprzedFakt"}, {18, "FakturaVAT"}, {17, "05-03-2024"}, {39, "05A00001/030000000"}}},
        {"from gross, a grosz apart", [](NaglowekTestowy& h) { h.znaczniki = QStringLiteral("1000000000,00"); },
         {Linia("3,00", "0,33", "23", "0,41")}, {{10, "1"}, {23, "1"}}},
        {"22 with slot A", {}, {Linia("1,00", "10,00", "22"), Linia("1,00", "5,00", "23")}, {{23, "15"}, {10, "15"}}},
        {"ZW in capitals in no rate column", {}, {Linia("1,00", "10,00", "ZW ")},
         {{10, "10"}, {24, "0"}, {19, "0"}, {23, "0"}}},
        {"rates 0, 5, 8, zw", {}, {Linia("1", "1", "0"), Linia("1", "2", "5"), Linia("1", "3", "8"), Linia("1", "4", "zw")},
         {{19, "1"}, {20, "2"}, {21, "3"}, {24, "4"}, {22, "0"}, {10, "10"}}},
        {"FP lines in the other sales", {}, {Linia("1,00", "10,00", "23", "", "FP"), Linia("1,00", "4,00", "8")},
         {{11, "10"}, {29, "10"}, {10, "4"}, {21, "4"}, {7, "14"}}},
        {"margin invoice in column 10 only", [](NaglowekTestowy& h) { h.rodzaj = QStringLiteral("3"); },
         {Linia("1,00", "10,00", "23"), Linia("1,00", "5,00", "zw")},
         {{10, "15"}, {23, "0"}, {24, "0"}, {31, "M"}, {38, "SprzedFaktM"}, {3, "PFM"}}},
        {"goods FSV", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("FSV")); }, {Linia("1", "1", "23")},
         {{31, "FSV"}, {38, "SprzedFakt"}, {3, "PrF"}, {18, "FakturaVAT"}}},
        {"goods FP", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("FP")); }, {Linia("1", "1", "23")},
         {{31, "FP"}, {38, "SprzedFaktNV"}, {3, "PrF"}, {18, "SprzedazDlaNievatowca"}}},
        {"goods FP of warehouse P",
         [](NaglowekTestowy& h) {
             h.kodyJpk = Kody(QStringLiteral("FP"));
             // The warehouse symbol becomes the first letter of the document number and, for this
             // sales type, also changes the description in cell 18.
             h.magazyn = QStringLiteral("P");
         },
         {Linia("1", "1", "23")}, {{18, "SprzedazObcaHandel"}, {1, "P00001/03"}}},
        {"goods MPP", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("MPP")); }, {Linia("1", "1", "23")},
         {{31, "S"}, {38, "SprzedFakt"}, {3, "Pfp"}, {18, "FakPodzPłatn"}}},
        {"goods MR_UZ", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("MR_UZ")); },
         {Linia("1", "10", "23")}, {{31, "M"}, {38, "SprzedFaktM"}, {10, "10"}, {23, "0"}}},
        {"goods EE", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("EE")); }, {Linia("1", "1", "23")},
         {{31, "FSV"}, {38, "SprzedFakt"}, {3, "PrF"}}},
        {"service kind 2", [](NaglowekTestowy& h) { h.rodzaj = QStringLiteral("2"); }, {Linia("1", "1", "23")},
         {{31, "FP"}, {38, "SprzedFaktNV"}}},
        {"service kind 7", [](NaglowekTestowy& h) { h.rodzaj = QStringLiteral("7"); }, {Linia("1", "1", "0")},
         {{31, "E"}, {38, "SprzedFaktWDT"}, {3, "EXP"}, {18, "WewnWspDostawa"}}},
        {"service kind 8", [](NaglowekTestowy& h) { h.rodzaj = QStringLiteral("8"); }, {Linia("1", "1", "23")},
         {{31, "VK"}, {38, "KorektaPrzycho"}, {3, "KSP"}, {18, "KorSprzedazy"}}},
        {"unknown kind", [](NaglowekTestowy& h) { h.rodzaj = QStringLiteral("12"); }, {Linia("1", "1", "23")},
         {{31, "FSV"}, {38, "SprzedFakt"}}},
        {"GTU 09 kept", [](NaglowekTestowy& h) { h.kodyJpk = Kody(QStringLiteral("FSV"), QStringLiteral("        09")); },
         {Linia("1", "1", "23")}, {}},
        {"EUR at 4,5",
         {},
         {[&] {
             // The currency block belongs to the line and has no parameter in Linia, so it is
             // added to a finished line.
             PozycjaTestowa p = Linia("1,00", "10,00", "23");
             p.blok = kursEuro;
             return p;
         }()},
         {{10, "45"}, {23, "45"}, {7, "45"}}},
        {"NIP with dashes", [](NaglowekTestowy& h) { h.nip = QStringLiteral("725-123-45-67"); }, {Linia("1", "1", "23")},
         {{6, "7251234567"}}},
    };
    for (const auto& p : przypadki) {
        Pobieranie s(QStringLiteral("202412"));  // the period before the layout change: cells 0 to 40
        // The entry names the month, the first number and the last number: March, from 1 to 1.
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:1")});
        NaglowekTestowy h;
        // Cases without a change to the heading leave the function empty, and calling an empty
        // std::function throws.
        if (p.naglowek) p.naglowek(h);
        ZapiszFaktureTestowa(s.folder, h, p.linie);
        const WynikPobrania w = s.sprzedaz();
        // Stops the test at a wrong count, because the checks below index the first row.
        ASSERT_EQ(w.wiersze.size(), 1u) << p.opis << Teksty(w).toStdString();
        EXPECT_EQ(w.wiersze[0].size(), 41) << p.opis;
        SprawdzKomorki(w.wiersze[0], p.komorki, p.opis);
        // Built as std::string because comparing two const char* would compare addresses, not
        // letters.
        if (std::string(p.opis) == "GTU 09 kept") {
            EXPECT_EQ(w.wiersze[0][40].mid(20, 10), QStringLiteral("        09"));
        }
    }
}

// Numbers 1 to 3 are announced but 2 has no file, and the gap must not stop the pull. The nets are
// 100,00 and 2 x 10,00 = 20,00, with VAT of 23,00 and 1,60.
TEST(PobieranieSprzedazy, SumyDrugiePobranieLukaIUklad) {
    // The change period equals the window's month, so this tests the boundary: the newer layout
    // with 45 cells is already in force.
    Pobieranie s(QStringLiteral("202403"));
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:3")});
    NaglowekTestowy h;
    ZapiszFaktureTestowa(s.folder, h, {Linia("1,00", "100,00", "23")});
    // The same heading is used again, so whatever is not changed here stays as in the first
    // invoice.
    h.numer = QStringLiteral("00003");
    h.nazwisko = QStringLiteral("NOWAK");
    ZapiszFaktureTestowa(s.folder, h, {Linia("2,00", "10,00", "8")});
    WynikPobrania w = s.sprzedaz();
    ASSERT_EQ(w.wiersze.size(), 2u) << Teksty(w).toStdString();
    EXPECT_EQ(w.wiersze[0].size(), 45);
    EXPECT_EQ(w.wiersze[0][41], QStringLiteral("Łódź"));
    // The counter is the last number of the range, not the two invoices that were found.
    EXPECT_EQ(w.licznik, QStringLiteral("3"));
    EXPECT_EQ(w.zmiana.przychodNetto.grosze(), 12000);
    EXPECT_EQ(w.zmiana.vatPrzychodu.grosze(), 2300 + 160);
    // Pulling alone does not add to the model. The rows and sums arrive there with this call.
    DopiszPobrane(s.model, w);
    ASSERT_EQ(s.model.wiersze.size(), 2u);
    EXPECT_TRUE(s.model.wiersze[0].pobrany);
    EXPECT_EQ(s.model.sumy.przychodNetto.grosze(), 12000);
    // Field numbers of an entry differ from cell numbers of a row: the document number is field 3
    // but cell 1.
    EXPECT_EQ(s.model.wiersze[1].wpis().pole(3).tekst(), QStringLiteral("A00003/03"));
    // The entry the pull made beside each row, its number put in with the row's: the one the row's cells map to.
    for (const WierszKsiegi& r : s.model.wiersze) {
        const WpisKsiegi z = WpisZKomorek(r.komorki);
        for (int n = 1; n <= 40; ++n) {
            // Form and bytes are both compared, since two fields could show the same text and
            // still be written to the file differently.
            EXPECT_EQ(r.wpis().pole(n).forma(), z.pole(n).forma()) << n;
            EXPECT_EQ(r.wpis().pole(n).wartoscBajty(), z.pole(n).wartoscBajty()) << n;
        }
    }
    // The entry is numbered by its place in the book, so the invoice with number 3 becomes
    // position 2.
    EXPECT_EQ(s.model.wiersze[1].wpis().NrPozycji.wartoscBajty(), "2");

    // The invoices are still on disk, but their rows are in the model now, so neither rows nor
    // sums may come back.
    w = s.sprzedaz();
    EXPECT_TRUE(w.wiersze.empty());
    EXPECT_EQ(w.zmiana.przychodNetto.grosze(), 0);
    EXPECT_EQ(w.zmiana.vatPrzychodu.grosze(), 0);
}

// Refusals leave the result without rows. A numbering record with first number 0 and code c gives
// none and says nothing, while a missing table, a wrong date or a month other than the window's is
// explained in a message.
TEST(PobieranieSprzedazy, ZakresIOdmowy) {
    const struct {
        const char* opis;
        // A null text means that the file is not written at all, which differs from writing an
        // empty one.
        QString numeracja;  // the March record of NumS24.dat; null: no table
        QString txtMM, txtRRRR;
        const char* komunikat;  // text the message holds; empty: no message
    } przypadki[] = {
        {"first number 0 with code c", QStringLiteral("3,0,5,\"c\""), QStringLiteral("03"), QStringLiteral("2024"), ""},
        {"no numbering table", QString(), QStringLiteral("03"), QStringLiteral("2024"), "Brak zbioru numeracji sprzedaży"},
        {"month out of range", QStringLiteral("3,1,5,\"m\""), QStringLiteral("13"), QStringLiteral("2024"),
         "od 1 do 12"},
        {"year of two digits", QStringLiteral("3,1,5,\"m\""), QStringLiteral("03"), QStringLiteral("24"), "od 1 do 12"},
        {"another month than the window's", QStringLiteral("3,1,5,\"m\""), QStringLiteral("04"), QStringLiteral("2024"),
         "otwarta na miesiąc 03-2024"},
    };
    for (const auto& p : przypadki) {
        Pobieranie s;
        // Written in every case, so that the sales table is the one thing that may be lacking.
        s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumZ24.dat"), QString());
        if (!p.numeracja.isNull()) {
            QString t;
            // March gets the record under test and the other eleven months get an empty range.
            for (int m = 1; m <= 12; ++m) t += (m == 3 ? p.numeracja : QString::number(m) + QStringLiteral(",0,0,\"m\"")) + u'\n';
            s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumS24.dat"), t);
        }
        // Both invoices exist in every case, so an empty result comes from the numbering or the
        // typed date and not from missing documents.
        for (const char* n : {"00001", "00002"}) {
            NaglowekTestowy h;
            h.numer = QString::fromLatin1(n);
            ZapiszFaktureTestowa(s.folder, h, {Linia("1", "1", "23")});
        }
        s.okno.txtMM = p.txtMM;
        s.okno.txtRRRR = p.txtRRRR;
        const WynikPobrania w = s.sprzedaz();
        EXPECT_TRUE(w.wiersze.empty()) << p.opis;
        if (*p.komunikat) {
            EXPECT_TRUE(Teksty(w).contains(QString::fromUtf8(p.komunikat))) << p.opis << Teksty(w).toStdString();
        } else {
            EXPECT_TRUE(w.komunikaty.empty()) << p.opis;
        }
    }
}

// The chosen list entry leads to another folder, and numbering and invoices are then read from
// there. The invoice is written to MAG2 and not to FIRMA, so finding its row proves which folder
// was used.
TEST(PobieranieSprzedazy, MagazynZListy) {
    Pobieranie s;
    const QString inny = s.folder.sciezka() + QStringLiteral("/MAG2");
    s.folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"),
                    QStringLiteral("\" 1\",\"A\",\"Sklep\",\"\",\"%1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n"
                                   "\" 2\",\"B\",\"Hurt\",\"\",\"%2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n")
                        .arg(s.folder.sciezka() + QStringLiteral("/FIRMA"), inny));
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:1")});
    // The warehouse has a numbering table of its own. Without this copy its folder would hold an
    // invoice but no range of numbers to look through.
    s.folder.zapisz(QStringLiteral("MAG2\\Parametry\\NumS24.dat"), s.folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")));
    NaglowekTestowy h;
    h.magazyn = QStringLiteral("B");
    s.folder.zapisz(QStringLiteral("MAG2\\Rachunki\\Fs240300001.dat"), TekstFaktury(h, {Linia("1", "7", "23")}));
    // Has the form of the entries that the opening of the book lists: number, symbol, name. The
    // symbol B matches the second record above.
    s.okno.CmbMagazyny = QStringLiteral(" 2.B - Hurt");
    const WynikPobrania w = s.sprzedaz();
    ASSERT_EQ(w.wiersze.size(), 1u) << Teksty(w).toStdString();
    EXPECT_EQ(w.wiersze[0][1], QStringLiteral("B00001/03"));
    EXPECT_EQ(w.wiersze[0][10], QStringLiteral("7"));
}

// When the list cannot lead to a warehouse, the pull falls back on the firm's own folder. That
// holds for a missing list, for a list with one record even if its symbol matches, and for a
// symbol that is not listed. The listed folder /nie/ma holds no invoices, so the one row must come
// from FIRMA.
TEST(PobieranieSprzedazy, FolderFirmyGdyListaNieWskazujeMagazynu) {
    const struct {
        const char* opis;
        QString lista;  // Magazyny.dat; null: none
        const char* komunikat;
    } przypadki[] = {
        {"no warehouse list", QString(), "Zbiór magazynow nie został założony"},
        {"a list of one record",
         QStringLiteral("\" 2\",\"B\",\"Hurt\",\"\",\"/nie/ma\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n"), ""},
        {"a symbol found nowhere",
         QStringLiteral("\" 1\",\"A\",\"S\",\"\",\"/nie/ma\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n"
                        "\" 3\",\"C\",\"S\",\"\",\"/nie/ma\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\n"),
         ""},
    };
    for (const auto& p : przypadki) {
        Pobieranie s;
        if (!p.lista.isNull()) s.folder.zapisz(QStringLiteral("FIRMA\\Magazyny\\Magazyny.dat"), p.lista);
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:1")});
        ZapiszFaktureTestowa(s.folder, NaglowekTestowy{}, {Linia("1", "7", "23")});
        s.okno.CmbMagazyny = QStringLiteral(" 2.B - Hurt");
        const WynikPobrania w = s.sprzedaz();
        EXPECT_EQ(w.wiersze.size(), 1u) << p.opis << Teksty(w).toStdString();
        // A search for an empty text succeeds on its own, so the second condition makes this check
        // apply just to the case that names a message.
        EXPECT_EQ(Teksty(w).contains(QString::fromUtf8(p.komunikat)) && (*p.komunikat != 0), *p.komunikat != 0) << p.opis;
    }
}

// A line correction holds the N lines before the change, followed by the N lines after it, and the
// row takes after minus before. Cutting 5 x 10,00 to 3 x 10,00 gives 30 - 50 = -20. With two lines
// the rates stay apart: 10 - 20 = -10 at 23% and 3 - 1 = 2 at 8%, together -8.
TEST(PobieranieSprzedazy, KorektaPozycji) {
    const QString doFaktury = QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024");
    const QString taxFree = QStringLiteral("Korekta pozycji TAXFREE do f-ry A/00001/03/2024 z 05-03-2024");
    const struct {
        const char* opis;
        QString adnotacja;
        // Number of corrected lines, so the document has twice as many. The older TAX FREE form
        // has 0 here, and its FS lines are simply taken with a minus: 2 x 10,00 becomes -20.
        int n;
        bool odBrutto;
        QList<PozycjaTestowa> linie;
        Komorki komorki;
    } przypadki[] = {
        {"5 x 10,00 cut to 3", doFaktury, 1, false,
         {Linia("5,00", "10,00", "23", "12,30", "FK01"), Linia("3,00", "10,00", "23", "12,30", "FK01")},
         {{23, "-20"}, {10, "-20"}, {38, "KorektaPrzycho"}, {3, "KSP"}, {18, "KorSprzedazy"}}},
        {"two lines from gross", doFaktury, 2, true,
         {Linia("2,00", "10,00", "23", "12,30", "FK01"), Linia("1,00", "1,00", "8", "1,08", "FK02"),
          Linia("1,00", "10,00", "23", "12,30", "FK01"), Linia("3,00", "1,00", "8", "1,08", "FK02")},
         {{23, "-10"}, {21, "2"}, {10, "-8"}, {7, "-8"}}},
        {"TAX FREE", taxFree, 1, false,
         {Linia("5,00", "10,00", "23", "12,30", "FK01"), Linia("3,00", "10,00", "23", "12,30", "FK01")},
         {{23, "-20"}, {38, "KorTAXFREE"}, {3, "KTF"}, {18, "KorVATTAXFREE"}}},
        {"older TAX FREE of FS lines", taxFree, 0, false, {Linia("2,00", "10,00", "23", "12,30", "FS")},
         {{23, "-20"}, {38, "KorTAXFREE"}}},
    };
    for (const auto& p : przypadki) {
        Pobieranie s;
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:2")});
        // The correction's annotation refers to this invoice by number and date. It has to be
        // present, or the correction is passed over.
        ZapiszFaktureTestowa(s.folder, NaglowekTestowy{}, {Linia("5,00", "10,00", "23", "12,30")});
        NaglowekTestowy h;
        h.numer = QStringLiteral("00002");
        h.rodzaj = QStringLiteral("8");
        h.adnotacja = p.adnotacja;
        // The number of corrected lines and the choice of net or gross travel inside the marker
        // text of the heading.
        h.znaczniki = ZnacznikiKorekty(QStringLiteral("0000000000,00"), p.n, p.odBrutto);
        ZapiszFaktureTestowa(s.folder, h, p.linie);
        const WynikPobrania w = s.sprzedaz();
        ASSERT_EQ(w.wiersze.size(), 2u) << p.opis << Teksty(w).toStdString();
        SprawdzKomorki(w.wiersze[1], p.komorki, p.opis);
        if (p.n == 1 && !p.odBrutto) {
            const OdczytFaktury f = CzytajFakture(ZnajdzSciezke(s.folder.sciezka(), u"FIRMA\\Rachunki\\Fs240300002.dat"));
            // The summary of invoices has to value the same file alike: -20,00 net and -4,60 VAT
            // make -24,60, here in grosze.
            EXPECT_EQ(WycenFaktureZestawienia(f.faktura, s.stan).brutto, -2460) << p.opis;
            // The invoice itself brings 50,00 and the correction takes off 20,00.
            EXPECT_EQ(w.zmiana.przychodNetto.grosze(), 5000 - 2000) << p.opis;
        }
    }
}

// A correction that cannot be worked out is left out whole and reported with its file name, and
// the pull goes on to the next number. N = 2 needs 2 x 2 = 4 lines, so three are refused.
TEST(PobieranieSprzedazy, KorektaBezKompletuLubFakturyPominieta) {
    const struct {
        const char* opis;
        int n;
        int linii;
        bool faktura;  // the corrected invoice is there
        const char* komunikat;
    } przypadki[] = {
        {"three lines with N 2", 2, 3, true, "ma 3 pozycji zamiast 2 x 2"},
        {"corrected invoice missing", 1, 2, false, "brak lub błąd korygowanej faktury"},
    };
    for (const auto& p : przypadki) {
        Pobieranie s;
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:3")});
        if (p.faktura) ZapiszFaktureTestowa(s.folder, NaglowekTestowy{}, {Linia("5,00", "10,00", "23")});
        NaglowekTestowy h;
        h.numer = QStringLiteral("00002");
        h.adnotacja = QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024");
        h.znaczniki = ZnacznikiKorekty(QStringLiteral("0000000000,00"), p.n, false);
        QList<PozycjaTestowa> linie;
        for (int i = 0; i < p.linii; ++i) linie << Linia("1,00", "10,00", "23", "", "FK01");
        ZapiszFaktureTestowa(s.folder, h, linie);
        // Stands after the faulty correction, so its row shows that the pull did not stop there.
        NaglowekTestowy dalej;
        dalej.numer = QStringLiteral("00003");
        dalej.nazwisko = QStringLiteral("NOWAK");
        ZapiszFaktureTestowa(s.folder, dalej, {Linia("1,00", "3,00", "23")});
        const WynikPobrania w = s.sprzedaz();
        ASSERT_FALSE(w.wiersze.empty()) << p.opis;
        EXPECT_EQ(w.wiersze.back()[1], QStringLiteral("A00003/03")) << p.opis;
        // When the first invoice exists, it and number 3 give two rows. Otherwise number 3 is
        // alone.
        EXPECT_EQ(w.wiersze.size(), p.faktura ? 2u : 1u) << p.opis;
        EXPECT_TRUE(Teksty(w).contains(QStringLiteral("Fs240300002.dat"))) << p.opis;
        EXPECT_TRUE(Teksty(w).contains(QString::fromUtf8(p.komunikat))) << p.opis << Teksty(w).toStdString();
    }
}

namespace {
// A return document line of 15 items: receipt, price, rate, quantity and day.
QString LiniaZwrotu(const char* paragon, const char* cena, const char* stawka, const char* ilosc, const char* dzien) {
    // The five texts are replaced in a single pass, so a percent sign inside one of them would not
    // be taken for a placeholder. The day is item 12, counted from 1.
    return QStringLiteral("\"%1\",\"KAWA\",\"%2\",\"%3\",\"%4\",\"0\",\"0\",\"\",\"\",\"\",\"\",\"%5\",\"szt\",\"\",\"\"\n")
        .arg(QString::fromUtf8(paragon), QString::fromUtf8(cena), QString::fromUtf8(stawka), QString::fromUtf8(ilosc),
             QString::fromUtf8(dzien));
}
void ZapiszZwroty(const FolderTestowy& f, const QStringList& dokumenty) {
    // The counter file opens with a 0000 record and gains one record per document. The same
    // four-digit number ends the name of that document's file, so the two must stay in step.
    QString licznik = QStringLiteral("\"0000\"\n");
    for (int i = 0; i < dokumenty.size(); ++i) {
        const QString nr = QStringLiteral("%1").arg(i + 1, 4, 10, QChar(u'0'));
        licznik += u'"' + nr + QStringLiteral("\"\n");
        f.zapisz(QStringLiteral("FIRMA\\Zwroty\\Zw202403") + nr + QStringLiteral(".dta"), dokumenty[i]);
    }
    f.zapisz(QStringLiteral("FIRMA\\Zwroty\\NumerZw202403.dta"), licznik);
}
}  // namespace

// A return document becomes one row, however many lines it has. The amount is price times
// quantity, and the quantity is already negative: 5,00 x -3 = -15. In the second case zw and np
// share column 24, and 22 and 23 share column 23, which makes -2 in both, with -7 in total.
TEST(PobieranieZwrotow, WierszeZwrotow) {
    const struct {
        const char* opis;
        QStringList dokumenty;
        std::vector<Komorki> wiersze;
    } przypadki[] = {
        {"three one-line returns at 23",
         {LiniaZwrotu("11", "10,00", "23", "-1", "04"), LiniaZwrotu("12", "10,00", "23", "-2", "05"),
          LiniaZwrotu("13", "5,00", "23", "-3", "06")},
         {{{23, "-10"}, {10, "-10"}, {1, "ZwrotPar11"}},
          {{23, "-20"}, {10, "-20"}, {1, "ZwrotPar12"}},
          {{23, "-15"}, {10, "-15"}, {2, "06"}}}},
        {"every rate in its column",
         {LiniaZwrotu("", "1,00", "0", "-1", "07") + LiniaZwrotu("", "1,00", "zw", "-1", "07") +
          LiniaZwrotu("", "1,00", "np", "-1", "07") + LiniaZwrotu("", "1,00", "5", "-1", "07") +
          LiniaZwrotu("", "1,00", "8", "-1", "07") + LiniaZwrotu("", "1,00", "22", "-1", "07") +
          LiniaZwrotu("", "1,00", "23", "-1", "07")},
         {{{19, "-1"}, {24, "-2"}, {20, "-1"}, {21, "-1"}, {22, "0"}, {23, "-2"}, {10, "-7"}}}},
        {"quantity 1,5 and the day of item 12",
         {LiniaZwrotu("9", "10,00", "23", "-1,5", "17")},
         {{{23, "-15"}, {2, "17"}, {17, "17-03-2024"}, {31, "WEW"}, {38, "ZwrotPar9"}, {4, "SKLEP NOWAK"},
           {39, "17ZwrotPar90000000"}}}},
    };
    for (const auto& p : przypadki) {
        Pobieranie s;
        ZapiszZwroty(s.folder, p.dokumenty);
        const WynikPobrania w = s.zwroty();
        ASSERT_EQ(w.wiersze.size(), p.wiersze.size()) << p.opis << Teksty(w).toStdString();
        for (std::size_t i = 0; i < p.wiersze.size(); ++i) {
            EXPECT_EQ(w.wiersze[i].size(), 45) << p.opis;
            // Cell 40 ends with the document's date, the same ten characters as in cell 17.
            EXPECT_EQ(w.wiersze[i][40].right(10), w.wiersze[i][17]) << p.opis;
            SprawdzKomorki(w.wiersze[i], p.wiersze[i], p.opis);
        }
    }
}

// The first half repeats a pull after its row was appended. The second half has a window on
// February while the working date is in March, which must stop the pull.
TEST(PobieranieZwrotow, DrugiePobranieIInnyMiesiac) {
    {
        Pobieranie s;
        ZapiszZwroty(s.folder, {LiniaZwrotu("11", "10,00", "23", "-1", "04")});
        WynikPobrania w = s.zwroty();
        ASSERT_EQ(w.wiersze.size(), 1u);
        EXPECT_EQ(w.zmiana.przychodNetto.grosze(), -1000);
        DopiszPobrane(s.model, w);
        w = s.zwroty();
        EXPECT_TRUE(w.wiersze.empty());
        EXPECT_EQ(w.zmiana.przychodNetto.grosze(), 0);
    }
    // The returns written below belong to March and could be read, so the empty result is due to
    // the disagreement of the two months. The message has to name both.
    Pobieranie s(QStringLiteral("202002"), "202402");
    ZapiszZwroty(s.folder, {LiniaZwrotu("11", "10,00", "23", "-1", "04")});
    const WynikPobrania w = s.zwroty();
    EXPECT_TRUE(w.przerwano);
    EXPECT_TRUE(w.wiersze.empty());
    EXPECT_TRUE(Teksty(w).contains(QStringLiteral("03-2024"))) << Teksty(w).toStdString();
    EXPECT_TRUE(Teksty(w).contains(QStringLiteral("02-2024")));
}

// A purchase is spread over the columns by the qualification of its lines and, at the same time,
// by their rates. Goods of 100,00 at 23% and side costs of 50,00 at 8% give VAT of 23,00 and 4,00.
// The purchase VAT takes just the 23,00, while the total with costs is 27,00.
TEST(PobieranieZakupow, WierszFaktury) {
    // Sets the three values the cases differ in and leaves the rest of the line at its defaults.
    const auto linia = [](const char* netto, const char* vat, const char* kw = "Towar") {
        LiniaZakupuTestowa l;
        l.netto = QString::fromUtf8(netto);
        l.vat = QString::fromUtf8(vat);
        l.kwalifikacja = QString::fromUtf8(kw);
        return l;
    };
    const struct {
        const char* opis;
        std::function<void(FakturaZakupuTestowa&)> faktura;
        Komorki komorki;
        // Amounts in grosze. Representation costs show why there are two VAT sums: 40,00 at 23%
        // adds nothing to vatZakupu but 9,20 to vatWszystkich.
        std::int64_t netto, vatZakupu, vatWszystkich;
    } przypadki[] = {
        {"100 goods and 50 side costs",
         [&](FakturaZakupuTestowa& f) { f.linie = {linia("100,00", "23"), linia("50,00", "8", "KosztyUboczne")}; },
         {{23, "100"}, {27, "50"}, {12, "100,00"}, {13, "50"}, {16, "0"}, {8, "150,00"}, {31, "FZV"}, {38, "Zakup"},
          {3, "ZaV"}, {1, "XFV 1"}, {2, "05"}, {17, "05-03-2024"}},
         15000, 2300, 2700},
        {"farmer's invoice",
         [&](FakturaZakupuTestowa& f) {
             f.opis = QStringLiteral("VRRFaktura zakupu     :");
             f.kody = QStringLiteral("XPLPLVRR01");
             f.linie = {linia("100,00", "8")};
         },
         {{38, "Zakup"}, {3, "VRR"}, {12, "100,00"}, {21, "100"}}, 10000, 800, 800},
        {"representation typed with two r",
         [&](FakturaZakupuTestowa& f) { f.linie = {linia("40,00", "23", "KosztyRreprezentacji")}; },
         {{29, "40"}, {13, "40"}, {12, "0,00"}}, 4000, 0, 920},
        {"line correction 100 cut to 80",
         [&](FakturaZakupuTestowa& f) {
             f.opis = QStringLiteral("VATKorekta pozycji fak:FV 1 z 01-03-2024");
             // The line before the change is stored with a minus and the new one with a plus, so
             // plain addition gives 80 - 100 = -20.
             f.linie = {linia("-100,00", "23"), linia("80,00", "23")};
         },
         {{23, "-20"}, {12, "-20,00"}, {38, "Zakup"}}, -2000, -460, -460},
        {"other expenses after goods",
         [&](FakturaZakupuTestowa& f) { f.linie = {linia("10,00", "23"), linia("5,00", "zw", "PozostaleWydatki")}; },
         {{38, "Zakup+WydPoz"}, {16, "5"}, {30, "5"}}, 1500, 230, 230},
        {"payer kind S",
         [&](FakturaZakupuTestowa& f) {
             f.rodzajKontrahenta = QStringLiteral("S");
             f.opis = QStringLiteral("VKZKorekta do faktury :FV 1 z 01-03-2024");
         },
         {{31, "MPP"}, {38, "KorZakupVAT"}, {3, "KRZ"}}, 10000, 2300, 2300},
    };
    for (const auto& p : przypadki) {
        Pobieranie s;
        // The list runs from January, so the third value says that March has one invoice.
        ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 1});
        FakturaZakupuTestowa f;
        f.numer = QStringLiteral("FV 1");
        f.data = QStringLiteral("05-03-2024");
        f.termin = QStringLiteral("19-03-2024-05-03-2024");
        // Called without a check for an empty function, because each case here supplies one. A new
        // case has to do so too.
        p.faktura(f);
        ZapiszFaktureZakupuTestowa(s.folder, 2024, 3, 1, f);
        // Typed without the leading zero on purpose: 3 must mean the same month as 03.
        s.okno.txtMM = QStringLiteral("3");
        const WynikPobrania w = s.zakupy();
        ASSERT_EQ(w.wiersze.size(), 1u) << p.opis << Teksty(w).toStdString();
        SprawdzKomorki(w.wiersze[0], p.komorki, p.opis);
        // The row keeps the path of the invoice file, which later lets the entry open the purchase
        // register. The folder in front of it changes from run to run, so the end is compared.
        EXPECT_TRUE(w.wiersze[0][33].endsWith(QStringLiteral("Faktury/Fz240300001.dat"))) << p.opis;
        EXPECT_EQ(w.zmiana.zakupNetto.grosze(), p.netto) << p.opis;
        EXPECT_EQ(w.zmiana.vatZakupu.grosze(), p.vatZakupu) << p.opis;
        EXPECT_EQ(w.zmiana.vatZakupuIKosztow.grosze(), p.vatWszystkich) << p.opis;
    }
}

// One invoice that cannot be read must not hold back the others. Its file is named in a message
// and the two good ones are booked, 2 x 100,00 net.
TEST(PobieranieZakupow, NieczytelnaPominietaIDrugiePobranie) {
    Pobieranie s;
    ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 3});
    for (int n = 1; n <= 3; ++n) {
        FakturaZakupuTestowa f;
        f.numer = QStringLiteral("FV %1").arg(n);
        f.data = QStringLiteral("05-03-2024");
        // A word in place of the net amount makes the second invoice unreadable while its file and
        // number remain in place.
        if (n == 2) f.linie[0].netto = QStringLiteral("sto");
        ZapiszFaktureZakupuTestowa(s.folder, 2024, 3, n, f);
    }
    WynikPobrania w = s.zakupy();
    ASSERT_EQ(w.wiersze.size(), 2u);
    EXPECT_EQ(w.wiersze[1][1], QStringLiteral("XFV 3"));
    EXPECT_TRUE(Teksty(w).contains(QStringLiteral("Fz240300002.dat"))) << Teksty(w).toStdString();
    // The counter still says 3, since it follows the numbering and not the invoices that were
    // read.
    EXPECT_EQ(w.licznik, QStringLiteral("3"));
    DopiszPobrane(s.model, w);
    EXPECT_EQ(s.model.sumy.zakupNetto.grosze(), 20000);
    w = s.zakupy();
    EXPECT_TRUE(w.wiersze.empty());
    EXPECT_EQ(w.zmiana.zakupNetto.grosze(), 0);
}

namespace {
// Builds the text of a note, one value or amount line at a time. kwoty holds debit and credit in
// turn for up to five lines, and amounts not given become 0, so two texts fill just the first
// line.
QString Nota(const char* data, const QStringList& kwoty) {
    QString t = QStringLiteral("\"00001\"\n\"Nota księgowa\"\n\"01-03-2024\"\n\"%1\"\n\"FV 7\"\n\"FV 7\"\n").arg(QString::fromUtf8(data));
    for (int i = 0; i < 5; ++i)
        t += QStringLiteral("\"wiersz\",%1,%2\n").arg(kwoty.value(2 * i, QStringLiteral("0")), kwoty.value(2 * i + 1, QStringLiteral("0")));
    t += QStringLiteral("\"ODBIORCA SA\"\n\"\"\n\"\"\n\"7251234567\"\n\"90-001\"\n\"Łódź\"\n\"Długa 5\"\n\"\"\n");
    for (int i = 30; i <= 45; ++i) t += QStringLiteral("\"\"\n");
    return t;
}
}  // namespace

// A note is posted as the sum of debits less the sum of credits: 100 + 20 - 30 = 90 for the first
// and 10 - 15 = -5 for the second. Together they change the revenue by 85,00.
TEST(PobieranieNot, WierszNotyIDrugiePobranie) {
    Pobieranie s;
    s.stan.data.DataListy = QStringLiteral("02-04-2024");  // the files are the window's month's, not the working date's
    QString t;
    // A record holds the month, the first number and the last number. March gets 1 to 2 and the
    // other months an empty range.
    for (int m = 1; m <= 12; ++m) t += QStringLiteral("%1,%2,%3,\"m\"\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? 2 : 0);
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumNOT24.dat"), t);
    s.folder.zapisz(QStringLiteral("FIRMA\\Noty\\Nota03-202400001.dat"), Nota("12-03-2024", {"100", "0", "20", "30"}));
    s.folder.zapisz(QStringLiteral("FIRMA\\Noty\\Nota03-202400002.dat"), Nota("14-03-2024", {"10", "15"}));
    WynikPobrania w = s.noty();
    ASSERT_EQ(w.wiersze.size(), 2u) << Teksty(w).toStdString();
    SprawdzKomorki(w.wiersze[0],
                   {{1, "Nota00001/03"}, {2, "12"}, {3, "NTP"}, {4, "ODBIORCA SA "}, {6, "7251234567"}, {7, "90"},
                    {11, "90"}, {10, "0"}, {17, "12-03-2024"}, {18, "NotaPrzychodu"}, {31, "FSV"}, {38, "Nota"},
                    {5, " 90-001 Łódź        Długa 5        /  "}},
                   "note");
    EXPECT_EQ(w.wiersze[0][40].size(), 161);
    // A note with more credit than debit stays in the same column, with a minus.
    EXPECT_EQ(w.wiersze[1][11], QStringLiteral("-5"));
    EXPECT_EQ(w.zmiana.przychodNetto.grosze(), 8500);
    DopiszPobrane(s.model, w);
    w = s.noty();
    EXPECT_TRUE(w.wiersze.empty());
}

TEST(PobieranieNot, NotaZapisanaZOkna) {
    // A note written by the note window's save is posted with its exact amounts.
    Pobieranie s;
    // Neither a numbering table nor a note file is written by the test. What the pull reads has to
    // come from the note window's own code.
    NotaKsiegowaNaEkranie e = OtworzNoteKsiegowa(s.stan, s.dialogi);
    e.txtNazwa1 = QStringLiteral("ODBIORCA \"A\"");
    // One amount has a decimal comma and the other a point, and both must be understood. 123456,78
    // + 0,01 - 6,79 gives exactly 123450,00, which a rounding on the way would spoil.
    e.obciazenie = {QStringLiteral("123456,78"), QStringLiteral("0.01"), {}, {}, {}};
    e.uznanie = {QStringLiteral("6,79"), {}, {}, {}, {}};
    ASSERT_TRUE(ZapiszNoteKsiegowaZOkna(s.stan, e, s.dialogi));
    const WynikPobrania w = s.noty();
    ASSERT_EQ(w.wiersze.size(), 1u) << Teksty(w).toStdString();
    // Double quotes enclose the fields of the file, so those inside the name come back as pairs of
    // apostrophes.
    EXPECT_EQ(w.wiersze[0][4], QStringLiteral("ODBIORCA ''A'' "));
    EXPECT_EQ(w.wiersze[0][17], QStringLiteral("05-03-2024"));
    EXPECT_EQ(w.zmiana.przychodNetto.grosze(), 12345000);
}

// Whether a document opens depends on the column, the kind of row in cell 3 and, for purchases,
// the path in field 32. The number gives the rest: A00012/03 in 2024 leads to Fs240300012.dat and
// warehouse A. Clicking another cell, or a margin, correction or note row, opens nothing.
TEST(DokumentWpisu, CoOtwieraKomorka) {
    const auto wiersz = [](const char* nr, const char* rt, const char* pole32 = "") {
        WierszKsiegi r;
        r.komorki = QStringList(kKolumnyKsiegi, QStringLiteral(""));
        r.komorki[1] = QString::fromUtf8(nr);
        r.komorki[3] = QString::fromUtf8(rt);
        // The path is known by its field number in the entry, so the column has to be looked up
        // for the row.
        r.komorki[KolumnaPola(32)] = QString::fromUtf8(pole32);
        return r;
    };
    // Imitates a row read from the book's file: the data is in the entry and the cells are left
    // unfilled. The expected X must then come from the entry's number.
    WierszKsiegi zapisany;
    zapisany.zmienWpis() = WpisTestowy(1, {{3, "XFV 9"}, {6, "Zakup"}, {32, "/dane/FIRMA/Faktury/Fz240300009.dat"}});
    zapisany.komorki = QStringList(kKolumnyKsiegi);
    const struct {
        const char* opis;
        WierszKsiegi wiersz;
        int kolumna;
        OknoDokumentu okno;
        // The first character of the number, expected even when no window opens, hence 0 for the
        // placeholder and N for a note.
        const char* magazyn;
        const char* plik;
    } przypadki[] = {
        {"sales number cell", wiersz("A00012/03", "PrF"), 1, OknoDokumentu::FakturaSprzedazy, "A", "Fs240300012.dat"},
        {"another warehouse", wiersz("B00007/03", "PrF"), 1, OknoDokumentu::FakturaSprzedazy, "B", "Fs240300007.dat"},
        {"another cell", wiersz("A00012/03", "PrF"), 4, OknoDokumentu::Zadne, "A", ""},
        {"margin row", wiersz("A00012/03", "PFM"), 1, OknoDokumentu::Zadne, "A", ""},
        {"correction row", wiersz("A00012/03", "KSP"), 1, OknoDokumentu::Zadne, "A", ""},
        {"placeholder", wiersz("00000", "PrF"), 1, OknoDokumentu::Zadne, "0", ""},
        {"note", wiersz("Nota00001/03", "NTP"), 1, OknoDokumentu::Zadne, "N", ""},
        {"pulled purchase", wiersz("XFV 1", "ZaV", "/d/FIRMA/Faktury/Fz240300001.dat"), 1, OknoDokumentu::RejestrZakupow,
         "X", ""},
        {"saved purchase", zapisany, 1, OknoDokumentu::RejestrZakupow, "X", ""},
        {"purchase typed by hand", wiersz("XFV 1", "ZaV", "rk1"), 1, OknoDokumentu::Zadne, "X", ""},
    };
    Pobieranie s;
    for (const auto& p : przypadki) {
        const DokumentWpisu d = DokumentWpisuKsiegi(s.okres, p.wiersz, p.kolumna);
        EXPECT_EQ(d.okno, p.okno) << p.opis;
        EXPECT_EQ(d.MagazynDokumentu, QString::fromUtf8(p.magazyn)) << p.opis;
        EXPECT_EQ(d.PlikDokumentu, QString::fromUtf8(p.plik)) << p.opis;
        if (p.okno == OknoDokumentu::RejestrZakupow) {
            // The register finds a purchase by its number and not by a file name, which is why the
            // expected file is empty for these rows.
            EXPECT_EQ(d.WybranaFakturaZakupu, p.wiersz.komorka(1)) << p.opis;
        }
    }
}

// Follows a purchase the whole way: pulled, appended, looked up from its row and found again in
// the register. The second of two is taken, so that a register which just stops at the first would
// fail.
TEST(DokumentWpisu, PobranyZakupOtwieraRejestrNaSwojejFakturze) {
    Pobieranie s;
    ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 2});
    for (int n = 1; n <= 2; ++n) {
        FakturaZakupuTestowa f;
        f.numer = QStringLiteral("FV %1").arg(n);
        f.data = QStringLiteral("05-03-2024");
        ZapiszFaktureZakupuTestowa(s.folder, 2024, 3, n, f);
    }
    DopiszPobrane(s.model, s.zakupy());
    ASSERT_EQ(s.model.wiersze.size(), 2u);
    const DokumentWpisu d = DokumentWpisuKsiegi(s.okres, s.model.wiersze[1], 1);
    ASSERT_EQ(d.okno, OknoDokumentu::RejestrZakupow);
    // The register is told what to look for through the state, so this must be set before it is
    // built.
    s.stan.dokument.WybranaFakturaZakupu = d.WybranaFakturaZakupu;
    const RejestrZakupow r = ZbudujRejestrZakupow(s.stan, {2024, 3}, BudowaRejestru::Wczytanie, {}, s.dialogi);
    EXPECT_EQ(r.znaleziona, QStringLiteral("Fz240300002.dat"));
}

// After a save the rows come from the month's file and no longer from a pull. They must still be
// recognised as the same documents, or each pull would book them twice.
TEST(PobieranieKsiegi, PoZapisieMiesiacaPonownePobranieNicNieDodaje) {
    Pobieranie s;
    // The fixture leaves the book's file unset. Sorting writes the month, so this test needs a
    // real file name and, below, an existing folder.
    s.okres.ksiega = KsiegaMiesiecznaDnia(s.folder.sciezka() + QStringLiteral("/FIRMA"), s.stan.data.DataListy,
                                          s.stan.parametry.OkresZmianyUkladu);
    QDir().mkpath(s.okres.ksiega.plik.folder());
    ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:1")});
    ZapiszFaktureTestowa(s.folder, NaglowekTestowy{}, {Linia("1,00", "10,00", "23")});
    ZapiszNumeracjeZakupu(s.folder, 2024, {0, 0, 1});
    FakturaZakupuTestowa f;
    f.data = QStringLiteral("05-03-2024");
    ZapiszFaktureZakupuTestowa(s.folder, 2024, 3, 1, f);
    ZapiszZwroty(s.folder, {LiniaZwrotu("11", "10,00", "23", "-1", "04")});
    // The three pulls run before the first result is appended, so each of them sees an empty
    // model.
    for (const WynikPobrania& w : {s.sprzedaz(), s.zakupy(), s.zwroty()}) DopiszPobrane(s.model, w);
    ASSERT_EQ(s.model.wiersze.size(), 3u);
    ASSERT_TRUE(CmdSortuj_Click(s.stan, s.okres, s.model, s.dialogi)) << s.dialogi.komunikaty().join(u'|').toStdString();
    ASSERT_EQ(s.model.wiersze.size(), 3u);
    // A position in the file of 0 or more shows that the row has been stored and is not just a
    // pulled one.
    EXPECT_GE(s.model.wiersze[0].pozycjaWPliku, 0);
    EXPECT_TRUE(s.sprzedaz().wiersze.empty());
    EXPECT_TRUE(s.zakupy().wiersze.empty());
    EXPECT_TRUE(s.zwroty().wiersze.empty());
}
