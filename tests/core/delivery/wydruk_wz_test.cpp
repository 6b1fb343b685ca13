/*
 * Checks the printed text of Wz notes, proformas and Wz corrections, blank by blank, together with
 * the VAT summary behind them. WydrukWz fills in the firm, the buyer and four goods lines, and
 * drukuj() prints them; the text lines, fonts and job count are then read from s.wydruk, and the
 * questions and messages from s.dialogi. The totals are kept in the note, so a test that replaces
 * the goods lines runs PrzeliczSumyWz again before printing. The correction test starts from a
 * stored note instead and opens it as a KorektaWz.
 */
#include "core/common/app_state.h"
#include "core/delivery/korekta_wz.h"
#include "core/delivery/wydruk_wz.h"
#include "core/delivery/wz.h"
#include "support/firma_wydruku.h"
#include "support/srodowisko_testowe.h"
#include "support/korekta_wz_testowa.h"
#include "support/wz_testowe.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>


namespace {
namespace K = KolumnaPozycji;

// The four lines cover the edge cases of the print: a name one character too long for its column,
// a name longer than its rows can hold, the rate "-" and the rate 7. Their net values add up to
// 20,00 + 4,20 + 2,00 + 10,00 = 36,20 and the gross values to 24,60 + 4,20 + 2,00 + 10,70 = 41,50,
// which the tests below rely on.
struct WydrukWz : SrodowiskoTestowe {
    WzNaEkranie wz;
    WydrukWz() : SrodowiskoTestowe({.dataListy = "14-03-2025"}) {
        UstawFirmeWydruku(stan);
        wz.txtNumerKolejnyFakturySprzedazy = " 12";
        wz.txtDataSprzedazy = "14-03-2025";
        wz.CmbSposobPlatnosci = "Przelew 14 dni";
        wz.txtTerminPlatnosci = "28-03-2025";
        wz.txtNazwisko = "NOWAK SP. Z O.O.";
        wz.txtImie = "HURTOWNIA";
        wz.txtNip = "6761234567";
        wz.txtKodK = "30-001";
        wz.txtPoczta = "Kraków";
        wz.txtMiejscowosc = "Kraków";
        wz.txtUlica = "Długa";
        wz.txtNrDomu = "5";
        wz.txtNrLokalu = "2";
        wz.txtOdbiorca = "Jan Odbiorca";
        wz.TxtNrSamochodu = "KR 12345";
        wz.txtZaliczkaKL = "0,50";
        WierszPozycji a = LiniaWz("1", "2", "23", "20,00", "24,60");
        a[K::Nazwa] = "KAWA ZIARNISTA ARABICA PREMIUM 1 KGX";  // 36 characters
        a[K::PKWiU] = "0";
        // The unit price stays at the 10 that LiniaWz puts in, though the value is 4,20 for one
        // piece. The expected row shows both, so the print must copy the line's value and not
        // multiply price by quantity.
        WierszPozycji b = LiniaWz("10", "1", "zw", "4,20", "4,20");
        b[K::Nazwa] = QString(150, u'N');
        b[K::PKWiU] = "10.83.11.0";
        WierszPozycji c = LiniaWz("11", "1", "-", "2,00", "2,00");
        c[K::Nazwa] = "OPAKOWANIE";
        WierszPozycji d = LiniaWz("21", "1", "7", "10,00", "10,70");
        d[K::Nazwa] = "MĄKA";
        wz.pozycje = {a, b, c, d};
        // Has to come after the lines are set, because it derives the note's totals from them.
        PrzeliczSumyWz(wz, PokazSumWz::PoPobraniu);
    }
    // Passes on the result of the print: 2 for the original and the copy as separate jobs, 1 for a
    // single job, 0 when the user or the printer refuses.
    int drukuj(const QString& rodzaj = "WZ") { return DrukujWzLubProforme(stan, wz, rodzaj, uslugi); }
};

}  // namespace

