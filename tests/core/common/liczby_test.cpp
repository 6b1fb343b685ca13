#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

TEST(LiczbaNaPoczatku, PrzecinekKonczyLiczbe) {
    const struct {
        const char* tekst;
        double wynik;
    } przypadki[] = {
        {"12.5", 12.5},    {"12,5", 12},      {",5", 0},        {".5", 0.5},       {"1.2.3", 1.2},   {"", 0},
        {"abc", 0},        {" 1 234.5 zł", 1234.5}, {"-3.25", -3.25}, {"+7", 7},       {"1e3", 1000},   {"2E", 2},
        {"5-", 5},         {"-", 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_DOUBLE_EQ(LiczbaNaPoczatku(QString::fromUtf8(p.tekst), Przecinek::KonczyLiczbe), p.wynik) << p.tekst;
        // the stored bytes read as their text (the plain amounts off the bytes)
        EXPECT_EQ(LiczbaNaPoczatku(QByteArrayView(p.tekst), Przecinek::KonczyLiczbe),
                  LiczbaNaPoczatku(QString::fromUtf8(p.tekst), Przecinek::KonczyLiczbe)) << p.tekst;
    }
    for (const char* t : {"-0", "7.", "0.1", "123456789012.345", "1234567890123456", "-12.50", "3,", "4.5,6"})
        EXPECT_EQ(LiczbaNaPoczatku(QByteArrayView(t), Przecinek::KonczyLiczbe),
                  LiczbaNaPoczatku(QString::fromUtf8(t), Przecinek::KonczyLiczbe)) << t;

    // After PrzecinekNaKropke, as stored texts are read.
    for (const auto& [tekst, wynik] : {std::pair{"12,5", 12.5}, {",5", 0.5}, {"1,2,3", 1.2}, {"", 0.0}}) {
        QString t = QString::fromUtf8(tekst);
        EXPECT_DOUBLE_EQ(LiczbaNaPoczatku(PrzecinekNaKropke(t), Przecinek::KonczyLiczbe), wynik) << tekst;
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
        EXPECT_DOUBLE_EQ(LiczbaRegionalna(QString::fromUtf8(zly), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(-1), -1) << zly;
        try {
            LiczbaRegionalna(QString::fromUtf8(zly));
            ADD_FAILURE() << "no error for " << zly;
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::NiezgodnoscTypu) << zly;
        }
    }
}

TEST(LiczbaNaPoczatku, PrzecinekJakKropka) {
    // The leading number with a point or a comma; the variant after white space also takes a no-break blank,
    // a form feed or a vertical tab in front, which end the plain reading.
    const struct {
        const char16_t* tekst;
        double wynik, poBialych;
    } przypadki[] = {
        {u"12,5", 12.5, 12.5},        {u"12.5", 12.5, 12.5},         {u",5", 0.5, 0.5},
        {u"1,2,3", 1.2, 1.2},         {u"1.234,5", 1.234, 1.234},    {u"", 0, 0},
        {u"0", 0, 0},                 {u"abc", 0, 0},                {u" 1 234,5 zł", 1234.5, 1234.5},
        {u"-3,25", -3.25, -3.25},     {u"+7", 7, 7},                 {u"1e3", 1000, 1000},
        {u"\t12,5\r\n", 12.5, 12.5},  {u"\u00A012,5", 0, 12.5},      {u"\f7", 0, 7},
        {u"12,5\u00A0zł", 12.5, 12.5}, {u"\u00A0", 0, 0},            {u"-", 0, 0},
    };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf16(p.tekst);
        EXPECT_DOUBLE_EQ(LiczbaNaPoczatku(t, Przecinek::JakKropka), p.wynik) << t.toStdString();
        EXPECT_DOUBLE_EQ(LiczbaNaPoczatku(QStringView(t).trimmed(), Przecinek::JakKropka), p.poBialych) << t.toStdString();
        // The same as the point reader after PrzecinekNaKropke, and as the reader of the stored bytes.
        QString k = t;
        EXPECT_EQ(LiczbaNaPoczatku(t, Przecinek::JakKropka), LiczbaNaPoczatku(PrzecinekNaKropke(k), Przecinek::KonczyLiczbe)) << t.toStdString();
        if (t.toLatin1() == t.toUtf8()) {
            EXPECT_EQ(LiczbaNaPoczatku(t, Przecinek::JakKropka), LiczbaNaPoczatku(QByteArrayView(t.toLatin1()), Przecinek::JakKropka));
        }
    }
}

