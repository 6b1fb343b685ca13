/*
 * Checks how texts, amounts, dates and whole lines are written as XML. TekstXml cleans a text,
 * cuts it and turns special and non-ASCII characters into references; the amount functions take
 * grosze or zlotys. LinieXml gathers the results into lines ending in CR LF. It can also write an
 * element straight from Windows-1250 bytes, and that way is held against the one through TekstXml.
 */
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/jpk/xml_jpk.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cstdint>

TEST(TekstXml, ZnakiSpecjalneIPolskieLitery) {
    struct Przypadek {
        const char* tekst;  // UTF-8
        // The limit counts characters of the text, not bytes of the XML; -1 means no limit.
        int najwiecej;
        const char* xml;
    };
    // Control characters become blanks one for one and the ends are trimmed: the CR and LF before
    // "c" give two blanks, while \x01 and the blank after it vanish. Trimming also follows the
    // cut, so "ab cd" cut at 3 gives "ab". A character of two UTF-16 units gives a single
    // reference.
    const Przypadek przypadki[] = {
        {"Kowalski <K_19>", 256, "Kowalski &lt;K_19&gt;"},
        {"A & B", 256, "A i B"},
        {"\"Foto\" Jan's", 256, "&quot;Foto&quot; Jan&apos;s"},
        {"Łódź, ul. Żółta 5", 256, "&#321;&#243;d&#378;, ul. &#379;&#243;&#322;ta 5"},
        {"Müller € ☃", 256, "M&#252;ller &#8364; &#9731;"},
        {"Emoji \xF0\x9F\x98\x80!", 256, "Emoji &#128512;!"},
        {"  a\tb\r\nc\x01 ", 256, "a b  c"},
        {"   ", 256, ""},
        {"", 256, ""},
        {"abcdef", 3, "abc"},
        {"ab cd", 3, "ab"},  // cut at a blank: no trailing blank
        {"aó<b", 2, "a&#243;"},
        {"aó<b", 3, "a&#243;&lt;"},
        {"a&b", 2, "ai"},
        {"C:\\dane\x7F~", 256, "C:\\dane ~"},
        {"", -1, ""},
        {"bez granicy ó", -1, "bez granicy &#243;"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstXml(QString::fromUtf8(p.tekst), p.najwiecej), QByteArray(p.xml)) << p.tekst;
}

TEST(TekstXml, DlugiTekstCietyNaCalychOdwolaniach) {
    // 300 characters: the cut counts each reference as one character and never splits it.
    const QString polskie(300, QChar(u'Ą'));
    QByteArray oczekiwane;
    for (int i = 0; i < 256; ++i) oczekiwane += "&#260;";
    EXPECT_EQ(TekstXml(polskie, 256), oczekiwane);

    // "<" is character 256 and "ó" character 257, so the two limits fall on either side of the
    // second reference.
    const QString mieszany = QString(255, u'x') + QStringLiteral("<ó") + QString(43, u'y');
    EXPECT_EQ(TekstXml(mieszany, 256), QByteArray(255, 'x') + "&lt;");
    EXPECT_EQ(TekstXml(mieszany, 257), QByteArray(255, 'x') + "&lt;&#243;");
}

// Half of a surrogate pair has no character of its own to refer to. Each becomes a blank, and the
// one at the end is then trimmed away.
TEST(TekstXml, SamotnyZastepczyToOdstep) {
    const QString t = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00);
    EXPECT_EQ(TekstXml(t, 256), QByteArray("a b"));
}

TEST(TekstXml, WymaganyPustyToBrak) {
    EXPECT_EQ(TekstXmlWymagany(QString(), 256), QByteArray("brak"));
    EXPECT_EQ(TekstXmlWymagany(QStringLiteral(" \t "), 256), QByteArray("brak"));
    EXPECT_EQ(TekstXmlWymagany(QStringLiteral("A & B"), 256), QByteArray("A i B"));
}

// Both forms drop trailing zeros and, for whole zlotys, the point too; they differ below one
// zloty, where 5 grosze is .05 or 0.05.
TEST(KwotaXml, FormyProstaIZZerem) {
    struct Przypadek {
        std::int64_t grosze;
        const char* prosta;
        const char* zZerem;
    };
    const Przypadek przypadki[] = {
        {50, ".5", "0.5"},        {-50, "-.5", "-0.5"},     {1250, "12.5", "12.5"},   {10000, "100", "100"},
        {0, "0", "0"},            {5, ".05", "0.05"},       {-305, "-3.05", "-3.05"}, {503, "5.03", "5.03"},
        {-1200, "-12", "-12"},    {99, ".99", "0.99"},      {100060, "1000.6", "1000.6"},
        {999999999999999, "9999999999999.99", "9999999999999.99"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KwotaXml(p.grosze), QByteArray(p.prosta)) << p.grosze;
        EXPECT_EQ(KwotaXmlZZerem(p.grosze), QByteArray(p.zZerem)) << p.grosze;
    }
}