TEST(DrukujWzLubProforme, WzNaDwaZadania) {
    WydrukWz s;
    EXPECT_EQ(s.drukuj(), 2);
    EXPECT_EQ(s.wydruk.zadania, 2);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Upewnij się czy drukarka jest gotowa!"});
    const QStringList linie = s.wydruk.linie;
    // Both jobs are recorded in one list, one after the other, so an even count is needed before
    // it can be cut into the original and the copy.
    ASSERT_EQ(linie.size() % 2, 0);
    const QStringList oryginal = linie.mid(0, linie.size() / 2), kopia = linie.mid(linie.size() / 2);
    // The copy may differ from the original in that one word only. The replacement works in place,
    // hence the temporary list that leaves oryginal as printed.
    EXPECT_EQ(QStringList(oryginal).replaceInStrings("ORYGINAŁ", "KOPIA"), kopia);
    const QString m = "   ";
    const auto B = [](int n) { return QString(n, u' '); };
    // The cells to the right of the name on a continuation row. They stay blank, and their widths
    // have to follow the table head.
    const QString pusteKomorki = "|             |   |         |       |         |    |           |";
    // The head, the seller and the buyer, line by line.
    const QStringList glowa = {
        "",
        "",
        m + "   WZ  Nr M/ 12/03/25" + B(13) + "Kraków 14-03-2025r.",
        B(54) + "miejsce i data wystawienia",
        "",
        m + B(70) + "ORYGINAŁ",
        m + "Sprzedawca:",
        m + "HANDEL ZIELIŃSKI PIOTR",
        m + "31-100 Kraków ul.Rynek nr. 1",
        m + "NIP: 6790001122",
        m + " Telefon: 12 345 67 89 e-mail : biuro@handel.pl",
        m + "Konto : 12 1020 0000 0000 0000 0000 0000",
        "",
        m + "  Nabywca :  ",
        m + "NOWAK SP. Z O.O. HURTOWNIA",
        m + "30-001 Kraków Kraków ul.Długa nr 5/2",
        m + " NIP: 6761234567",
        m + B(40) + "Odbiorca: Jan Odbiorca",
        m + B(36) + "Nr samochodu: KR 12345",
        "",
        m + "|lp.| nazwa                             |    PKWiU    |j.M|CenaNetto| Ilość |WartNetto|VAT |Wart.Brutto|",
        m + "|---|-----------------------------------|-------------|---|---------|-------|---------|----|-----------|",
        // A name of 36 characters: one continuation line with its last character; PKWiU "0" prints blanks.
        m + "|  1|KAWA ZIARNISTA ARABICA PREMIUM 1 KG|" + B(13) + "|szt|" + B(7) + "10|" + B(6) + "2|    20,00| 23%|      24,60|",
        m + "|   |X" + B(34) + pusteKomorki,
        // A name of 150 characters: three continuation lines, its last ten characters not printed.
        m + "|  2|" + QString(35, u'N') + "|10.83.11.0   |szt|" + B(7) + "10|" + B(6) + "1|     4,20| zw%|       4,20|",
        m + "|   |" + QString(35, u'N') + pusteKomorki,
        m + "|   |" + QString(35, u'N') + pusteKomorki,
        m + "|   |" + QString(35, u'N') + pusteKomorki,
    };
    // Position matters only for the head and the first two goods with their continuation rows; the
    // rest of the page is looked up by content below.
    PorownajWydruk(oryginal.mid(0, glowa.size()), glowa);
    // The VAT summary: 23 and 7 with their VAT, zw and "-" with "x", every line once in the total net.
    for (const QString& l : {
             m + "  X   Razem" + B(65) + "|    36,20|    |      41,50|",
             m + B(61) + "23%   |      20,00|     4,60|        24,60|",
             m + B(61) + "zw%   |       4,20|    x    |         4,20|",
             m + B(61) + "-%   |       2,00|    x    |         2,00|",
             m + B(61) + "7%   |      10,00|     0,70|        10,70|",
             m + B(57) + "Razem (zł)|      36,20|     5,30|        41,50|",
             m + " Zaliczka zapłacona :0,50 zł",
             m + " Do zapłaty :      41,00 zł",
             m + "Wydanie zewnętrzne nie jest dokumentem fiskalnym",
             m + "Sposób płatności :  Przelew 14 dni do 28-03-2025",
             m + "Przedmioty sprzedaży odebrano zgodnie z WZ",
             m + "  Jan Odbiorca" + B(18) + B(30) + "ZIELIŃSKI PIOTR",
             m + " Zapraszamy ponownie",
         })
        EXPECT_EQ(oryginal.count(l), 1) << l.toStdString();
    EXPECT_EQ(oryginal.filter("8%   |").size(), 0);  // no line at 8: no row
    EXPECT_TRUE(s.wydruk.czcionki.contains("Courier New 14 B"));
}

