/*
 * Builds and parses MM file names, and writes and reads the MM documents, checking that the two
 * directions undo each other. A name made from its parts is parsed and has to give the same name
 * again; a document is compared with exact bytes and then read back. Bad parts and names have to
 * give an empty result, and a cut document sets the urwany flag.
 */
#include "core/documents/dokument_mm.h"

#include <gtest/gtest.h>

TEST(NazwaMM, ZCzesciIZPowrotem) {
    struct Przypadek {
        const char* skrot;
        const char* symbol;
        const char* docelowy;
        const char* data;
        int numer;
        const char* plik;  // nullptr: refused
    };
    // The name is MM, the first character of skrot, the two symbols, two digits of year, two of
    // month and five of number: ABC, M, W, 05-03-2024 and 7 give MMAMW240300007.mmm. Symbols are
    // single characters and numbers run from 1 to 99999.
    const Przypadek przypadki[] = {
        {"ABC", "M", "W", "05-03-2024", 7, "MMAMW240300007.mmm"},
        {"ABC", "M", "M", "31-12-2025", 99999, "MMAMM251299999.mmm"},  // one symbol twice
        {"xyz", "1", "k", "01-01-2030", 123, "MMx1k300100123.mmm"},
        {"ABC", "", "W", "05-03-2024", 7, nullptr},
        {"ABC", "AB", "W", "05-03-2024", 7, nullptr},
        {"ABC", "M", "", "05-03-2024", 7, nullptr},
        {"ABC", "M", "-", "05-03-2024", 7, nullptr},
        {"", "M", "W", "05-03-2024", 7, nullptr},
        {"ABC", "M", "W", "32-03-2024", 7, nullptr},
        {"ABC", "M", "W", "05-03-2024", 0, nullptr},
        {"ABC", "M", "W", "05-03-2024", 100000, nullptr},
    };
    for (const auto& p : przypadki) {
        const auto n = NazwaDokumentuMM(p.skrot, p.symbol, p.docelowy, p.data, p.numer);
        if (!p.plik) {
            EXPECT_FALSE(n) << p.symbol << p.docelowy << p.data << p.numer;
            continue;
        }
        ASSERT_TRUE(n) << p.plik;
        EXPECT_EQ(n->plik(), p.plik);
        EXPECT_EQ(n->sciezka(), QStringLiteral("MM\\") + p.plik);
        const auto z = CzytajNazweMM(n->plik());
        ASSERT_TRUE(z) << p.plik;
        EXPECT_EQ(z->plik(), p.plik);
    }
    // Prefix and extension are matched without regard to case, but the symbols keep theirs, so w
    // stays w.
    const auto m = CzytajNazweMM(u"mmamw240300007.MMM");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->symbolDocelowy, u'w');
    EXPECT_EQ(m->rok, 24);
    EXPECT_EQ(m->miesiac, 3);
    EXPECT_EQ(m->numer, 7);
    // In turn: no symbols, a three-digit number, month 13, number 0, a wrong extension, one symbol
    // too many, a wrong prefix.
    for (const char* zla : {"MM240300007.mmm", "MMAMW2403007.mmm", "MMAMW241300007.mmm", "MMAMW240300000.mmm",
                            "MMAMW240300007.mmr", "MMAMWW240300007.mmm", "PAMW240300007.mmm"})
        EXPECT_FALSE(CzytajNazweMM(QString::fromLatin1(zla))) << zla;
}

TEST(DokumentMM, ZapisIOdczyt) {
    DokumentMM mm;
    NaglowekMM& h = mm.naglowek;
    h.NrMM = Item::Tekst("00007");
    h.SymbolMagazynuDocelowego = Item::Tekst("W");
    h.OdpowiedzialnyMagazynuDocelowego = Item::Tekst("Nowak Jan");
    h.NrMagazynuDocelowego = Item::Tekst(" 2");
    h.MiejsceMagazynuDocelowego = Item::Tekst("Kraków");
    h.DataMM = Item::Tekst("05-03-2024");
    // The header has eight items, of which the last two are unset here. The byte F3 is ó in the
    // one-byte Windows-1250 code page.
    const QByteArray naglowek = "\"00007\",\"W\",\"Nowak Jan\",\" 2\",\"Krak\xF3w\",\"05-03-2024\",,\r\n";
    // An MM without lines is the header alone, and the new header ends with two commas.
    EXPECT_EQ(ZapiszDokumentMM(mm), naglowek);

    PozycjaMM l;
    int k = 0;
    // Gives the 19 fields their own positions as values, so fields written in the wrong order
    // would show; it relies on pola() returning references into l.
    std::apply([&](auto&... pole) { ((pole = Item::Tekst(QString::number(++k))), ...); }, l.pola());
    // This is the third item, and the comma inside its quotes must not split it in two.
    l.Ilosc = Item::Tekst("2,5");
    mm.pozycje.push_back(l);
    const QByteArray bajty = ZapiszDokumentMM(mm);
    EXPECT_EQ(bajty, naglowek + "\"1\",\"2\",\"2,5\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\",\"16\","
                                "\"17\",\"18\",\"19\"\r\n");
    const OdczytMM o = CzytajDokumentMM(bajty);
    EXPECT_FALSE(o.urwany);
    ASSERT_EQ(o.mm.pozycje.size(), 1u);
    EXPECT_EQ(o.mm.pozycje[0].Ilosc.tekst(), "2,5");
    EXPECT_EQ(o.mm.naglowek.MiejsceMagazynuDocelowego.tekst(), "Kraków");

    // Items quoted and bare, empty and spare items kept: written back byte for byte.
    const QByteArray obcy = "\"00012\",\"K\",\"Zając\",\" 3\",\"Kielce\",\"06-03-2024\",\"x\",7\r\n"
                            "\"A\",12.5,3,\"37,5\",\"23\",46.13,\"szt\",\"10\",,\"15,38\",\"\",\"\",\"\",\"06-03-2024\",\"\",\"\",\"\",5,\"G\"\r\n"
                            "\"B\",\"1\",\"1\",\"1\",\"zw\",\"1\",\"\",\"\",\"\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"6\",\"G\"\r\n";
    const OdczytMM r = CzytajDokumentMM(obcy);
    EXPECT_FALSE(r.urwany);
    ASSERT_EQ(r.mm.pozycje.size(), 2u);
    EXPECT_EQ(r.mm.pozycje[0].CenaNetto.tekst(), "12.5");
    EXPECT_EQ(r.mm.naglowek.PoleZapasowe8.tekst(), "7");
    EXPECT_EQ(ZapiszDokumentMM(r.mm), obcy);

    // A file cut inside a line is reported.
    EXPECT_TRUE(CzytajDokumentMM(obcy.left(obcy.size() - 20)).urwany);
    // Two of the header's eight items also count as a cut file.
    EXPECT_TRUE(CzytajDokumentMM(QByteArray("\"00012\",\"K\"")).urwany);
}
