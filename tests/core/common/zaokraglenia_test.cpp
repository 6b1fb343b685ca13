/*
 * Pins down how money amounts are rounded to grosze, tenths and whole złoty, and how they are
 * summed as whole grosze. The overloads taking a pointer round the caller's variable in place and
 * also return a result, and the two may differ, so the tests look at both. The functions treat
 * halves differently, hence a table of expected values belongs to one function and cannot be
 * reused for another. The later tests compare the grosz rounding with a floating-point reference
 * kept here, and the reading of digits with the path through a double.
 */
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Przypadek {
    double kwota;
    double wZmiennej;  // what a double variable of the caller is left with
};

}  // namespace

TEST(ZaokraglijKwote, ZmiennaLiczbowa) {
    // The rule adds 0.0001 before rounding the grosze, so halves go up for both signs: 2.345 gives
    // 34.51 and so 35 grosze, while -1.235 gives -23.49 and so -23.
    const Przypadek przypadki[] = {
        {2.345, 2.35},  {2.344, 2.34},    {0.125, 0.13},   {1.005, 1.01},   {99.995, 100.0},   {0.0049, 0.0},
        {-1.235, -1.23}, {-1.236, -1.24}, {0.0, 0.0},      {12.3, 12.3},    {-0.004, 0.0},     {1e9 + 0.015, 1e9 + 0.02},
    };
    for (const auto& p : przypadki) {
        double zmienna = p.kwota;
        const float wynik = ZaokraglijKwote(&zmienna);
        EXPECT_DOUBLE_EQ(zmienna, p.wZmiennej) << p.kwota;
        EXPECT_FLOAT_EQ(wynik, static_cast<float>(p.wZmiennej)) << p.kwota;
        EXPECT_FLOAT_EQ(ZaokraglijKwote(p.kwota), wynik) << "by value " << p.kwota;
        // The product with 100 may miss the whole number by a binary hair, which llround absorbs;
        // a plain cast would cut it down by one grosz.
        EXPECT_EQ(GroszeKwoty(p.kwota), static_cast<long long>(std::llround(p.wZmiennej * 100))) << p.kwota;
    }
}

TEST(ZaokraglijKwote, PojedynczaPrecyzjaWyniku) {
    // The double variable keeps every grosz; the single-precision result holds about seven digits.
    double zmienna = 1234567.891;
    // Near 1.2 million neighbouring floats lie 0.125 apart, so 1234567.89 can be returned only as
    // 1234567.875, although the variable and GroszeKwoty keep all nine digits.
    const float wynik = ZaokraglijKwote(&zmienna);
    EXPECT_DOUBLE_EQ(zmienna, 1234567.89);
    EXPECT_EQ(wynik, 1234567.875f);
    EXPECT_EQ(GroszeKwoty(1234567.891), 123456789);

    float pojedyncza = 1234567.891f;  // already 1234567.875 in single precision
    // The rounded amount is 1234567.88, but storing it back in a float lands on 1234567.875 again,
    // so the variable looks untouched.
    EXPECT_EQ(ZaokraglijKwote(&pojedyncza), 1234567.875f);
    EXPECT_EQ(pojedyncza, 1234567.875f);

    float f = 2.345f;  // 2.34500003 in single precision
    EXPECT_FLOAT_EQ(ZaokraglijKwote(&f), 2.35f);
    EXPECT_FLOAT_EQ(f, 2.35f);
}

TEST(ZaokraglijKwote, ZmiennaTekstowa) {
    struct P {
        const char* przed;
        const char* po;
        float wynik;
    };
    // The text is rewritten with a decimal comma and without trailing zeros, so 12,5 stays as it
    // is. An empty text counts as zero and becomes "0".
    const P przypadki[] = {
        {"", "0", 0.0f},           {"0", "0", 0.0f},         {"12,345", "12,35", 12.35f}, {"2,345", "2,35", 2.35f},
        {"-1,235", "-1,23", -1.23f}, {"1234567,891", "1234567,89", 1234567.875f}, {"0,0049", "0", 0.0f},
        {"12,5", "12,5", 12.5f},
    };
    for (const auto& p : przypadki) {
        QString t = QString::fromUtf8(p.przed);
        EXPECT_EQ(ZaokraglijKwote(&t), p.wynik) << p.przed;
        EXPECT_EQ(t, QString::fromUtf8(p.po)) << p.przed;
        EXPECT_EQ(ZaokraglijKwote(QString::fromUtf8(p.przed)), p.wynik) << "by value " << p.przed;
    }
    QString zle = QStringLiteral("abc");
    try {
        // The refusal must come before the variable is written, so that the caller still holds
        // what the user typed.
        ZaokraglijKwote(&zle);
        FAIL() << "a text that is not a number";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::NiezgodnoscTypu);
    }
    EXPECT_EQ(zle, QStringLiteral("abc"));
}

