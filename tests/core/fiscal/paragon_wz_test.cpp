/*
 * Prints the receipt for a delivery note and checks the bytes sent, the receipt lines file, the
 * takings and the state of the correction window. Each test writes a note, opens it with
 * otworzKorekte() and calls drukuj(), which passes the fixture's state and services to
 * DrukujParagonWz. A success books the goods and hides the print button. Failures and refusals
 * must leave every file as it was, and the button stays only where printing can be tried again.
 */
#include "core/common/app_state.h"
#include "core/fiscal/paragon_wz.h"
#include "core/formats/plik_danych.h"
#include "core/records/pozycja_utargu.h"
#include "core/delivery/korekta_wz.h"
#include "support/korekta_wz_testowa.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Paths are relative to the test folder. The first file gets the lines of this note's receipt and
// the second collects the takings of the day.
const QString kRwp = "FIRMA\\paragon\\PF250300012.RWP", kDzien = "FIRMA\\utarg\\UD14-03-2025.dta";

struct ParagonWz : SrodowiskoKorektyWz {
    bool drukuj(KorektaWz& k) { return DrukujParagonWz(stan, k, uslugi); }
};

// Builds a line in the note's own field order, which differs from the takings: the name comes
// first, the gross price tenth, the gross purchase price 0,50 twelfth.
QString Linia(const QString& nazwa, const QString& ilosc, const QString& vat, const QString& brutto, const QString& znacznik = "WZ") {
    return "\"" + nazwa + "\",\"1\",\"" + ilosc + "\",\"1,00\",\"" + vat + "\",\"1,00\",\"szt\",\"0\",\"" + znacznik + "\",\"" + brutto +
           "\",\"01-02-2025\",\"0,50\",\"\",\"14-03-2025\",\"FV 1\",\"K1\",\"HURT\",\"7\",\"Ogolna       00\"";
}

}  // namespace

TEST(DrukujParagonWz, RamkiPlikParagonuIUtarg) {
    ParagonWz s;
    // 2 x 12,50 + 1 x 1,00 = 26,00, and the exempt rate "zw" must come out as letter G.
    s.zapiszWz(NaglowekWzTestowej(), {Linia("KAWA", "2", "23", "12,50"), Linia("SOL", "1", "zw", "1,00")});
    KorektaWz k = s.otworzKorekte();
    // The day may already hold lines, so the receipt's own are found by counting from here.
    const std::size_t przed = CzytajUtarg(s.folder.plik(kDzien)).size();
    ASSERT_TRUE(s.drukuj(k)) << s.dialogi.komunikaty().join("|").toStdString();
    const QByteArray b = s.linia.bajty();
    const QByteArray cr(1, 13);
    EXPECT_TRUE(b.contains("2$h")) << b.toStdString();  // the header counts the line frames
    // The name and its spaces make 40 characters, the quantity with its unit 16; then follow the
    // letter, the price 12.5 and the value 25.
    EXPECT_TRUE(b.contains("1$lKAWA" + QByteArray(36, ' ') + cr + QByteArray(11, ' ') + "2 szt" + cr + "A/12.5/25/"));
    EXPECT_TRUE(b.contains("2$lSOL" + QByteArray(37, ' ') + cr + QByteArray(11, ' ') + "1 szt" + cr + "G/1/1/"));  // 1,00 goes as 1
    // The ESC right after 26 ends the frame, which proves that a whole sum is sent without
    // decimals.
    EXPECT_TRUE(b.contains("2$d26\x1b"));
    EXPECT_EQ(s.linia.zdarzenia.value(0), "otwórz 1 9600,N,8,1");
    // The receipt lines file and the takings, item 12 empty and item 15 the gross purchase price.
    const std::vector<PozycjaUtargu> rwp = CzytajUtarg(s.folder.plik(kRwp));
    ASSERT_EQ(rwp.size(), 2u);
    EXPECT_TRUE(rwp[0].Rabat.jestPusty());
    EXPECT_EQ(rwp[0].CenaBruttoPierwotna.tekst(), "0,50");
    const std::vector<PozycjaUtargu> u = CzytajUtarg(s.folder.plik(kDzien));
    // The two lines are added behind those already there, so u[przed] is the coffee.
    ASSERT_EQ(u.size(), przed + 2);
    EXPECT_EQ(u[przed].Nazwa.tekst(), "KAWA");
    EXPECT_TRUE(u[przed].Rabat.jestPusty());
    // False hides the button, so the same note cannot be printed twice from this window.
    EXPECT_FALSE(k.cmdDrukujParagonzWZ);
    EXPECT_EQ(k.Label26, "Paragon do tej WZ jest już wydrukowany !");
    EXPECT_EQ(s.dialogi.komunikaty().last(), "Towary wpisane do utargu !! ");
}

