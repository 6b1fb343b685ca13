/*
 * Checks how a VAT-7 declaration becomes a numbered list of lines and returns to the window, and
 * how its period is chosen. TrescDeklaracjiVAT7 makes the bytes, CzytajDeklaracjeVAT7 splits them
 * and says whether the file is whole, and DeklaracjaZPozycji lays the items over an existing
 * window. Because of that last step, what the window held before matters for fields that are not
 * stored. The remaining tests cover parsing a month and year and the defaults of a new
 * declaration.
 */
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/taxes/deklaracja_vat7.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// A declaration with every stored box, mark and option set apart from its neighbours.
DeklaracjaVAT7 PelnaDeklaracja() {
    DeklaracjaVAT7 d;
    // The value tells the box it came from: box 31 holds 3100,5. A box written to the wrong item
    // therefore shows up in the comparison.
    for (const PoleOknaVAT7& p : PolaOknaVAT7()) d.pole(p.nr) = QStringLiteral("%1,5").arg(p.nr * 100);
    d.pole(51) = QStringLiteral("1200");
    d.pole(53) = QStringLiteral("0");
    d.pole(68) = QStringLiteral("-350");
    d.pole(69) = QStringLiteral("-81");
    // Within 55 to 59 the marks alternate between set and unset, so a shift by one position
    // changes the stored pattern.
    for (int nr : {55, 57, 59, 63, 65, 67}) d.ustawZnacznik(nr, true);
    d.Check7 = true;
    d.Option3 = true;
    d.Option5 = false;
    d.txtORDZU = QStringLiteral("Błędna stawka na fakturze \"FS 12\" & poprawiona");
    d.txtDataVAT7 = QStringLiteral("20-04-2024");
    d.txtMM = QStringLiteral("03");
    d.txtRRRR = QStringLiteral("2024");
    d.firma.UrzadSkarbowyFirmy = QStringLiteral("US Łódź-Bałuty");
    d.firma.RodzajPlatnika = QStringLiteral("F");
    d.firma.NazwaFirmy = QStringLiteral("Sklep Żółw");
    d.firma.KrajKlienta = QStringLiteral("POLSKA");
    d.firma.NipFirmy = QStringLiteral("725-100-20-30");
    d.firma.WystawiajacyImie = QStringLiteral("Jan");
    d.firma.WystawiajacyNazwisko = QStringLiteral("Kowalski");
    d.firma.TelefonFirmy = QStringLiteral("42 600 70 80");
    return d;
}

// Drops just the one empty piece after the last CRLF. Other empty lines are items without a value
// and must stay, or the numbering would move.
QStringList LinieTresci(const QByteArray& tresc) {
    QStringList linie = ZWindows1250(tresc).split(QStringLiteral("\r\n"));
    if (!linie.isEmpty() && linie.back().isEmpty()) linie.pop_back();
    return linie;
}

}  // namespace

TEST(DeklaracjaVAT7Plik, PozycjeOdJednegoDoDziewiecdziesieciuCzterechNaSwoichMiejscach) {
    const DeklaracjaVAT7 d = PelnaDeklaracja();
    const QStringList linie = LinieTresci(TrescDeklaracjiVAT7(d, {3, 2024}));
    ASSERT_EQ(linie.size(), LiczbaPozycjiVAT7Pelna);
    struct Przypadek {
        int pozycja;
        QString linia;
    };
    // Item numbers are not box numbers: item 41 holds 3100,5 and so box 31, and item 61 holds box
    // 51. Items 95 to 99 read 1, 0, 1, 0, 1, the marks 55 to 59. Double quotes delimit text items,
    // so those inside the justification are stored as two apostrophes.
    const Przypadek przypadki[] = {
        {1, "1"},           {2, "\"03\""},          {3, "\"2024\""},         {4, "\"032024\""},
        {5, "\"US Łódź-Bałuty\""}, {6, "2"},        {7, "\"F\""},            {9, "\"POLSKA\""},
        {23, "\"725-100-20-30\""}, {24, "\"1000,5\""}, {26, "\"1300,5\""},    {37, "\"3700,5\""},
        {40, ""},           {41, "\"3100,5\""},     {44, "\"2000,5\""},      {50, ""},
        {51, "\"3800,5\""}, {53, ""},               {58, "\"4800,5\""},      {61, "\"1200\""},
        {63, "\"0\""},      {65, ""},               {67, ""},                {68, "\"6200,5\""},
        {69, "\"3300,5\""}, {70, "\"1200,5\""},     {71, "1"},               {72, "0"},
        {73, "1"},          {75, ""},               {76, "\"4700,5\""},      {77, "\"4600,5\""},
        {78, "1"},          {79, "0"},              {82, "\"3600,5\""},      {83, "1"},
        {84, "\"Jan\""},    {85, "\"Kowalski\""},   {86, "\"42 600 70 80\""}, {87, "\"20-04-2024\""},
        {88, "\"r1\""},     {89, "1"},              {93, "\"r6\""},          {94, "\"Koniec Vat7\""},
        {95, "1"},          {96, "0"},              {97, "1"},               {98, "0"},
        {99, "1"},          {100, "\"-350\""},      {101, "\"-81\""},
        {102, "\"Błędna stawka na fakturze ''FS 12'' & poprawiona\""}};
    // Items are numbered from 1 and the list from 0.
    for (const auto& p : przypadki) EXPECT_EQ(linie[p.pozycja - 1], p.linia) << "item " << p.pozycja;
}