TEST(LiczbaRegionalna, KropkaJakPrzecinek) {
    // r: the whole text with every point read as a comma (error 13 otherwise); rp: the same with an empty or
    // blank text 0; p: the plain regional reader with an empty or blank text 0. -1 stands for error 13.
    const struct {
        const char* tekst;
        double r, rp, p;
    } przypadki[] = {
        {"12,5", 12.5, 12.5, 12.5}, {"12.5", 12.5, 12.5, -1},    {" -3.25 ", -3.25, -3.25, -1}, {"1 234.5", 1234.5, 1234.5, -1},
        {",5", 0.5, 0.5, 0.5},      {".5", 0.5, 0.5, -1},        {"0", 0, 0, 0},               {"", -1, 0, 0},
        {"   ", -1, 0, 0},          {"1.234,5", -1, -1, -1},     {"1,2.5", -1, -1, -1},        {"abc", -1, -1, -1},
        {"12,5zł", -1, -1, -1},     {"1E3", 1000, 1000, 1000},
    };
    const auto czytaj = [](auto czytnik, const QString& t) {
        try {
            return czytnik(t);
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::NiezgodnoscTypu) << t.toStdString();
            return -1.0;
        }
    };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf8(p.tekst);
        EXPECT_DOUBLE_EQ(czytaj([](const QString& x) { return LiczbaRegionalna(x, Kropka::JakPrzecinek); }, t), p.r) << p.tekst;
        EXPECT_EQ(JestLiczbaRegionalna(t, Kropka::JakPrzecinek), p.r != -1) << p.tekst;
        EXPECT_DOUBLE_EQ(czytaj([](const QString& x) { return LiczbaRegionalna(x, Kropka::JakPrzecinek, Pusty::Zero); }, t), p.rp) << p.tekst;
        EXPECT_DOUBLE_EQ(czytaj([](const QString& x) { return LiczbaRegionalna(x, Kropka::Nie, Pusty::Zero); }, t), p.p) << p.tekst;
    }
    // The error names the text as the reader saw it: cut of its blanks, its points made commas.
    try {
        LiczbaRegionalna(u" 1.2.3 ", Kropka::JakPrzecinek, Pusty::Zero);
        ADD_FAILURE() << "no error";
    } catch (const Blad& b) {
        EXPECT_EQ(b.plik(), QStringLiteral("1,2,3"));
    }
}

TEST(LiczbaNaPoczatku, StawkiVat) {
    // A VAT rate text is read by the leading-number readers: a rate code ("np", "zw" in any letter case), an
    // empty text and "0" give 0 with each of them; they differ on a comma and on white space in front.
    const struct {
        const char16_t* tekst;
        double kropka, przecinek, poBialych;
    } przypadki[] = {
        {u"23", 23, 23, 23},     {u"8", 8, 8, 8},           {u"5.5", 5.5, 5.5, 5.5},     {u"8,5", 8, 8.5, 8.5},
        {u"np", 0, 0, 0},        {u"NP", 0, 0, 0},          {u"zw", 0, 0, 0},            {u"Zw", 0, 0, 0},
        {u"", 0, 0, 0},          {u"0", 0, 0, 0},           {u"-", 0, 0, 0},             {u" 7", 7, 7, 7},
        {u"\u00A07", 0, 0, 7},   {u"23%", 23, 23, 23},
    };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf16(p.tekst);
        EXPECT_EQ(LiczbaNaPoczatku(t, Przecinek::KonczyLiczbe), p.kropka) << t.toStdString();
        EXPECT_EQ(LiczbaNaPoczatku(t, Przecinek::JakKropka), p.przecinek) << t.toStdString();
        EXPECT_EQ(LiczbaNaPoczatku(QStringView(t).trimmed(), Przecinek::JakKropka), p.poBialych) << t.toStdString();
    }
}