TEST(DrukujWzLubProforme, ProformaNaDrukarceIglowej) {
    WydrukWz s;
    // With this setting one job serves as both original and copy, so the heading reads
    // "Oryginał/Kopia".
    s.stan.druk.RodzajDrukarki = "I";
    EXPECT_EQ(s.drukuj("FP"), 1);
    const QStringList& l = s.wydruk.linie;
    // The margin of 3 blanks plus 66; the WZ heading above has 70 blanks after its margin.
    EXPECT_EQ(l.count(QString(3 + 66, u' ') + "Oryginał/Kopia"), 1);
    EXPECT_TRUE(l.contains("      Faktura proforma FP Nr M/ 12/03/25" + QString(13, u' ') + "Kraków 14-03-2025r."));
    EXPECT_TRUE(l.contains("   Faktura Proforma nie jest dokumentem  fiskalnym"));
    EXPECT_FALSE(l.contains("   Przedmioty sprzedaży odebrano zgodnie z WZ"));
    // Lower-case "i" and an empty setting do not count as "I": the note is printed in two jobs.
    for (const char* rodzaj : {"A", "i", ""}) {
        WydrukWz t;
        t.stan.druk.RodzajDrukarki = rodzaj;
        EXPECT_EQ(t.drukuj(), 2) << rodzaj;
    }
}

TEST(DrukujWzLubProforme, PrzypadkiBrzegowe) {
    // Each case changes the standard note through zmiana. The texts in sa must each appear as a
    // whole line, while those in niema must not occur even as part of a line.
    struct Przypadek {
        const char* opis;
        std::function<void(WydrukWz&)> zmiana;
        std::vector<QString> sa, niema;
    };
    const QString m = "   ";
    const Przypadek przypadki[] = {
        {"an empty grid",
         [](WydrukWz& s) {
             // The sums are taken again after clearing, or the note would keep the totals of the
             // removed lines. The deposit is still subtracted, so 0,00 less 0,50 prints as -0,50,
             // and no rate row is left.
             s.wz.pozycje.clear();
             PrzeliczSumyWz(s.wz, PokazSumWz::PoUsunieciu);
         },
         {m + "  X   Razem" + QString(65, u' ') + "|     0,00|    |       0,00|", m + " Do zapłaty :      -0,50 zł"},
         {"%   |"}},
        {"cash followed by a blank is not cash", [](WydrukWz& s) { s.wz.CmbSposobPlatnosci = "Gotowka "; },
         {m + "Wydanie zewnętrzne nie jest dokumentem fiskalnym", m + "Sposób płatności :  Gotowka  do 28-03-2025"}, {}},
        {"cash", [](WydrukWz& s) { s.wz.CmbSposobPlatnosci = "Gotowka"; },
         {m + "Sposób płatności :  Zapłacono gotówką."}, {m + "Wydanie zewnętrzne nie jest dokumentem fiskalnym"}},
        {"no warehouse symbol", [](WydrukWz& s) { s.stan.wlasna.SymbolMagazynu.clear(); },
         {m + "   WZ  Nr  12/03/25" + QString(13, u' ') + "Kraków 14-03-2025r."}, {}},
        {"no deposit", [](WydrukWz& s) { s.wz.txtZaliczkaKL = "0"; }, {m + " Do zapłaty :      41,50 zł"},
         {"Zaliczka zapłacona"}},
        {"a minus note prints its negative rows",
         [](WydrukWz& s) {
             // Net -20,00 and gross -24,60 give a VAT of -4,60. The row must survive, so a rate
             // may be left out when it has no amounts but not because its sum is below zero.
             s.wz.pozycje = {LiniaWz("1", "-2", "23", "-20,00", "-24,60")};
             PrzeliczSumyWz(s.wz, PokazSumWz::PoPobraniu);
         },
         {m + QString(61, u' ') + "23%   |     -20,00|    -4,60|       -24,60|"}, {}},
    };
    for (const auto& p : przypadki) {
        // A new environment for each case keeps its change and its recorded lines away from the
        // next one.
        WydrukWz s;
        p.zmiana(s);
        s.drukuj();
        // On a QStringList, contains() compares whole elements, whereas filter() with a string
        // finds it anywhere inside them.
        for (const QString& l : p.sa) EXPECT_TRUE(s.wydruk.linie.contains(l)) << p.opis << " | " << l.toStdString();
        for (const QString& l : p.niema) EXPECT_TRUE(s.wydruk.linie.filter(l).isEmpty()) << p.opis << " | " << l.toStdString();
    }
}