TEST(DeklaracjaVAT7Plik, ZapisIOdczytOddajaKazdePoleZnakIOpcje) {
    DeklaracjaVAT7 d = PelnaDeklaracja();
    // The text has no double quotes here, because they would come back as pairs of apostrophes and
    // the comparison below would fail.
    d.txtORDZU = QStringLiteral("Błędna stawka na fakturze FS 12");
    const OdczytDeklaracjiVAT7 odczyt = CzytajDeklaracjeVAT7(TrescDeklaracjiVAT7(d, {3, 2024}));
    ASSERT_TRUE(odczyt.cala);
    // Loaded over a window that held other things: the header boxes that are not stored stay.
    DeklaracjaVAT7 okno;
    okno.txtKodUST = QStringLiteral("1061");
    okno.txtWskaznikProporcji = QStringLiteral("0,8");
    // These two differ from the stored declaration on purpose: marks in the file replace the
    // window's, while Option7 below is not stored and keeps the window's value.
    okno.Check2 = true;
    okno.Check10 = true;
    okno.Option7 = true;
    DeklaracjaVAT7 oczekiwana = d;
    oczekiwana.txtKodUST = okno.txtKodUST;
    oczekiwana.txtWskaznikProporcji = okno.txtWskaznikProporcji;
    oczekiwana.Option7 = true;
    oczekiwana.firma.TelefonFirmy.clear();  // written for other readers, never loaded
    EXPECT_EQ(DeklaracjaZPozycji(odczyt.pozycje, okno), oczekiwana);
}

// A file that ends after item 94 is also whole. The items it lacks must clear the window's marks
// 55 to 59 and boxes 68 and 69 and restore the initial justification, so nothing of the previous
// declaration stays on screen.
TEST(DeklaracjaVAT7Plik, PlikDziewiecdziesieciuCzterechPozycjiWczytujeSieZPustymiNowymi) {
    const QByteArray pelna = TrescDeklaracjiVAT7(PelnaDeklaracja(), {3, 2024});
    QByteArray stara;
    int linie = 0;
    // Copies bytes up to and including the line feed of the last wanted item, so item 94 stays
    // complete.
    for (qsizetype i = 0; i < pelna.size() && linie < LiczbaPozycjiVAT7; ++i) {
        stara += pelna[i];
        if (pelna[i] == '\n') ++linie;
    }
    const OdczytDeklaracjiVAT7 odczyt = CzytajDeklaracjeVAT7(stara);
    ASSERT_TRUE(odczyt.cala);
    ASSERT_EQ(odczyt.pozycje.size(), std::size_t{94});
    DeklaracjaVAT7 okno;
    for (int nr : {55, 56, 57, 58, 59}) okno.ustawZnacznik(nr, true);
    okno.pole(68) = QStringLiteral("100");
    okno.pole(69) = QStringLiteral("23");
    okno.txtORDZU = QStringLiteral("coś");
    const DeklaracjaVAT7 d = DeklaracjaZPozycji(odczyt.pozycje, okno);
    for (int nr : {55, 56, 57, 58, 59}) EXPECT_FALSE(d.znacznik(nr)) << nr;
    EXPECT_EQ(d.pole(68), QString());
    EXPECT_EQ(d.pole(69), QString());
    EXPECT_EQ(d.txtORDZU, TekstOrdzuPoczatkowy);
    EXPECT_EQ(d.pole(51), QStringLiteral("1200"));
    EXPECT_TRUE(d.Check1);
}

