/*
 * Checks how cards of fixed assets become the rows and totals of the register, and the year rows
 * of one card. Cards are built as text and turned into bytes by BajtyKart. They are then read
 * whole for WierszeSrodkow, read card by card by WierszeSrodkowZBajtow, or written to a test
 * folder for WczytajSrodki. The three ways have to agree on rows, totals, messages and the card
 * where a damaged set stops, so several tests send the same bytes through more than one. Tests
 * that load from a folder write the file first, each in its own SrodowiskoTestowe.
 */
#include "core/assets/rejestr_srodkow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/pliki_towarowe.h"
#include "support/folder_testowy.h"
#include "support/karty_srodkow_testowe.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <optional>
#include <gtest/gtest.h>

namespace {
// The same day is given to SrodowiskoTestowe in the tests that load from a folder. Its month comes
// back in Label6 as 03-2024, so a change here also changes that expected text.
const QString kData = QStringLiteral("15-03-2024");
// Goes from card text to rows through the whole read, with no file or folder. The amounts worked
// out by hand are checked this way, and the other two ways of reading are then compared with it.
WczytanieSrodkow Wiersze(const QString& karty, WidokSrodkow widok = WidokSrodkow::Wszystkie) {
    return WierszeSrodkow(CzytajKartySrodkow(BajtyKart(karty)), kData, widok);
}
}  // namespace

// For an ordinary card the months in column 7 are 12 times the whole part of 100 divided by the
// rate: 100/20 is 5 and gives 60, while 100/30 is 3,33 and gives 36, not 40. With a date in item
// 20 they are 12 times item 17 instead: 12 * 6,67 = 80,04. A card with "3" in item 16 shows 0
// months in column 7 and still counts "z 12" in the remarks.
TEST(WczytajSrodki, WierszKarty) {
    // What is left (column 10) is worked out from the year record: 10000 less item 14 of 1666,67,
    // with item 4 at 0, leaves 8333,33. With no year record it is item 6 rounded to two places,
    // 10000,456 to 10000,46. Methods "3" and "4" show 0 there, although the same year record
    // leaves 8000 on an ordinary card.
    struct Przypadek {
        const char* opis;
        QString karta;
        // Index of the cell counted from 0, so 11 is the last of the twelve columns. The item
        // numbers in the card overrides count from 1 and are another numbering.
        int kolumna;
        const char* oczekiwane;
    } przypadki[] = {
        {"rate 20: 60 months", KartaTestowa(), 7, "60"},
        {"rate 20: remarks end with z 60", KartaTestowa(), 11, "rok 1 ILoMieś=9 z 60"},
        {"rate 30: 36 months", KartaTestowa({{7, "\"30\""}}), 7, "36"},
        {"no plan, item 17 6,67", KartaTestowa({{20, "\"31-12-2025\""}, {17, "\"6,67\""}}), 7, "80,04"},
        {"express: rate 100", KartaTestowa({{16, "\"3\""}, {7, "\"100\""}}), 5, "100"},
        {"express: months 0", KartaTestowa({{16, "\"3\""}, {7, "\"100\""}}), 7, "0"},
        {"express: z 12", KartaTestowa({{16, "\"3\""}, {7, "\"100\""}}), 11, "rok 1 ILoMieś=9 z 12"},
        {"express: nothing left", KartaTestowa({{16, "\"3\""}, {7, "\"100\""}}), 10, "0"},
        {"leasing: rate 0", KartaTestowa({{16, "\"4\""}, {7, "\"0\""}, {8, "\"0\""}}), 5, "0"},
        {"leasing: nothing left", KartaTestowa({{16, "\"4\""}, {7, "\"0\""}, {8, "\"0\""}}), 10, "0"},
        {"write-offs 1234,567", KartaTestowa({}, {RokTestowy({{4, "\"1234,567\""}})}), 9, "1234,57"},
        {"left 8333,33 from the whole year amount",
         KartaTestowa({}, {RokTestowy({{14, "\"1666,67\""}, {4, "\"0\""}})}), 10, "8333,33"},
        {"fully written off", KartaTestowa({}, {RokTestowy({{14, "\"10000\""}})}), 10, "0"},
        {"no year record: no value in column 4", KartaTestowa({}, {}), 4, ""},
        {"no year record: write-offs 0", KartaTestowa({}, {}), 9, "0"},
        {"no year record: the value left", KartaTestowa({{6, "\"10000,456\""}}, {}), 10, "10000,46"},
    };
    for (const auto& p : przypadki) {
        const auto w = Wiersze(p.karta);
        ASSERT_EQ(w.wiersze.size(), 1u) << p.opis;
        EXPECT_EQ(w.wiersze[0][static_cast<std::size_t>(p.kolumna)], QString::fromUtf8(p.oczekiwane)) << p.opis;
        // None of these special cases may raise a message: a missing year record or a zero rate is
        // ordinary data, not a damaged card.
        EXPECT_TRUE(w.komunikaty.isEmpty()) << p.opis;
    }
}

