/*
 * Checks purchase invoices and the daily purchase register, which share the content of a line: an
 * invoice line converted to a register line must give the stored register bytes. Both are read and
 * written back unchanged, then their packed items are taken apart by position. The remaining cases
 * fix the widths of those items and the file names built from a date and a number.
 */
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "support/folder_testowy.h"

#include <gtest/gtest.h>

namespace {
QByteArray Fixture(const char* nazwa) {
    return CzytajPlik(Sciezka(SciezkaFixture(QStringLiteral("zakupy/") + QString::fromUtf8(nazwa))));
}
}  // namespace

// A saved invoice and a register line come back byte for byte, and their packed items read by position.
TEST(PlikFakturyZakupu, ZlotePlikiWracajaBajtWBajt) {
    const QByteArray bajty = Fixture("Fz240100003.dat");
    const OdczytFakturyZakupu o = CzytajFaktureZakupu(bajty);
    ASSERT_FALSE(o.urwany);
    EXPECT_EQ(ZapiszFaktureZakupu(o.faktura), bajty);
    ASSERT_EQ(o.faktura.pozycje.size(), 2u);
    const NaglowekFakturyZakupu& n = o.faktura.naglowek;
    EXPECT_EQ(n.SkrotKontrahenta.tekst(), "HURTPOL");
    const KodyZakupu k = KodyZakupu::Rozpakuj(n.KodyZakupu);
    EXPECT_EQ(k.symbolMagazynu, "A");
    EXPECT_EQ(k.kodKrajuNip, "PL");
    EXPECT_EQ(k.typ, "FZV");
    EXPECT_EQ(k.kodGrupy, "01");
    const RozszerzeniePozycji r = RozszerzeniePozycji::Rozpakuj(o.faktura.pozycje[0].Rozszerzenie);
    // The rate takes two characters and unpacking keeps the padding, so 8 comes back with a blank
    // before it.
    EXPECT_EQ(r.vatSprzedazy, " 8");
    EXPECT_TRUE(r.vatDlaTowaru);
    EXPECT_EQ(r.zapas.trimmed(), "5");

    const QByteArray rejestr = Fixture("ZK10012024.dta");
    const auto linie = CzytajRekordy<PozycjaZakupuDziennego>(rejestr);
    ASSERT_FALSE(linie.urwany);
    ASSERT_EQ(linie.rekordy.size(), 1u);
    EXPECT_EQ(ZapiszRekordy(linie.rekordy, Ksztalt::WierszNaRekord), rejestr);
    // The register line of the invoice's first line is the same line.
    QByteArray z;
    ZapiszRekord(z, PozycjaRejestruZakupow(o.faktura.pozycje[0]), Ksztalt::WierszNaRekord);
    EXPECT_EQ(z, rejestr);
}

TEST(PlikFakturyZakupu, PolaSpakowane) {
    struct Przypadek {
        const char* opis;
        QString wynik, oczekiwany;
    };
    // The codes take 10 characters: symbol, country twice, type of 3, group of 2, with PL for an
    // empty country. The extension starts with the row and the rate, two characters each, then the
    // VAT flag, a blank and the last ten characters of the stock: row 3 at 8% gives " 3 81 ". A
    // cash status has 23 characters, and any other payment fills the same width with blanks.
    const Przypadek przypadki[] = {
        {"cash status", StatusZaplatyZakupu(true, "1234,56", "10-01-2024"), "  1234,56   G10-01-2024"},
        {"non-cash status", StatusZaplatyZakupu(false, "1234,56", "10-01-2024"), QString(23, u' ')},
        {"codes without symbol and country", KodyZakupu{{}, {}, "FZV", "1"}.Spakuj(), " PLPLFZV1 "},
        {"cash method keeps its blank", KodyZakupu{"B", "DE", "MK ", "07"}.Spakuj(), "BDEDEMK 07"},
        {"extension", RozszerzeniePozycji{"3", "8", true, "12345678901"}.Spakuj(), " 3 81 2345678901" + QString(50, u' ')},
        {"row 100 keeps two digits", RozszerzeniePozycji{"100", "zw", false, {}}.Spakuj().left(6), "00zw  "},
        {"invoice name", NazwaPlikuFakturyZakupu(QDate(2023, 12, 5), 7), "Fz231200007.dat"},
        {"number above five digits", NazwaPlikuFakturyZakupu(QDate(2024, 3, 1), 123456), "Fz240323456.dat"},
        {"register", SciezkaRejestruZakupow(QDate(2024, 1, 10)), "zk\\ZK10012024.dta"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(p.wynik, p.oczekiwany) << p.opis;
    // An empty group is still padded, or the block would lose its fixed length.
    EXPECT_EQ((KodyZakupu{{}, {}, "MK ", {}}.Spakuj().size()), 10);
    EXPECT_TRUE(ZakupZaGotowke("Gotowka"));
    EXPECT_TRUE(ZakupZaGotowke("GOTOWKA"));
    // Both spellings above count as cash, but a form padded with blanks does not, so a value taken
    // from a packed field has to be trimmed first.
    EXPECT_FALSE(ZakupZaGotowke("Gotowka         "));
}