TEST(SumaKwot, TysiaceGroszyBezDryfu) {
    // 0,10 added a hundred thousand times: a double sum drifts, the sum of grosze is exactly 10 000,00.
    SumaKwot suma;
    double naiwna = 0;
    for (int i = 0; i < 100000; ++i) {
        suma.dodaj(0.1);
        naiwna += 0.1;
    }
    EXPECT_EQ(suma.grosze(), 1000000);
    EXPECT_EQ(suma.wartosc(), 10000.0);
    EXPECT_NE(naiwna, 10000.0);
    SumaKwot mieszana;
    // Each amount is rounded to grosze before it is added, by the same rule as above: 235, -123,
    // 2100 and 325 make 2537.
    for (double k : {2.345, -1.235, 10.5 * 2, 3.25}) mieszana.dodaj(k);
    EXPECT_EQ(mieszana.grosze(), 235 - 123 + 2100 + 325);
}

TEST(ZaokraglijDoZlotych, Przypadki) {
    // Here halves go away from zero for both signs, so -2.5 gives -3 and 2.5 would not mirror the
    // grosz rule, where negative halves go up.
    const Przypadek przypadki[] = {{0.5, 1},      {0.49, 0},   {-0.5, -1},  {1234.5, 1235}, {-2.7, -3},   {-2.5, -3},
                                   {7, 7},        {-12.7, -13}, {-12.49, -12}, {12.5, 13},    {-0.49, 0}, {-7, -7}};
    for (const auto& p : przypadki) {
        double zmienna = p.kwota;
        EXPECT_EQ(ZaokraglijDoZlotych(&zmienna), static_cast<float>(p.wZmiennej)) << p.kwota;
        EXPECT_EQ(zmienna, p.wZmiennej) << p.kwota;
        // Minus zero compares equal to zero, so the comparison above cannot see it; only the sign
        // bit shows whether -0.49 left a minus behind.
        if (zmienna == 0) {
            EXPECT_FALSE(std::signbit(zmienna)) << "no minus zero " << p.kwota;
        }
    }
    // Unlike in ZaokraglijKwote, an empty text stays empty here and is not replaced with "0",
    // though the result is still zero.
    QString pusty;
    EXPECT_EQ(ZaokraglijDoZlotych(&pusty), 0.0f);
    EXPECT_TRUE(pusty.isEmpty());
    QString t = QStringLiteral("1234,5");
    EXPECT_EQ(ZaokraglijDoZlotych(&t), 1235.0f);
    EXPECT_EQ(t, QStringLiteral("1235"));
}

TEST(ZaokraglijDoDziesiatych, Przypadki) {
    // Halves go up towards plus infinity: 2.25 gives 2.3, but -1.25 gives -1.2.
    const Przypadek przypadki[] = {{2.35, 2.4}, {2.34, 2.3}, {2.25, 2.3}, {-1.25, -1.2}, {10.0, 10.0}};
    for (const auto& p : przypadki) {
        double zmienna = p.kwota;
        EXPECT_DOUBLE_EQ(ZaokraglijDoDziesiatych(&zmienna), p.wZmiennej) << p.kwota;
        EXPECT_DOUBLE_EQ(zmienna, p.wZmiennej) << p.kwota;
    }
    QString t = QStringLiteral("2,25");
    // For a text variable the result is itself a text, the same one that is left in the variable.
    EXPECT_EQ(ZaokraglijDoDziesiatych(&t), QStringLiteral("2,3"));
    EXPECT_EQ(t, QStringLiteral("2,3"));
}