// A row can be filled from a card or cell by cell with texts, and code that compares or edits rows
// must not notice the difference. The second card has no year record, so its row mixes empty and
// filled cells.
TEST(WczytajSrodki, WierszTrzymaKarteIMowiJakWierszTekstow) {
    const auto w = Wiersze(KartaTestowa({{2, "\"Żuraw\""}}) + KartaTestowa({{1, "2"}, {16, "\"3\""}, {7, "\"100\""}}, {}));
    ASSERT_EQ(w.wiersze.size(), 2u);
    for (const WierszSrodka& r : w.wiersze) {
        WierszSrodka teksty;
        // Copies the cells one at a time into an empty row. The two rows have to compare equal
        // although one came from a card and the other was given plain texts.
        for (std::size_t k = 0; k < WierszSrodka::size(); ++k) teksty[k] = r[k];
        EXPECT_EQ(r, teksty);
        // a cell changed leaves the others as they were
        WierszSrodka zmieniony = r;
        zmieniony[3] = QStringLiteral("x");
        for (std::size_t k = 0; k < WierszSrodka::size(); ++k) EXPECT_EQ(zmieniony[k], k == 3 ? QStringLiteral("x") : r[k]) << k;
    }
    EXPECT_EQ(w.wiersze[0][1], QStringLiteral("Żuraw"));
    EXPECT_EQ(w.wiersze[1][4], QString()) << "no year record";
    EXPECT_EQ(w.wiersze[1][5], QStringLiteral("100"));
}

// A card held in memory whose items were changed (made anew, not read from a file): its row shows them after the
// card and the bytes it was read from are gone, as the row of a card read from the file shows its items.
TEST(WczytajSrodki, WierszKartyZmienionejWPamieci) {
    // Declared outside the block on purpose: the cards and their bytes end with the block, and the
    // cells are read after it. A row that only pointed into them would fail here.
    std::optional<WierszRejestruKarty> wiersz;
    std::optional<WierszRejestruKarty> bezLat;
    {
        OdczytKartSrodkow odczyt = CzytajKartySrodkow(
            BajtyKart(KartaTestowa({}, {RokTestowy(), RokTestowy({{12, "\"rok 2\""}})}) + KartaTestowa({{1, "2"}}, {})));
        ASSERT_EQ(odczyt.karty.size(), 2u);
        KartaSrodka& karta = odczyt.karty[0];
        karta.naglowek.NumerKarty = Item::Liczba(7);
        karta.naglowek.NazwaSrodka = Item::Tekst(QStringLiteral("Dźwig"));
        karta.naglowek.DataRozpoczeciaUzytkowania = Item::Tekst(QStringLiteral("01-02-2024"));
        // Only the last of the two year records is changed, because the row takes its yearly
        // amount and its remarks from that one. The first keeps its defaults and adds its months
        // alone.
        karta.lata.back().AmortyzacjaRoku = Item::Tekst(QStringLiteral("2500"));
        karta.lata.back().UwagiRoczne = Item::Tekst(QStringLiteral("rok drugi"));
        wiersz = WierszKartySrodka(karta, WidokSrodkow::Wszystkie);
        odczyt.karty[1].naglowek.NazwaSrodka = Item::Tekst(QStringLiteral("Wózek"));
        bezLat = WierszKartySrodka(odczyt.karty[1], WidokSrodkow::Wszystkie);
    }
    // The yearly amount follows the change to 2500, yet 8000 is still left, as it comes from item
    // 14 of the year record (10000 - 2000) and not from AmortyzacjaRoku. The months add up over
    // both years: 9 + 9 = 18 of 60.
    const QStringList oczekiwane = {QStringLiteral("7"),    QStringLiteral("Dźwig"),  QStringLiteral("10-01-2024"),
                                    QStringLiteral("01-02-2024"), QStringLiteral("10000"), QStringLiteral("20"),
                                    QStringLiteral("166,67"), QStringLiteral("60"),   QStringLiteral("2500"),
                                    QStringLiteral("0"),    QStringLiteral("8000"),   QStringLiteral("rok drugi ILoMieś=18 z 60")};
    QStringList komorki, komorkiBezLat;
    for (std::size_t k = 0; k < WierszSrodka::size(); ++k) {
        komorki << wiersz->komorki[k];
        komorkiBezLat << bezLat->komorki[k];
    }
    EXPECT_EQ(komorki, oczekiwane);
    EXPECT_EQ(komorkiBezLat[0], QStringLiteral("2"));
    EXPECT_EQ(komorkiBezLat[1], QStringLiteral("Wózek"));
    EXPECT_EQ(komorkiBezLat[4], QString()) << "no year record";
    // The text begins with a space because the remarks, empty here, are put before the month count
    // with a space between. With no years to add up the count is 0, while the 60 still follows
    // from the rate of 20.
    EXPECT_EQ(komorkiBezLat[11], QStringLiteral(" ILoMieś=0 z 60"));
}

