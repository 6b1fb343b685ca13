/*
 * Runs the JPK_VAT export on a prepared firm and compares the written XML, the boxes shown and the
 * folder contents with expected values. Firma supplies the state, the template and the March 2024
 * book; a test first adjusts the state, then calls ksiega, then uruchom, and reads the result with
 * plik and Wartosci. Table-driven tests cover amounts and interrupted runs, building a new Firma
 * for each case so that no file carries over. The last test skips the dialogs and files and calls
 * CialoJpkVat directly, comparing one long body with the bodies of its single entries.
 */
#include "core/common/app_state.h"
#include "core/jpk/jpk_vat.h"
#include "support/ksiega_testowa.h"
#include "support/schemy_jpk.h"
#include "support/srodowisko_testowe.h"
#include "support/szablony_jpk_testowe.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

// The period in this name must agree with the one uruchom passes, 2024 and 03, or plik would look
// for a file the run never wrote.
const QString kPlik = QStringLiteral("FIRMA\\Jpk_Vat\\JPK_VAT202403.xml");

// A firm with its JPK_VAT template, the default rates and the book of March 2024 (44 fields a line).
struct Firma : SrodowiskoTestowe {
    Firma() : SrodowiskoTestowe({.dataListy = QStringLiteral("20-04-2024")}) {
        // The rates are fractions, and the amounts expected below depend on them: a net of 10 in
        // field 22 gives 2.3 of tax, and 100,60 in field 19 gives 5.03.
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        // Written with dashes on purpose: the file has to hold the bare digits, 7251002030.
        stan.wlasna.NipFirmy = QStringLiteral("725-100-20-30");
        // The ampersand, the quotes and the Polish letters each take a different path on the way
        // out: "i", &quot; and numeric references.
        stan.wlasna.NazwaFirmy = QStringLiteral("A & B \"Żółw\" Sp. z o.o.");
        stan.wlasna.EmailFirmy = QStringLiteral("biuro@firma.pl");
        stan.wlasna.PowiatFirmy = QStringLiteral("łódzki");
        ZapiszSzablon(folder, QStringLiteral("Schemat_JPK_VAT2018.xml"), SzablonJpkVat());
        folder.zapisz(QStringLiteral("FIRMA\\Jpk_Vat\\inne.txt"), QStringLiteral("x"));
    }
    void ksiega(const std::vector<WpisKsiegi>& wpisy) {
        // The digits 2403 are the year and month of the period that uruchom asks for. Without this
        // file the run stops with error 53, so even an empty month needs a call with an empty
        // list.
        folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2403.dta"), BajtyKsiegi(wpisy, kPolaKsiegiDlugiej));
    }
    WynikJpk uruchom(const QString& cel = QStringLiteral("1")) {
        // The answer is queued before the run, because the purpose is asked for through dialogi
        // while WykonajJpkVat is working.
        dialogi.wpisz(cel);
        return WykonajJpkVat(stan, {QStringLiteral("2024"), QStringLiteral("03")}, dialogi, zegar);
    }
    QByteArray plik() const { return folder.czytajBajty(kPlik); }
};

// The values of every element of that name, in file order.
QStringList Wartosci(const QByteArray& xml, const QString& element) {
    QStringList wynik;
    // Matches an element only when it has no attributes and no child elements. Text containing a
    // raw < would not match either, so the values found are escaped text.
    const QRegularExpression wzor(QStringLiteral("<tns:%1>([^<]*)</tns:%1>").arg(element));
    // Latin-1 turns each byte into one character and decodes no references, so values are compared
    // exactly as they stand in the file. An element that does not occur gives an empty list, which
    // the amount cases use to show that a section is absent.
    for (auto it = wzor.globalMatch(QString::fromLatin1(xml)); it.hasNext();) wynik << it.next().captured(1);
    return wynik;
}

}  // namespace

