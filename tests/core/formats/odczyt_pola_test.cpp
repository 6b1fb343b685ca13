#include "core/common/bledy.h"
#include "core/formats/item.h"
#include "core/formats/odczyt_pola.h"

#include <gtest/gtest.h>

TEST(LiczbaZPozycji, LiczbaGolaITekstZPrzecinkiem) {
    // The sale writes 1.5 bare, other writers "1,5" quoted: both are the same quantity.
    CzytnikPozycji c(QByteArray("1.5,\"1,5\",,\"12,50\",12.5,\"x\"\r\n"));
    EXPECT_DOUBLE_EQ(LiczbaZPozycji(c.nastepny()), 1.5);
    EXPECT_DOUBLE_EQ(LiczbaZPozycji(c.nastepny()), 1.5);
    EXPECT_DOUBLE_EQ(LiczbaZPozycji(c.nastepny()), 0.0);
    EXPECT_DOUBLE_EQ(LiczbaZPozycji(c.nastepny()), 12.5);
    EXPECT_DOUBLE_EQ(LiczbaZPozycji(c.nastepny()), 12.5);
    EXPECT_THROW(LiczbaZPozycji(c.nastepny()), Blad);
}

TEST(LiczbaRegionalna, PolaRekorduJakTekst) {
    // The field reader takes the usual stored forms straight from their bytes; every value matches the
    // text reader's, and what is not a plain amount goes to it.
    const char* dane = "\"12,50\",\"-3\",\"7,5\",\"0,07\",\"1234567,891\",\"99,995\",\" 2,5 \",\"1 234,5\"\r\n";
    CzytnikPozycji c(dane);
    for (Item p : c.wszystkie()) EXPECT_EQ(LiczbaRegionalna(p), LiczbaRegionalna(p.tekst())) << p.tekst().toStdString();
    EXPECT_THROW(LiczbaRegionalna(Item::Tekst(QStringLiteral("abc"))), Blad);
    EXPECT_THROW(LiczbaRegionalna(Item::Tekst(QStringLiteral("1,2,3"))), Blad);
}

TEST(FormatKwoty, PolaRekordu) {
    // A bare number of a data file has a decimal point, a quoted one a decimal comma: both are amounts.
    CzytnikPozycji c(QByteArray("12.5,\"12,5\",,\"brak\"\r\n"));
    const Item gola = c.nastepny(), tekst = c.nastepny(), pusta = c.nastepny(), slowo = c.nastepny();
    EXPECT_EQ(FormatKwoty9(gola), QStringLiteral("    12,50"));
    EXPECT_EQ(FormatKwoty9(tekst), QStringLiteral("    12,50"));
    EXPECT_EQ(FormatKwoty9(pusta), QString(8, u' '));
    EXPECT_EQ(FormatKwoty9(slowo), QStringLiteral("     brak"));
    EXPECT_FLOAT_EQ(ZaokraglijKwote(gola), 12.5f);
    EXPECT_FLOAT_EQ(ZaokraglijKwote(tekst), 12.5f);
    EXPECT_EQ(ZaokraglijKwote(pusta), 0.0f);
    EXPECT_EQ(ZaokraglijDoZlotych(gola), 13.0f);
}