// A value beyond any total (more than 10^13 zł) fails the load with error 13, as the totals meet it, whichever way the
// file is read: the cards read whole, the bytes card by card, the file in parts on the threads.
TEST(WczytajSrodki, WartoscPozaSumamiPrzerywaOdczytBledem) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    QString wiele;
    // Eight years on each of 400 cards make the file large enough to be read in several parts. A
    // short file would leave the adding up across threads untried.
    for (int i = 1; i <= 400; ++i) wiele += KartaTestowa({{1, QString::number(i)}}, std::vector<QString>(8, RokTestowy()));
    const QString ogromna = QStringLiteral("\"99999999999999\"");
    // Here item 6 stays at its ordinary value and the large amount sits in item 2 of the year
    // record, on the last card. The failure therefore has to come from what is left to write off,
    // not from the total of the values.
    const QString zaWielePozostalo = KartaTestowa({{1, "401"}}, {RokTestowy({{2, ogromna}})});
    for (const QString& karty : {wiele + KartaTestowa({{1, "401"}, {6, ogromna}}) + wiele, wiele + zaWielePozostalo}) {
        const QByteArray bajty = BajtyKart(karty);
        s.folder.zapiszBajty(QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta"), bajty);
        EXPECT_THROW(WierszeSrodkow(CzytajKartySrodkow(bajty), kData, WidokSrodkow::Wszystkie), Blad);
        EXPECT_THROW(WierszeSrodkowZBajtow(bajty, kData, WidokSrodkow::Wszystkie), Blad);
        EXPECT_THROW(WczytajSrodki(KatalogFirmy(s.stan), kData, WidokSrodkow::Wszystkie), Blad);
    }
    // Values of 9*10^12 zł: two of them in a row go beyond the total, one after another taken back do not.
    QString naPrzemian, jednaPoDrugiej;
    // Odd cards add 9*10^12 and even ones take it off, so the running total goes 9*10^12, 0,
    // 9*10^12, 0 and ends at 0 after 400 cards. A check on the sum of absolute amounts, or on all
    // the positive ones first, would refuse this file.
    for (int i = 1; i <= 400; ++i) {
        const QString wartosc = i % 2 ? QStringLiteral("\"9000000000000\"") : QStringLiteral("\"-9000000000000\"");
        naPrzemian += KartaTestowa({{1, QString::number(i)}, {6, wartosc}}, std::vector<QString>(8, RokTestowy()));
        jednaPoDrugiej += KartaTestowa({{1, QString::number(i)}, {6, i == 399 ? QStringLiteral("\"9000000000000\"") : QStringLiteral("\"0\"")}},
                                       std::vector<QString>(8, RokTestowy()));
    }
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta"), BajtyKart(naPrzemian));
    const WczytanieSrodkow zPliku = WczytajSrodki(KatalogFirmy(s.stan), kData, WidokSrodkow::Wszystkie);
    EXPECT_EQ(zPliku.lbRazemWartoscP, QStringLiteral("0"));
    EXPECT_EQ(zPliku.lbRazemWartoscP, WierszeSrodkow(CzytajKartySrodkow(BajtyKart(naPrzemian)), kData, WidokSrodkow::Wszystkie).lbRazemWartoscP);
    EXPECT_EQ(zPliku.wiersze.size(), 400u);
    // The set is written twice, so the large value stands on the 399th and the 799th card. Each is
    // below the limit by itself, and only their sum of 1,8*10^13 passes it. The limit must
    // therefore hold when the totals of the parts are joined, not just inside a part.
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta"), BajtyKart(jednaPoDrugiej + jednaPoDrugiej));
    EXPECT_THROW(WczytajSrodki(KatalogFirmy(s.stan), kData, WidokSrodkow::Wszystkie), Blad) << "the second one, in a later part";
}

