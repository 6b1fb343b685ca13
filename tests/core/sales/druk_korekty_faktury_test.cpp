/*
 * Prints a saved invoice correction through DrukujKorekteFaktury and checks the recorded text line
 * by line. The fixture fills the company data, the correction form and two item grids, MSFlexGrid7
 * with the state before and MSFlexGrid8 with the state after. All jobs write to one recorder, so
 * the original and the copy lie one after the other in wydruk.linie while zadania counts the jobs.
 * Tests change the fixture first, call drukuj(), then take blocks out of the record with od().
 */
#include "core/common/app_state.h"
#include "core/sales/korekta_faktury_sprzedazy.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
namespace K = KolumnaEdytora;

// All arguments are strings, so a swapped pair compiles unnoticed; note that the rate comes before
// the net and gross values. Columns not set here keep the defaults of WierszEdytora.
WierszEdytora W(const QString& nr, const QString& nazwa, const QString& cena, const QString& ilosc, const QString& vat,
                const QString& netto, const QString& brutto) {
    WierszEdytora w;
    w[K::NrKol] = nr;
    w[K::Nazwa] = nazwa;
    w[K::CenNetSp] = cena;
    w[K::Ilosc] = ilosc;
    w[K::Vat] = vat;
    w[K::WarNetto] = netto;
    w[K::WarBrutto] = brutto;
    w[K::JMiary] = QStringLiteral("szt");
    return w;
}

// A saved correction of five lines, one in each rate class: coffee at 23 lowered from 3 to 1, sugar "zw"
// taken out, milk at 8 unchanged, cheese at 5 raised from 1 to 2, water at 0 raised from 1 to 3.
struct Wydruk : SrodowiskoTestowe {
    KorektaFakturySprzedazy k;
    int zadania = 0;
    Wydruk() : SrodowiskoTestowe({.dataListy = QStringLiteral("20-03-2024")}) {
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.WystawiajacyImie = QStringLiteral("Anna");
        stan.parametry.WystawiajacyNazwisko = QStringLiteral("Nowak");
        stan.parametry.TekstReklamowy = QStringLiteral("Zapraszamy");
        WlasnaFirma& f = stan.wlasna;
        f.NazwaFirmy = QStringLiteral("HURTOWNIA");
        f.NazwiskoWlasciciela = QStringLiteral("ZIELIŃSKI");
        f.ImieWlasciciela = QStringLiteral("PIOTR");
        f.KodPocztowyFirmy = QStringLiteral("90-001");
        f.PocztaFirmy = QStringLiteral("Łódź");
        f.MiejscowoscFirmy = QStringLiteral("Łódź");
        f.UlicaFirmy = QStringLiteral("Piotrkowska");
        f.NumerDomuFirmy = QStringLiteral("12");
        f.NipFirmy = QStringLiteral("7251234567");
        k.LbMagazyn = QStringLiteral("A");
        k.txtNrKorekty = QStringLiteral("00031");
        k.txtdataKorekty = QStringLiteral("20-03-2024");
        k.txtUzasadnienie = QStringLiteral("Zwrot towaru");
        k.lbNrFaktury = QStringLiteral("00012/03/2024");
        k.lbRok = QStringLiteral("2024");
        k.lbDataSprzedazy = QStringLiteral("05-03-2024");
        k.lbNazwaFirmy = QStringLiteral("KOWALSKI");
        k.lbImie = QStringLiteral("JAN");
        k.lbNip = QStringLiteral("7251234567");
        k.lbKod = QStringLiteral("91-222");
        k.lbPoczta = QStringLiteral("Łódź");
        k.lbMiejscowosc = QStringLiteral("Łódź");
        // Both grids list the same items in the same order, and an item taken out stays in the
        // second grid with quantity and values of 0. Values are stored without trailing zeros, as
        // in "36,9", which lets the tests see which columns the print reformats.
        k.MSFlexGrid7 = {W("1", "KAWA", "10", "3", "23", "30", "36,9"), W("2", "CUKIER", "4", "2", "zw", "8", "8"),
                         W("3", "MLEKO", "3,32", "1", "8", "3,32", "3,59"), W("4", "SER", "10", "1", "5", "10", "10,5"),
                         W("5", "WODA", "2", "1", "0", "2", "2")};
        k.MSFlexGrid8 = {W("1", "KAWA", "10", "1", "23", "10", "12,3"), W("2", "CUKIER", "4", "0", "zw", "0", "0"),
                         W("3", "MLEKO", "3,32", "1", "8", "3,32", "3,59"), W("4", "SER", "10", "2", "5", "20", "21"),
                         W("5", "WODA", "2", "3", "0", "6", "6")};
        // Typed in by hand as the difference of the gross sums, 60,99 - 42,89 = 18,10, so it has
        // to be changed together with the grids.
        k.lbRoznica = QStringLiteral("18,10");
        // The lambda keeps a pointer to this fixture, so a Wydruk must stay where it was built and
        // must not be copied. Each call wraps the same recorder, which is why successive jobs are
        // joined in one list.
        uslugi.nowyWydruk = [this] {
            ++zadania;
            return std::make_unique<DrukarkaPrzekazana>(wydruk);
        };
    }
    int drukuj() { return DrukujKorekteFaktury(k, stan, uslugi); }
    // Returns up to ile lines from the first one that begins with poczatek, or an empty list if
    // there is none. The text is escaped because it may hold characters such as | or ( that mean
    // something in a pattern, and ".*" is needed because the list search matches whole lines. With
    // two jobs the hit is in the original.
    QStringList od(const QString& poczatek, int ile) const {
        const QStringList& l = wydruk.linie;
        const int i = static_cast<int>(l.indexOf(QRegularExpression(QRegularExpression::escape(poczatek) + ".*")));
        return i < 0 ? QStringList{} : l.mid(i, ile);
    }
};

