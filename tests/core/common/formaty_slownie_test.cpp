/*
 * Checks two ways of laying out an amount as text: digits padded on the left to a column, and
 * words standing in slots of a 94-character line. The first table holds results computed while it
 * is built; the second keeps raw texts, which its loop passes to KwotaSlownie and compares with
 * lines built by Sloty. The last test takes the currency from an AppState or as a plain text, and
 * ends with an amount too long for the line.
 */
#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/slownie.h"

#include <gtest/gtest.h>

#include <QStringList>

// The number in a function's name is the width filled up with blanks on the left: 1234.5 through
// FormatKwoty9 makes seven characters and gets two blanks. A zero prints as 0,00 from the
// FormatKwoty functions but as blanks from the FormatLiczby ones. A text that is no number, such
// as razem, is padded as it stands.
TEST(FormatKwoty, SzerokosciIWartosciSzerszeOdKolumny) {
    const struct {
        QString wynik;
        QString oczekiwany;
    } przypadki[] = {
        {FormatKwoty9(1234.5), QStringLiteral("  1234,50")},
        {FormatKwoty10(-12.3), QStringLiteral("    -12,30")},
        {FormatKwoty7(12345.67), QStringLiteral("12345,67")},  // wider than the column: no digit lost
        {FormatKwoty7(0.125), QStringLiteral("   0,13")},
        {FormatKwoty7(0), QStringLiteral("   0,00")},
        {FormatKwoty8(0), QStringLiteral("    0,00")},
        {FormatKwoty11(0), QStringLiteral("       0,00")},
        {FormatKwoty13(1234567.891), QStringLiteral("   1234567,89")},
        {FormatLiczby3(1234), QStringLiteral("1234")},
        {FormatLiczby3(2.5), QStringLiteral("  3")},
        {FormatLiczby3(0), QStringLiteral("   ")},
        {FormatLiczby5(0), QStringLiteral("     ")},
        {FormatLiczby5(42), QStringLiteral("   42")},
        {FormatKwoty9(QStringLiteral("1234,5")), QStringLiteral("  1234,50")},
        {FormatKwoty9(QString()), QString(8, u' ')},
        {FormatLiczby3(QString()), QStringLiteral("   ")},
        {FormatKwoty9(QStringLiteral("razem")), QStringLiteral("    razem")},
        {FormatKwoty7(QStringLiteral("bardzo długi tekst")), QStringLiteral("bardzo długi tekst")},
    };
    for (const auto& p : przypadki) EXPECT_EQ(p.wynik, p.oczekiwany) << qPrintable(p.oczekiwany);
}

namespace {
// The slots joined by single blanks and padded to 94 characters, as every amount in words is laid out.
QString Sloty(std::initializer_list<const char*> osiem) {
    // An empty slot still brings its joining blank, so jeden gr. in the eighth slot starts after
    // seven blanks. Amounts from a million up pass eleven texts, not eight.
    QStringList s;
    for (const char* t : osiem) s << QString::fromUtf8(t);
    // The 94 blanks are added before the cut, so left(94) has enough to take even when all slots
    // are empty.
    return (s.join(u' ') + QString(94, u' ')).left(94);
}
}  // namespace