TEST(DrukujWzLubProforme, OdmowaDrukarkiIPytanie) {
    WydrukWz s;
    // No to the question about the printer being ready stops the print before its first line.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(s.drukuj(), 0);
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
    WydrukWz t;
    t.wydruk.odmowa = true;
    EXPECT_EQ(t.drukuj(), 0);
    EXPECT_EQ(t.wydruk.zadania, 1);  // the job was ended, the second copy not begun
    EXPECT_TRUE(t.dialogi.pokazano("482"));
}

TEST(PodsumujStawki, KazdaLiniaWJednymWierszu) {
    // The rates of the fixed slots, in the order in which the summary lists them. Rates 7 and 5.5
    // are missing here on purpose: they must get rows of their own behind the slots, in order of
    // appearance, and not be dropped from the totals.
    const std::array<QString, LiczbaSlotowVat> stawki = {"23", "8", "5", "0", "zw", "np", "-"};
    const PodsumowanieStawekDokumentu s = PodsumujStawkiDokumentu(
        stawki, {{"23", 10.01, 12.31}, {"zw", 4.2, 4.2}, {"-", 2, 2}, {"7", 10, 10.7}, {"23", 10.01, 12.31}, {"5.5", 1, 1.06}});
    std::vector<std::tuple<QString, bool, double, double>> wiersze;
    // Slots that no line uses still come back with a net of zero; they are skipped to compare the
    // used rows alone.
    for (const WierszStawkiDokumentu& w : s.wiersze)
        if (w.netto != 0) wiersze.emplace_back(w.stawka, w.zVat, w.netto, w.vat);
    const std::vector<std::tuple<QString, bool, double, double>> oczekiwane = {
        {"23", true, 20.02, 4.6}, {"zw", false, 4.2, 0}, {"-", false, 2, 0}, {"7", true, 10, 0.7}, {"5.5", true, 1, 0.06}};
    // The tuples compare doubles exactly. Since 10.7 - 10 is not quite 0.7 in binary, this holds
    // only if the summary rounds its amounts. The two lines at 23 share a row: 24.62 - 20.02 =
    // 4.60.
    EXPECT_EQ(wiersze, oczekiwane);
    // 20.02 + 4.2 + 2 + 10 + 1 = 37.22 net, and 4.6 + 0.7 + 0.06 = 5.36 VAT, which together make
    // 42.58.
    EXPECT_DOUBLE_EQ(s.netto, 37.22);
    EXPECT_DOUBLE_EQ(s.vat, 5.36);
    EXPECT_DOUBLE_EQ(s.brutto, 42.58);
}