TEST(JpkVat, PlikZgodnyZeSchematemMimoZnakowSpecjalnych) {
    POMIN_BEZ_SCHEM_JPK();
    Firma f;
    // This makes 301 characters, or 591 bytes in UTF-8, with the characters special to XML near
    // the end. Used as both document number and name, it must still give a file the schema
    // accepts.
    const QString dlugi = QString(290, u'ż') + QStringLiteral("<&>'\"koniec");
    // Field 2 is the day of the entry, 3 the document number, 4 and 5 the name and address, 6 the
    // kind of entry, 14 the document date and 17 the tax number. Entries 1 and 3 become sales
    // rows, 2 and 4 purchase rows, so each list below holds two values.
    f.ksiega({
        WpisTestowy(1, {{2, "05"}, {3, "FV/1/03/2024 <K_19>"}, {4, "Kowalski <K_19>"}, {5, " 90-001 Łódź & 'Okolice'"},
                        {6, "SprzedFakt"}, {7, "1230,50"}, {22, "1000"}, {19, "230,50"}, {14, "05-03-2024"},
                        {17, "725-100-20-30"}}),
        WpisTestowy(2, {{2, "07"}, {3, dlugi.toUtf8().constData()}, {4, dlugi.toUtf8().constData()},
                        {5, "O'Brien & Syn"}, {6, "Zakupy"}, {9, "100"}, {22, "100"}, {14, "0"}, {17, ""}}),
        WpisTestowy(3, {{2, "31"}, {3, "WDT/1"}, {4, "Müller GmbH"}, {6, "SprzedFaktWDT"}, {7, "1000"}, {18, "1000"},
                        {14, "31-02-2024"}, {17, "DE 123456789"}}),
        WpisTestowy(4, {{2, "12"}, {3, "ST/1"}, {4, "Środki"}, {6, "Zakupy"}, {11, "2000,00"}, {28, "2000"},
                        {17, "0"}}),
    });
    const WynikJpk w = f.uruchom();
    // Stops here on failure, since the checks below read the file; the boxes shown by the run are
    // printed as the reason.
    ASSERT_TRUE(w.zapisano) << w.komunikaty.join(u'\n').toStdString();
    const QString bledy = BledySchemyJpk(w.sciezka, QStringLiteral("JPK_VAT(3)_v1-1"));
    EXPECT_TRUE(bledy.isEmpty()) << bledy.toStdString();
    const QByteArray xml = f.plik();
    // The name contains text shaped like an amount element. It has to come out escaped, as plain
    // content of the contractor's name.
    EXPECT_TRUE(xml.contains("<tns:NazwaKontrahenta>Kowalski &lt;K_19&gt;</tns:NazwaKontrahenta>"));
    // The leading space of field 5 is gone, the ampersand has become "i", and the letters outside
    // ASCII are decimal references: Ł is 321, ó is 243, ź is 378.
    EXPECT_TRUE(xml.contains("<tns:AdresKontrahenta>90-001 &#321;&#243;d&#378; i &apos;Okolice&apos;</tns:AdresKontrahenta>"));
    EXPECT_TRUE(xml.contains("<tns:PelnaNazwa>A i B &quot;&#379;&#243;&#322;w&quot; Sp. z o.o.</tns:PelnaNazwa>"));
    EXPECT_FALSE(xml.contains("<K_19>"));
    // The cast comes before the mask because char may be signed. A set high bit marks a byte that
    // was not turned into a reference.
    EXPECT_FALSE(std::any_of(xml.begin(), xml.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; }))
        << "a byte outside ASCII";
    // Each CRLF contains one LF, so equal counts mean that no line ends in a bare LF.
    EXPECT_EQ(xml.count('\n'), xml.count("\r\n"));
    // The document date "0" and a date that is no real date fall back to the entry date.
    EXPECT_EQ(Wartosci(xml, QStringLiteral("DataZakupu")), QStringList({"2024-03-07", "2024-03-12"}));
    // Entry 3 carries 31-02-2024, so its entry day, 31, is used instead. For entry 1 the document
    // date and the entry day are both 5 March.
    EXPECT_EQ(Wartosci(xml, QStringLiteral("DataWystawienia")), QStringList({"2024-03-05", "2024-03-31"}));
    // Dashes and spaces are dropped, while the country prefix of the WDT customer stays.
    EXPECT_EQ(Wartosci(xml, QStringLiteral("NrKontrahenta")), QStringList({"7251002030", "DE123456789"}));
    // An empty number is written as "brak", but a "0" typed in the book is kept as it is.
    EXPECT_EQ(Wartosci(xml, QStringLiteral("NrDostawcy")), QStringList({"brak", "0"}));
}

