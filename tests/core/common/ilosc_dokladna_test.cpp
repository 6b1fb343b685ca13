/*
 * Checks a decimal quantity that is read from text, written back and summed without rounding
 * error. The table feeds each text to ZTekstu as bytes and as characters, and goes on to the
 * written forms and the double only where a quantity is expected. The second test keeps one
 * running sum, so each of its checks depends on the steps before it.
 */
#include "core/common/ilosc_dokladna.h"

#include <gtest/gtest.h>

#include <optional>

TEST(IloscDokladna, TekstIJegoPostacie) {
    // The text read (bytes and characters alike), then the texts written and the number;
    // nullptr: no quantity.
    const struct {
        const char* tekst;
        const char* zKropka;  // zPrzecinkiem the same with a comma
        double liczba;
    } przypadki[] = {
        {"12", "12", 12},
        {" -3,50 ", "-3.5", -3.5},
        {"+7.", "7", 7},
        {",5", "0.5", 0.5},
        {"0,00", "0", 0},
        {"-0,1", "-0.1", -0.1},
        {"1,23456789015", "1.2345678902", 1.2345678902},  // rounded to ten places, half up
        {"1,23456789014", "1.2345678901", 1.2345678901},
        {"0,00000000001", "0", 0},
        {"999999999999999999", "999999999999999999", 999999999999999999.0},
        {"9999999999999999999", "9999999999999999999", 9999999999999999999.0},
        {"12345678901234567890,5", "12345678901234567890.5", 12345678901234567890.5},
        {"-999999999999999999999999", "-999999999999999999999999", -999999999999999999999999.0},
        {"1000000000000000000000000", nullptr, 0},  // 25 digits
        {"", nullptr, 0},
        {"-", nullptr, 0},
        {",", nullptr, 0},
        {"1 000", nullptr, 0},
        {"1e3", nullptr, 0},
        {"2,5,1", nullptr, 0},
        {"dwa", nullptr, 0},
    };
    for (const auto& p : przypadki) {
        const std::optional<IloscDokladna> zBajtow = IloscDokladna::ZTekstu(QByteArrayView(p.tekst));
        const std::optional<IloscDokladna> zeZnakow = IloscDokladna::ZTekstu(QString::fromLatin1(p.tekst));
        // ASSERT leaves the test at a mismatch, so past these two lines both optionals agree and
        // the dereferences below have a value.
        ASSERT_EQ(zBajtow.has_value(), p.zKropka != nullptr) << p.tekst;
        ASSERT_EQ(zeZnakow.has_value(), p.zKropka != nullptr) << p.tekst;
        if (!zBajtow) continue;
        EXPECT_EQ(*zBajtow, *zeZnakow) << p.tekst;
        EXPECT_EQ(zBajtow->zKropka(), p.zKropka) << p.tekst;
        EXPECT_EQ(zBajtow->zPrzecinkiem(), QString(p.zKropka).replace(u'.', u',')) << p.tekst;
        char tekst[IloscDokladna::kNajdluzszyTekst];
        // zKropkaDo returns the length it wrote, which bounds the QByteArray, so the comparison
        // needs no terminating zero in the buffer.
        EXPECT_EQ(QByteArray(tekst, zBajtow->zKropkaDo(tekst)), p.zKropka) << p.tekst;
        // The near comparison matters for the long rows: a double cannot hold 24 nines exactly.
        EXPECT_DOUBLE_EQ(zBajtow->liczba(), p.liczba) << p.tekst;
    }
}

TEST(IloscDokladna, SumyDokladneIDziesiata) {
    IloscDokladna suma;
    // Ten additions of 0.1 in doubles end just below 1, so the equality that follows holds only
    // for decimal arithmetic.
    for (int i = 0; i < 10; ++i) suma += *IloscDokladna::ZTekstu(QByteArrayView("0,1"));
    EXPECT_EQ(suma, *IloscDokladna::ZTekstu(QByteArrayView("1")));
    suma -= *IloscDokladna::ZTekstu(QByteArrayView("1,05"));
    EXPECT_EQ(suma.zKropka(), "-0.05");
    EXPECT_FALSE(suma.conajmniejDziesiata());
    EXPECT_TRUE(suma.ujemna());
    suma -= *IloscDokladna::ZTekstu(QByteArrayView("0,05"));
    // The sum is now -0.10: the threshold includes a tenth itself and looks at the size, not the
    // sign.
    EXPECT_TRUE(suma.conajmniejDziesiata());
    // A sum past what a 64-bit number holds is still exact, and written whole.
    IloscDokladna duza = *IloscDokladna::ZTekstu(QByteArrayView("999999999999999999999999"));
    duza += *IloscDokladna::ZTekstu(QByteArrayView("0,0000000001"));
    EXPECT_EQ(duza.zKropka(), "999999999999999999999999.0000000001");
}
