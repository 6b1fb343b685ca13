/*
 * Checks that client records come back byte for byte after a read and a write, that a record cut
 * short stops the reading, and that appending and renumbering set item 1. The tests start from the
 * six records of SzescKlientow and tell a quoted item from a bare one by its raw bytes.
 */
#include "core/records/klient.h"

#include "support/klienci_testowi.h"

#include <gtest/gtest.h>

TEST(PlikKlientow, CzytaIZapisujeBajtWBajt) {
    const QByteArray bajty = SzescKlientow();
    const OdczytKlientow odczyt = CzytajKlientow(bajty);
    ASSERT_TRUE(odczyt.caly());
    ASSERT_EQ(odczyt.rekordy.size(), 6u);
    EXPECT_EQ(ZapiszKlientow(odczyt.rekordy), bajty);
    // Item 1 bare or quoted, and an empty line or "" read alike.
    EXPECT_EQ(odczyt.rekordy[1].Nrkl.tekst(), u"2");
    EXPECT_TRUE(odczyt.rekordy[1].Nrkl.jestLiczba());
    EXPECT_EQ(odczyt.rekordy[0].Nrkl.tekst(), u"1");
    EXPECT_TRUE(odczyt.rekordy[0].PlatnikKl.jestPusty());
    EXPECT_TRUE(odczyt.rekordy[0].NipSEU.jestTekstem());
    EXPECT_EQ(odczyt.rekordy[0].PlatnikKl.tekst(), odczyt.rekordy[0].NipSEU.tekst());
    EXPECT_EQ(odczyt.rekordy[1].UlicaKl.tekst(), u"Rynek, Główny");
    EXPECT_EQ(odczyt.rekordy[4].NipSEU.tekst(), u"DE");
}

TEST(PlikKlientow, RekordUcietyZatrzymujeOdczyt) {
    const QByteArray bajty = SzescKlientow();
    // Cut inside the last record, after its town.
    const qsizetype srodek = bajty.lastIndexOf("\"Polna\"");
    const OdczytKlientow odczyt = CzytajKlientow(bajty.left(srodek));
    // The interrupted record is counted from 1, so a cut in the sixth gives 6, and the five whole
    // records before it are kept.
    EXPECT_EQ(odczyt.rekordPrzerwania, 6);
    EXPECT_EQ(odczyt.rekordy.size(), 5u);
}

TEST(PlikKlientow, DopisanieDoSzesciuPiszeSiodemke) {
    FirmaKlientow s;
    s.zapiszBajty(SzescKlientow());
    // The 0 given here is not what gets written: the append numbers by the file's record count, 6
    // + 1 = 7, and the account item follows as 201-7.
    Klient nowy = RekordKlienta(0, {.nazwisko = QStringLiteral("Nowy"), .imie = QStringLiteral("Klient")});
    EXPECT_EQ(DopiszKlienta(s.plik(), nowy), 7);
    const QByteArray po = s.bajty();
    ASSERT_TRUE(po.startsWith(SzescKlientow()));
    const std::vector<Klient> rekordy = s.rekordy();
    ASSERT_EQ(rekordy.size(), 7u);
    EXPECT_EQ(rekordy[6].Nrkl.surowe(), QByteArrayView("\"7\""));
    EXPECT_EQ(rekordy[6].NrKontaWnMa.surowe(), QByteArrayView("\"201-7\""));
}

TEST(PlikKlientow, PrzenumerowanieJakoTekstLubLiczba) {
    std::vector<Klient> k = CzytajKlientow(SzescKlientow()).rekordy;
    // Numbers go by place in the list, so the record moved from third to first becomes 1.
    std::swap(k[0], k[2]);
    PrzenumerujKlientow(k, true);
    EXPECT_EQ(k[0].Nrkl.surowe(), QByteArrayView("\"1\""));
    EXPECT_EQ(k[0].NazwiskoKl.tekst(), u"Zięba");
    PrzenumerujKlientow(k, false);
    EXPECT_EQ(k[2].Nrkl.surowe(), QByteArrayView("3"));
}