TEST(JpkVat, PrzykladyKwot) {
    struct Przypadek {
        const char* opis;
        std::vector<WpisKsiegi> wpisy;
        // Values are compared as text, so .46 and 0.46 differ. The length of a list also fixes the
        // number of rows, and an empty list demands that the element be absent.
        std::vector<std::pair<const char*, QStringList>> oczekiwane;  // element, its values in file order
    };
    // The tax follows from the net fields: 22 is taxed at 23 %, 21 at 22 %, 19 at 5 %, and 28
    // holds the net of a fixed asset. With 100 in both 21 and 22, K_20 is 22 + 23 = 45. For the
    // car, 1000 gives 230, and the 50 in field 33 halves it to 115. A sales row also writes the
    // columns it does not use, as 0, which is why the WDT case expects two values for each column.
    const Przypadek przypadki[] = {
        {"100,60 at 5 %",
         {WpisTestowy(1, {{2, "01"}, {6, "SprzedFakt"}, {7, "100,60"}, {19, "100,60"}})},
         {{"K_15", {"100.6"}}, {"K_16", {"5.03"}}, {"PodatekNalezny", {"5.03"}}, {"LiczbaWierszySprzedazy", {"1"}}}},
        {"an intra-Community supply outside the output tax",
         {WpisTestowy(1, {{2, "01"}, {6, "SprzedFaktWDT"}, {7, "1000"}, {18, "1000"}}),
          WpisTestowy(2, {{2, "02"}, {6, "SprzedFakt"}, {7, "10"}, {22, "10"}})},
         {{"K_21", {"1000", "0"}}, {"K_13", {"0", "0"}}, {"K_20", {"0", "2.3"}}, {"PodatekNalezny", {"2.3"}}}},
        {"half the VAT of a car purchase",
         {WpisTestowy(1, {{2, "01"}, {6, "Zakupy"}, {9, "1000"}, {22, "1000"}, {33, "50"}})},
         {{"K_45", {"1000"}}, {"K_46", {"115"}}, {"PodatekNaliczony", {"115"}}, {"LiczbaWierszyZakupow", {"1"}}}},
        {"a fixed asset",
         {WpisTestowy(1, {{2, "01"}, {6, "Zakupy"}, {11, "2000,00"}, {28, "2000"}})},
         {{"K_43", {"2000"}}, {"K_44", {"460"}}, {"K_45", {"0"}}, {"K_46", {"0"}}, {"PodatekNaliczony", {"460"}}}},
        {"the former 22 % in K_19 and K_20",
         {WpisTestowy(1, {{2, "01"}, {6, "SprzedFakt"}, {7, "200"}, {21, "100"}, {22, "100"}})},
         {{"K_19", {"200"}}, {"K_20", {"45"}}, {"PodatekNalezny", {"45"}}}},
        {"amounts under one złoty: zero-led in the rows, plain in the control",
         {WpisTestowy(1, {{2, "01"}, {6, "SprzedFakt"}, {7, "10"}, {22, "10"}, {23, "0,5"}}),
          WpisTestowy(2, {{2, "02"}, {6, "Zakupy"}, {9, "2"}, {22, "2"}})},
         {{"K_10", {"0.5"}}, {"K_46", {".46"}}, {"PodatekNaliczony", {".46"}}}},
        {"revenue without purchases: no purchase section",
         {WpisTestowy(1, {{2, "01"}, {6, "SprzedFakt"}, {7, "100"}, {22, "100"}}),
          WpisTestowy(2, {{2, "02"}, {6, "Zakupy"}, {9, "50"}})},  // no rate fields: not written
         {{"LpSprzedazy", {"1"}}, {"LpZakupu", {}}, {"LiczbaWierszyZakupow", {}}}},
        {"a TAX FREE correction: its value from the 23 % net, never a purchase",
         {WpisTestowy(1, {{2, "01"}, {6, "KorTAXFREE"}, {22, "-100"}})},
         {{"K_19", {"-100"}}, {"K_20", {"-23"}}, {"PodatekNalezny", {"-23"}}, {"LpZakupu", {}}}},
        {"a purchase correction from its 23 % net",
         {WpisTestowy(1, {{2, "01"}, {6, "KorZakupVAT"}, {22, "-40"}})},
         {{"K_45", {"-40"}}, {"K_46", {"-9.2"}}}},
    };
    for (const auto& p : przypadki) {
        Firma f;
        f.ksiega(p.wpisy);
        const WynikJpk w = f.uruchom();
        // A failed ASSERT ends the whole test, so the cases after this one are not run; the
        // description tells which case it was.
        ASSERT_TRUE(w.zapisano) << p.opis;
        const QByteArray xml = f.plik();
        for (const auto& [element, wartosci] : p.oczekiwane)
            EXPECT_EQ(Wartosci(xml, QString::fromLatin1(element)), wartosci) << p.opis << ": " << element;
    }
}