TEST(DrukujKorekteWz, RoznicePrzyOknieKorekty) {
    SrodowiskoKorektyWz s;
    s.stan.druk.MarginesWydruku = "   ";
    s.stan.druk.RodzajDrukarki = "I";
    // Builds one raw record of the stored note. Every field is quoted because the amounts contain
    // decimal commas. Mind the order: netto fills the second and fourth fields, wb the sixth and
    // brutto the tenth, although brutto comes before wb in the parameters.
    auto linia = [](const QString& nazwa, const QString& netto, const QString& vat, const QString& brutto, const QString& wb) {
        return "\"" + nazwa + "\",\"" + netto + "\",\"1\",\"" + netto + "\",\"" + vat + "\",\"" + wb + "\",\"szt\",\"0\",\"WZ\",\"" +
               brutto + "\",\"01-02-2025\",\"0,50\",\"\",\"14-03-2025\",\"FV 1\",\"K1\",\"HURT\",\"7\",\"Ogolna       00\"";
    };
    // The 23 % line's gross was edited: its VAT prints as gross less net (2,50), not 2,30.
    s.zapiszWz(NaglowekWzTestowej("2", "Gotowka"),
               {linia("KAWA", "10,00", "23", "12,50", "12,50"), linia("HERBATA", "10,00", "8", "10,80", "10,80"),
                linia("MĄKA", "10,00", "5", "10,50", "10,50"), linia("WODA", "10,00", "0", "10,00", "10,00"),
                linia("SÓL", "10,00", "zw", "10,00", "10,00")});
    KorektaWz k = s.otworzKorekte();
    // One job again, as the printer is set to "I".
    EXPECT_EQ(DrukujKorekteWz(s.stan, k, s.uslugi), 1);
    const QStringList linie = s.wydruk.linie;
    const QString m = "   ";
    auto B = [](int n) { return QString(n, u' '); };
    // The layout differs from the plain WZ: single-digit rates get 62 blanks instead of 61, so
    // they line up on the right under 23%, and zw has no percent sign. VAT adds up as 2,50 + 0,80
    // + 0,50 = 3,80, and 50,00 + 3,80 = 53,80.
    for (const QString& l : {
             m + B(61) + "23%   |      10,00|     2,50|        12,50|",
             m + B(62) + "5%   |      10,00|     0,50|        10,50|",
             m + B(62) + "8%   |      10,00|     0,80|        10,80|",
             m + B(62) + "0%   |      10,00|     0,00|        10,00|",
             m + B(62) + "zw   |      10,00|    x    |        10,00|",
             m + "  X   Razem" + B(65) + "|    50,00|    |      53,80|",
             m + B(57) + "Razem (zł)|      50,00|     3,80|        53,80|",
             m + "Sposób płatności :  Zapłacono gotówką.",
             m + "Przedmioty sprzedaży odebrano zgodnie z Wz.",
             m + " podpis uprawnionego do odbioru towaru                pieczeć i podpis wydającego towar",
         })
        EXPECT_EQ(linie.count(l), 1) << l.toStdString();
    // The 0 % line counts once, in slot D's row, which prints as "0%".
    EXPECT_EQ(linie.filter("%   |").size() + linie.filter("zw   |").size(), 5) << linie.join("\n").toStdString();
    // The note was paid in cash, and as in the cash case of the plain WZ this sentence is then
    // left out.
    EXPECT_EQ(linie.filter("nie jest dokumentem fiskalnym").size(), 0);
    // The title: the number without its zeros and the four-digit year.
    EXPECT_TRUE(s.wydruk.czcionki.contains("Courier New 14 B"));
    s.stan.wlasna.SymbolMagazynu.clear();
    // Recorded lines pile up from one print to the next. Without clearing them, the title search
    // below could find the first print's lines.
    s.wydruk.linie.clear();
    EXPECT_EQ(DrukujKorekteWz(s.stan, k, s.uslugi), 1);
    const QString miejsce = B(15) + s.stan.wlasna.MiejscowoscFirmy + " 14-03-2025r.";
    // value(0) yields an empty string when nothing matches, so a missing title fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(s.wydruk.linie.filter(" Wz Nr ").value(0), m + B(3) + " Wz Nr 12/03/2025" + miejsce);
}
