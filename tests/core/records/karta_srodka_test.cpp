#include "core/records/karta_srodka.h"

#include "support/folder_testowy.h"
#include "support/karty_srodkow_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
QByteArray Zloty() {
    QFile f(SciezkaFixture(QStringLiteral("srodki/SrodkiT.dta")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
}  // namespace

TEST(KartaSrodka, ZbiorWzorcowyCzytaSieIZapisujeBajtWBajt) {
    const QByteArray dane = Zloty();
    const OdczytKartSrodkow odczyt = CzytajKartySrodkow(dane);
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.karty.size(), 3u);
    EXPECT_EQ(odczyt.karty[0].lata.size(), 3u);
    EXPECT_EQ(odczyt.karty[0].naglowek.NazwaSrodka.tekst(), QStringLiteral("Samochód dostawczy"));
    EXPECT_TRUE(odczyt.karty[0].lata[0].LiczbaMiesiecyRoku.jestTekstem());
    EXPECT_TRUE(odczyt.karty[0].lata[1].LiczbaMiesiecyRoku.jestLiczba());
    EXPECT_TRUE(odczyt.karty[1].naglowek.SposobAmortyzacji.jestPusty());
    EXPECT_EQ(NumerKartySrodka(odczyt.karty[2].naglowek), 3);
    EXPECT_EQ(ZapiszKartySrodkow(odczyt.karty), dane);
}

TEST(KartaSrodka, OdczytPrzerwanyNazywaKarte) {
    const QString dwie = KartaTestowa() + KartaTestowa({{1, "2"}}, {RokTestowy(), RokTestowy()});
    struct Przypadek {
        const char* opis;
        QByteArray dane;
        PrzerwanieKart przyczyna;
    } przypadki[] = {
        {"cut inside the second year record of card 2", BajtyKart(dwie).chopped(40), PrzerwanieKart::Urwana},
        {"cut inside the header of card 2", BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}})).left(BajtyKart(KartaTestowa()).size() + 50),
         PrzerwanieKart::Urwana},
        {"item 11 no whole number", BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}, {11, "\"x\""}})),
         PrzerwanieKart::LiczbaRokow},
        {"item 11 a fraction", BajtyKart(KartaTestowa() + KartaTestowa({{1, "2"}, {11, "1.5"}})), PrzerwanieKart::LiczbaRokow},
    };
    for (const auto& p : przypadki) {
        const OdczytKartSrodkow o = CzytajKartySrodkow(p.dane);
        EXPECT_EQ(o.kartaPrzerwania, 2) << p.opis;
        EXPECT_EQ(o.przyczyna, p.przyczyna) << p.opis;
        ASSERT_EQ(o.karty.size(), 1u) << p.opis;
        EXPECT_EQ(NumerKartySrodka(o.karty[0].naglowek), 1) << p.opis;
        // stepping over the year records of cards not chosen sees the cut as well
        const OdczytKartSrodkow zadna = CzytajKartySrodkow(p.dane, [](const NaglowekKartySrodka&) { return false; }, false);
        EXPECT_EQ(zadna.kartaPrzerwania, 2) << p.opis;
        EXPECT_TRUE(zadna.karty.empty()) << p.opis;
    }
}

TEST(KartaSrodka, KartaZTrzemaLatamiKonczySieNaTrzecimWierszu) {
    const QString t = KartaTestowa({}, {RokTestowy(), RokTestowy({{1, "\"2025\""}}), RokTestowy({{1, "\"2026\""}})}) +
                      KartaTestowa({{1, "7"}, {2, "\"Druga\""}});
    const OdczytKartSrodkow o = CzytajKartySrodkow(BajtyKart(t));
    ASSERT_TRUE(o.caly());
    ASSERT_EQ(o.karty.size(), 2u);
    EXPECT_EQ(o.karty[0].lata[2].Rok.tekst(), QStringLiteral("2026"));
    EXPECT_EQ(o.karty[1].naglowek.NazwaSrodka.tekst(), QStringLiteral("Druga"));
    const OdczytKartSrodkow siodma =
        CzytajKartySrodkow(BajtyKart(t), [](const NaglowekKartySrodka& h) { return NumerKartySrodka(h) == 7; }, true);
    ASSERT_EQ(siodma.karty.size(), 1u);
    EXPECT_EQ(siodma.karty[0].naglowek.NazwaSrodka.tekst(), QStringLiteral("Druga"));
}