TEST(JpkVat, PustyMiesiacToSamaGlowa) {
    Firma f;
    f.ksiega({});
    const WynikJpk w = f.uruchom(QStringLiteral("2"));
    ASSERT_TRUE(w.zapisano);
    const QList<QByteArray> linie = LinieSzablonu(f.plik());
    // Guards the indexing below. The count of 17 includes the optional e-mail line at index 14.
    ASSERT_EQ(linie.size(), 17);
    EXPECT_EQ(linie[5], QByteArray("    <tns:CelZlozenia>2</tns:CelZlozenia>"));
    // An exact time can be expected because the run gets its clock from the fixture.
    EXPECT_EQ(linie[6], QByteArray("    <tns:DataWytworzeniaJPK>2024-04-20T10:30:00</tns:DataWytworzeniaJPK>"));
    EXPECT_EQ(linie[7], QByteArray("    <tns:DataOd>2024-03-01</tns:DataOd>"));
    EXPECT_EQ(linie[8], QByteArray("    <tns:DataDo>2024-03-31</tns:DataDo>"));
    EXPECT_EQ(linie[12], QByteArray("    <tns:NIP>7251002030</tns:NIP>"));
    EXPECT_EQ(linie[14], QByteArray("   <tns:Email>biuro@firma.pl</tns:Email>"));
    EXPECT_EQ(linie[15], QByteArray("  </tns:Podmiot1>"));
    EXPECT_EQ(linie[16], QByteArray("    </tns:JPK>"));
    // The schema check is an extra that runs only where a schema folder is available; the line
    // checks above do not need it.
    if (!FolderSchemJpk().isEmpty()) {
        const QString bledy = BledySchemyJpk(w.sciezka, QStringLiteral("JPK_VAT(3)_v1-1"));
        EXPECT_TRUE(bledy.isEmpty()) << bledy.toStdString();
    }
    // The closing boxes come after the file stands, in this order.
    EXPECT_EQ(w.komunikaty, QStringList({QStringLiteral(" Wykonano JPK_VAT za 202403"),
                                         QStringLiteral(" WPISANE do schemy XML pod adresem -") + w.sciezka}));
    EXPECT_EQ(f.dialogi.zapis().back().ikona, Ikona::Informacja);
    EXPECT_EQ(f.dialogi.zapis()[1].tytul, QStringLiteral("zostanie zapisany w pliku xml!"));
}

