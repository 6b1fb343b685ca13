/*
 * Checks how a month of book entries becomes grid rows, a summary and the labels made from it.
 * Entries are built in memory or read from fixture bytes and then take one of two routes: the
 * opening, which adds to the summary while it makes a row, and the reload, which makes the rows
 * first and sums them afterwards. The tests hold both routes against fixed figures and against
 * each other, then do the same for rows that keep their entry unsplit and for amounts summed as
 * whole grosze. Many expectations depend on the period, because the car cost rules and the record
 * layout change with it.
 */
#include "core/books/miesiac_ksiegi.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <cstdint>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {
// The field count is worked out last, because it needs both the period and the month of the layout
// change. That month is fixed at 202002, and the fixture of 202002 itself still has the short
// layout, while 202003 and 202103 have the long one.
KontekstKsiegi Kontekst(const char* okres) {
    KontekstKsiegi k;
    k.okres = QString::fromLatin1(okres);
    k.rok = k.okres.left(4);
    k.okresZmianyUkladu = QStringLiteral("202002");
    k.okresOdwrocony = k.okres;
    k.liczbaPol = LiczbaPolKsiegi(k.okres, k.okresZmianyUkladu);
    return k;
}
// A month file of the fixtures.
QByteArray MiesiacFixture(const char* nazwa) {
    QFile f(SciezkaFixture(QStringLiteral("ksiega/") + QString::fromLatin1(nazwa)));
    // A file that does not open is reported without stopping, since the fatal gtest assertions
    // cannot be used in a function that returns a value. The caller then goes on with empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa;
    return f.readAll();
}
// A case of the tests over whole months: the bytes of a month file of a period.
struct MiesiacPrzypadku {
    const char* opis;
    const char* okres;
    QByteArray bajty;
};
}  // namespace