// Four cards, two of which the Amortyzowane view leaves out: the one with method "4" and the one
// with a date in item 20. The sold card stays in the view, so hiding a row and leaving its value
// out of the total are separate rules.
TEST(WczytajSrodki, WidokAmortyzowanychIWartosc) {
    const QString karty = KartaTestowa({{1, "1"}}) + KartaTestowa({{1, "2"}, {16, "\"4\""}, {7, "\"0\""}, {8, "\"0\""}}) +
                          KartaTestowa({{1, "3"}, {20, "\"31-12-2025\""}}) +
                          KartaTestowa({{1, "4"}, {13, "\"sprzedano\""}, {6, "\"5000\""}});
    const auto wszystkie = Wiersze(karty, WidokSrodkow::Wszystkie);
    const auto amortyzowane = Wiersze(karty, WidokSrodkow::Amortyzowane);
    ASSERT_EQ(wszystkie.wiersze.size(), 4u);
    ASSERT_EQ(amortyzowane.wiersze.size(), 2u);
    EXPECT_EQ(amortyzowane.wiersze[0][0], QStringLiteral("1"));
    EXPECT_EQ(amortyzowane.wiersze[1][0], QStringLiteral("4"));
    // the sold card's value stays out; the left-out cards' values stay in
    EXPECT_EQ(wszystkie.lbRazemWartoscP, QStringLiteral("30000"));
    EXPECT_EQ(amortyzowane.lbRazemWartoscP, QStringLiteral("30000"));
    // Unlike the value total, the monthly total follows the rows on view: 4 * 166,67 = 666,68 for
    // all and 2 * 166,67 = 333,34 for the narrower view. The sold card counts in it.
    EXPECT_EQ(wszystkie.lbRazemMiesieczna, QStringLiteral("666,68"));
    EXPECT_EQ(amortyzowane.lbRazemMiesieczna, QStringLiteral("333,34"));
    EXPECT_EQ(amortyzowane.LbRoczneUmorzenia, QStringLiteral("4000"));
    // Two rows with 8000 left each. The sold card gives 8000 too, though its item 6 is 5000,
    // because the amount left starts from the 10000 in its year record.
    EXPECT_EQ(amortyzowane.lbDoUmorzenia, QStringLiteral("16000"));
    EXPECT_EQ(wszystkie.Label6, QStringLiteral(" MM = 03-2024"));
}

// The totals of the columns 6, 8 and 9 for the forms the last year's amounts are stored in: each card's cell
// read as its text reads, in the load off the bytes as in the one of the cards read whole.
TEST(WczytajSrodki, SumyKolumnZKwotRoznejFormy) {
    const struct {
        const char *miesieczna, *roczna, *umorzenia;  // year items 8, 7 and 4
        const char *sumaMiesieczna, *sumaRoczna, *sumaUmorzen;
    } przypadki[] = {
        {"\"166,67\"", "\"2000\"", "\"0\"", "166,67", "2000", "0"},
        {"166.67", "2000.5", "1500", "166,67", "2000,5", "1500"},
        {"\"1 166,67\"", "\" 2000 \"", "\"1500,505\"", "1166,67", "2000", "1500,51"},
        {"\"166,675\"", "\"2000,004\"", "1500.004", "166,68", "2000", "1500"},
        {"\"166.67\"", "\"-12,5\"", "\"-0,5\"", "166,67", "-12,5", "-0,5"},
        {"\"\"", "\"abc\"", "\"\"", "0", "0", "0"},
    };
    for (const auto& p : przypadki) {
        // The first year keeps its default amounts to show that the totals take the last year
        // alone. If both were added, the first case would give 333,34 and 4000 in place of 166,67
        // and 2000.
        const QString karty = KartaTestowa({}, {RokTestowy(), RokTestowy({{8, p.miesieczna}, {7, p.roczna}, {4, p.umorzenia}})});
        const WczytanieSrodkow cale = Wiersze(karty);
        const WczytanieSrodkow zBajtow = WierszeSrodkowZBajtow(BajtyKart(karty), kData, WidokSrodkow::Wszystkie, nullptr);
        for (const WczytanieSrodkow* w : {&cale, &zBajtow}) {
            ASSERT_EQ(w->wiersze.size(), 1u) << p.miesieczna;
            EXPECT_EQ(w->lbRazemMiesieczna, QString::fromUtf8(p.sumaMiesieczna)) << p.miesieczna;
            EXPECT_EQ(w->LbRoczneUmorzenia, QString::fromUtf8(p.sumaRoczna)) << p.roczna;
            EXPECT_EQ(w->LbOgolemUmorzenia, QString::fromUtf8(p.sumaUmorzen)) << p.umorzenia;
        }
    }
}