TEST(JpkVat, EmailTylkoZgodnyZeSchematem) {
    // The first element names std::pair because the type of the list is deduced from it; the bare
    // braces after it could not supply one. Of the addresses refused, one has no @, one is empty
    // and one has no dot in its domain.
    for (const auto& [email, linia] : {std::pair{"brak", false}, {"", false}, {"biuro@firma", false},
                                       {"jan.kowalski@poczta.com.pl", true}}) {
        Firma f;
        f.stan.wlasna.EmailFirmy = QString::fromLatin1(email);
        f.ksiega({});
        ASSERT_TRUE(f.uruchom().zapisano) << email;
        const QByteArray xml = f.plik();
        EXPECT_EQ(xml.contains("<tns:Email>"), linia) << email;
        // An address that is refused removes its whole line and leaves no empty element behind, so
        // the file is one line shorter.
        EXPECT_EQ(LinieSzablonu(xml).size(), linia ? 17 : 16) << email;
    }
}

TEST(JpkVat, DaneFirmyNiezmienione) {
    Firma f;
    f.stan.wlasna.PowiatFirmy.clear();  // the JPK_VAT subject has no address
    f.ksiega({WpisTestowy(1, {{2, "01"}, {6, "SprzedFakt"}, {7, "100"}, {22, "100"}, {17, "111-222-33-44"}})});
    // A full copy taken before the run, as f.stan itself is what WykonajJpkVat receives. The entry
    // above has a contractor number with dashes, so normalising it must not leave a trace in
    // klient.
    const AppState przed = f.stan;
    ASSERT_TRUE(f.uruchom().zapisano);
    EXPECT_EQ(f.stan.wlasna.NazwaFirmy, przed.wlasna.NazwaFirmy);
    EXPECT_EQ(f.stan.wlasna.NipFirmy, przed.wlasna.NipFirmy);
    EXPECT_EQ(f.stan.wlasna.EmailFirmy, przed.wlasna.EmailFirmy);
    EXPECT_EQ(f.stan.klient.NipZnormalizowany, przed.klient.NipZnormalizowany);
    EXPECT_EQ(f.stan.siatka.SciezkaPliku, przed.siatka.SciezkaPliku);
}

TEST(JpkVat, BezPlikuGdyRunPrzerwany) {
    struct Przypadek {
        const char* opis;
        // Applied to a firm that would otherwise export correctly, so each case breaks a single
        // thing.
        std::function<void(Firma&)> przygotuj;
        QString cel;
        const char* komunikat;  // the start of the one box shown; "" none
    };
    const Przypadek przypadki[] = {
        {"purpose 3", [](Firma&) {}, QStringLiteral("3"), ""},
        {"purpose 7", [](Firma&) {}, QStringLiteral("7"), "Błędnie wpisano cel złożenia !"},
        {"no NIP", [](Firma& f) { f.stan.wlasna.NipFirmy.clear(); }, QStringLiteral("1"),
         "W danych firmy brakuje pozycji: NIP"},
        {"no name", [](Firma& f) { f.stan.wlasna.NazwaFirmy = QStringLiteral(" "); }, QStringLiteral("1"),
         "W danych firmy brakuje pozycji: nazwa firmy"},
        {"no book file", [](Firma& f) { QFile::remove(f.folder.plik(QStringLiteral("FIRMA\\ksiega\\ksie2403.dta")).pelna()); },
         QStringLiteral("1"), " Błąd nr 53 w linii 3"},
        {"a book cut inside an entry",
         [](Firma& f) {
             QByteArray b = f.folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\ksie2403.dta"));
             // The book holds one entry, so losing the last 20 bytes leaves a file that opens but
             // ends before that entry is complete.
             b.chop(20);
             f.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2403.dta"), b);
         },
         QStringLiteral("1"), " Błąd nr 62 w linii 3"},
        {"no template", [](Firma& f) { QFile::remove(f.folder.plik(QStringLiteral("FIRMA\\SchemyJPK\\Schemat_JPK_VAT2018.xml")).pelna()); },
         QStringLiteral("1"), "Musisz do katalogu SchemyJPK wkopiowac odpowiednia scheme z "},
        {"a template of another layout",
         [](Firma& f) {
             QList<QByteArray> linie = LinieSzablonu(SzablonJpkVat());
             linie.removeAt(3);
             ZapiszSzablon(f.folder, QStringLiteral("Schemat_JPK_VAT2018.xml"), ZLinii(linie));
         },
         QStringLiteral("1"), "Szablon Schemat_JPK_VAT2018.xml w linii 6 nie zawiera elementu CelZlozenia"},
    };
    for (const auto& p : przypadki) {
        Firma f;
        // An earlier export is already in place, so the comparison below also shows that an
        // interrupted run leaves it there.
        f.folder.zapiszBajty(kPlik, "stary plik\r\n");
        f.ksiega({WpisTestowy(1, {{2, "01"}, {6, "SprzedFakt"}, {7, "100"}, {22, "100"}})});
        p.przygotuj(f);
        // Taken after przygotuj, since some cases delete or shorten files themselves and those
        // changes must not count against the run.
        const auto przed = f.folder.pliki();
        const WynikJpk w = f.uruchom(p.cel);
        EXPECT_FALSE(w.zapisano) << p.opis;
        EXPECT_EQ(f.folder.pliki(), przed) << p.opis;
        // A first character of zero means an empty string: the run must then end without any box.
        if (*p.komunikat) {
            ASSERT_EQ(w.komunikaty.size(), 1) << p.opis;
            // Only the start is compared, so a case can leave out the rest of a longer message.
            EXPECT_TRUE(w.komunikaty[0].startsWith(QString::fromUtf8(p.komunikat))) << p.opis << ": "
                                                                                 << w.komunikaty[0].toStdString();
        } else {
            EXPECT_TRUE(w.komunikaty.isEmpty()) << p.opis;
        }
    }
}

