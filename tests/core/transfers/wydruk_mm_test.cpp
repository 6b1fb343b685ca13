/*
 * Prints an MM through a recording printer and compares the captured lines with the expected
 * layout. The fixture fills the screen object with six rows, has PrzeliczSumyMM sum them, and
 * drukuj() passes state, document and services to DrukujDokumentMM, which returns the number of
 * print jobs. The tests then read the recorded lines, jobs and fonts, and the dialog messages. A
 * case that replaces the rows has to sum again before printing, because the constructor's totals
 * belong to the original six.
 */
#include "core/common/app_state.h"
#include "core/transfers/mm.h"
#include "core/transfers/wydruk_mm.h"
#include "support/firma_wydruku.h"
#include "support/mm_testowe.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {
namespace K = KolumnaPozycji;

QString B(int n) { return QString(n, u' '); }

WierszPozycji Linia(const QString& nazwa, const QString& vat, const QString& netto, const QString& brutto) {
    return LiniaWydruku(nazwa, vat, netto, brutto, QStringLiteral("10.83.11.0"));
}

// The rows are picked for their edges: names of 35, 36, 71 and 141 characters around the
// 35-character name column, and six different VAT marks so that each gets a summary row of its
// own. Net is 20 + 10 + 5 + 4,2 + 3 + 2 = 44,2 and gross is 24,6 + 10,5 + 5 + 4,2 + 3 + 2 = 49,3.
struct WydrukMM : SrodowiskoMM {
    MMNaEkranie mm;
    WydrukMM() {
        UstawFirmeWydruku(stan);
        stan.wlasna.SymbolMagazynu = "A";
        mm.txtNumerKolejnyMM = " 17";
        mm.txtDataMM = "05-03-2024";
        mm.cmbMagazyny = MagazynW();
        WierszPozycji a = Linia(QString(35, u'A'), "23", "20", "24,6");
        // A PKWiU of "0" stands for no code: the expected first row has 13 blanks in that column.
        a[K::PKWiU] = "0";
        mm.pozycje = {a,
                      Linia(QString(36, u'B'), "5", "10", "10,5"),
                      Linia(QString(71, u'C'), "0", "5", "5"),
                      Linia(QString(141, u'D'), "zw", "4,2", "4,2"),
                      Linia("E", "np", "3", "3"),
                      Linia("F", "-", "2", "2")};
        PrzeliczSumyMM(mm);
    }
    int drukuj() { return DrukujDokumentMM(stan, mm, QStringLiteral("MM"), uslugi); }
};

}  // namespace

TEST(DrukujDokumentMM, DokumentNaDwaZadania) {
    WydrukMM s;
    EXPECT_EQ(s.drukuj(), 2);
    EXPECT_EQ(s.wydruk.zadania, 2);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Upewnij się czy drukarka jest gotowa!"});
    const QStringList linie = s.wydruk.linie;
    // Both jobs land in one list, so the halves are the original and the copy. This split relies
    // on the two having equally many lines.
    const QStringList oryginal = linie.mid(0, linie.size() / 2), kopia = linie.mid(linie.size() / 2);
    // replaceInStrings edits its list in place, hence the temporary copy of the const original.
    // Apart from the heading word the two printouts must match line for line.
    EXPECT_EQ(QStringList(oryginal).replaceInStrings("ORYGINAŁ", "KOPIA"), kopia);
    const QString m = "   ";
    // The printed number joins the warehouse symbol, the trimmed number, and the month and
    // two-digit year of the MM date: "A", " 17" and 05-03-2024 give A/17/03/24.
    const QStringList glowa = {
        "",
        "",
        m + "   MM  Nr A/17/03/24" + B(22) + "Kraków 05-03-2024r.",
        B(54) + "miejsce i data wystawienia",
        "",
        m + B(70) + "ORYGINAŁ",
        m + "Firma:",
        m + "HANDEL ZIELIŃSKI PIOTR",
        m + "31-100 Kraków Kraków ul.Rynek nr 1",
        m + "NIP: 6790001122",
        m + "  Przesunięcie z magazynu A",
        "",
        m + "  Do Magazynu :" + MagazynW(),
        "",
        m + "|lp.| nazwa                             |    PKWiU    |j.M|CenaNetto| Ilość |WartNetto|VAT |Wart.Brutto|",
        m + "|---|-----------------------------------|-------------|---|---------|-------|---------|----|-----------|",
        m + "|  1|" + QString(35, u'A') + "|" + B(13) + "|szt|" + B(7) + "20|" + B(6) + "1|" + B(7) + "20| 23%|      24,60|",
        m + "|  2|" + QString(35, u'B') + "|10.83.11.0   |szt|" + B(7) + "10|" + B(6) + "1|" + B(7) + "10|  5%|      10,50|",
        m + "|   |B" + B(34) + "|             |   |         |       |         |    |           |",
    };
    PorownajWydruk(oryginal.mid(0, glowa.size()), glowa);
    // Names of 71 and 141 characters continue over two and three lines; the 141st character is not printed.
    EXPECT_EQ(oryginal.filter(m + "|   |").size(), 6);
    EXPECT_EQ(oryginal.filter(QString(36, u'D')).size(), 0);
    // Of the 141 letters, 35 stand in the numbered row and 3 x 35 on continuation lines, 140 in
    // total. With one continuation for the 36-character name and two for the 71-character one (35
    // + 35 + 1), that makes the six counted above.
    EXPECT_EQ(oryginal.filter("|   |" + QString(35, u'D')).size(), 3);
    // Every line in one row and in the net total: D ("0") first of the "0" keys, "np" and "-" rows of their own.
    for (const QString& l : {
             // Counting exact matches catches a row printed twice as well as a missing one. The
             // VAT total 5,10 is 4,60 + 0,50, since the 0, zw, np and "-" rows add no tax.
             m + "  X   Razem" + B(65) + "|    44,20|    |      49,30|",
             m + B(61) + "23%   |      20,00|     4,60|        24,60|",
             m + B(62) + "5%   |      10,00|     0,50|        10,50|",
             m + B(62) + "0%   |       5,00|     0,00|         5,00|",
             m + B(62) + "zw   |       4,20|    x    |         4,20|",
             m + B(62) + "np   |       3,00|    x    |         3,00|",
             m + B(62) + "-   |       2,00|    x    |         2,00|",
             m + B(57) + "Razem (zł)|      44,20|     5,10|        49,30|",
             m + " Wartośc przesuniętego towaru :      49,30 zł",
             m + "Przedmioty sprzedaży odebrano zgodnie z MM",
             m + B(62) + "ZIELIŃSKI PIOTR",
             m + QString(40, u'.') + B(16) + QString(36, u'.'),
             m + " podpis obierajacego towar" + B(30) + "pieczeć i podpis wydającego towar ",
             m + " Data odbioru towaru ..................",
         })
        EXPECT_EQ(oryginal.count(l), 1) << l.toStdString();
    // No row has the 8% rate, and a rate without rows gets no summary line.
    EXPECT_EQ(oryginal.filter("8%   |").size(), 0);
    EXPECT_EQ(oryginal.filter(QRegularExpression("^   Słownie : +czterdzieści dziewięć zł. trzydzieści gr.")).size(), 1);
    EXPECT_TRUE(s.wydruk.czcionki.contains("Courier New 14 B"));
}

