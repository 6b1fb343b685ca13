/*
 * Covers delivery notes, which reuse the invoice's header and line types but give some items
 * another meaning. A note is read, questioned about VAT and about having been invoiced, and
 * written back unchanged. Its name is built like an invoice's, with another prefix.
 */
#include "core/documents/plik_wz.h"

#include <gtest/gtest.h>

TEST(PlikWz, NazwaZDatyINumeru) {
    EXPECT_EQ(NazwaPlikuWz(QDate(2025, 3, 14), 7), "Wz250300007.dat");
    // The number keeps its last five digits, so 123456 becomes 23456.
    EXPECT_EQ(SciezkaPlikuWz(QDate(2025, 12, 1), 123456), "WZ\\Wz251223456.dat");
    EXPECT_EQ(NazwaPlikuFaktury(QDate(2025, 3, 14), 7), "Fs250300007.dat");
}

TEST(PlikWz, CzytaIZapisujeBajtWBajt) {
    // A note as older programs wrote it: field 12 the mark 7, 16 empty, the second line converted ("WF").
    const QByteArray bajty =
        "2,\"NOWAK\",\"JAN\",\"6761234567\",\"30-001\",\"Kraków\",\"Kraków\",\"Długa\",\"5\",\"\",\"NOWAK\",7,\"1\",\"0\",\"\",,"
        "\"Przelew 14 dni  28-03-2025\",\"00012\",\"14-03-2025\",\"Jan\",\"KR 1\",\"M\"\r\n"
        "\"KAWA\",\"10\",\"2,5\",\"25,00\",\"23\",\"30,75\",\"szt\",\"8\",\"WZ\",\"12,3\",\"01-02-2025\",\"9,84\",\"\",\"14-03-2025\",\"FV 1\",\"A12\",\"HURTPOL\",\"1\",\"SPOZYWCZE    01\"\r\n"
        "\"SÓL\",\"2\",\"1\",\"2,00\",\"5\",\"2,10\",\"kg\",\"1\",\"WF\",\"2,1\",\"\",\"\",\"\",\"14-03-2025\",\"\",\"X1\",\"\",\"11\",\"\"\r\n";
    // The reader gets its own array, as the original bytes are compared again after writing.
    const OdczytWz o = CzytajWz(QByteArray(bajty));
    ASSERT_FALSE(o.urwany);
    ASSERT_EQ(o.faktura.pozycje.size(), 2u);
    EXPECT_TRUE(WzZVat(o.faktura.naglowek));
    EXPECT_TRUE(o.faktura.naglowek.ZnacznikiFaktury.jestPusty());
    EXPECT_EQ(PlatnoscITermin::Rozpakuj(o.faktura.naglowek.PlatnoscITermin).termin, "28-03-2025");
    EXPECT_EQ(o.faktura.pozycje[0].BlokWaluty.tekst(), "25,00");  // the net value
    // The first line is still marked WZ; one line marked WF is enough for the note to count as
    // invoiced.
    EXPECT_TRUE(WzZafakturowana(o.faktura));
    EXPECT_EQ(ZapiszPlikWz(o.faktura), bajty);

    NaglowekFaktury h;
    // Mark 2 means a note without VAT; 1 and the older 7 both mean with VAT.
    for (const auto& [znak, zVat] : {std::pair{1, true}, {2, false}, {7, true}}) {
        h.RodzajDokumentu = Item::Liczba(znak);
        EXPECT_EQ(WzZVat(h), zVat) << znak;
    }
    EXPECT_EQ(ZnacznikVatWz(false).tekst(), "2");
    // A header that stops after two items is reported as cut.
    EXPECT_TRUE(CzytajWz(QByteArray("2,\"NOWAK\"")).urwany);
}