TEST(LiczbaZCyfr, TylkoCyfryWZakresieDlugosci) {
    // -1 stands for nothing.
    const struct {
        const char16_t* tekst;
        int najmniej, najwiecej, wynik;
    } przypadki[] = {
        {u"2026", 4, 4, 2026},  {u"026", 4, 4, -1},     {u"20266", 4, 4, -1},  {u" 2026", 4, 4, -1},
        {u"3", 1, 2, 3},        {u"03", 1, 2, 3},       {u"", 1, 2, -1},       {u"+3", 1, 2, -1},
        {u"-3", 1, 2, -1},      {u"3.", 1, 2, -1},      {u"\u0663", 1, 2, -1}, {u"\uFF13", 1, 2, -1},
        {u"000000123", 1, 9, 123}, {u"999999999", 1, 9, 999999999}, {u"1234567890", 1, 9, -1}, {u"", 0, 2, 0},
    };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf16(p.tekst);
        EXPECT_EQ(LiczbaZCyfr(t, p.najmniej, p.najwiecej).value_or(-1), p.wynik) << t.toStdString();
        // The bytes of the same text read alike (a digit of another script is no ASCII byte either).
        if (!t.contains(QChar(0x0663)) && !t.contains(QChar(0xFF13))) {
            EXPECT_EQ(LiczbaZCyfr(QByteArrayView(t.toLatin1()), p.najmniej, p.najwiecej).value_or(-1), p.wynik) << t.toStdString();
        }
    }
}

TEST(LiczbaSzesnastkowa, CyfrySzesnastkoweWZakresieDlugosci) {
    const struct {
        const char* bajty;
        int wynik;  // -1 stands for nothing
    } przypadki[] = {
        {"e6", 0xe6}, {"E6", 0xe6}, {"0a", 10}, {"ff", 255}, {"00", 0},
        {"g1", -1},   {" a", -1},   {"-1", -1}, {"a", -1},   {"abc", -1}, {"", -1},
    };
    for (const auto& p : przypadki) EXPECT_EQ(LiczbaSzesnastkowa(QByteArrayView(p.bajty), 2, 2).value_or(-1), p.wynik) << p.bajty;
}

TEST(WartoscPojedynczej, SiedemCyfrZnaczacych) {
    EXPECT_EQ(WartoscPojedynczej(0.23f), 0.23);
    EXPECT_EQ(WartoscPojedynczej(0.07f), 0.07);
    EXPECT_EQ(WartoscPojedynczej(1.0f / 3.0f), 0.3333333);
    EXPECT_EQ(WartoscPojedynczej(0.0f), 0.0);
}

TEST(CyfryNaPoczatku, CyfryDoPierwszegoInnegoZnaku) {
    // -1 stands for nothing.
    const struct {
        const char* bajty;
        long long wynik;
    } przypadki[] = {
        {"12", 12},          {"12,5", 12},        {"12abc", 12},       {"007", 7},          {"0", 0},
        {"", -1},            {" 12", -1},         {"-3", -1},          {"+3", -1},          {",5", -1},
        {"999999999999", 999999999999LL},         {"1000000000000", 1000000000000LL},
        // Past 10^12 the digits that follow are not read.
        {"12345678901234567890", 1234567890123LL}, {"99999999999999", 9999999999999LL},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CyfryNaPoczatku(QByteArrayView(p.bajty)).value_or(-1), p.wynik) << p.bajty;
}

TEST(Calkowita, NumerRekordu) {
    // The point reader's number after the white space is cut, rounded half away from zero or half to even;
    // 0 past what an int holds.
    const struct {
        const char16_t* tekst;
        int odZera, doParzystej;
    } przypadki[] = {
        {u"7", 7, 7},           {u" 12 ", 12, 12},      {u"\u00A03", 3, 3},       {u"2.5", 3, 2},
        {u"3.5", 4, 4},         {u"-2.5", -3, -2},      {u"2.4", 2, 2},           {u"2,9", 2, 2},
        {u"", 0, 0},            {u"abc", 0, 0},         {u"12abc", 12, 12},       {u"3000000000", 0, 0},
        {u"1E3", 1000, 1000},
    };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf16(p.tekst);
        EXPECT_EQ(Calkowita(t, Zaokraglenie::OdZera), p.odZera) << t.toStdString();
        EXPECT_EQ(Calkowita(t, Zaokraglenie::DoParzystej), p.doParzystej) << t.toStdString();
    }
}