TEST(JpkVat, AwariaPrzedZamianaZostawiaStaryPlik) {
    Firma f;
    f.folder.zapiszBajty(kPlik, "stary plik\r\n");
    f.ksiega({WpisTestowy(1, {{2, "01"}, {6, "SprzedFakt"}, {7, "100"}, {22, "100"}})});
    const auto przed = f.folder.pliki();
    f.dialogi.wpisz(QStringLiteral("1"));
    // Called directly instead of through uruchom, because the last argument is needed here: a
    // callback that throws, standing for a disk failure just before the new file replaces the old
    // one. The month is given as "3", without the leading zero.
    const WynikJpk w = WykonajJpkVat(f.stan, {QStringLiteral("2024"), QStringLiteral("3")}, f.dialogi, f.zegar,
                                     [](const Sciezka&) { throw Blad(NumerBledu::BladDostepu, QStringLiteral("dysk")); });
    EXPECT_FALSE(w.zapisano);
    // The listing must be the same as before, with the old export still there and no half-finished
    // file next to it.
    EXPECT_EQ(f.folder.pliki(), przed);
    // The exception does not leave WykonajJpkVat. It is turned into a box, where BladDostepu
    // appears as number 75.
    EXPECT_EQ(w.komunikaty, QStringList({QStringLiteral(" Błąd nr 75 w linii 9")}));
    EXPECT_EQ(f.dialogi.zapis().back().tytul, QStringLiteral(" Blad"));
}