TEST(ZaokraglijFormatem, PrzezTekstWzoru) {
    // The half is judged on the decimal text of the number, not on its binary value. The double
    // nearest 2.675 lies slightly below it, yet its 15-digit text is 2.675, which goes to 2.68.
    // Halves go away from zero for both signs.
    const Przypadek przypadki[] = {{2.675, 2.68}, {0.125, 0.13}, {-2.675, -2.68}, {1.005, 1.01}, {-0.001, 0},
                                   // a double just under the half whose 15-digit text is the half itself
                                   {1145620671.995, 1145620672}, {-1145620671.995, -1145620672}};
    for (const auto& p : przypadki) {
        double zmienna = p.kwota;
        EXPECT_DOUBLE_EQ(ZaokraglijFormatem(&zmienna), p.wZmiennej) << p.kwota;
        EXPECT_DOUBLE_EQ(zmienna, p.wZmiennej) << p.kwota;
        EXPECT_EQ(ZaokraglijFormatemPojedynczo(p.kwota), static_cast<float>(p.wZmiennej)) << p.kwota;
    }
    QString t = QStringLiteral("2,675");
    EXPECT_DOUBLE_EQ(ZaokraglijFormatem(&t), 2.68);
    EXPECT_EQ(t, QStringLiteral("2,68"));
    // The variable receives the pattern's text with its two fixed decimals, whereas
    // ZaokraglijKwote would leave a whole number bare.
    QString calkowita = QStringLiteral("5");
    ZaokraglijFormatemPojedynczo(&calkowita);
    EXPECT_EQ(calkowita, QStringLiteral("5,00"));
    // Above ten million the 15 digits end at the seventh decimal: 10000000,0050000 rounds up.
    double duza = 10000000.00499997;
    EXPECT_DOUBLE_EQ(ZaokraglijFormatem(duza), 10000000.01);
    QString duzaTekst = QStringLiteral("10000000,00499997");
    EXPECT_DOUBLE_EQ(ZaokraglijFormatem(&duzaTekst), 10000000.01);
    EXPECT_EQ(duzaTekst, QStringLiteral("10000000,01"));
}

TEST(ZaokraglijFormatem, LiczbaITekstZgodnePrzyPolGroszaDoMiliarda) {
    // Amounts around half a grosz, from a few złoty to a milliard, a hair to a tenth of a grosz away and a
    // few binary steps around each: the number gives what its general text (15 digits) gives, which is
    // the pattern's text read back.
    const double calosci[] = {0, 3, 17, 99, 123, 999, 4567, 99999, 123456, 999999, 1234567, 9999999,
                              10000000, 12345678, 99999999, 100000000, 123456789, 987654321, 999999999, 1e9};
    const double grosze[] = {0.005, 0.125, 0.675, 0.995};
    // The offsets around 5e-8 straddle the last digit of an eight-digit whole part. 10000000.005
    // less 4.9e-8 still reads 10000000,0050000 and rounds up, while less 5.1e-8 it reads
    // 10000000,0049999 and rounds down.
    const double odstepy[] = {0, 1e-12, 1e-10, 1e-9, 3e-9, 1e-8, 3e-8, 4.9e-8, 5e-8, 5.1e-8, 7e-8, 1e-7,
                              3e-7, 1e-6, 3e-6, 5e-6, 1e-5, 5e-5, 1e-4, 1e-3};
    for (double c : calosci)
        for (double g : grosze)
            for (double o : odstepy)
                for (double znak : {1.0, -1.0})
                    for (double kierunek : {1.0, -1.0}) {
                        double kwota = znak * (c + g + kierunek * o);
                        // Twice the amount lies further from zero for either sign, so each step
                        // moves one double outwards. No amount built here is zero, which would
                        // have no such direction.
                        for (int krok = 0; krok < 3; ++krok, kwota = std::nextafter(kwota, 2 * kwota)) {
                            QString tekst = TekstLiczby(kwota);
                            // This call rewrites the text, so from here on it holds the rounded
                            // form that is compared with the pattern's text below.
                            const double zTekstu = ZaokraglijFormatem(&tekst);
                            EXPECT_EQ(ZaokraglijFormatem(kwota), zTekstu) << tekst.toStdString();
                            EXPECT_EQ(tekst, FormatujLiczbe(kwota, u"0.00")) << TekstLiczby(kwota).toStdString();
                            EXPECT_EQ(ZaokraglijFormatemPojedynczo(kwota), static_cast<float>(zTekstu));
                            double zmienna = kwota;
                            ZaokraglijFormatem(&zmienna);
                            EXPECT_EQ(zmienna, zTekstu) << tekst.toStdString();
                        }
                    }
}

