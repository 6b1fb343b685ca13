/*
 * Tests the change of the printer kind and of the system date and time. The printer kind is asked
 * for and then put both into the state and into item 4 of instalka.dat. Date and time go through a
 * test service that only records what it is told to set, with a fixed clock supplying the part the
 * user did not type. In both cases an unusable answer or record must leave things as they were.
 */
#include "core/app/srodowisko.h"

#include "support/czas_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

// The first letter of the answer counts, in upper case: "atramentowa" gives A and "x" gives X, so
// the letter need not be one of the three offered. A cancelled or empty answer ends with I, which
// is what the record held.
TEST(RodzajDrukarki, PierwszaLiteraOdpowiedziWPozycji4) {
    struct Przypadek {
        std::optional<QString> odpowiedz;
        const char* rodzaj;
    };
    const Przypadek przypadki[] = {
        {QString("atramentowa"), "A"}, {QString("x"), "X"}, {QString("Laserowa"), "L"}, {std::nullopt, "I"},
        {QString(""), "I"},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s({.firma = {}});
        // The stored hash has commas of its own inside the quotes, so the record cannot be read by
        // simply splitting it at commas.
        s.folder.zapisz("instalka.dat", "\"$argon2id$v=19$m=65536,t=2,p=1$abc$def\",\"" + s.folder.sciezka() +
                                            "\",\"DEMO\",\"I\",\"z\",5,3,\"05-03-2024\"\n");
        // Both branches are cast to void because the two sides of a conditional expression need a
        // common type.
        p.odpowiedz ? (void)s.dialogi.wpisz(*p.odpowiedz) : (void)s.dialogi.anuluj();
        ZmienRodzajDrukarki(s.stan, s.dialogi);
        ASSERT_EQ(s.dialogi.zapis().size(), 1u);
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, "Zmiana przyłączonej drukarki");
        EXPECT_EQ(s.dialogi.zapis()[0].tekst,
                  "Podaj rodzaj przyłączonej drukarki        A=atramentowa,I=igłowa,L=laserowa" + QString(38, u' ') +
                      " Aktualnie przyłączona = Igłowa");
        EXPECT_EQ(s.stan.druk.RodzajDrukarki, p.rodzaj);
        // Only item 4 may change. The hash in item 1 has to come back as it was and not be hashed
        // a second time.
        EXPECT_EQ(s.folder.czytaj("instalka.dat"), "\"$argon2id$v=19$m=65536,t=2,p=1$abc$def\",\"" +
                                                       s.folder.sciezka() + "\",\"DEMO\",\"" + p.rodzaj +
                                                       "\",\"z\",5,3,\"05-03-2024\"\r\n");
    }
    EXPECT_EQ(NazwaRodzajuDrukarki("A"), "Atramentowa");
    EXPECT_EQ(NazwaRodzajuDrukarki("L"), "Laserowa");
    // A letter without a name of its own is returned unchanged.
    EXPECT_EQ(NazwaRodzajuDrukarki("Q"), "Q");
}

// Without a record the message comes in place of the question, and no new file is made.
TEST(RodzajDrukarki, BrakRekorduNicNiePyta) {
    SrodowiskoTestowe s({.firma = {}});
    EXPECT_FALSE(ZmienRodzajDrukarki(s.stan, s.dialogi));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Źle wybrana sciezka do danych !"});
    EXPECT_FALSE(s.folder.plik("instalka.dat").istniejePlik());
}

TEST(CzasSystemowy, DataICzasPrzezUsluge) {
    ZegarStaly zegar(QDate(2024, 3, 15), QTime(10, 30, 15));
    {
        DialogiSkryptowe d;
        CzasTestowy czas;
        d.wpisz("2024-04-01");
        EXPECT_TRUE(ZmienDateSystemowa(d, czas, zegar));
        ASSERT_EQ(czas.ustawione.size(), 1u);
        // The date is the one typed, the time 10:30:15 is that of the clock.
        EXPECT_EQ(czas.ustawione[0], QDateTime(QDate(2024, 4, 1), QTime(10, 30, 15)));
        EXPECT_EQ(d.zapis()[0].tytul, "Zmiana daty systemowej !");
        EXPECT_EQ(d.zapis()[0].tekst, "Podaj zmienioną date w formacie rrrr-mm-dd");
    }
    {
        DialogiSkryptowe d;
        CzasTestowy czas;
        d.wpisz("8:05");
        EXPECT_TRUE(ZmienCzasSystemowy(d, czas, zegar));
        ASSERT_EQ(czas.ustawione.size(), 1u);
        // Here the date comes from the clock, while the seconds become 0 and not the clock's 15,
        // as the answer named none.
        EXPECT_EQ(czas.ustawione[0], QDateTime(QDate(2024, 3, 15), QTime(8, 5)));
    }
    // Cancelled, empty or not a date or time: the clock is left alone.
    for (const std::optional<QString>& o : {std::optional<QString>(), std::optional<QString>(""),
                                            std::optional<QString>("2024-02-30"), std::optional<QString>("25:00")}) {
        DialogiSkryptowe d;
        CzasTestowy czas;
        o ? (void)d.wpisz(*o) : (void)d.anuluj();
        // An answer with a hyphen goes to the date function, the others, the cancelled one
        // included, to the time function. 30 February and 25:00 have the right form but do not
        // exist.
        const bool data = o && o->contains('-');
        EXPECT_FALSE(data ? ZmienDateSystemowa(d, czas, zegar) : ZmienCzasSystemowy(d, czas, zegar));
        EXPECT_TRUE(czas.ustawione.empty());
    }
    // A change the system refuses is reported.
    DialogiSkryptowe d;
    CzasTestowy czas;
    // With this text set, the test service refuses the change, and the same text has to reach the
    // user.
    czas.odmowa = "Access denied";
    d.wpisz("12:00");
    EXPECT_FALSE(ZmienCzasSystemowy(d, czas, zegar));
    EXPECT_TRUE(d.pokazano("Access denied"));
}