TEST(JestLiczbaDziesietna, ZwyklaLiczbaZPrzecinkiemLubKropka) {
    // The goods entry's check of its boxes: stricter than the regional reader on blanks and exponents.
    const struct {
        const char* tekst;
        bool liczba, regionalnaLubZKropka;
    } przypadki[] = {
        {"12", true, true},        {"-3,5", true, true},     {"+3.5", true, true},   {",5", true, true},
        {".5", true, true},        {"7.", true, true},       {" 12,50 ", true, true}, {"1 234", false, true},
        {"1E3", false, true},      {"1,2,3", false, false},  {"1.234,5", false, false}, {"", false, false},
        {"abc", false, false},     {"-", false, false},      {"12zł", false, false},
    };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf8(p.tekst);
        EXPECT_EQ(JestLiczbaDziesietna(t), p.liczba) << p.tekst;
        EXPECT_EQ(JestLiczbaRegionalna(t, Kropka::JakPrzecinek), p.regionalnaLubZKropka) << p.tekst;
    }
}

TEST(LiczbaRegionalna, NicZamiastBledu) {
    // b: the reader that gives nothing instead of error 13; s: the same that gives nothing for an infinity too.
    // The invoice editor's cells keep an infinity (their totals refuse it later), an amount box of the
    // declaration does not. NaN stands for nothing.
    const double nic = std::nan("");
    const double inf = HUGE_VAL;
    const struct {
        const char16_t* tekst;
        double b, s;
    } przypadki[] = {
        {u"12,5", 12.5, 12.5},     {u"12.5", 12.5, 12.5},     {u" 7 ", 7, 7},             {u"", 0, 0},
        {u"   ", 0, 0},            {u"\u00A012,5", 12.5, 12.5}, {u"1 234.5", 1234.5, 1234.5}, {u",5", 0.5, 0.5},
        {u".5", 0.5, 0.5},         {u"-3.25", -3.25, -3.25},  {u"1E3", 1000, 1000},        {u"1.234,5", nic, nic},
        {u"1,2.5", nic, nic},      {u"12 zł", nic, nic},      {u"abc", nic, nic},          {u"-", nic, nic},
        {u"1E400", inf, nic},      {u"-1E400", -inf, nic},
    };
    const auto jak = [](std::optional<double> v) { return v ? *v : std::nan(""); };
    for (const auto& p : przypadki) {
        const QString t = QString::fromUtf16(p.tekst);
        const double b = jak(LiczbaRegionalna(t, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow)), s = jak(LiczbaRegionalna(t, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak));
        if (std::isnan(p.b)) EXPECT_TRUE(std::isnan(b)) << t.toStdString();
        else EXPECT_EQ(b, p.b) << t.toStdString();
        if (std::isnan(p.s)) EXPECT_TRUE(std::isnan(s)) << t.toStdString();
        else EXPECT_EQ(s, p.s) << t.toStdString();
        // Where there is a number it is the one the reader that fails gives.
        if (std::isfinite(b)) {
            EXPECT_EQ(b, LiczbaRegionalna(t, Kropka::JakPrzecinek, Pusty::Zero)) << t.toStdString();
        } else if (std::isnan(b)) {
            EXPECT_THROW(LiczbaRegionalna(t, Kropka::JakPrzecinek, Pusty::Zero), Blad) << t.toStdString();
        }
    }
}