// Slots run from hundreds of thousands down to single grosze. Ten alone fills the tens slot, while
// 11 to 19 go to the units slot: 15011,11 has piętnaście tys. in the third and jedenaście zł. in
// the sixth. The unit follows the last filled slot of its group, and zł. moves behind tys. when no
// zlotys come after, as in 110000,00. A minus leaves no trace, and zero gives only blanks.
TEST(KwotaSlownie, Sloty) {
    const struct {
        const char* kwota;
        QString slowa;
    } przypadki[] = {
        {"0,01", Sloty({"", "", "", "", "", "", "", "jeden gr."})},
        {"1,00", Sloty({"", "", "", "", "", "jeden zł.", "", ""})},
        {"10,10", Sloty({"", "", "", "", "dziesięć zł.", "", "dziesięć gr.", ""})},
        {"101,00", Sloty({"", "", "", "sto", "", "jeden zł.", "", ""})},
        {"111,00", Sloty({"", "", "", "sto", "", "jedenaście zł.", "", ""})},
        {"1000,00", Sloty({"", "", "jeden tys. zł.", "", "", "", "", ""})},
        {"1000,10", Sloty({"", "", "jeden tys. zł.", "", "", "", "dziesięć gr.", ""})},
        {"10000,00", Sloty({"", "dziesięć  tys. zł.", "", "", "", "", "", ""})},
        {"110000,00", Sloty({"sto", "dziesięć  tys. zł.", "", "", "", "", "", ""})},
        {"200000,00", Sloty({"dwieście  tys. zł.", "", "", "", "", "", "", ""})},
        {"123456,78", Sloty({"sto", "dwadzieścia", "trzy tys.", "czterysta", "pięćdziesiąt", "sześć zł.",
                             "siedemdziesiąt", "osiem gr."})},
        {"50,50", Sloty({"", "", "", "", "pięćdziesiąt zł.", "", "pięćdziesiąt gr.", ""})},
        {"15011,11", Sloty({"", "", "piętnaście tys.", "", "", "jedenaście zł.", "", "jedenaście gr."})},
        {"-12,50", Sloty({"", "", "", "", "", "dwanaście zł.", "pięćdziesiąt gr.", ""})},
        {"12,50", Sloty({"", "", "", "", "", "dwanaście zł.", "pięćdziesiąt gr.", ""})},
        {"0,00", QString(94, u' ')},
        {"", QString(94, u' ')},
        // Millions stand in three slots of their own in front of the thousands.
        {"1000000,00", Sloty({"", "", "jeden mln. zł.", "", "", "", "", "", "", "", ""})},
        {"2500000,00", Sloty({"", "", "dwa mln.", "pięćset  tys. zł.", "", "", "", "", "", "", ""})},
        {"1000001,00", Sloty({"", "", "jeden mln.", "", "", "", "", "", "jeden zł.", "", ""})},
        {"-1000000,00", Sloty({"", "", "jeden mln. zł.", "", "", "", "", "", "", "", ""})},
    };
    for (const auto& p : przypadki) {
        const QString wynik = KwotaSlownie(QString::fromUtf8(p.kwota), u"PLN");
        EXPECT_EQ(wynik, p.slowa) << p.kwota << " [" << qPrintable(wynik) << "]";
        EXPECT_EQ(wynik.size(), 94) << p.kwota;
    }
}

TEST(KwotaSlownie, WalutaIObciecie) {
    AppState stan;
    stan.klient.Waluta = QStringLiteral("EUR");
    const QString euro = KwotaSlownie(QStringLiteral("1234,56"), stan);
    EXPECT_EQ(euro, Sloty({"", "", "jeden tys.", "dwieście", "trzydzieści", "cztery EUR", "pięćdziesiąt", "sześć ct."}));
    // The currency code is matched with its letter case: EUR is written out as EUR and ct., but
    // eur falls back to zł.
    stan.klient.Waluta = QStringLiteral("eur");
    EXPECT_TRUE(KwotaSlownie(QStringLiteral("1234,56"), stan).contains(QStringLiteral("cztery zł.")));

    // The longest amount of six digits does not fit: it stops inside its last word, at 94 characters.
    const QString pelna = KwotaSlownie(QStringLiteral("999999,99"), u"");
    EXPECT_EQ(pelna.size(), 94);
    EXPECT_TRUE(pelna.startsWith(QStringLiteral("dziewięćset dziewięćdziesiąt dziewięć tys. dziewięćset")));
    // With zł. and gr. the eight slots and their blanks would take 114 characters. The first six
    // with the blank after them take 85, so the cut comes nine letters into the seventh, and the
    // line ends neither in a blank nor in gr.
    EXPECT_FALSE(pelna.endsWith(u' '));
    EXPECT_FALSE(pelna.endsWith(QStringLiteral("gr.")));
    // Without decimals the last two digits are taken for grosze.
    EXPECT_EQ(KwotaSlownie(QStringLiteral("1234"), u""), KwotaSlownie(QStringLiteral("1,34"), u""));
}