TEST(ZaokraglijDoGroszyWGore, Przypadki) {
    // In these rows a third decimal of 5 raises the variable by 0.001, and otherwise the variable
    // is cut to three decimals; the result is that value rounded to grosze. So 0.12549 leaves
    // 0.12649 and gives 0.13. The double nearest 1.005 lies just below it, its third decimal
    // counts as 4, and the result is 1.00.
    const struct {
        double kwota, wynik, wZmiennej;
    } przypadki[] = {
        {0.125, 0.13, 0.126}, {0.124, 0.12, 0.124},  {0.1266, 0.13, 0.126}, {0.12549, 0.13, 0.12649},
        {-0.125, -0.12, -0.124}, {-0.127, -0.13, -0.127}, {1.005, 1.00, 1.004}, {3.0, 3.0, 3.0},
    };
    for (const auto& p : przypadki) {
        double zmienna = p.kwota;
        EXPECT_DOUBLE_EQ(ZaokraglijDoGroszyWGore(&zmienna), p.wynik) << p.kwota;
        EXPECT_NEAR(zmienna, p.wZmiennej, 1e-12) << p.kwota;
    }
    QString t = QStringLiteral("0,125");
    EXPECT_DOUBLE_EQ(ZaokraglijDoGroszyWGore(&t), 0.13);
    // The text keeps the third decimal of the adjusted amount, not the 0,13 that is returned.
    EXPECT_EQ(t, QStringLiteral("0,126"));
}

