/*
 * Checks the printed correction of a transfer document line by line against a complete expected
 * sheet. The fixture fills a correction with goods chosen for their name lengths and VAT rates,
 * computes its totals and prints it through recording services, which keep the lines, fonts, jobs
 * and messages. One test compares the usual two sheets in full, the other changes one thing at a
 * time and looks at the lines it affects. Totals have to be computed again after the goods change
 * and before printing.
 */
#include "core/common/app_state.h"
#include "core/transfers/korekta_mm.h"
#include "core/transfers/mm.h"
#include "core/transfers/wydruk_mm.h"
#include "support/firma_wydruku.h"
#include "support/mm_testowe.h"

#include <gtest/gtest.h>

namespace {
namespace K = KolumnaPozycji;

QString B(int n) { return QString(n, u' '); }

// Gives the lines the same PKWiU, so a test that needs another one sets it afterwards.
WierszPozycji Linia(const QString& nazwa, const QString& vat, const QString& netto, const QString& brutto) {
    return LiniaWydruku(nazwa, vat, netto, brutto, QStringLiteral("10.83.11.0"));
}

struct WydrukKorekty : SrodowiskoMM {
    KorektaMM k;
    WydrukKorekty() {
        UstawFirmeWydruku(stan);
        stan.wlasna.SymbolMagazynu = "A";
        k.mm.txtNumerKolejnyMM = "00015";
        k.mm.txtDataMM = "15-03-2024";
        k.txtOdbiorca = "Hurtownia Zbyt";
        // The name column holds 35 characters, and the lengths sit on its edges: 35 letters fill
        // one row, 36 need a second and 71 a third. 141 letters would need five rows, but four are
        // printed and the last letter is dropped. The rates cover two with tax, 0, zw and np.
        k.mm.pozycje = {Linia(QString(35, u'A'), "23", "20", "24,6"),
                        Linia(QString(36, u'B'), "5", "10", "10,5"),
                        Linia(QString(71, u'C'), "0", "5", "5"),
                        Linia(QString(141, u'D'), "zw", "4,2", "4,2"),
                        Linia("E", "np", "3", "3")};
        // A PKWiU of 0 prints as an empty cell of 13 blanks, as the first row of the sheet shows.
        k.mm.pozycje[0][K::PKWiU] = "0";
        // Has to come after the goods are set: net 20 + 10 + 5 + 4,2 + 3 = 42,20 and gross 47,30.
        PrzeliczSumyMM(k.mm);
    }
    // Returns the number of sheets printed, which is 0 when the user declines.
    int drukuj() { return DrukujKorekteMM(stan, k, uslugi); }
};

const QString m = "   ";

// A further row of a long name, with the other cells empty. The name must come padded to 35
// characters or the column borders shift.
QString Ciag(const QString& nazwa) {
    return "|   |" + nazwa + "|             |   |         |       |         |    |           |";
}

// The first sheet of the fixture, whole.
QStringList Arkusz(const QString& znak) {
    // Stands under the column titles, under the last goods row and under the Razem row, so without
    // goods the first two meet.
    const QString rama = m + "|---|-----------------------------------|-------------|---|---------|-------|---------|----|-----------|";
    const QString podwojna = m + B(67) + "|===========|=========|=============|";
    // The rows 0%, zw and np all carry no tax, but only 0% prints 0,00 while the other two print
    // x. The tax total 5,10 is thus 4,60 + 0,50. In the names line the recipient takes 30 places:
    // Hurtownia Zbyt has 14 letters and is followed by 16 blanks, then come 30 more blanks before
    // the seller's name. Blanks at line ends are part of the expected text.
    return {
        "",
        "",
        m + "   " + " MM Nr A/15/03/2024" + B(15) + "Kraków 15-03-2024r.",
        B(57) + "miejsce i data wystawienia",
        "",
        m + znak,
        m + "Sprzedawca:",
        m + "HANDEL ZIELIŃSKI PIOTR",
        m + "31-100 Kraków ul.Rynek nr. 1 ",
        m + "NIP: 6790001122",
        m + "Telefon: 12 345 67 89 e-mail : biuro@handel.pl",
        m + "Konto : 12 1020 0000 0000 0000 0000 0000",
        "",
        m + "   Nabywca :  ",
        m + " ",
        m + "  " + m + " NIP: ",
        m + "Odbiorca: Hurtownia Zbyt",
        "",
        m + "|lp.| nazwa                             |    PKWiU    |j.M|CenaNetto| Ilość |WartNetto|VAT |Wart.Brutto|",
        rama,
        m + "|  1|" + QString(35, u'A') + "|" + B(13) + "|szt|" + B(7) + "20|" + B(6) + "1|" + B(7) + "20| 23%|      24,60|",
        m + "|  2|" + QString(35, u'B') + "|10.83.11.0   |szt|" + B(7) + "10|" + B(6) + "1|" + B(7) + "10|  5%|      10,50|",
        m + Ciag("B" + B(34)),
        m + "|  3|" + QString(35, u'C') + "|10.83.11.0   |szt|" + B(8) + "5|" + B(6) + "1|" + B(8) + "5|  0%|       5,00|",
        m + Ciag(QString(35, u'C')),
        m + Ciag("C" + B(34)),
        m + "|  4|" + QString(35, u'D') + "|10.83.11.0   |szt|" + B(6) + "4,2|" + B(6) + "1|" + B(6) + "4,2| zw%|       4,20|",
        m + Ciag(QString(35, u'D')),
        m + Ciag(QString(35, u'D')),
        m + Ciag(QString(35, u'D')),
        m + "|  5|E" + B(34) + "|10.83.11.0   |szt|" + B(8) + "3|" + B(6) + "1|" + B(8) + "3| np%|       3,00|",
        rama,
        m + "  X   Razem" + B(65) + "|    42,20|    |      47,30|",
        rama,
        m + B(67) + "| Wart.Netto|Wart.VAT |Wart.Brutto  |",
        m + B(46) + "w tym wg.stawek VAT: |-----------|---------|-------------|",
        m + B(61) + "23%   |      20,00|     4,60|        24,60|",
        m + B(62) + "5%   |      10,00|     0,50|        10,50|",
        m + B(62) + "0%   |       5,00|     0,00|         5,00|",
        m + B(62) + "zw   |       4,20|    x    |         4,20|",
        m + B(62) + "np   |       3,00|    x    |         3,00|",
        podwojna,
        m + B(57) + "Razem (zł)|      42,20|     5,10|        47,30|",
        podwojna,
        "",
        m + " Do zapłaty :      47,30 zł",
        m + " =====================================",
        m + "Słownie :     czterdzieści siedem zł. trzydzieści gr." + B(51),
        m + "MM nie jest dokumentem fiskalnym.",
        "",
        "",
        m + "Przedmioty sprzedaży odebrano zgodnie z dokumentem MM",
        "",
        "",
        m + "  Hurtownia Zbyt" + B(16) + B(30) + "ZIELIŃSKI PIOTR",
        m + QString(40, u'.') + B(16) + QString(36, u'.'),
        m + " podpis uprawnionego do odbioru towaru" + B(16) + "pieczeć i podpis wydającego towar",
        "",
        m + " Data odbioru towaru ..................",
        "",
        "",
        "",
        "",
        m + " Zapraszamy ponownie",
    };
}

}  // namespace