QString B(int n) { return QString(n, u' '); }
}  // namespace

TEST(DrukujKorekteFaktury, OryginalIKopiaJakoDwaZadania) {
    const struct {
        QString rodzaj;
        int zadania;
        QStringList znaki;
    } przypadki[] = {
        {"L", 2, {B(70) + "ORYGINAŁ", B(70) + "KOPIA"}},
        {"", 2, {B(70) + "ORYGINAŁ", B(70) + "KOPIA"}},
        {"I", 1, {B(66) + "Oryginał/Kopia"}},
    };
    for (const auto& p : przypadki) {
        Wydruk w;
        w.stan.druk.RodzajDrukarki = p.rodzaj;
        EXPECT_EQ(w.drukuj(), p.zadania);
        EXPECT_EQ(w.zadania, p.zadania);
        const QStringList& l = w.wydruk.linie;
        // Both jobs print the same number of lines, so dividing the total gives the start of each
        // document, and the mark is at index 7 within it.
        const int naKopie = static_cast<int>(l.size()) / p.zadania;
        for (int i = 0; i < p.zadania; ++i) EXPECT_EQ(l[i * naKopie + 7], B(2) + p.znaki[i]) << p.rodzaj.toStdString();
        if (p.zadania == 2) {
            QStringList a = l.mid(0, naKopie), b = l.mid(naKopie);
            // The mark is the one permitted difference; with it blanked in both halves, the copy
            // must repeat the original exactly.
            a[7] = b[7] = QString();
            EXPECT_EQ(a, b);
        }
        // Printing stores its own two-blank margin in the state, and the expected lines in these
        // tests start with it.
        EXPECT_EQ(w.stan.druk.MarginesWydruku, B(2));
    }
}

TEST(DrukujKorekteFaktury, NaglowekSprzedawcaINabywca) {
    Wydruk w;
    // "I" gives a single document with the combined mark, so the record holds the text once and
    // can be indexed from the top.
    w.stan.druk.RodzajDrukarki = QStringLiteral("I");
    ASSERT_EQ(w.drukuj(), 1);
    const QStringList poczatek = w.wydruk.linie.mid(0, 22);
    // The telephone, e-mail and account labels are printed even though the fixture leaves their
    // values empty. The document date line starts with one blank instead of the margin. Both
    // numbers are put together from the warehouse symbol, the stored number and a month and year:
    // "00031" becomes A/00031/03/2024.
    const QStringList oczekiwane = {
        "", "",
        B(2) + B(54) + "Łódź 20-03-2024r.",
        B(2) + B(54) + "miejsce i data wystawienia",
        B(2) + "      Korekta faktury VAT  Nr A/00031/03/2024",
        B(4) + "do faktury sprzedazy nr A/00012/03/2024 z dnia 05-03-2024",
        "",
        B(2) + B(66) + "Oryginał/Kopia",
        B(2) + "Sprzedawca:",
        B(2) + "HURTOWNIA ZIELIŃSKI PIOTR",
        B(2) + "90-001 Łódź ul.Piotrkowska nr.12 ",
        B(2) + "NIP: 7251234567",
        B(2) + "Telefon:  e-mail : ",
        B(2) + "Konto : ",
        "",
        B(2) + "   Nabywca :  ",
        B(2) + "KOWALSKI JAN",
        B(2) + "91-222 Łódź Łódź",
        B(2) + " NIP: 7251234567",
        "",
        " Data dokumentu :20-03-2024r.",
        "",
    };
    EXPECT_EQ(poczatek, oczekiwane);
    EXPECT_TRUE(w.wydruk.czcionki.contains(QStringLiteral("Italic 10")) ||
                std::any_of(w.wydruk.czcionki.begin(), w.wydruk.czcionki.end(), [](const QString& c) { return c.startsWith(u"Italic"); }))
        << w.wydruk.czcionki.join(u'|').toStdString();
}