// The month summary by the opening's rules; the reload gives the same labels (one summary).
TEST(MiesiacKsiegi, PodsumowanieMiesiaca) {
    // For the car cases the VAT on 100,00 is 23, of which half, 11,50, counts as VAT and the other
    // half joins the cost. In 2021 the cost is 75 % of 111,50, that is 83,625, booked as 83,63; in
    // 2018 it is the whole 111,50. A car purchase leaves its net at 100 and puts the other half in
    // polowa. VAT on a shared cost keeps its fractions: 23 % of 0,05 stays 0,0115 there, while the
    // VAT of costs is rounded to 0,01.
    const struct {
        const char* opis;
        const char* okres;
        std::vector<WpisKsiegi> wpisy;
        double przychod, vatPrzychodu, zakup, vatZakupu, koszt, vatKosztow, wspolny, vatWspolny, zwolniony, polowa;
    } przypadki[] = {
        {"an empty month", "202103", {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"KorTAXFREE", "202103", {WpisTestowy(1, {{6, "KorTAXFREE"}, {7, "100,00"}, {22, "10,00"}})},
         0, 2.3, 0, 0, 0, 0, 0, 0, 0, 0},
        {"car cost 2021", "202103", {WpisTestowy(1, {{13, "100,00"}, {28, "100,00"}, {33, "50"}})},
         0, 0, 0, 0, 83.63, 11.5, 0, 0, 0, 0},
        {"car cost 2018", "201803", {WpisTestowy(1, {{13, "100,00"}, {28, "100,00"}, {33, "50"}})},
         0, 0, 0, 0, 111.5, 11.5, 0, 0, 0, 0},
        {"car purchase", "202103", {WpisTestowy(1, {{9, "100,00"}, {22, "100,00"}, {33, "50"}})},
         0, 0, 100, 11.5, 0, 0, 0, 0, 0, 11.5},
        {"shared cost, car", "202103", {WpisTestowy(1, {{13, "100,00"}, {28, "100,00"}, {33, "50"}, {36, "1"}})},
         0, 0, 0, 0, 83.63, 11.5, 83.63, 23, 0, 0},
        {"shared cost, a small amount", "202103", {WpisTestowy(1, {{13, "0,05"}, {28, "0,05"}, {36, "1"}})},
         0, 0, 0, 0, 0.05, 0.01, 0.05, 0.0115, 0, 0},
        {"exempt other revenue", "202103", {WpisTestowy(1, {{8, "50,00"}, {29, "50,00"}})}, 50, 0, 0, 0, 0, 0, 0, 0, 50, 0},
        {"a revenue to the grosz", "202103", {WpisTestowy(1, {{6, "SprzedFakt"}, {7, "1234567,89"}, {22, "1234567.89"}})},
         1234567.89, 283950.61, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        const KontekstKsiegi k = Kontekst(p.okres);
        PodsumowanieKsiegi s;
        // WierszOtwarcia returns a row and also adds the entry to the summary it is given. Only
        // the adding matters here, so s has to start empty for each case.
        for (const auto& w : p.wpisy) WierszOtwarcia(w, k, s);
        EXPECT_DOUBLE_EQ(s.przychodNetto.wartosc(), p.przychod) << p.opis;
        EXPECT_DOUBLE_EQ(s.vatPrzychodu.wartosc(), p.vatPrzychodu) << p.opis;
        EXPECT_DOUBLE_EQ(s.zakupNetto.wartosc(), p.zakup) << p.opis;
        EXPECT_DOUBLE_EQ(s.VatZakupu(), p.vatZakupu) << p.opis;
        EXPECT_DOUBLE_EQ(s.kosztNetto.wartosc(), p.koszt) << p.opis;
        EXPECT_DOUBLE_EQ(s.VatKosztow(), p.vatKosztow) << p.opis;
        // The two shared sums are plain doubles that can hold parts of a grosz, such as 0,0115, so
        // they are compared with a tolerance instead of as rounded amounts.
        EXPECT_NEAR(s.kosztWspolnyNetto, p.wspolny, 1e-9) << p.opis;
        EXPECT_NEAR(s.vatWspolny, p.vatWspolny, 1e-12) << p.opis;
        EXPECT_DOUBLE_EQ(s.przychodZwolniony.wartosc(), p.zwolniony) << p.opis;
        EXPECT_DOUBLE_EQ(s.polowaVatSamochodu, p.polowa) << p.opis;
        ModelKsiegi m;
        // On this route a row changes no sum. The rows have to be in the model before
        // przeliczPodsumowanie runs, or there would be nothing to add up.
        for (const auto& w : p.wpisy) m.wiersze.push_back(WierszPrzeladowania(w, k));
        m.przeliczPodsumowanie(k);  // the reload's summary
        EXPECT_DOUBLE_EQ(m.sumy.VatZakupuIKosztow(), s.VatZakupuIKosztow()) << p.opis;
        EXPECT_DOUBLE_EQ(m.sumy.kosztNetto.wartosc(), s.kosztNetto.wartosc()) << p.opis;
    }
}

TEST(MiesiacKsiegi, EtykietyPodsumowania) {
    SrodowiskoTestowe s;
    // The two rates differ so that the labels show which one was taken: 19 at first, 12 once the
    // form of taxation is set further down.
    s.stan.parametry.StawkaPodatku1 = QStringLiteral("19");
    s.stan.parametry.StawkaPodatku3 = QStringLiteral("12");
    const KontekstKsiegi k = Kontekst("202103");
    PodsumowanieKsiegi puste;
    EtykietyPodsumowania e = Etykiety(puste, s.stan, k, QStringLiteral("0"), QString());
    // An empty month has two ways to show nothing: the sums print as 00,00, while the margin, the
    // car's half of VAT and the tax print as a bare 0.
    EXPECT_EQ(e.lbRazemNettoPrzychod, QStringLiteral("00,00"));
    EXPECT_EQ(e.LbVatZakupowIkosztow, QStringLiteral("00,00"));
    EXPECT_EQ(e.LbMarza, QStringLiteral("0"));
    EXPECT_EQ(e.lb50, QStringLiteral("0"));
    EXPECT_EQ(e.txt43, QStringLiteral("0"));
    EXPECT_EQ(e.lbPodPIT, QStringLiteral("0"));
    EXPECT_EQ(e.lbStawka, QStringLiteral("19"));

    PodsumowanieKsiegi m;
    WierszOtwarcia(WpisTestowy(1, {{6, "SprzedFakt"}, {7, "1250"}}), k, m);
    WierszOtwarcia(WpisTestowy(2, {{9, "1000"}}), k, m);
    e = Etykiety(m, s.stan, k, QString(), QString());
    // The margin is revenue over purchases: 1250 / 1000 gives 125 %.
    EXPECT_EQ(e.LbMarza, QStringLiteral("125,00%"));
    EXPECT_EQ(e.lbPodPIT, QStringLiteral("47,5"));  // 19 % of 250
    // This setting stays in s for the rest of the test, so the tax estimates below are also taken
    // at 12 %.
    s.stan.wlasna.FormaOpodatkowania = QStringLiteral("Podatek liniowy");
    e = Etykiety(m, s.stan, k, QStringLiteral("100"), QString());
    EXPECT_EQ(e.lbPodPIT, QStringLiteral("18"));  // 12 % of 250 less 12 % of box 43
    PodsumowanieKsiegi rowne;
    WierszOtwarcia(WpisTestowy(1, {{7, "1000"}}), k, rowne);
    WierszOtwarcia(WpisTestowy(2, {{9, "1000"}}), k, rowne);
    // Revenue equal to purchases shows 0 and not 100,00%.
    EXPECT_EQ(Etykiety(rowne, s.stan, k, {}, {}).LbMarza, QStringLiteral("0"));

    PodsumowanieKsiegi duzy;
    WierszOtwarcia(WpisTestowy(1, {{6, "SprzedFakt"}, {7, "1234567,89"}}), k, duzy);
    // Thousands are parted by a no-break space (U+00A0), so an ordinary space in the expected text
    // would not match.
    EXPECT_EQ(Etykiety(duzy, s.stan, k, {}, {}).lbRazemNettoPrzychod, QStringLiteral("1\u00a0234\u00a0567,89"));

    // The car purchase lowers the profit before 2019 only, the estimate in every year.
    for (const char* okres : {"201803", "202103"}) {
        const KontekstKsiegi kk = Kontekst(okres);
        PodsumowanieKsiegi c;
        WierszOtwarcia(WpisTestowy(1, {{7, "200"}}), kk, c);
        // The purchase costs 100 net, and half of its VAT, 11,50, is not deducted. Before 2019 the
        // gross profit is 200 - 100 - 11,50 = 88,50; in 2021 it stays at 100, though the tax is
        // still estimated from 88,50.
        WierszOtwarcia(WpisTestowy(2, {{9, "100,00"}, {22, "100,00"}, {33, "50"}}), kk, c);
        const auto ec = Etykiety(c, s.stan, kk, {}, {});
        EXPECT_EQ(ec.lb50, QStringLiteral("11,5"));
        // The fourth character of the period is the last digit of the year, so it tells 2018 from
        // 2021.
        EXPECT_EQ(ec.LbZyskBrutto, okres[3] == '8' ? QStringLiteral("88,50") : QStringLiteral("100,00")) << okres;
        EXPECT_EQ(ec.lbPodPIT, QStringLiteral("10,62")) << okres;  // 12 % of 88,50
    }
    PodsumowanieKsiegi w;
    WierszOtwarcia(WpisTestowy(1, {{13, "100,00"}, {28, "100,00"}, {36, "1"}}), k, w);
    // The last argument is the share of shared VAT that may be deducted. With 0,9 of 23,00
    // deducted 2,30 is left, which this label shows in whole units with two digits, as 02.
    EXPECT_EQ(Etykiety(w, s.stan, k, {}, QStringLiteral("0,9")).LbKwotaZmniejszeniaVAT, QStringLiteral("02"));
    EXPECT_EQ(Etykiety(w, s.stan, k, {}, QStringLiteral("0,9")).lbVatWspolny, QStringLiteral("23,00"));
}

TEST(MiesiacKsiegi, WierszeObuWczytan) {
    const KontekstKsiegi k = Kontekst("202103");
    PodsumowanieKsiegi s;
    // Each case names one grid column and the text that each load puts there. The loads are meant
    // to differ in places: the opening leaves a fiscal report in capitals without a short form,
    // keeps the dashes of a NIP and cuts the address to 19 characters, while the reload does none
    // of these. A sort key is field 2 followed by the document number, cut or filled with zeros to
    // 16 characters, so FV/12/2020 gets six zeros and a 17-character number loses its last letter.
    const struct {
        const char* opis;
        WpisKsiegi wpis;
        int kolumna;
        const char* otwarcie;
        const char* przeladowanie;
    } przypadki[] = {
        {"short form", WpisTestowy(1, {{6, "SprzedFakt"}}), 3, "PrF", "PrF"},
        {"storno", WpisTestowy(1, {{6, "Storno RU"}, {15, "uwaga"}}), 18, "uwaga", "uwaga"},
        {"storno, other revenue", WpisTestowy(1, {{6, "Storno RU"}, {8, "5"}}), 3, "", "PoP"},
        {"export", WpisTestowy(1, {{6, "SprzedFaktWDT"}}), 18, "WewnWspDostawa", "WewnWspDostawa"},
        {"report in capitals", WpisTestowy(1, {{6, "RAPORT FISKALNY"}}), 3, "", "RPF"},
        {"car remark kept", WpisTestowy(1, {{6, "PozostWydatki"}, {15, "+50%VAT*75%"}, {33, "50"}}), 18,
         "+50%VAT*75%", "+50%VAT*75%"},
        {"other expenses", WpisTestowy(1, {{6, "PozostWydatki"}, {15, "x"}}), 18, "PozosWydatki", "PozosWydatki"},
        {"KorTAXFREE revenue", WpisTestowy(1, {{6, "KorTAXFREE"}, {7, "100,00"}}), 10, "0", "0"},
        {"KorTAXFREE row revenue", WpisTestowy(1, {{6, "KorTAXFREE"}, {7, "100,00"}}), 7, "0,00", "100,00"},
        {"revenue beside costs", WpisTestowy(1, {{7, "100"}, {13, "50"}}), 7, "100,00", "0,00"},
        {"car figure", WpisTestowy(1, {{13, "100,00"}, {28, "100,00"}, {33, "50"}}), 16, "83,63", "83,63"},
        {"car figure, stored 13 in costs", WpisTestowy(1, {{13, "120"}, {28, "100,00"}, {33, "50"}}), 9, "120,00",
         "120,00"},
        {"purchase two decimals", WpisTestowy(1, {{9, "12.5"}}), 12, "12,50", "12,50"},
        {"NIP with dashes", WpisTestowy(1, {{17, "725-100-20-30"}}), 6, "725-100-20-30", "7251002030"},
        {"address cut", WpisTestowy(1, {{5, " 90-001 Łódź Śródmieście"}}), 5, " 90-001 Łódź Śródmi", " 90-001 Łódź Śródmieście"},
        {"sort key", WpisTestowy(1, {{2, "05"}, {3, "FV/12/2020"}}), 39, "05FV/12/2020000000", "05FV/12/2020000000"},
        {"sort key, 17 characters", WpisTestowy(1, {{2, "01"}, {3, "ABCDEFGHIJKLMNOPQ"}}), 39, "01ABCDEFGHIJKLMNOP",
         "01ABCDEFGHIJKLMNOP"},
        {"town in 44 items", WpisTestowy(1, {{37, "Łódź"}}), 41, "Łódź", "Łódź"},
    };
    for (const auto& p : przypadki) {
        // The sums gather in s over the cases and are not checked; s is there because the opening
        // cannot make a row without a summary.
        EXPECT_EQ(WierszOtwarcia(p.wpis, k, s).komorka(p.kolumna), QString::fromUtf8(p.otwarcie)) << p.opis;
        const WierszKsiegi r = WierszPrzeladowania(p.wpis, k);
        EXPECT_EQ(r.komorka(p.kolumna), QString::fromUtf8(p.przeladowanie)) << p.opis;
        // The cell may be reformatted but the entry behind it must keep the stored text. For the
        // NIP column that is field 17, with its dashes; for the other columns the address, field
        // 5, is looked at.
        EXPECT_EQ(r.wpis().pole(p.kolumna == 6 ? 17 : 5), p.wpis.pole(p.kolumna == 6 ? 17 : 5)) << p.opis;  // stored apart
    }
    // Field 2 leads the key, so 01 with Z sorts before 10 with A whatever the document numbers
    // are.
    EXPECT_LT(KluczSortowania(QStringLiteral("01"), QStringLiteral("Z")), KluczSortowania(QStringLiteral("10"), QStringLiteral("A")));
    // Columns 41 to 44 stay empty before the change of layout.
    for (const char* okres : {"202001"}) {
        const KontekstKsiegi kk = Kontekst(okres);
        // The entry does carry field 37, so it is the period that keeps the cell empty.
        EXPECT_TRUE(WierszPrzeladowania(WpisTestowy(1, {{37, "Łódź"}}), kk).komorka(41).isEmpty()) << okres;
    }
}

TEST(MiesiacKsiegi, WierszPobranyIGornyWiersz) {
    // The list has a cell for each grid column, all empty but for the four set below. Cell indexes
    // are not field numbers: cell 12 goes to ZakupTowarow and cell 33 to KopiaNrDokumentu.
    QStringList komorki(kKolumnyKsiegi);
    komorki[0] = QStringLiteral("3");
    komorki[1] = QStringLiteral("FZ/1");
    komorki[12] = QStringLiteral("200,00");
    komorki[33] = QStringLiteral("C:\\dane\\Fz210300001.dat");
    ModelKsiegi m;
    m.dopiszKomorki(komorki);
    ASSERT_EQ(m.wiersze.size(), 1u);
    // A row added from cells has no place in the month file yet, which -1 marks.
    EXPECT_EQ(m.wiersze[0].pozycjaWPliku, -1);
    EXPECT_EQ(m.wiersze[0].wpis().NrDokumentu.tekst(), QStringLiteral("FZ/1"));
    EXPECT_EQ(m.wiersze[0].wpis().ZakupTowarow.tekst(), QStringLiteral("200,00"));
    EXPECT_EQ(m.wiersze[0].wpis().KopiaNrDokumentu.tekst(), QStringLiteral("C:\\dane\\Fz210300001.dat"));
    // The cells are texts, yet the position has to come out as a number item.
    EXPECT_TRUE(m.wiersze[0].wpis().NrPozycji.jestLiczba());
    // Eleven more copies make twelve rows, the upper bound used in the cases below.
    for (int i = 0; i < 11; ++i) m.dopiszKomorki(komorki);
    // A remembered row below 9 shows the grid from row 1, from 9 on the row itself comes to the
    // top, and a row past the end is brought back to the last one, so 40 gives 12.
    const struct {
        int zapamietany, gorny;
    } przypadki[] = {{0, 1}, {8, 1}, {9, 9}, {12, 12}, {40, 12}};
    for (const auto& p : przypadki) {
        m.ZapamietanyWiersz = p.zapamietany;
        EXPECT_EQ(m.gornyWiersz(), p.gorny) << p.zapamietany;
    }
}

// A load keeps each row's record and splits its entry only when asked: the rows, their cells, their fields read
// one by one and the summary are those of the entries split at once, for the fixtures, a month of odd items and
// a month cut inside its last entry or stopped by an entry that is none of its layout.
TEST(MiesiacKsiegi, WierszeWczytaniaJakWpisyPodzieloneOdRazu) {
    // The first, third and fourth entries give amounts with a point, a quotation mark inside a
    // text and a car share; the last one is spoilt by the next step.
    QByteArray dziwny = BajtyKsiegi({WpisTestowy(1, {{2, "20"}, {6, "Zakupy"}, {9, "12.50"}, {22, "12.5"}, {33, "50"}}),
                                     WpisTestowy(2, {{6, "SprzedFakt"}, {7, "1,5"}, {8, "2"}, {19, "1"}, {36, "1"}}),
                                     WpisTestowy(3, {{4, "Spółka \"Łan\""}, {13, "7,77"}, {28, "7,77"}, {33, "50"}}),
                                     WpisTestowy(4, {{6, "RODZAJ4"}, {11, "100"}, {25, "100"}})},
                                    kPolaKsiegiDlugiej);
    // Moving the closing quote forward gives an empty quoted text with RODZAJ4 standing after it,
    // at the same length, so the bytes around it do not shift.
    dziwny.replace("\"RODZAJ4\"", "\"\"RODZAJ4");
    dziwny.remove(dziwny.indexOf("\r\n") + 1, 1);  // a record that ends with CR alone
    const QByteArray pelny = MiesiacFixture("ksie2003.dta");
    // An entry of the short layout among the long ones, and an entry whose number is a text: reading stops there.
    const QByteArray krotki = BajtyKsiegi({WpisTestowy(3, {{6, "Zakupy"}, {9, "5"}})}, kPolaKsiegiKrotkiej);
    // The next step swaps the first byte for a quoted 3, which works because an entry starts with
    // its number and this number has one digit.
    QByteArray tekstowyNumer = BajtyKsiegi({WpisTestowy(3, {{6, "Zakupy"}, {9, "5"}})}, kPolaKsiegiDlugiej);
    tekstowyNumer.replace(0, 1, "\"3\"");
    // In the last two cases a complete month follows the entry that stops the reading. Reading on
    // past that entry would give too many rows.
    const MiesiacPrzypadku przypadki[] = {
        {"the fixture of the short layout", "202002", MiesiacFixture("ksie2002.dta")},
        {"the fixture of the long layout", "202003", pelny},
        {"odd items", "202103", dziwny},
        {"cut inside the last entry", "202003", pelny.left(pelny.size() - 40)},
        {"an entry of the other layout", "202003", pelny + krotki + pelny},
        {"an entry numbered by a text", "202003", pelny + tekstowyNumer + pelny},
    };
    for (const auto& p : przypadki) {
        const KontekstKsiegi k = Kontekst(p.okres);
        const OdczytKsiegiMiesiecznej wzor = CzytajKsiegeMiesiecznaCala(p.bajty, k.liczbaPol);
        // Without this check a reference with no entries would let the loop below pass having
        // compared nothing.
        ASSERT_FALSE(wzor.rekordy.empty()) << p.opis;
        ModelKsiegi m;
        DialogiSkryptowe dialogi;
        PlikiKsiegiMiesiecznej ksiega;
        ksiega.liczbaPol = k.liczbaPol;
        // The result tells whether the month was read to its end, so for the cut and the stopped
        // months both sides have to say no.
        EXPECT_EQ(OdswiezKsiegeZBajtow(m, k, ksiega, p.bajty, dialogi), wzor.caly()) << p.opis;
        EXPECT_EQ(m.rekordPrzerwania, wzor.rekordPrzerwania) << p.opis;
        ASSERT_EQ(m.wiersze.size(), wzor.rekordy.size()) << p.opis;
        PodsumowanieKsiegi sumy;
        for (std::size_t i = 0; i < wzor.rekordy.size(); ++i) {
            const WpisKsiegi& w = wzor.rekordy[i];
            const WierszKsiegi& r = m.wiersze[i];
            // The order of the checks matters. Reading the fields one by one and copying the entry
            // into miejsce must leave the row unsplit, which is checked again afterwards, and
            // wpis() comes last because it is the call that may split the row for good.
            ASSERT_TRUE(r.wpisNiepodzielony()) << p.opis;
            // The array has room for the long layout in both cases, so for a short month the
            // fields past its end are compared as well.
            std::array<Item, kPolaKsiegiDlugiej> pola;
            r.polaWpisu(pola.data(), kPolaKsiegiDlugiej);
            for (int n = 1; n <= kPolaKsiegiDlugiej; ++n)
                EXPECT_EQ(pola[static_cast<std::size_t>(n - 1)], w.pole(n)) << p.opis << ' ' << n;
            WpisKsiegi miejsce;
            EXPECT_TRUE(TeSameWpisyKsiegi(r.wpisDo(miejsce), w)) << p.opis << ' ' << i;
            EXPECT_TRUE(r.wpisNiepodzielony()) << p.opis;
            EXPECT_EQ(r.pozycjaWPliku, static_cast<int>(i)) << p.opis;
            const WierszKsiegi eager = WierszPrzeladowania(w, k);
            for (int c = 0; c < kKolumnyKsiegi; ++c)
                EXPECT_EQ(r.komorka(c), eager.komorka(c)) << p.opis << ' ' << i << ' ' << c;
            EXPECT_TRUE(TeSameWpisyKsiegi(r.wpis(), w)) << p.opis << ' ' << i;
            PodsumujWpis(w, k, sumy);
        }
        // Only a month read whole has its summary compared; the rows of the other months have been
        // checked above.
        if (!wzor.caly()) continue;
        // Sums are compared as the user sees them, as label texts, with a fresh application state
        // so that no setting of another case plays a part.
        const auto etykiety = [&](const PodsumowanieKsiegi& s) {
            AppState stan;
            const EtykietyPodsumowania e = Etykiety(s, stan, k, QString(), QStringLiteral("0,9"));
            return QStringList{e.lbRazemNettoPrzychod, e.lbRazemVatSprzedazy, e.LbVatZakupowIkosztow, e.lbRazemKosztyNetto,
                               e.lb50, e.txt43, e.txt44, e.lbKosztWspolny, e.lbVatWspolny, e.lbPrzychodZwolniony};
        };
        EXPECT_EQ(etykiety(m.sumy), etykiety(sumy)) << p.opis;
    }
}

// The opening's summary and row amounts with plain amounts taken as whole grosze off their digits are those of the
// same rules with every amount taken as its number: on the fixtures, and on generated months of odd amounts
// (negative, three decimals, a decimal point, the largest amounts, blanks, exponents, sums that cancel out).
TEST(MiesiacKsiegi, PodsumowanieZGroszyJakZLiczb) {
    // Among the texts are some that are not plain amounts, such as abc, an exponent and blanks at
    // either end. An entry with one of them may be refused, and then both ways of summing have to
    // refuse it.
    const char* kwoty[] = {"0",      "0,00",        "12,50",          "-12,50",          "0,1",          "0,2",
                           "-0,3",   "7.5",         "1234567,89",     "-5,01",           "5",            "0,005",
                           "1,234",  " 12,50",      "12,50 ",         "1e3",             "-0",           "0,0",
                           "99,99",  "9999999999,99", "10000000000,00", "-10000000000,01", "123456789012,34",
                           "0,01",   "-0,01",       "33,33",          "66,67",           "abc",          ""};
    const char* rodzaje[] = {"SprzedFakt", "Zakupy", "KorTAXFREE", "TaxFree", "KorZakupVAT", "KorPozZakVAT",
                             "PozostWydatki", "Tax FREE"};
    const int polaKwot[] = {7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29};
    // The fixed seed gives the same entries on each run, so a failing entry number can be looked
    // up again.
    std::uint32_t los = 12345;
    const auto nastepny = [&](std::uint32_t n) {
        // The unsigned 32-bit arithmetic wraps around, which is defined behaviour and part of the
        // generator. The low eight bits are dropped because in such a generator they repeat after
        // short cycles.
        los = los * 1103515245u + 12345u;
        return (los >> 8) % n;
    };
    std::vector<WpisKsiegi> generowane;
    // About one amount field in three gets an odd text and the rest 0, so an entry mixes several
    // amounts without being odd throughout. The car share in field 33 and the shared mark in field
    // 36 are each set in about a quarter of the entries.
    for (int i = 0; i < 4000; ++i) {
        WpisKsiegi w = WpisTestowy(i + 1, {});
        w.pole(6) = Item::Tekst(QString::fromLatin1(rodzaje[nastepny(std::size(rodzaje))]));
        for (const int n : polaKwot)
            w.pole(n) = Item::Tekst(QString::fromLatin1(nastepny(3) == 0 ? kwoty[nastepny(std::size(kwoty))] : "0"));
        if (nastepny(4) == 0) w.pole(33) = Item::Tekst(QStringLiteral("50"));
        if (nastepny(4) == 0) w.pole(36) = Item::Tekst(QStringLiteral("1"));
        generowane.push_back(std::move(w));
    }
    // The generated entries run twice, once under the rules of 2021 and once under those before
    // 2019, each time in the layout of that period.
    const MiesiacPrzypadku przypadki[] = {
        {"the fixture of the short layout", "202002", MiesiacFixture("ksie2002.dta")},
        {"the fixture of the long layout", "202003", MiesiacFixture("ksie2003.dta")},
        {"odd amounts", "202103", BajtyKsiegi(generowane, kPolaKsiegiDlugiej)},
        {"odd amounts before 2019", "201803", BajtyKsiegi(generowane, kPolaKsiegiKrotkiej)},
    };
    for (const auto& p : przypadki) {
        KontekstKsiegi k = Kontekst(p.okres);
        k.A = 0.23, k.B = 0.08, k.C = 0.05;
        const OdczytKsiegiMiesiecznej odczyt = CzytajKsiegeMiesiecznaCala(p.bajty, k.liczbaPol);
        ASSERT_TRUE(odczyt.caly()) << p.opis;
        PodsumowanieKsiegi zGroszy, zLiczb;
        for (const WpisKsiegi& w : odczyt.rekordy) {
            WierszKsiegi a, b;
            // An entry that throws may already have added some of its amounts, so the summary is
            // put back to this copy before the next entry. The same variable then serves the other
            // summary.
            PodsumowanieKsiegi przed = zGroszy;
            bool bladA = false, bladB = false;
            try {
                UstawWierszOtwarcia(a, w, k, zGroszy);
            } catch (const Blad&) {
                bladA = true;
                zGroszy = przed;
            }
            przed = zLiczb;
            try {
                UstawWierszOtwarciaZLiczb(b, w, k, zLiczb);
            } catch (const Blad&) {
                bladB = true;
                zLiczb = przed;
            }
            const QString nr = w.NrPozycji.tekst();
            // Both ways must refuse the same entries. If one took an entry that the other refused,
            // the sums would part for good and the later comparisons would mean little.
            ASSERT_EQ(bladA, bladB) << p.opis << ' ' << nr.toStdString();
            EXPECT_EQ(a.przychod, b.przychod) << p.opis << ' ' << nr.toStdString();
            EXPECT_EQ(a.zakupy, b.zakupy) << p.opis << ' ' << nr.toStdString();
            EXPECT_EQ(a.koszty, b.koszty) << p.opis << ' ' << nr.toStdString();
            EXPECT_EQ(a.pole13, b.pole13) << p.opis << ' ' << nr.toStdString();
        }
        // These sums are kept as whole grosze, so they can be compared exactly.
        const auto grosze = [](const PodsumowanieKsiegi& s) {
            return std::vector<std::int64_t>{s.przychodNetto.grosze(), s.zakupNetto.grosze(), s.kosztNetto.grosze(),
                                             s.vatPrzychodu.grosze(),  s.vatZakupu.grosze(),  s.vatKosztow.grosze(),
                                             s.vatZakupuIKosztow.grosze(), s.przychodZwolniony.grosze()};
        };
        // The doubles are compared without a tolerance, so both ways have to add the same values
        // in the same order; another order could change the last bits.
        const auto liczby = [](const PodsumowanieKsiegi& s) {
            return std::vector<double>{s.kosztWspolnyNetto, s.vatWspolny,    s.srodkiTrwaleNetto, s.srodkiTrwaleVat,
                                       s.polowaVatSamochodu, s.polowkiZakupu, s.polowkiKosztow};
        };
        EXPECT_EQ(grosze(zGroszy), grosze(zLiczb)) << p.opis;
        EXPECT_EQ(liczby(zGroszy), liczby(zLiczb)) << p.opis;
        // A revenue other than zero shows that entries were really summed, and that the equality
        // above is not one of two empty summaries.
        EXPECT_NE(zLiczb.przychodNetto.grosze(), 0) << p.opis;
    }
}