// The body of a long month, written in runs of entries on a few threads, holds each row as the body of that entry
// alone holds it, numbered on in the book's order, with the control sums of all the rows.
TEST(JpkVat, DlugiMiesiacJakKazdyWpisOsobno) {
    const OkresJpk okres = *OkresJpk::ZRokuIMiesiaca(QStringLiteral("2024"), QStringLiteral("03"));
    std::vector<WpisKsiegi> wpisy;
    for (int i = 0; i < 3500; ++i) {
        // Runs from 1 to 700 with two decimals from 10 to 99, so an amount is never zero: i = 0
        // gives 1,10 and i = 3499 gives 700,89.
        const QByteArray kwota = QByteArray::number(i % 700 + 1) + "," + QByteArray::number(10 + i % 90);
        const QByteArray dzien = QByteArray::number(1 + i % 28);
        // The number makes each name unique, so a lost, doubled or swapped row shows up; the
        // quotes and the ampersand put escaping to work in every row.
        const QByteArray nazwa = "Kontrahent \"" + QByteArray::number(i) + "\" & syn";
        // The four kinds alternate, 875 entries of each. Entries that give no row are thus spread
        // through the whole book, and row numbers cannot simply be taken from entry positions.
        switch (i % 4) {
        case 0: wpisy.push_back(WpisTestowy(i + 1, {{2, dzien}, {4, nazwa}, {6, "SprzedFakt"}, {7, kwota}, {22, kwota}})); break;
        case 1: wpisy.push_back(WpisTestowy(i + 1, {{2, dzien}, {4, nazwa}, {6, "Zakupy"}, {9, kwota}, {20, kwota}})); break;
        case 2: wpisy.push_back(WpisTestowy(i + 1, {{2, dzien}, {4, nazwa}, {6, "Zakupy"}, {11, kwota}, {28, kwota}})); break;
        default: wpisy.push_back(WpisTestowy(i + 1, {{2, dzien}, {4, nazwa}, {6, "Zakupy"}, {9, kwota}})); break;  // no row
        }
    }
    // The rows between the lines `od` and `do_` of a body, the lines of the two included.
    const auto wiersze = [](const QByteArray& tresc, QByteArrayView od, QByteArrayView do_) {
        QByteArray wynik;
        // Each opening line must have its closing line after it, because the length of the slice
        // is computed from where that one is found.
        for (qsizetype a = tresc.indexOf(od); a >= 0; a = tresc.indexOf(od, a + 1))
            wynik += tresc.mid(a, tresc.indexOf(do_, a) + do_.size() - a);
        return wynik;
    };
    QByteArray sprzedaz, zakupy;
    std::int64_t lpS = 0, lpZ = 0;
    for (const WpisKsiegi& w : wpisy) {
        // A new LinieXml for each entry, so its body starts numbering again from 1, which the
        // replacements below rely on.
        LinieXml l;
        CialoJpkVat({w}, okres, StawkiJpkVat{}, l);
        const QByteArray s = wiersze(l.tresc(), "<tns:SprzedazWiersz>", "</tns:SprzedazWiersz>\r\n");
        const QByteArray z = wiersze(l.tresc(), "<tns:ZakupWiersz>", "</tns:ZakupWiersz>\r\n");
        // replace changes its object in place, so it works on a copy of the const s. The counter
        // moves only when the entry gave a row, which keeps the numbers free of gaps.
        if (!s.isEmpty()) sprzedaz += QByteArray(s).replace("<tns:LpSprzedazy>1<", "<tns:LpSprzedazy>" + QByteArray::number(++lpS) + '<');
        if (!z.isEmpty()) zakupy += QByteArray(z).replace("<tns:LpZakupu>1<", "<tns:LpZakupu>" + QByteArray::number(++lpZ) + '<');
    }
    LinieXml l;
    // The same period and default rates as for the single entries, so any difference must come
    // from handling the entries together.
    CialoJpkVat(wpisy, okres, StawkiJpkVat{}, l);
    const QByteArray tresc = l.tresc();
    // Comparing the joined text checks content, order and numbering at once, including the places
    // where one run of entries meets the next.
    EXPECT_EQ(wiersze(tresc, "<tns:SprzedazWiersz>", "</tns:SprzedazWiersz>\r\n"), sprzedaz);
    EXPECT_EQ(wiersze(tresc, "<tns:ZakupWiersz>", "</tns:ZakupWiersz>\r\n"), zakupy);
    EXPECT_EQ(Wartosci(tresc, QStringLiteral("LiczbaWierszySprzedazy")), QStringList{QString::number(lpS)});
    EXPECT_EQ(Wartosci(tresc, QStringLiteral("LiczbaWierszyZakupow")), QStringList{QString::number(lpZ)});
    // The two kinds are mixed in the book but not in the file: the sales section is closed before
    // the first purchase row.
    EXPECT_LT(tresc.indexOf("</tns:SprzedazCtrl>"), tresc.indexOf("<tns:ZakupWiersz>"));
    EXPECT_TRUE(tresc.endsWith("</tns:ZakupCtrl>\r\n    </tns:JPK>\r\n"));
}
