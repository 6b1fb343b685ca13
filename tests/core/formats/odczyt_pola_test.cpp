#include "core/common/bledy.h"
#include "core/formats/item.h"
#include "core/formats/odczyt_pola.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(LiczbaZPozycji, BezBleduIPustePola) {
    // A bare number with its point, a quoted text with the decimal comma (a point in a quoted text is no
    // number), blanks around it. z: nothing for an empty value as for a text that is no number; p: an empty
    // value of either form 0; the reader that fails gives error 13 where p gives nothing. NaN stands for
    // nothing.
    const double nic = std::nan("");
    const struct {
        const char* pole;
        double z, p;
    } przypadki[] = {
        {"1.5", 1.5, 1.5}, {"\"1,5\"", 1.5, 1.5}, {"", nic, 0},      {"\"\"", nic, 0},       {"\" 2,5 \"", 2.5, 2.5},
        {"-7", -7, -7},    {"\"12.5\"", nic, nic}, {"\"x\"", nic, nic}, {"\"1 234,5\"", 1234.5, 1234.5},
        {"\"1,2,3\"", nic, nic},
    };
    const auto zgodna = [](std::optional<double> v, double oczekiwana) {
        return std::isnan(oczekiwana) ? !v : v && *v == oczekiwana;
    };
    for (const auto& p : przypadki) {
        CzytnikPozycji c(QByteArray(p.pole) + "\r\n");
        const Item pole = c.nastepny();
        EXPECT_TRUE(zgodna(LiczbaZPozycji(pole, Pusty::JakNiepoprawny, std::nothrow), p.z)) << p.pole;
        EXPECT_TRUE(zgodna(LiczbaZPozycji(pole, Pusty::Zero, std::nothrow), p.p)) << p.pole;
        if (std::isnan(p.p)) EXPECT_THROW(LiczbaZPozycji(pole, Pusty::Zero), Blad) << p.pole;
        else EXPECT_EQ(LiczbaZPozycji(pole, Pusty::Zero), p.p) << p.pole;
    }
}

TEST(LiczbaDokumentu, PolaIWidokiPolJednakowo) {
    // An amount of a document or a card: a bare number with its point, a quoted one with a comma or, holding no
    // comma, a point; blanks around it and thousands blanks go to the text reader. The item and the view a pass
    // hands on read alike. NaN: error 13.
    const double blad = std::nan("");
    const struct {
        const char* pole;
        double wartosc;
    } przypadki[] = {
        {"12.5", 12.5},       {"\"12,50\"", 12.5},   {"\"7.5\"", 7.5},    {"\"-3\"", -3},         {"\"1 234,5\"", 1234.5},
        {"\" 2,5 \"", 2.5},   {"\"\"", 0},          {"", 0},             {"\"1.234,5\"", blad},   {"\"abc\"", blad},
        {"\"0,005\"", 0.005}, {"\"99999999999999,9\"", 99999999999999.9},
    };
    for (const auto& p : przypadki) {
        CzytnikPozycji c(QByteArray(p.pole) + "\r\n");
        const Item pole = c.nastepny();
        if (std::isnan(p.wartosc)) {
            EXPECT_THROW(LiczbaDokumentu(pole, Pusty::Zero), Blad) << p.pole;
            EXPECT_THROW(LiczbaDokumentu(pole.widok(), Pusty::Zero), Blad) << p.pole;
            continue;
        }
        EXPECT_EQ(LiczbaDokumentu(pole, Pusty::Zero), p.wartosc) << p.pole;
        EXPECT_EQ(LiczbaDokumentu(pole.widok(), Pusty::Zero), p.wartosc) << p.pole;
    }
    EXPECT_THROW(LiczbaDokumentu(Item(), Pusty::JakNiepoprawny), Blad);
}