TEST(DrukujKorekteFaktury, NazwaFirmyDo80ZnakowWJednejLinii) {
    // 80 is the longest name that still shares its line with the owner. One character more and the
    // name is split after 48 characters, leaving 33 for the next line, and the owner moves to a
    // line of his own, which pushes the address down.
    for (int dlugosc : {80, 81}) {
        Wydruk w;
        w.stan.druk.RodzajDrukarki = QStringLiteral("I");
        QString nazwa;
        // Running through the alphabet makes a lost, repeated or misplaced character at the cut
        // visible, which a single repeated letter would not.
        for (int i = 0; i < dlugosc; ++i) nazwa += QChar(u'A' + i % 26);
        w.stan.wlasna.NazwaFirmy = nazwa;
        w.drukuj();
        const QStringList l = w.od(B(2) + "Sprzedawca:", 5);
        if (dlugosc == 80) {
            EXPECT_EQ(l[1], B(2) + nazwa + " ZIELIŃSKI PIOTR");
            EXPECT_EQ(l[2], B(2) + "90-001 Łódź ul.Piotrkowska nr.12 ");
        } else {
            EXPECT_EQ(l[1], B(2) + nazwa.left(48));
            EXPECT_EQ(l[2], B(2) + nazwa.mid(48));
            EXPECT_EQ(l[3], B(2) + "ZIELIŃSKI PIOTR");
        }
    }
}