TEST(WczytajSrodki, PusteKwotyIPustyZbior) {
    // With no cards at all the three column totals read 0, but the value total and the amount left
    // stay empty texts. Callers have to expect both forms.
    const auto pusty = Wiersze({});
    EXPECT_TRUE(pusty.wiersze.empty());
    EXPECT_EQ(pusty.lbRazemMiesieczna, QStringLiteral("0"));
    EXPECT_EQ(pusty.LbRoczneUmorzenia, QStringLiteral("0"));
    EXPECT_EQ(pusty.LbOgolemUmorzenia, QStringLiteral("0"));
    EXPECT_TRUE(pusty.lbRazemWartoscP.isEmpty());
    EXPECT_TRUE(pusty.lbDoUmorzenia.isEmpty());

    const auto bezWartosci = Wiersze(KartaTestowa({{6, "\"\""}}) + KartaTestowa({{1, "2"}}));
    ASSERT_EQ(bezWartosci.wiersze.size(), 2u) << "an empty value counts 0 and later cards stay";
    EXPECT_EQ(bezWartosci.lbRazemWartoscP, QStringLiteral("10000"));

    // "12a" in item 6 stops the load at the second card. The third card is well formed and is
    // still not listed, so the rows end just before the first bad card.
    const auto zepsuta = Wiersze(KartaTestowa() + KartaTestowa({{1, "2"}, {6, "\"12a\""}}) + KartaTestowa({{1, "3"}}));
    EXPECT_TRUE(zepsuta.przerwany);
    ASSERT_EQ(zepsuta.wiersze.size(), 1u) << "the cards before the garbled one stay listed";
    ASSERT_EQ(zepsuta.komunikaty.size(), 1);
    EXPECT_TRUE(zepsuta.komunikaty[0].startsWith(QStringLiteral("Karta nr 2")));
    // Stopping early must leave this total unset, not holding the 10000 of the first card, as a
    // partial sum would look like a finished one.
    EXPECT_TRUE(zepsuta.lbRazemWartoscP.isEmpty()) << "the totals keep what the window showed";
}

TEST(WczytajSrodki, ZbiorUcietyListujeKartyPrzedNim) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    // Taking 25 bytes off the end cuts into the year record of card 2 and leaves card 1 complete.
    // Card 1 has to be listed, and the message has to name the card where the reading broke off.
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta"),
                         BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}})).chopped(25));
    const auto w = WczytajSrodki(KatalogFirmy(s.stan), kData, WidokSrodkow::Wszystkie);
    EXPECT_TRUE(w.przerwany);
    ASSERT_EQ(w.wiersze.size(), 1u);
    ASSERT_EQ(w.komunikaty.size(), 1);
    EXPECT_TRUE(w.komunikaty[0].contains(QStringLiteral("na karcie nr 2")));
}

TEST(WczytajSrodki, WierszTrzymaBajtyMiesiecyPoOdczycie) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    // The months add up over the years: 9 + 12 + 4,5 is 25,5, which the row shows as 25, without
    // the half. The remark in front of the count is the one of the last year, "rok 3".
    const QString trzyLata = KartaTestowa({{1, "3"}}, {RokTestowy({{13, "\"9\""}}), RokTestowy({{13, "\"12\""}}),
                                                       RokTestowy({{12, "\"rok 3\""}, {13, "\"4,5\""}})});
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta"), BajtyKart(KartaTestowa() + trzyLata));
    std::vector<WierszSrodka> wiersze;
    {
        std::vector<WierszSrodka> wczytane = WczytajSrodki(KatalogFirmy(s.stan), kData, WidokSrodkow::Wszystkie).wiersze;
        ASSERT_EQ(wczytane.size(), 2u);
        // A copy of the rows is kept, and the loaded vector ends with the block. The copies must
        // hold on to whatever the month count is worked out from.
        wiersze = wczytane;
    }
    // the file changed and the load let go: the rows kept show the months of the bytes they were read from
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta"), BajtyKart(KartaTestowa()));
    EXPECT_EQ(wiersze[0][11], QStringLiteral("rok 1 ILoMieś=9 z 60"));
    EXPECT_EQ(wiersze[1][11], QStringLiteral("rok 3 ILoMieś=25 z 60"));
    // Changing one cell of a copied row must not cost it the bytes its last column still needs,
    // nor turn that column into an empty text.
    WierszSrodka zmieniony = wiersze[1];
    zmieniony[0] = QStringLiteral("x");
    EXPECT_EQ(zmieniony[11], QStringLiteral("rok 3 ILoMieś=25 z 60"));
}

// A missing folder is an ordinary first start: the load makes the folder and reports brakPliku
// without throwing. The second call finds the folder in place and has to say the same for the view
// of removed cards, since making the folder makes no card file.
TEST(WczytajSrodki, BrakFolderuTworzyGoIMowiOBrakuPliku) {
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    const auto w = WczytajSrodki(KatalogFirmy(s.stan), kData, WidokSrodkow::Wszystkie);
    EXPECT_TRUE(w.brakPliku);
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\SrodkiTrwale")).istniejeFolder());
    EXPECT_TRUE(WczytajSrodki(KatalogFirmy(s.stan), kData, WidokSrodkow::Usuniete).brakPliku);
}

