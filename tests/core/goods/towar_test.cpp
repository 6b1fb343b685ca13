/*
 * Checks how goods records and the receipt counter are read from and written to text files, and
 * how goods files are named, numbered and replaced. Reading returns the records together with a
 * mark for a file cut short, so a caller has both to look at. Replacing a goods file goes through
 * a temporary file that takes its place at the end, so a failure before that point leaves the old
 * content. The path tests need an active firm, because the paths start from its folder.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/records/licznik_paragonow.h"
#include "core/records/towar.h"
#include "core/goods/pliki_towarowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
// The two records mix the forms an item can take: bare numbers, quoted text with commas inside, a
// quoted empty text and nothing at all between commas. Item 12 is bare and empty in the first
// record but "" in the second, and KAWA ends in a blank. Writing the file back byte for byte works
// only if reading keeps these apart.
const QString kDwaTowary = QStringLiteral(
    "1,\"KAWA \",\"HURTPOL\",\"10,00\",\"23\",\"12,00\",\"15,99\",\"szt\",\"01-02-2020\",\"ALKOHOLE     07\",\"12,30\",,"
    "\"10.83\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\",5\n"
    "2,\"Herbata\",\"NNNN\",\"8,00\",\"zw\",\"3,50\",\"9,50\",\"szt\",\"15-03-2021\",\"Ogolna       00\",\"8,00\",\"\","
    "\"\",\"\",\"brak\",\"wpis ręczny\",\"KT002\",\"Zam_Kowalski\",\n");
}

TEST(Towar, PolaWKolejnosciPlikuIZapisBajtWBajt) {
    FolderTestowy f;
    const Sciezka p = f.zapisz(QStringLiteral("bazy\\Towary.dta"), kDwaTowary);
    const auto [towary, urwany] = CzytajTowary(CzytajPlik(p));
    ASSERT_EQ(towary.size(), 2u);
    EXPECT_FALSE(urwany);  // the last item of the last record is an empty one after its comma
    EXPECT_EQ(towary[0].Nr.tekst(), QStringLiteral("1"));
    EXPECT_TRUE(towary[0].Nr.jestLiczba());
    EXPECT_EQ(towary[0].Nazwa.tekst(), QStringLiteral("KAWA "));
    EXPECT_EQ(towary[0].Grupa.tekst(), QStringLiteral("ALKOHOLE     07"));
    EXPECT_TRUE(towary[0].IloscSprzedana.jestPusty());
    EXPECT_EQ(towary[0].NrPozycjiFakturyZakupu.tekst(), QStringLiteral("1"));
    EXPECT_EQ(towary[0].ZapasMinimalny.tekst(), QStringLiteral("5"));
    EXPECT_EQ(towary[1].NrFakturyZakupu.tekst(), QStringLiteral("wpis ręczny"));
    EXPECT_EQ(towary[1].Uwagi.tekst(), QStringLiteral("Zam_Kowalski"));
    EXPECT_TRUE(towary[1].ZapasMinimalny.jestPusty());
    EXPECT_EQ(ZapiszTowary(towary), f.czytajBajty(QStringLiteral("bazy\\Towary.dta")));
}

TEST(Towar, PlikUrwanyWRekordzie) {
    // The record has 4 of its 19 items and is still returned, so the number of records does not
    // reveal the cut. Code that means to write the records back has to look at urwany first.
    auto t = CzytajTowary(QByteArray("1,\"A\",\"B\",\"1,00\"\r\n"));
    EXPECT_TRUE(t.urwany);
    ASSERT_EQ(t.rekordy.size(), 1u);
    // A file of zero bytes counts as complete with no records, not as cut short.
    t = CzytajTowary(QByteArray());
    EXPECT_TRUE(t.rekordy.empty());
    EXPECT_FALSE(t.urwany);
}

TEST(Towar, CudzyslowWUwagachNieRozbijaRekordu) {
    Towar t;
    t.Nr = Item::Liczba(1);
    // A double quote inside the text would end the item early when read, so writing turns each one
    // into two single quotes. The change is not undone on reading.
    t.Uwagi = Item::Tekst(QStringLiteral("paleta \"A\""));
    const auto z = CzytajTowary(ZapiszTowary({t})).rekordy;
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Uwagi.tekst(), QStringLiteral("paleta ''A''"));
}

TEST(GrupaTowaru, PakowanieIRozpakowanie) {
    struct P { const char16_t* nazwa; const char16_t* kod; const char16_t* pole; };
    // The packed field has 15 characters: 13 for the name, filled up with blanks, and 2 for the
    // code. "Ogolna" gets 7 blanks, and the code 123 keeps its first two digits, 12.
    const P przypadki[] = {
        {u"Ogolna", u"00", u"Ogolna       00"},
        {u"ALKOHOLE MOCNE I SŁABE", u"7", u"ALKOHOLE MOCN 7"},  // name cut to 13, code right-justified
        {u"CHEMIA", u"123", u"CHEMIA       12"},
    };
    for (const P& p : przypadki) {
        const QString pole = GrupaTowaru::Spakuj(QString::fromUtf16(p.nazwa), QString::fromUtf16(p.kod));
        EXPECT_EQ(pole, QString::fromUtf16(p.pole));
        EXPECT_EQ(pole.size(), 15);
    }
    // Unpacking drops the blanks that fill up the name, so the result can be compared with a plain
    // group name.
    const auto g = GrupaTowaru::Rozpakuj(GrupaTowaru::Ogolna());
    EXPECT_EQ(g.nazwa, QStringLiteral("Ogolna"));
    EXPECT_EQ(g.kod, QStringLiteral("00"));
    // Names match regardless of case and Polish letters, and a blank before the code is ignored,
    // so " 7" equals "7". A leading zero does count: 07 and 7 are different groups.
    EXPECT_TRUE((GrupaTowaru{QStringLiteral("OGÓLNA"), QStringLiteral(" 7")}.tenSam({QStringLiteral("Ogolna"), QStringLiteral("7")})));
    EXPECT_FALSE((GrupaTowaru{QStringLiteral("OGOLNA"), QStringLiteral("07")}.tenSam({QStringLiteral("OGOLNA"), QStringLiteral("7")})));
    EXPECT_EQ(GrupaTowaru::KluczNazwy(QStringLiteral("Śruby żółte")), QStringLiteral("SRUBY ZOLTE"));
}

TEST(PlikTowarowy, SciezkiZFolderuAktywnejFirmy) {
    SrodowiskoTestowe s({.firma = QStringLiteral("firma")});
    s.folder.zapisz(QStringLiteral("FIRMA\\Bazy\\Towary.dta"), QString());
    // The selected firm is set to a different name to show that the path follows the active one.
    // The path also takes the letter case of the folders on disk, FIRMA/Bazy, though the firm was
    // given as "firma".
    s.stan.firma.SkrotFirmyWybranej = QStringLiteral("INNA");
    EXPECT_EQ(SciezkaPlikuTowarowego(s.stan, PlikTowarowy::Towary).pelna(),
              s.folder.sciezka() + QStringLiteral("/FIRMA/Bazy/Towary.dta"));
    // The temporary name depends on both the goods file and the kind of rewrite, giving four
    // different names, so an edit and a sale do not write to the same temporary file.
    EXPECT_EQ(NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Edycja), QStringLiteral("TowaryT.dta"));
    EXPECT_EQ(NazwaPlikuTymczasowego(PlikTowarowy::Pozostale, RodzajPrzepisania::Edycja), QStringLiteral("PozostaleT.dta"));
    EXPECT_EQ(NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Sprzedaz), QStringLiteral("Tymcz.dta"));
    EXPECT_EQ(NazwaPlikuTymczasowego(PlikTowarowy::Pozostale, RodzajPrzepisania::Sprzedaz), QStringLiteral("TymczP.dta"));
    EXPECT_TRUE(SciezkaPlikuPrzeceny(s.stan, QStringLiteral("14240560")).pelna().endsWith(QStringLiteral("/FIRMA/Bazy/Przec14240560.dta")));
    // The firm's short name becomes part of a path, so one that steps out of the data folder
    // raises an error instead of giving a path.
    s.stan.firma.SkrotFirmy = QStringLiteral("../x");
    EXPECT_THROW(SciezkaPlikuTowarowego(s.stan, PlikTowarowy::Towary), Blad);
}

TEST(PlikTowarowy, PrzepisanieIBrakPlikuTymczasowego) {
    SrodowiskoTestowe s({.firma = QStringLiteral("F")});
    const Sciezka p = s.folder.zapisz(QStringLiteral("F\\bazy\\Pozostale.dta"), kDwaTowary);
    auto towary = CzytajTowary(p);
    towary[1].Ilosc = Item::Tekst(QStringLiteral("2,50"));
    QString uzyty;
    // The callback runs once the temporary file is written and before it replaces the goods file.
    // Here it just notes the name; the second rewrite uses the same moment to cause a failure.
    EXPECT_TRUE(PrzepiszPlikTowarowy(s.stan, PlikTowarowy::Pozostale, RodzajPrzepisania::Sprzedaz, towary, s.dialogi,
                                     [&](const Sciezka& t) { uzyty = t.nazwa(); }));
    EXPECT_EQ(uzyty, QStringLiteral("TymczP.dta"));
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("F\\bazy\\Pozostale.dta")).contains(QStringLiteral("\"2,50\"")));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());

    // The temporary file vanishes before it can take the goods file's place.
    const QByteArray przed = s.folder.czytajBajty(QStringLiteral("F\\bazy\\Pozostale.dta"));
    towary[1].Ilosc = Item::Tekst(QStringLiteral("9,00"));
    EXPECT_FALSE(PrzepiszPlikTowarowy(s.stan, PlikTowarowy::Pozostale, RodzajPrzepisania::Edycja, towary, s.dialogi,
                                      [](const Sciezka& t) { QFile::remove(t.pelna()); }));
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("F\\bazy\\Pozostale.dta")), przed);
    // A single entry in the whole record means that the successful rewrite showed nothing and the
    // failed one reported once.
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("Sprzedaż nie zrealizowana !"));
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral(" Blokada dostepu do bazy towarowej ! "));
    EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
}

// The new number is one more than the larger of the highest number and the count of records. For 1
// 2 5 the highest, 5, exceeds the count of 3 and gives 6; for one numbered and two unnumbered
// records the count of 3 exceeds the highest, 1, and gives 4.
TEST(PlikTowarowy, NumerNowegoTowaruNiePowtarzaNumeru) {
    struct Przypadek {
        const char* opis;
        QString numery;  // the Nr of each record, separated by blanks ("-" for an empty one)
        long long nowy;
    };
    const Przypadek przypadki[] = {
        {"an empty file", "", 1},
        {"a file without gaps", "1 2 3", 4},
        {"a gap after a deletion", "1 2 5", 6},
        {"the highest first", "7 1 2", 8},
        {"records without a number count", "1 - -", 4},
    };
    for (const auto& p : przypadki) {
        std::vector<Towar> towary;
        // Skipping empty parts matters for the empty file: splitting an empty text would otherwise
        // give one part and so one record.
        for (const QString& n : p.numery.split(u' ', Qt::SkipEmptyParts))
            towary.emplace_back().Nr = n == u"-" ? Item() : Item::LiczbaZTekstu(n);
        EXPECT_EQ(NumerNowegoTowaru(towary), p.nowy) << p.opis;
        // The reader of the file's bytes gives the same number.
        EXPECT_EQ(NumerNowegoTowaru(ZapiszRekordy(towary, Ksztalt::WierszNaRekord), Sciezka()), p.nowy) << p.opis;
    }
    // A file whose last record is cut short gives no number to append after it.
    EXPECT_THROW(NumerNowegoTowaru(QByteArray("1,\"A\",\"B\"\r\n2,\"UCIETY"), Sciezka()), Blad);
}

TEST(LicznikParagonow, JedenastePozycjeIKrotkiPlik) {
    FolderTestowy f;
    // The counter has 11 items, three filled and eight empty. The commas hold the places of the
    // empty ones and must survive the write.
    const Sciezka p = f.zapisz(QStringLiteral("parametry\\Numerator.dta"), QStringLiteral("17,\"1\",\"COM1\",,,,,,,,\n"));
    auto odczyt = CzytajLicznikParagonow(p);
    EXPECT_TRUE(odczyt.pelny);
    EXPECT_TRUE(odczyt.licznik.otwarty());
    EXPECT_EQ(odczyt.licznik.NumerParagonu.tekst(), QStringLiteral("17"));
    EXPECT_EQ(odczyt.licznik.PortKasy.tekst(), QStringLiteral("COM1"));
    ZapiszLicznikParagonow(p, odczyt.licznik);
    EXPECT_EQ(f.czytaj(QStringLiteral("parametry\\Numerator.dta")), QStringLiteral("17,\"1\",\"COM1\",,,,,,,,\r\n"));

    // With 2 of the 11 items the counter is still returned, but pelny is false, which tells the
    // caller that the rest was not in the file.
    f.zapisz(QStringLiteral("parametry\\Numerator.dta"), QStringLiteral("17,\"0\"\n"));
    odczyt = CzytajLicznikParagonow(p);
    EXPECT_FALSE(odczyt.pelny);
    EXPECT_FALSE(odczyt.licznik.otwarty());
}
