#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LiczbaZKropka, CzytaPoczatekTekstu) {
    const struct {
        const char* tekst;
        double wynik;
    } przypadki[] = {
        {"12.5", 12.5},    {"12,5", 12},      {",5", 0},        {".5", 0.5},       {"1.2.3", 1.2},   {"", 0},
        {"abc", 0},        {" 1 234.5 zł", 1234.5}, {"-3.25", -3.25}, {"+7", 7},       {"1e3", 1000},   {"2E", 2},
        {"5-", 5},         {"-", 0},
    };
    for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(LiczbaZKropka(QString::fromUtf8(p.tekst)), p.wynik) << p.tekst;

    // After PrzecinekNaKropke, as stored texts are read.
    for (const auto& [tekst, wynik] : {std::pair{"12,5", 12.5}, {",5", 0.5}, {"1,2,3", 1.2}, {"", 0.0}}) {
        QString t = QString::fromUtf8(tekst);
        EXPECT_DOUBLE_EQ(LiczbaZKropka(PrzecinekNaKropke(t)), wynik) << tekst;
    }
}

TEST(LiczbaRegionalna, PrzecinekDziesietny) {
    const struct {
        const char* tekst;
        double wynik;
    } dobre[] = {{"12,5", 12.5}, {",5", 0.5}, {"5,", 5}, {" -3,25 ", -3.25}, {"1 234,50", 1234.5},
                 {"+2", 2},      {"1E3", 1000}, {"0", 0}};
    for (const auto& p : dobre) {
        EXPECT_DOUBLE_EQ(LiczbaRegionalna(QString::fromUtf8(p.tekst)), p.wynik) << p.tekst;
        EXPECT_TRUE(JestLiczbaRegionalna(QString::fromUtf8(p.tekst))) << p.tekst;
    }
    for (const char* zly : {"1,2,3", "", "  ", "12.5", "abc", "1,5zł", "-", "inf", "nan", "1E", "1-2"}) {
        EXPECT_FALSE(JestLiczbaRegionalna(QString::fromUtf8(zly))) << zly;
        EXPECT_DOUBLE_EQ(LiczbaRegionalna(QString::fromUtf8(zly), -1), -1) << zly;
        try {
            LiczbaRegionalna(QString::fromUtf8(zly));
            ADD_FAILURE() << "no error for " << zly;
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::NiezgodnoscTypu) << zly;
        }
    }
}

TEST(TekstLiczby, OgolnyTekstZPrzecinkiem) {
    const struct {
        double wartosc;
        const char* tekst;
    } podwojne[] = {
        {0, "0"},           {-0.0, "0"},           {1234.5, "1234,5"},   {0.1 + 0.2, "0,3"},  {-12, "-12"},
        {24.25, "24,25"},   {1234567.89, "1234567,89"}, {0.0001, "0,0001"}, {0.00001, "1E-05"}, {1.5e-5, "1,5E-05"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {100, "100"}, {0.05, "0,05"}, {-0.5, "-0,5"},
    };
    for (const auto& p : podwojne) EXPECT_EQ(TekstLiczby(p.wartosc), QString::fromUtf8(p.tekst)) << p.tekst;

    const struct {
        float wartosc;
        const char* tekst;
    } pojedyncze[] = {
        {1234567.875f, "1234568"}, {24.25f, "24,25"}, {0.1f, "0,1"},  {2.35f, "2,35"},
        {12345678.0f, "1,234568E+07"}, {9999999.0f, "9999999"}, {0, "0"}, {-1.23f, "-1,23"},
    };
    for (const auto& p : pojedyncze) EXPECT_EQ(TekstLiczbyPojedynczej(p.wartosc), QString::fromUtf8(p.tekst)) << p.tekst;
}

TEST(FormatujLiczbe, Wzory) {
    const struct {
        double wartosc;
        const char* wzor;
        const char* tekst;
    } przypadki[] = {
        {2.675, "0.00", "2,68"},        {0.125, "###0.00", "0,13"},   {0, "0.00", "0,00"},
        {-12.3, "######0.00", "-12,30"}, {1234.5, "#####0.00", "1234,50"}, {2.5, "####", "3"},
        {0, "####", ""},                {0.4, "#####", ""},           {-2.5, "####", "-3"},
        {9.995, "0.00", "10,00"},       {99.999, "0.00", "100,00"},   {1234567.891, "######0.00", "1234567,89"},
        {-0.004, "0.00", "0,00"},       {0.5, "0", "1"},              {12, "0.000", "12,000"},
        {1e16, "0.00", "10000000000000000,00"}, {0.005, "0.00", "0,01"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujLiczbe(p.wartosc, QString::fromUtf8(p.wzor)), QString::fromUtf8(p.tekst))
            << p.wartosc << " " << p.wzor;

    EXPECT_EQ(FormatujLiczbe(QStringLiteral("1234,5"), u"#####0.00"), QStringLiteral("1234,50"));
    EXPECT_EQ(FormatujLiczbe(QString(), u"0.00"), QString());
    EXPECT_EQ(FormatujLiczbe(QStringLiteral("brak"), u"0.00"), QStringLiteral("brak"));
}