TEST(DrukujKorekteMM, DwaArkuszeJakOknoPokazuje) {
    WydrukKorekty s;
    EXPECT_EQ(s.drukuj(), 2);
    EXPECT_EQ(s.wydruk.zadania, 2);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Upewnij się czy drukarka jest gotowa!"});
    // The recorder keeps the lines of both jobs in one list, so the original is followed directly
    // by the copy, and the two differ only in their mark.
    PorownajWydruk(s.wydruk.linie, Arkusz(B(70) + "ORYGINAŁ") + Arkusz(B(70) + "KOPIA"));
    EXPECT_TRUE(s.wydruk.zaSzerokie.isEmpty()) << s.wydruk.zaSzerokie.join(u'\n').toStdString();
    EXPECT_TRUE(s.wydruk.czcionki.contains("Courier New 14 B"));
    // Sizes are kept in step with the lines, so the index of a line finds its size; indexOf gives
    // the one on the first sheet.
    EXPECT_EQ(s.wydruk.rozmiary[s.wydruk.linie.indexOf(m + " Zapraszamy ponownie")], 8);
}

TEST(DrukujKorekteMM, PrzypadkiBrzegowe) {
    {
        WydrukKorekty s;  // a dot-matrix printer: one sheet
        // The one sheet serves as both original and copy, which is why its mark names both.
        s.stan.druk.RodzajDrukarki = "I";
        EXPECT_EQ(s.drukuj(), 1);
        PorownajWydruk(s.wydruk.linie, Arkusz(B(66) + "Oryginał/Kopia"));
    }
    {
        WydrukKorekty s;  // no lines: the frame with zero totals and no rate row
        s.k.mm.pozycje.clear();
        // Without this the totals of the removed goods would still be printed.
        PrzeliczSumyMM(s.k.mm);
        s.drukuj();
        // Both sheets have the same number of lines, so the first half is the original.
        const QStringList l = s.wydruk.linie.mid(0, s.wydruk.linie.size() / 2);
        const qsizetype glowa = l.indexOf(m + "|lp.| nazwa                             |    PKWiU    |j.M|CenaNetto| Ilość |WartNetto|VAT |Wart.Brutto|");
        // Stops the test when the title row is missing, as the index -1 would make the reads below
        // go wrong.
        ASSERT_GE(glowa, 0);
        EXPECT_EQ(l[glowa + 1], l[glowa + 2]);
        EXPECT_EQ(l[glowa + 3], m + "  X   Razem" + B(65) + "|     0,00|    |       0,00|");
        // Looks for the ending of a rate row such as 23%   |, which the rate cells of goods rows
        // do not have.
        EXPECT_TRUE(l.filter("%   |").isEmpty());
        EXPECT_TRUE(l.contains(m + B(57) + "Razem (zł)|       0,00|     0,00|         0,00|"));
        EXPECT_TRUE(l.contains(m + " Do zapłaty :       0,00 zł"));
    }
    {
        WydrukKorekty s;  // no recipient, no warehouse symbol, a flat number
        // Each empty value takes its surroundings along: the Odbiorca line disappears, the names
        // line keeps 60 blanks in the recipient's place, and the number loses the slash after the
        // symbol as well. The flat number adds /4 to the house number.
        s.k.txtOdbiorca.clear();
        s.stan.wlasna.SymbolMagazynu.clear();
        s.stan.wlasna.NumerLokaluFirmy = "4";
        s.drukuj();
        EXPECT_TRUE(s.wydruk.linie.filter("Odbiorca").isEmpty());
        EXPECT_TRUE(s.wydruk.linie.contains(m + "  " + B(60) + "ZIELIŃSKI PIOTR"));
        EXPECT_TRUE(s.wydruk.linie.contains(m + "    MM Nr 15/03/2024" + B(15) + "Kraków 15-03-2024r."));
        EXPECT_TRUE(s.wydruk.linie.contains(m + "31-100 Kraków ul.Rynek nr. 1/4"));
    }
    {
        WydrukKorekty s;  // a recipient longer than its place in the names line is cut to 30
        // Five letters too many: cutting to 30 keeps the seller's name in its column.
        s.k.txtOdbiorca = QString(35, u'R');
        s.drukuj();
        EXPECT_TRUE(s.wydruk.linie.contains(m + "  " + QString(30, u'R') + B(30) + "ZIELIŃSKI PIOTR"));
    }
    {
        WydrukKorekty s;
        // Answers the question whether the printer is ready; after Nie not even a part of a sheet
        // may be sent.
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        EXPECT_EQ(s.drukuj(), 0);
        EXPECT_TRUE(s.wydruk.linie.isEmpty());
    }
}