// The port fails once on opening and once in the middle of the send; both times the same window
// must be able to print afterwards.
TEST(DrukujParagonWz, BladPortuNicNiePiszeIPonowienieWysyla) {
    for (const bool wZapisie : {false, true}) {
        ParagonWz s;
        KorektaWz k = s.otworzKorekte();
        if (wZapisie) s.linia.bladZapisuNr = 2;
        else s.linia.bladOtwarcia = 8002;
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(s.drukuj(k));
        EXPECT_EQ(s.folder.pliki(), przed);
        EXPECT_TRUE(s.dialogi.komunikaty().value(0).startsWith(wZapisie ? " Bład nr 8010 w linii 675" : " Bład nr 8002 w linii 675"))
            << s.dialogi.komunikaty().join("|").toStdString();
        // The button has to survive the error, since it is the user's way to try again.
        EXPECT_TRUE(k.cmdDrukujParagonzWZ);
        // Both faults are cleared, whichever was set, so the second attempt meets a working line.
        s.linia.bladZapisuNr = -1;
        s.linia.bladOtwarcia.reset();
        EXPECT_TRUE(s.drukuj(k)) << s.dialogi.komunikaty().join("|").toStdString();
        // Only the lines of the successful attempt are in the file; the failed one added none.
        EXPECT_EQ(CzytajUtarg(s.folder.plik(kRwp)).size(), 3u);
    }
}

TEST(DrukujParagonWz, OdmowyPrzedWyslaniem) {
    struct Przypadek {
        const char* opis;
        std::function<void(ParagonWz&, KorektaWz&)> przygotuj;
        QString komunikat;
        // True where another press could not help, such as an invoiced or already printed note.
        // False where the user can put the data right and print again.
        bool przyciskUkryty;
    };
    // An empty message means that only the number of messages is checked, not the wording.
    std::vector<Przypadek> przypadki = {
        {"a VAT payer", [](ParagonWz&, KorektaWz& k) { k.wz.Option1 = true; }, "Klient jest Vatowcem - nie drukuje się paragonu  !! ", true},
        {"no fiscal printer", [](ParagonWz& s, KorektaWz&) { s.stan.wlasna.PortKasyFiskalnej = "4"; },
         "Klient jest Vatowcem - nie drukuje się paragonu  !! ", true},
        {"changes waiting", [](ParagonWz&, KorektaWz& k) { k.zmiany.naglowek = true; }, "Zmiany WZ nie są zapisane - zapisz je najpierw !",
         false},
        {"an invoiced note", [](ParagonWz& s, KorektaWz&) { s.zapiszWz(NaglowekWzTestowej(), LinieWzTestowej("WF")); },
         " Faktura do tej WZ nr= 00012 była już zapisana !!", true},
        {"a receipt lines file with a line", [](ParagonWz& s, KorektaWz&) { s.folder.zapisz(kRwp, "\"1\",\"KAWA\"\r\n"); },
         "Paragon dla tej WZ już był drukowany !! ", true},
        {"a rate without a letter",
         [](ParagonWz& s, KorektaWz&) { s.zapiszWz(NaglowekWzTestowej(), {Linia("KAWA", "1", "7", "10,00")}); }, {}, false},
        {"a minus note", [](ParagonWz& s, KorektaWz&) { s.zapiszWz(NaglowekWzTestowej(), {Linia("KAWA", "-1", "23", "10,00")}); }, {},
         false},
        {"101 lines",
         [](ParagonWz& s, KorektaWz&) {
             // One line above the limit of 100 that a receipt accepts.
             QStringList l;
             for (int i = 0; i < 101; ++i) l << Linia("KAWA", "1", "23", "10,00");
             s.zapiszWz(NaglowekWzTestowej(), l);
         },
         {}, false},
    };
    for (const Przypadek& p : przypadki) {
        ParagonWz s;
        KorektaWz k = s.otworzKorekte();
        // The note is rewritten after the window was opened, so the invoice mark must be read from
        // the disk at printing time and not from the window.
        p.przygotuj(s, k);
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(s.drukuj(k)) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        // Not even the port test may run: the refusal comes before the line is opened.
        EXPECT_TRUE(s.linia.zdarzenia.isEmpty()) << p.opis;
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis;
        if (!p.komunikat.isEmpty()) {
            EXPECT_EQ(s.dialogi.komunikaty()[0], p.komunikat) << p.opis;
        }
        EXPECT_EQ(k.cmdDrukujParagonzWZ, !p.przyciskUkryty) << p.opis;
    }
}