TEST(GroszeKwoty, KwotaPozaPlikamiToBlad13ISumaSieNieZawija) {
    struct P {
        double kwota;
        bool przyjeta;
    };
    const P przypadki[] = {{NajwiekszaKwota, true},   {-NajwiekszaKwota, true}, {1e13, false},
                           {12345678901234567890.0, false}, {-1e300, false}, {std::numeric_limits<double>::infinity(), false},
                           {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const P& p : przypadki) {
        try {
            (void)GroszeKwoty(p.kwota);
            // Reached only when the call did not throw, so an amount that should have been refused
            // fails here, and a wrongly refused one fails in the handler.
            EXPECT_TRUE(p.przyjeta) << p.kwota;
        } catch (const Blad& b) {
            EXPECT_FALSE(p.przyjeta) << p.kwota;
            EXPECT_EQ(b.numer(), NumerBledu::NiezgodnoscTypu);
        }
    }
    SumaKwot suma;
    suma.dodaj(NajwiekszaKwota);
    EXPECT_THROW(suma.dodaj(0.01), Blad);
    EXPECT_EQ(suma.grosze(), NajwiecejGroszy);  // the sum keeps its value, it never wraps negative
    // The bound has to be checked without first forming the sum, because a signed 64-bit addition
    // that overflows is undefined.
    EXPECT_THROW(suma.dodajGrosze(std::numeric_limits<std::int64_t>::max()), Blad);
    EXPECT_EQ(suma.grosze(), NajwiecejGroszy);
}

namespace {
// The grosz rule as it was first written, in floating steps (trunc, floor, fmod), which the integer steps of the
// usual amounts must give bit for bit.
double DoParzystejWzorcowo(double x) {
    // Rounds a half to the even neighbour: 2.5 gives 2 and 3.5 gives 4. As floor goes down for
    // negatives too, -23.49 splits into -24 and 0.51 and gives -23.
    const double dol = std::floor(x);
    const double reszta = x - dol;
    if (reszta > 0.5) return dol + 1;
    if (reszta < 0.5) return dol;
    return std::fmod(dol, 2.0) == 0 ? dol : dol + 1;
}
// Usable only for amounts whose whole part fits 64 bits, since the cast is undefined beyond that.
// For -1.235 the whole part gives -100 and the rest -23, together -123.
std::int64_t GroszeWzorcowo(double kwota) {
    if (kwota == 0) return 0;
    const double w = std::trunc(kwota);
    return static_cast<std::int64_t>(w) * 100 + static_cast<std::int64_t>(DoParzystejWzorcowo((kwota + 0.0001 - w) * 100.0));
}
double KwotaWzorcowo(double kwota) {
    if (kwota == 0 || !std::isfinite(kwota)) return 0.0;
    const double w = std::trunc(kwota);
    const double k = w + DoParzystejWzorcowo((kwota + 0.0001 - w) * 100.0) / 100.0;
    // Turns a possible minus zero into plain zero, which matters because the results are compared
    // byte by byte.
    return k == 0 ? 0.0 : k;
}
}  // namespace

// Halves of a grosz and their neighbours at every size, the bounds of the files and of the integer steps, and a
// dense sweep of amounts of two, three and more decimals: the grosze and the rounded double are today's.
TEST(GroszeKwoty, TakieSameJakRegulaWzorcowa) {
    std::vector<double> kwoty = {0.005,  0.015,  0.0049, 0.00499999, 0.0051, -0.005, -0.015, 2.345, 1.005, 99.995,
                                 -1.235, 0.125,  1e-300, 5e-324,     0.9999, -0.9999, 1e13 - 0.005, NajwiekszaKwota,
                                 -NajwiekszaKwota, 4503599627370495.5, 1e15, -1e15, 9007199254740993.0, 1e20, -1e300};
    for (double skala = 1; skala < 1e16; skala *= 10)
        for (const double u : {0.005, 0.015, 0.125, 0.995, 0.4999, 0.5})
            for (const double znak : {1.0, -1.0}) {
                const double k = znak * (skala + u);
                kwoty.insert(kwoty.end(), {k, std::nextafter(k, 0.0), std::nextafter(k, 1e300 * znak)});
            }
    // The fixed seed makes every run test the same amounts, so a failure can be repeated.
    std::mt19937_64 los(44);
    for (int i = 0; i < 300000; ++i) {
        const double skala = std::pow(10.0, static_cast<double>(los() % 14));
        // The remainder is made signed before the subtraction, otherwise the negative half of the
        // range would wrap. At the largest scale the amounts reach 1e16, beyond what GroszeKwoty
        // accepts.
        const double k = static_cast<double>(static_cast<std::int64_t>(los() % 2000001) - 1000000) * skala / 1000.0;
        // For an amount of whole grosze, the last two offsets plus the rule's 0.0001 land close to
        // half a grosz above or below, where the choice of the even neighbour decides.
        kwoty.insert(kwoty.end(), {k, std::nextafter(k, 0.0), std::nextafter(k, 1e300), k + 0.0049, k - 0.0051});
    }
    for (const double k : kwoty) {
        const double wzor = KwotaWzorcowo(k);
        const double wynik = KwotaZaokraglona(k);
        // Comparing bytes tells 0.0 from -0.0, which an ordinary comparison would not.
        ASSERT_EQ(std::memcmp(&wynik, &wzor, sizeof wzor), 0) << std::setprecision(17) << k;
        if (std::fabs(k) <= NajwiekszaKwota) {
            ASSERT_EQ(GroszeKwoty(k), GroszeWzorcowo(k)) << std::setprecision(17) << k;
        }
    }
}

// Stored amounts of every plain form, signs, decimals and length, and bytes of no plain form: where the grosze are
// read off the digits, they are those of GroszeKwoty on the amount KwotaProstaZBajtow reads; every plain amount of at
// most two decimals and 13 whole digits is read so, and nothing else.
TEST(GroszeKwoty, ZBajtowJakZLiczby) {
    std::vector<QByteArray> wartosci = {"0",  "-0",    "12,50", "-3",   "7.5",  "12,",  ",5", "-,05", "0,005", "1,005",
                                        "",   "-",     ",",     "1,2,3", "1 2", "+5",   "a",  "12.345", "-2,345",
                                        "9999999999999,99", "-9999999999999,99", "10000000000000", "99999999999999,9",
                                        "999999999999999", "1234567890123456", "0000000000000012,5"};
    std::mt19937_64 los(4404);
    for (int i = 0; i < 200000; ++i) {
        QByteArray w = los() % 4 == 0 ? "-" : "";
        const int cyfr = 1 + static_cast<int>(los() % 15), poPrzecinku = static_cast<int>(los() % 5);
        for (int c = 0; c < cyfr; ++c) {
            // With no decimals, or more decimals than digits, the position is never met and the
            // value has no separator; with as many as digits, it begins with one.
            if (c == cyfr - poPrzecinku) w += los() % 2 ? ',' : '.';
            w += static_cast<char>('0' + los() % 10);
        }
        wartosci.push_back(w);
    }
    for (const QByteArray& w : wartosci) {
        const std::optional<double> kwota = KwotaProstaZBajtow(w);
        const std::optional<std::int64_t> wynik = GroszeProsteZBajtow(w, true);
        const qsizetype znak = w.startsWith('-') ? 1 : 0;
        const qsizetype przecinek = std::max(w.indexOf(','), w.indexOf('.'));
        // Leading zeros count as digits, so 0000000000000012,5 is too long to be read this way
        // although its value is small.
        const qsizetype calych = (przecinek < 0 ? w.size() : przecinek) - znak;
        const bool proste = kwota && calych <= 13 && (przecinek < 0 || w.size() - przecinek - 1 <= 2);
        ASSERT_EQ(wynik.has_value(), proste) << w.constData();
        if (wynik) {
            ASSERT_EQ(*wynik, GroszeKwoty(*kwota)) << w.constData();
        }
    }
}