TEST(LiczbaRegionalnaPola, PolaRekorduJakTekst) {
    // The field reader takes the usual stored forms straight from their bytes; every value matches the
    // text reader's, and what is not a plain amount goes to it.
    const char* dane = "\"12,50\",\"-3\",\"7,5\",\"0,07\",\"1234567,891\",\"99,995\",\" 2,5 \",\"1 234,5\"\r\n";
    CzytnikPozycji c(dane);
    for (Item p : c.wszystkie()) EXPECT_EQ(LiczbaRegionalna(p), LiczbaRegionalna(p.tekst())) << p.tekst().toStdString();
    EXPECT_THROW(LiczbaRegionalna(Item::Tekst(QStringLiteral("abc"))), Blad);
    EXPECT_THROW(LiczbaRegionalna(Item::Tekst(QStringLiteral("1,2,3"))), Blad);
}

TEST(LiczbaNaPoczatkuPola, PrzecinekKonczyLiczbe) {
    // A field's value read as the text reader reads it, the short whole numbers and letter codes of the VAT
    // rates straight from the bytes.
    CzytnikPozycji c(QByteArray("23,\"23\",\"8\",\"zw\",\"NP\",,\"\",\"0\",\"5.5\",\"8,5\",\"100\",\"1000\",\"-1\",\" 7\",\"e5\",7.5\r\n"));
    const double oczekiwane[] = {23, 23, 8, 0, 0, 0, 0, 0, 5.5, 8, 100, 1000, -1, 7, 0, 7.5};
    int i = 0;
    for (Item p : c.wszystkie()) {
        EXPECT_EQ(LiczbaNaPoczatku(p, Przecinek::KonczyLiczbe), LiczbaNaPoczatku(p.tekst(), Przecinek::KonczyLiczbe)) << p.tekst().toStdString();
        EXPECT_EQ(LiczbaNaPoczatku(p.widok(), Przecinek::KonczyLiczbe), oczekiwane[i]) << p.tekst().toStdString();
        EXPECT_EQ(LiczbaNaPoczatku(p, Przecinek::KonczyLiczbe), oczekiwane[i++]) << p.tekst().toStdString();
    }
    EXPECT_EQ(i, 16);
}

TEST(LiczbaNaPoczatkuPola, PrzecinekJakKropka) {
    // A field's value read as the text reader reads it: a point or a comma, the leading number, 0 for none.
    CzytnikPozycji c(QByteArray("1.5,\"1,5\",,\"12,50 zł\",\"x\",\" -2,5\",-7\r\n"));
    for (Item p : c.wszystkie()) EXPECT_EQ(LiczbaNaPoczatku(p, Przecinek::JakKropka), LiczbaNaPoczatku(p.tekst(), Przecinek::JakKropka)) << p.tekst().toStdString();
    CzytnikPozycji d(QByteArray("1.5,\"1,5\",,\"x\"\r\n"));
    const double oczekiwane[] = {1.5, 1.5, 0, 0};
    int i = 0;
    for (Item p : d.wszystkie()) EXPECT_DOUBLE_EQ(LiczbaNaPoczatku(p, Przecinek::JakKropka), oczekiwane[i++]);
}

TEST(LiczbaRegionalnaPola, NiepoprawnyJakoLiczbaNaPoczatku) {
    // A regional number first; a text it does not take is read from its start with a decimal point.
    const struct {
        const char* pole;
        double wynik;
    } przypadki[] = {{"\"12,5\"", 12.5}, {"\"12.5\"", 12.5}, {"12.5", 12.5}, {"\"1 234,5\"", 1234.5},
                     {"\"1.234,5\"", 1.234}, {"\"abc\"", 0}, {"", 0}, {"\"7,5 zł\"", 7}};
    for (const auto& p : przypadki) {
        CzytnikPozycji c(QByteArray(p.pole) + "\r\n");
        const Item pole = c.nastepny();
        EXPECT_DOUBLE_EQ(LiczbaRegionalna(pole, Niepoprawny::LiczbaNaPoczatku), p.wynik) << p.pole;
        // The same on the item as a pass over the file hands it on.
        EXPECT_DOUBLE_EQ(LiczbaRegionalna(pole.widok(), Niepoprawny::LiczbaNaPoczatku), p.wynik) << p.pole;
    }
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