TEST(KwotaXml, ZZlotychZaokragla) {
    EXPECT_EQ(KwotaXml(0.5), QByteArray(".5"));
    EXPECT_EQ(KwotaXmlZZerem(-0.5), QByteArray("-0.5"));
    EXPECT_EQ(KwotaXml(100.6 * 0.05), QByteArray("5.03"));
    EXPECT_EQ(KwotaXml(12.345), QByteArray("12.35"));
    EXPECT_EQ(KwotaXml(0.0), QByteArray("0"));
    // 1e20 zlotys are 1e22 grosze, far past the 9.2e18 or so that 64 bits hold.
    EXPECT_THROW(KwotaXml(1e20), Blad);
}

TEST(DataXml, FormyDat) {
    EXPECT_EQ(DataXml(QDate(2024, 3, 5)), QByteArray("2024-03-05"));
    EXPECT_EQ(LiczbaXml(0), QByteArray("0"));
    EXPECT_EQ(LiczbaXml(50000), QByteArray("50000"));
    EXPECT_EQ(LiczbaXml(-7), QByteArray("-7"));
    // The smallest value has no positive counterpart in 64 bits, so a writer that negates it
    // before taking the digits would overflow.
    EXPECT_EQ(LiczbaXml(INT64_MIN), QByteArray("-9223372036854775808"));
    EXPECT_EQ(KwotaXml(std::int64_t{INT64_MIN}), QByteArray("-92233720368547758.08"));
    struct Przypadek {
        const char* ksiegowa;
        const char* xml;
    };
    // The book's dates are day-month-year with dashes. Blanks around them are allowed; a day that
    // does not exist or another form gives an empty text, not an error.
    const Przypadek przypadki[] = {
        {"15-03-2023", "2023-03-15"}, {" 29-02-2024 ", "2024-02-29"}, {"29-02-2023", ""}, {"0", ""}, {"", ""},
        {"31-04-2024", ""},           {"1a-03-2024", ""},             {"15.03.2023", ""}, {"2023-03-15", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(DataKsiegiXml(QString::fromUtf8(p.ksiegowa)), QByteArray(p.xml)) << p.ksiegowa;
}

TEST(LinieXml, KazdaLiniaKonczySieCrLf) {
    LinieXml linie;
    linie.linia("    <tns:SprzedazWiersz>");
    // The explicit type picks the form that takes grosze; as a double, 50 would mean zlotys.
    linie.element(8, "tns:K_10", KwotaXmlZZerem(std::int64_t{50}));
    EXPECT_EQ(linie.tresc(), QByteArray("    <tns:SprzedazWiersz>\r\n        <tns:K_10>0.5</tns:K_10>\r\n"));
}

TEST(TekstXml, ZBajtowJakZTekstu) {
    // The stored bytes of a data file give what their text gives, written straight into the lines: every byte of
    // the code page within texts cut at several lengths, blanks and controls at either end.
    QByteArray wszystkie;
    for (int b = 1; b < 256; ++b) wszystkie += static_cast<char>(b);
    // The literal is split before "d" because a hex escape takes in every hex digit that follows
    // it.
    const QByteArray teksty[] = {wszystkie, QByteArray("  \xa3\xf3" "d\x9f <K_19> & \"Syn\" '") + '\x01' + "  ", "", "   ",
                                 "\x81\x83\x88\x90\x98"};
    for (const QByteArray& t : teksty) {
        for (int najwiecej : {-1, 0, 1, 2, 3, 7, 256}) {
            const QByteArray oczekiwany = TekstXml(ZWindows1250(t), najwiecej);
            for (const bool wymagany : {false, true}) {
                LinieXml l;
                l.linia("<a>");
                const bool jest = l.elementBajtow(2, "B", t, najwiecej, wymagany);
                // "brak" is put in after the cut and is not cut itself: a required empty text
                // gives all four letters even at a limit of 1.
                const QByteArray wartosc = oczekiwany.isEmpty() && wymagany ? QByteArray("brak") : oczekiwany;
                EXPECT_EQ(jest, !wartosc.isEmpty());
                const QByteArray linia = wartosc.isEmpty() ? QByteArray() : "  <B>" + wartosc + "</B>\r\n";
                // The line written before must stay as it was, also when an empty optional element
                // adds nothing.
                EXPECT_EQ(l.tresc(), "<a>\r\n" + linia) << t.toHex().constData() << ' ' << najwiecej;
                // The text in memory the bytes stand for gives the same line.
                LinieXml zTekstu;
                EXPECT_EQ(zTekstu.elementTekstu(2, "B", ZWindows1250(t), najwiecej, wymagany), jest);
                EXPECT_EQ(zTekstu.tresc(), linia) << t.toHex().constData() << ' ' << najwiecej;
            }
        }
    }
}