TEST(DrukujDokumentMM, PrzypadkiBrzegowe) {
    {
        WydrukMM s;
        // With this printer kind a single job is sent, and its heading names both roles instead of
        // ORYGINAŁ or KOPIA.
        s.stan.druk.RodzajDrukarki = "I";
        EXPECT_EQ(s.drukuj(), 1);
        EXPECT_EQ(s.wydruk.linie.count("   " + B(66) + "Oryginał/Kopia"), 1);
        EXPECT_EQ(s.wydruk.linie.filter("ORYGINAŁ").size(), 0);
    }
    {
        WydrukMM s;
        // Without an own symbol the number loses its "A/" prefix, slash included, and the
        // warehouse line ends after its trailing space.
        s.stan.wlasna.SymbolMagazynu.clear();
        s.drukuj();
        EXPECT_TRUE(s.wydruk.linie.contains("      MM  Nr 17/03/24" + B(22) + "Kraków 05-03-2024r."));
        EXPECT_TRUE(s.wydruk.linie.contains("     Przesunięcie z magazynu "));
    }
    {
        WydrukMM s;  // an empty MM: no rows, zero totals
        s.mm.pozycje.clear();
        PrzeliczSumyMM(s.mm);
        s.drukuj();
        EXPECT_TRUE(s.wydruk.linie.contains("     X   Razem" + B(65) + "|     0,00|    |       0,00|"));
        EXPECT_TRUE(s.wydruk.linie.filter("   |   ").filter("x").isEmpty());
        EXPECT_TRUE(s.wydruk.linie.filter("%   |").isEmpty());
    }
    {
        WydrukMM s;  // a negative row prints
        // Signs carry through to the summary: -24,6 minus -20 leaves a tax of -4,60.
        s.mm.pozycje = {Linia("Z", "23", "-20", "-24,6")};
        PrzeliczSumyMM(s.mm);
        s.drukuj();
        EXPECT_TRUE(s.wydruk.linie.contains("   " + B(61) + "23%   |     -20,00|    -4,60|       -24,60|"));
    }
    {
        WydrukMM s;
        // Declining the printer prompt means zero jobs and no recorded line at all.
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        EXPECT_EQ(s.drukuj(), 0);
        EXPECT_TRUE(s.wydruk.linie.isEmpty());
    }
    {
        WydrukMM s;
        s.wydruk.odmowa = true;
        EXPECT_EQ(s.drukuj(), 0);
        // The two messages are the readiness prompt, which comes up before printing in the first
        // test too, and one more caused by the refusal.
        EXPECT_EQ(s.dialogi.komunikaty().size(), 2);
    }
}