TEST(LataSrodka, WierszeRokow) {
    const QString karta = KartaTestowa({}, {RokTestowy({{2, "\"12000\""}, {13, "\"9\""}}),
                                            RokTestowy({{1, "\"2025\""}, {2, "\"12000\""}, {13, "\"12\""}})});
    const auto lata = WierszeLatSrodka(CzytajKartySrodkow(BajtyKart(karta)).karty.at(0));
    ASSERT_EQ(lata.wiersze.size(), 2u);
    // The row can be followed by hand: 12000 at 20 percent is 2400 a year and 200 a month, 9
    // months give 1800, and 12000 - 1800 leaves 10200. The second 9 and 1800 are running totals,
    // equal to the year's own figures in the first year.
    const QStringList pierwszy = {"2024", "12000", "0", "12000", "20", "200", "9", "1800", "9", "1800", "10200", "rok 1"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(lata.wiersze[0][static_cast<std::size_t>(i)], pierwszy[i]) << i;
    // The running months go on from the year before, 9 + 12 = 21. The total is 21 * 200 = 4200,
    // and 12000 - 4200 leaves 7800.
    EXPECT_EQ(lata.wiersze[1][8], QStringLiteral("21"));
    EXPECT_EQ(lata.wiersze[1][9], QStringLiteral("4200"));
    EXPECT_EQ(lata.wiersze[1][10], QStringLiteral("7800"));
    EXPECT_EQ(lata.Label2, QStringLiteral(" "));
    EXPECT_EQ(lata.lbRazemUmorzenia, QStringLiteral("0"));
}

// An improvement of 15000 replaces the base in column 3, but the monthly amount stays 10000 * 20%
// / 12 = 166,67 and does not become 250. At rate 100 the monthly and yearly cells are 0, while the
// total is the full value and nothing is left.
TEST(LataSrodka, PrzypadkiSzczegolne) {
    struct Przypadek {
        const char* opis;
        QString karta;
        int kolumna;
        const char* oczekiwane;
    } przypadki[] = {
        {"improvement shows only as the base", KartaTestowa({}, {RokTestowy({{3, "\"15000\""}})}), 3, "15000"},
        {"improvement: monthly still from the value", KartaTestowa({}, {RokTestowy({{3, "\"15000\""}})}), 5, "166,67"},
        {"rate 100: monthly 0", KartaTestowa({{7, "\"100\""}}), 5, "0"},
        {"rate 100: year 0", KartaTestowa({{7, "\"100\""}}), 7, "0"},
        {"rate 100: total the value", KartaTestowa({{7, "\"100\""}}), 9, "10000"},
        {"rate 100: nothing left", KartaTestowa({{7, "\"100\""}}), 10, "0"},
        {"method 4: nothing left", KartaTestowa({{16, "\"4\""}}), 10, "0"},
    };
    for (const auto& p : przypadki) {
        const auto lata = WierszeLatSrodka(CzytajKartySrodkow(BajtyKart(p.karta)).karty.at(0));
        ASSERT_EQ(lata.wiersze.size(), 1u) << p.opis;
        EXPECT_EQ(lata.wiersze[0][static_cast<std::size_t>(p.kolumna)], QString::fromUtf8(p.oczekiwane)) << p.opis;
    }
    // Item 4 equal to the whole value is enough for the note that the asset is fully written off.
    // In other cases Label2 holds a single space, not an empty text.
    const auto zamortyzowany =
        WierszeLatSrodka(CzytajKartySrodkow(BajtyKart(KartaTestowa({}, {RokTestowy({{4, "\"10000\""}})}))).karty.at(0));
    EXPECT_EQ(zamortyzowany.Label2, QStringLiteral(" Środek trwały zamortyzowany całkowicie !"));
}

TEST(LataSrodka, KartaWybranaNumerem) {
    const auto w = Wiersze(KartaTestowa({{1, "5"}}) + KartaTestowa({{1, "9"}}));
    // Rows are counted from 1 below the heading, and the result is the number on the card, not its
    // position: row 2 gives 9. A row past the end gives no number, the same as the heading.
    EXPECT_EQ(NumerKartyWiersza(w.wiersze, 2), 9);
    EXPECT_EQ(NumerKartyWiersza(w.wiersze, 0), std::nullopt) << "the heading row chooses no card";
    EXPECT_EQ(NumerKartyWiersza(w.wiersze, 3), std::nullopt);
}

// The whole read serves as the measure here. Each set of bytes, sound or damaged, is also read
// card by card and from the file, and rows, messages, totals and the stopping point have to match
// in both views. A change to one reader that is not made in the others shows up in this test.
TEST(WczytajSrodki, OdczytKartaPoKarcieJakOdczytCalychKart) {
    QFile wzorcowy(SciezkaFixture(QStringLiteral("srodki/SrodkiT.dta")));
    ASSERT_TRUE(wzorcowy.open(QIODevice::ReadOnly));
    const QByteArray zloty = wzorcowy.readAll();
    const QString trzyLata =
        KartaTestowa({{1, "4"}}, {RokTestowy({{2, "\"12000\""}, {13, "\"9\""}}), RokTestowy({{13, "\"12\""}}),
                                  RokTestowy({{1, "\"2026\""}, {13, "12"}, {14, "\"2400\""}})});
    const QString karty = KartaTestowa({{1, "1"}}) + KartaTestowa({{1, "2"}, {16, "\"4\""}, {7, "\"0\""}}, {}) + trzyLata +
                          KartaTestowa({{1, "5"}, {13, "\"sprzedano\""}});
    const QByteArray bajty = BajtyKart(karty);
    const QByteArray dwie = BajtyKart(KartaTestowa({{1, "1"}}) + trzyLata);
    // Enough cards for the load to share the file among the threads in parts.
    QString wiele;
    // Every third card is trzyLata, which always carries number 4. That number is therefore
    // repeated all through the file and 99 is missing from it, which the search by number further
    // down makes use of.
    for (int i = 1; i <= 400; ++i)
        wiele += i % 3 ? KartaTestowa({{1, QString::number(i)}}, std::vector<QString>(8, RokTestowy())) : trzyLata;
    const QByteArray duzy = BajtyKart(wiele);
    const QByteArray przedTrzecim = BajtyKart(KartaTestowa({{1, "1"}}) + KartaTestowa({{1, "4"}}, {RokTestowy(), RokTestowy()}));
    // Year items before the months that hold separators inside their quotes, and months the reader takes only in part.
    const QString uwagiZPrzecinkami =
        KartaTestowa({{1, "6"}}, {RokTestowy({{3, "\"1,5\""}, {12, "\"rok 1, cz. 1\""}, {13, "\"6,5\""}}),
                                  RokTestowy({{9, "\"a\r\nb\""}, {12, "\"\""}, {13, "7.25"}}), RokTestowy({{13, ""}}),
                                  RokTestowy({{13, "\"12 mies.\""}})});
    QString wieleZUwagami;
    for (int i = 1; i <= 400; ++i) wieleZUwagami += i % 2 ? KartaTestowa({{1, QString::number(i)}}) : uwagiZPrzecinkami;
    // The cuts are placed by length. For example, the text ,"rok 1" takes 8 bytes and ,"9" takes 4
    // more, so lastIndexOf plus 12 ends right behind the months. Changing the default year record
    // moves these cuts.
    const struct {
        const char* opis;
        QByteArray dane;
    } przypadki[] = {
        {"the sample file", zloty},
        {"cards of none, one and three years", bajty},
        {"cut inside a middle year", dwie.left(dwie.size() - 2 * RokTestowy().size() + 30)},
        {"cut inside the last year", dwie.chopped(20)},
        {"cut right after the months of a middle year", przedTrzecim.left(przedTrzecim.lastIndexOf(",\"rok 1\"") + 12)},
        {"cut inside a header", bajty.left(BajtyKart(KartaTestowa({{1, "1"}})).size() + 40)},
        {"item 11 no whole number", BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}, {11, "\"x\""}}))},
        {"an amount that is no number", BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}, {6, "\"12a\""}}) + trzyLata)},
        {"no number among the last year's figures", BajtyKart(KartaTestowa({}, {RokTestowy(), RokTestowy({{4, "\"1x\""}})}))},
        {"an empty file", {}},
        {"cards in several parts", duzy},
        {"cards in several parts, cut inside the last", duzy.chopped(25)},
        {"years with separators in their texts and months read in part", BajtyKart(KartaTestowa() + uwagiZPrzecinkami)},
        {"such years in several parts", BajtyKart(wieleZUwagami)},
        {"cards in several parts, an empty line before a middle card", QByteArray(duzy).insert(duzy.indexOf("\r\n200,") + 2, "\r\n")},
        {"cards in several parts, an amount that is no number in a middle card",
         QByteArray(duzy).replace("\r\n250,\"Maszyna\",\"10-01-2024\",\"FV 1\",\"491\",\"10000\"", "\r\n250,\"Maszyna\",\"10-01-2024\",\"FV 1\",\"491\",\"1x\"")},
    };
    // Guards the cases named "in several parts": if the file came out as one part, they would pass
    // without trying the joining of parts.
    ASSERT_GT(CzesciKartSrodkow(duzy).size(), 1u);
    // QByteArray::replace leaves the data as it is when the text is not found. Without this check
    // a changed default card would quietly turn the bad-amount case into a second copy of the
    // sound one.
    ASSERT_TRUE(duzy.contains("\r\n250,\"Maszyna\",\"10-01-2024\",\"FV 1\",\"491\",\"10000\""));
    SrodowiskoTestowe s({.dataListy = "15-03-2024"});
    for (const auto& p : przypadki) {
        const Sciezka plik = s.folder.zapiszBajty(QStringLiteral("FIRMA\\SrodkiTrwale\\SrodkiT.dta"), p.dane);
        for (const WidokSrodkow widok : {WidokSrodkow::Wszystkie, WidokSrodkow::Amortyzowane}) {
            const OdczytKartSrodkow cale = CzytajKartySrodkow(p.dane);
            const WczytanieSrodkow oczekiwane = WierszeSrodkow(cale, kData, widok);
            OdczytKartSrodkow odczyt;
            const WczytanieSrodkow w = WierszeSrodkowZBajtow(p.dane, kData, widok, &odczyt);
            EXPECT_EQ(w.wiersze, oczekiwane.wiersze) << p.opis;
            EXPECT_EQ(w.komunikaty, oczekiwane.komunikaty) << p.opis;
            // the load of the file, each part of it read on its thread: the same rows, totals and messages
            const WczytanieSrodkow zPliku = WczytajSrodki(KatalogFirmy(s.stan), kData, widok);
            EXPECT_EQ(zPliku.wiersze, oczekiwane.wiersze) << p.opis;
            QStringList komunikaty = oczekiwane.komunikaty;
            // The functions that work on bytes know no file name, so the message about a
            // broken-off reading is added by the load of the file. It has to come first, before
            // the messages about single cards.
            if (!cale.caly()) komunikaty.prepend(OpisPrzerwaniaKart(plik, cale));
            EXPECT_EQ(zPliku.komunikaty, komunikaty) << p.opis;
            EXPECT_EQ(zPliku.przerwany, oczekiwane.przerwany) << p.opis;
            EXPECT_EQ(QStringList({zPliku.lbRazemWartoscP, zPliku.lbRazemMiesieczna, zPliku.LbRoczneUmorzenia,
                                   zPliku.LbOgolemUmorzenia, zPliku.lbDoUmorzenia, zPliku.Label6}),
                      QStringList({oczekiwane.lbRazemWartoscP, oczekiwane.lbRazemMiesieczna, oczekiwane.LbRoczneUmorzenia,
                                   oczekiwane.LbOgolemUmorzenia, oczekiwane.lbDoUmorzenia, oczekiwane.Label6}))
                << p.opis;
            EXPECT_EQ(w.przerwany, oczekiwane.przerwany) << p.opis;
            const QStringList sumy = {w.lbRazemWartoscP, w.lbRazemMiesieczna, w.LbRoczneUmorzenia, w.LbOgolemUmorzenia,
                                      w.lbDoUmorzenia, w.Label6};
            const QStringList sumyOczekiwane = {oczekiwane.lbRazemWartoscP, oczekiwane.lbRazemMiesieczna,
                                                oczekiwane.LbRoczneUmorzenia, oczekiwane.LbOgolemUmorzenia,
                                                oczekiwane.lbDoUmorzenia, oczekiwane.Label6};
            EXPECT_EQ(sumy, sumyOczekiwane) << p.opis;
            EXPECT_EQ(odczyt.kartaPrzerwania, cale.kartaPrzerwania) << p.opis;
            EXPECT_EQ(odczyt.przyczyna, cale.przyczyna) << p.opis;
        }
        // The year view's search of one card by its number, against the reading that splits every header.
        for (const int numer : {1, 2, 3, 4, 5, 99, 250, 400}) {
            const OdczytKartSrodkow oczekiwany = CzytajKartySrodkow(
                p.dane, [numer](const NaglowekKartySrodka& h) { return NumerKartySrodka(h) == numer; }, true);
            const OdczytKartSrodkow o = CzytajKarteSrodkaONumerze(p.dane, numer);
            EXPECT_EQ(o.kartaPrzerwania, oczekiwany.kartaPrzerwania) << p.opis << " card " << numer;
            EXPECT_EQ(o.przyczyna, oczekiwany.przyczyna) << p.opis << " card " << numer;
            ASSERT_EQ(o.karty.size(), oczekiwany.karty.size()) << p.opis << " card " << numer;
            if (!o.karty.empty()) {
                // The cards are compared as written back to bytes, which covers their header items
                // and years in one go.
                EXPECT_EQ(ZapiszKartySrodkow(o.karty), ZapiszKartySrodkow(oczekiwany.karty)) << p.opis << " card " << numer;
            }
            // the year view of the file, its parts read on their threads
            const LataSrodka lata = WczytajLataSrodka(KatalogFirmy(s.stan), WidokSrodkow::Wszystkie, numer);
            // (a card whose figures are no number is named in a message, its years not shown)
            if (lata.komunikaty.isEmpty()) {
                EXPECT_EQ(lata.znaleziono, !oczekiwany.karty.empty()) << p.opis << " card " << numer;
                if (!oczekiwany.karty.empty()) {
                    EXPECT_EQ(lata.wiersze, WierszeLatSrodka(oczekiwany.karty[0]).wiersze) << p.opis << " card " << numer;
                }
            }
        }
    }
}