TEST(DeklaracjaVAT7Plik, PlikNiepelnyNieJestDeklaracja) {
    const QByteArray pelna = TrescDeklaracjiVAT7(PelnaDeklaracja(), {3, 2024});
    struct Przypadek {
        const char* opis;
        QByteArray bajty;
    };
    // Only 94 items or the full set count as whole, so 98 is refused although it is more than 94.
    // The offset of 3 keeps item 98 with its CRLF. Removing five bytes at the end takes the CRLF,
    // the closing quote and two letters, which leaves the last item unclosed.
    const Przypadek przypadki[] = {
        {"empty", QByteArray()},
        {"87 items", pelna.left(pelna.indexOf("\"r1\""))},
        {"cut inside item 94", pelna.left(pelna.indexOf("Vat7\""))},
        {"98 items", pelna.left(pelna.indexOf("0\r\n1\r\n\"-350\"") + 3)},
        {"cut inside the justification", pelna.left(pelna.size() - 5)},
    };
    for (const auto& p : przypadki) EXPECT_FALSE(CzytajDeklaracjeVAT7(p.bajty).cala) << p.opis;
    EXPECT_TRUE(CzytajDeklaracjeVAT7(pelna).cala);
}

TEST(DeklaracjaVAT7Okres, SprawdzenieMiesiacaIRoku) {
    struct Przypadek {
        QString mm, rrrr;
        std::optional<OkresVAT7> okres;
    };
    // A month may have one digit and spaces around it, but it must lie between 1 and 12, and the
    // year needs exactly four digits. Text such as ..\x is refused.
    const Przypadek przypadki[] = {
        {"03", "2024", OkresVAT7{3, 2024}}, {"5", "2021", OkresVAT7{5, 2021}}, {" 12 ", " 2024", OkresVAT7{12, 2024}},
        {"13", "2024", std::nullopt},      {"0", "2024", std::nullopt},       {"", "2024", std::nullopt},
        {"..\\x", "2024", std::nullopt},   {"03", "24", std::nullopt},        {"03", "20245", std::nullopt},
        {"-1", "2024", std::nullopt},      {"03", "..\\x", std::nullopt},     {"1a", "2024", std::nullopt}};
    for (const auto& p : przypadki) EXPECT_EQ(OkresVAT7ZPol(p.mm, p.rrrr), p.okres) << p.mm.toStdString() << " " << p.rrrr.toStdString();
    // A typed answer must be six digits, month first, so 32024 fails for its length and 002024 for
    // its month 0.
    const std::pair<QString, std::optional<OkresVAT7>> odpowiedzi[] = {
        {"032024", OkresVAT7{3, 2024}}, {"13", std::nullopt},     {"..\\x", std::nullopt},
        {"132024", std::nullopt},       {"32024", std::nullopt},  {"002024", std::nullopt}};
    for (const auto& [t, okres] : odpowiedzi) EXPECT_EQ(OkresZOdpowiedzi(t), okres) << t.toStdString();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((OkresVAT7{1, 2025}.poprzedni()), (OkresVAT7{12, 2024}));
    EXPECT_EQ((OkresVAT7{10, 2024}.poprzedni().mm()), QStringLiteral("09"));
}

TEST(NowaDeklaracjaVAT7, OkresPoprzedniegoMiesiacaIRodzajPlatnika) {
    struct Przypadek {
        QString data, platnik, mm, rrrr;
        bool osobaFizyczna;
    };
    // The period is the month before the list date, so January 2025 gives 12 and 2024. Payer kind
    // F selects Option7; an empty kind and P do not.
    const Przypadek przypadki[] = {{"15-01-2025", "F", "12", "2024", true},
                                   {"10-10-2024", "", "09", "2024", false},
                                   {"03-11-2024", "P", "10", "2024", false}};
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s({.dataListy = p.data});
        s.stan.wlasna.RodzajPlatnika = p.platnik;
        s.stan.wlasna.NazwaFirmy = QStringLiteral("Sklep Żółw");
        s.stan.firma.KodUrzeduSkarbowego = QStringLiteral("1061");
        const DeklaracjaVAT7 d = NowaDeklaracjaVAT7(s.stan);
        EXPECT_EQ(d.txtMM, p.mm) << p.data.toStdString();
        EXPECT_EQ(d.txtRRRR, p.rrrr) << p.data.toStdString();
        EXPECT_EQ(d.Option7, p.osobaFizyczna) << p.data.toStdString();
        EXPECT_EQ(d.txtDataVAT7, p.data);
        EXPECT_EQ(d.txtKodUST, QStringLiteral("1061"));
        EXPECT_TRUE(d.Option5);
        EXPECT_FALSE(d.Option3);
        EXPECT_EQ(d.txtORDZU, TekstOrdzuPoczatkowy);
        EXPECT_EQ(d.firma.NazwaFirmy, QStringLiteral("Sklep Żółw"));
        EXPECT_EQ(d.firma.KrajKlienta, QStringLiteral("POLSKA"));
    }
}