TEST(LiczbaZKropka, CalyTekstWZapisieC) {
    // Unlike the regional readers no blank stands inside the number; an empty text is no number. NaN stands
    // for nothing.
    const double nic = std::nan("");
    const struct {
        const char* tekst;
        double wynik;
    } przypadki[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {" 3 ", 3},   {"-2,5", -2.5}, {"+7", 7},     {".5", 0.5},   {"1e3", 1000},
        {"", nic},      {"  ", nic},    {"1 234", nic}, {"1,2,3", nic}, {"1.234,5", nic}, {"abc", nic}, {"12,5 zł", nic},
        {"inf", nic},   {"nan", nic},   {"1E400", nic},
    };
    for (const auto& p : przypadki) {
        const std::optional<double> v = LiczbaZKropka(QString::fromUtf8(p.tekst), Przecinek::JakKropka);
        if (std::isnan(p.wynik)) EXPECT_FALSE(v) << p.tekst;
        else EXPECT_EQ(v.value_or(nic), p.wynik) << p.tekst;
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

    // an amount in grosze as the text of its value in zloty
    for (const std::int64_t g : {0LL, 1LL, -1LL, 5LL, 10LL, 50LL, 99LL, 100LL, -250LL, 1234LL, -7LL, 100000LL, 123456789LL,
                                 9999999999999LL, -9999999999999LL, 10000000000000LL, -12345678901234567LL})
        EXPECT_EQ(TekstLiczbyGroszy(g), TekstLiczby(static_cast<double>(g) / 100.0)) << g;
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

// The plain form of a stored amount: an optional minus, up to 15 digits and one decimal comma or point; anything
// else, however long, is no plain amount.
TEST(Liczby, KwotaProstaZBajtow) {
    const struct {
        const char* bajty;
        std::optional<double> kwota;
    } przypadki[] = {
        {"12,50", 12.5},   {"-3", -3.0},         {"7.5", 7.5},          {"12,", 12.0},       {",5", 0.5},
        {"-,05", -0.05},   {"-", std::nullopt},  {",", std::nullopt},    {"", std::nullopt},  {"1,2,3", std::nullopt},
        {"+5", std::nullopt}, {"1 2", std::nullopt}, {"--5", std::nullopt}, {"5-", std::nullopt}, {"1,5a", std::nullopt},
        {"\xC3\xB3", std::nullopt}, {"123456789012345", 123456789012345.0}, {"12345678901234,5", 12345678901234.5},
        {"1234567890123456", std::nullopt}, {"1234567890123,456", std::nullopt},
        {"12345678901234567890123", std::nullopt}, {"99999999999999999999,99", std::nullopt},
    };
    for (const auto& p : przypadki) EXPECT_EQ(KwotaProstaZBajtow(QByteArrayView(p.bajty)), p.kwota) << p.bajty;
}

// The plain form in units of a power of ten: as many decimals as the units hold at most, and 18 digits in all.
TEST(Liczby, JednostkiProsteZBajtow) {
    const struct {
        const char* bajty;
        int miejsca;
        std::optional<std::int64_t> jednostki;
    } przypadki[] = {
        {"12,5", 3, 12500},  {"12.5", 3, 12500},   {"-0,001", 3, -1},           {"12,5", 0, std::nullopt},
        {"7", 0, 7},         {"1 2", 3, std::nullopt}, {"999999999,5", 9, 999999999500000000LL},
        {"1000000000", 9, std::nullopt}, {"0,123456789", 9, 123456789}, {"0,1234567891", 9, std::nullopt},
        {"5", 10, std::nullopt},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(JednostkiProsteZBajtow(QByteArrayView(p.bajty), p.miejsca), p.jednostki) << p.bajty << ' ' << p.miejsca;
}

// The leading number in billionths: the plain form, blanks and a plus before it, decimals past the ninth left off,
// what follows the number ignored, the exponent form, and a whole part past the bound.
TEST(Liczby, MiliardowkiNaPoczatku) {
    const struct {
        const char* bajty;
        long long najwiecej;
        std::optional<long long> miliardowki;
    } przypadki[] = {
        {"12,5", 1000, 12500000000LL},         {"  +3.25", 1000, 3250000000LL},   {"-0,1234567899", 1000, -123456789},
        {"7 szt", 1000, 7000000000LL},         {"abc", 1000, 0},                  {"", 1000, 0},
        {"1,5E+2", 1000, 150000000000LL},      {"2e-9", 1000, 2},                 {"1E+5", 1000, std::nullopt},
        {"1001", 1000, std::nullopt},          {"1000,9", 1000, 1000900000000LL}, {"-1001,5 x", 1000, std::nullopt},
        {"12345678901234567890", 100000000000000000LL, std::nullopt},
    };
    for (const auto& p : przypadki) {
        const std::optional<Miliardowki> w = MiliardowkiNaPoczatku(QByteArrayView(p.bajty), p.najwiecej);
        EXPECT_EQ(w.has_value(), p.miliardowki.has_value()) << p.bajty;
        if (w && p.miliardowki) {
            EXPECT_EQ(static_cast<long long>(*w), *p.miliardowki) << p.bajty;
        }
    }
}