TEST(DrukujKorekteFaktury, TabelaRozbicieIRozliczenie) {
    Wydruk w;
    w.stan.druk.RodzajDrukarki = QStringLiteral("I");
    w.drukuj();
    const QString m = B(2);
    const QString linia = m + "|---|-----------------------------------|-------------|---|----------|------|----------|----|-----------|";
    const QStringList tabela = w.od(m + "|Przed korektą:", 21);
    // Net cells show the stored text, such as 30, while gross cells are brought to two decimals,
    // so 36,9 becomes 36,90. The net sums are 30 + 8 + 3,32 + 10 + 2 = 53,32 before and 39,32
    // after, and the difference is after minus before: -14,00 net and -18,10 gross.
    const QStringList oczekiwana = {
        m + "|Przed korektą:",
        m + "|  1|KAWA                               |             |szt|        10|     3|        30| 23%|      36,90|",
        m + "|  2|CUKIER                             |             |szt|         4|     2|         8| zw%|       8,00|",
        m + "|  3|MLEKO                              |             |szt|      3,32|     1|      3,32|  8%|       3,59|",
        m + "|  4|SER                                |             |szt|        10|     1|        10|  5%|      10,50|",
        m + "|  5|WODA                               |             |szt|         2|     1|         2|  0%|       2,00|",
        linia,
        m + "  X   Razem  przed korektą" + B(50) + "|     53,32|  x |      60,99|",
        linia,
        m + "|Po korekcie:",
        linia,
        m + "|  1|KAWA                               |             |szt|        10|     1|        10| 23%|      12,30|",
        m + "|  2|CUKIER                             |             |szt|         4|     0|         0| zw%|       0,00|",
        m + "|  3|MLEKO                              |             |szt|      3,32|     1|      3,32|  8%|       3,59|",
        m + "|  4|SER                                |             |szt|        10|     2|        20|  5%|      21,00|",
        m + "|  5|WODA                               |             |szt|         2|     3|         6|  0%|       6,00|",
        linia,
        m + "  X   Razem  po korekcie" + B(52) + "|     39,32|  X |      42,89|",
        linia,
        m + "  X   Różnica po korektach" + B(50) + "|    -14,00|  X |     -18,10|",
        linia,
    };
    EXPECT_EQ(tabela, oczekiwana);

    // Every class that holds a line gets its row, the one whose lines were all taken out and the unchanged
    // one too; the rows add up to the "Razem (zł)" line.
    const QStringList rozbicie = w.od(m + B(47) + "w tym wg.stawek VAT:", 10);
    // Each row is the value after minus the value before: at 23 the net is 10 - 30 = -20,00, the
    // gross 12,30 - 36,90 = -24,60 and the VAT the rest, -4,60. The tax column adds up to -4,60 +
    // 0,00 + 0,50 = -4,10, with the centred "0" and "x" counting as nothing.
    const QStringList oczekiwane = {
        m + B(47) + "w tym wg.stawek VAT: |-----------|---------|-------------|",
        m + B(62) + "23%   |     -20,00|    -4,60|       -24,60|",
        m + B(63) + "8%   |       0,00|     0,00|         0,00|",
        m + B(63) + "5%   |      10,00|     0,50|        10,50|",
        m + B(63) + "0%   |       4,00|    0    |         4,00|",
        m + B(63) + "zw   |      -8,00|    x    |        -8,00|",
        m + B(68) + "|===========|=========|=============|",
        m + B(58) + "Razem (zł)|     -14,00|    -4,10|       -18,10|",
        m + B(68) + "|===========|=========|=============|",
        "",
    };
    EXPECT_EQ(rozbicie, oczekiwane);

    const QStringList rozliczenie = w.od(m + " Do zwrotu :", 5);
    // od() gives an empty or shorter list if the block is not there, so the size must be confirmed
    // before indexing. A negative difference is printed as a refund with a positive amount, in
    // figures and in words.
    ASSERT_EQ(rozliczenie.size(), 5);
    EXPECT_EQ(rozliczenie[0], m + " Do zwrotu :      18,10 zł");
    EXPECT_EQ(rozliczenie[1], m + " =====================================");
    EXPECT_TRUE(rozliczenie[2].startsWith(m + "Słownie : ") && rozliczenie[2].contains(u"osiemnaście zł. dziesięć gr."))
        << rozliczenie[2].toStdString();
    EXPECT_EQ(rozliczenie[3], m + " Do zwrotu !!");
    EXPECT_EQ(rozliczenie[4], m + "Sposób płatności :  Do rozliczenia ! ");
    EXPECT_EQ(w.od(m + " Uzasadnienie korekty = ", 1), QStringList{m + " Uzasadnienie korekty = Zwrot towaru"});
    EXPECT_EQ(w.wydruk.linie.last(), m + " Zapraszamy");
}

TEST(DrukujKorekteFaktury, Rok2010IStawka22) {
    Wydruk w;
    w.stan.druk.RodzajDrukarki = QStringLiteral("I");
    w.k.lbRok = QStringLiteral("2010");
    // The rate is changed in both grids but the amounts are not, so the expected VAT is still
    // -24,60 + 20,00 = -4,60, the gross less the net. Computing it as 22% of the net would give
    // -4,40 and fail.
    w.k.MSFlexGrid7[0][K::Vat] = w.k.MSFlexGrid8[0][K::Vat] = QStringLiteral("22");
    w.drukuj();
    EXPECT_EQ(w.od(B(2) + B(62) + "22%", 1), QStringList{B(2) + B(62) + "22%   |     -20,00|    -4,60|       -24,60|"});
}

TEST(DrukujKorekteFaktury, BezGotowosciDrukarkiNicNieDrukuje) {
    Wydruk w;
    w.dialogi.odpowiedz(Odpowiedz::Nie);
    // Set to something other than the usual two blanks, so that the last check can tell an
    // untouched margin from one that printing has written. Refusing the printer question must
    // return 0 before a job is created or the state changed.
    w.stan.druk.MarginesWydruku = QStringLiteral(" ");
    EXPECT_EQ(w.drukuj(), 0);
    EXPECT_EQ(w.zadania, 0);
    EXPECT_EQ(w.stan.druk.MarginesWydruku, QStringLiteral(" "));
}
