/*
 * Checks a firm's list of warehouses: making a default one, adding, deleting, editing a cell and
 * saving the whole grid. The list is a file of fourteen items per line, while the grid shows eight
 * columns in another order, so tests compare either the raw text or the columns taken from a
 * record. Deleting goes by the row's place and numbers the lines anew. The active firm decides the
 * folder, and the chosen firm's short name is written into the lines.
 */
#include "core/firm/magazyny.h"
#include "core/records/magazyn.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// The firm DEMO, shown in the firm window too, with its folder, a cost level and the person issuing documents.
struct FirmaDemo : SrodowiskoTestowe {
    // The active firm and the chosen firm are separate fields of the state. They agree here, and
    // the grid test sets them apart.
    FirmaDemo() : SrodowiskoTestowe({.firma = "DEMO"}) {
        stan.firma.SkrotFirmyWybranej = "DEMO";
        stan.parametry.PoziomKosztow = 1250.5f;
        stan.parametry.WystawiajacyImie = "Jan";
        stan.parametry.WystawiajacyNazwisko = "Kowalski";
        // Makes the firm's folder but no Magazyny folder in it, which the first loading test
        // relies on.
        QDir(folder.sciezka()).mkpath("DEMO");
    }
};
QString Folder(const FolderTestowy& f) { return f.sciezka() + "/DEMO"; }
// Items 6 and 7 are filled in different combinations and the last cost is missing, so a value that
// slips into a neighbouring column or row is noticed.
const char* Lista4 = "\" 1\",\"A\",\"Kraków\",\"NOWAK\",\"/x/A\",\"/o2\",\"/o3\",,,,,,\"DEMO\",100\n"
                     "\" 2\",\"B\",\"Tarnów\",\"KOWAL\",\"/x/B\",,,,,,,,\"DEMO\",200\n"
                     "\" 3\",\"C\",\"Bochnia\",\"ZIEL\",\"/x/C\",\"/c2\",,,,,,,\"DEMO\",300\n"
                     "\" 4\",\"D\",\"Rzeszów\",\"BIAŁY\",\"/x/D\",,\"/d3\",,,,,,\"DEMO\",\n";
}  // namespace

TEST(Magazyny, ZaladowanieTworzyBrakujacaListe) {
    FirmaDemo s;
    // Without the folder, the default line has fixed texts and no cost.
    auto m = ZaladujMagazyny(s.stan);  // no Magazyny folder
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(s.folder.czytaj("DEMO\\Magazyny\\Magazyny.dat"),
              "\" 1\",\"A\",\"Nowe\",\"zmien\",\"" + Folder(s.folder) + "\",,,,,,,,,\r\n");
    QFile::remove(Folder(s.folder) + "/Magazyny/Magazyny.dat");
    // With the folder there but no file, the default differs: number "01", the issuing person as
    // surname and first name, and the cost level 1250.5 as item 14.
    m = ZaladujMagazyny(s.stan);  // the folder without the file
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(s.folder.czytaj("DEMO\\Magazyny\\Magazyny.dat"),
              "\"01\",\"A\",\"ustal\",\"Kowalski Jan\",\"" + Folder(s.folder) + "\",,,,,,,,,1250.5\r\n");
    EXPECT_EQ(TekstMagazynu(m[0]), "01.A - ustal");
    // The displayed text must keep the form number, dot, symbol, dash, place, because the symbol
    // is taken back out of it.
    EXPECT_EQ(SymbolZTekstuMagazynu(TekstMagazynu(m[0])), "A");
}

TEST(Magazyny, DodanieIUsuniecieNumerujaPozycje) {
    FirmaDemo s;
    s.folder.zapisz("DEMO\\Magazyny\\Magazyny.dat", QString(Lista4).section('\n', 0, 2) + "\n");
    const auto nowy = DodajMagazyn(s.stan, s.dialogi, 4);
    ASSERT_TRUE(nowy);
    EXPECT_EQ(KolumnyMagazynu(*nowy), (WierszMagazynu{" 4", "A", "Nowe", "zmien", Folder(s.folder), "", "", ""}));
    EXPECT_TRUE(s.folder.czytaj("DEMO\\Magazyny\\Magazyny.dat")
                    .endsWith("\" 4\",\"A\",\"Nowe\",\"zmien\",\"" + Folder(s.folder) + "\",,,,,,,,,\r\n"));

    s.folder.zapisz("DEMO\\Magazyny\\Magazyny.dat", Lista4);
    const auto po = UsunMagazyn(s.stan, s.dialogi, 2);
    ASSERT_TRUE(po);
    ASSERT_EQ(po->size(), 3u);
    const auto plik = CzytajMagazyny(PlikMagazynowFirmy(s.stan));
    ASSERT_EQ(plik.size(), 3u);
    // The columns are not in file order: column 5 is the cost, item 14 of the line, and columns 6
    // and 7 are items 6 and 7.
    EXPECT_EQ(KolumnyMagazynu(plik[0]), (WierszMagazynu{" 1", "A", "Kraków", "NOWAK", "/x/A", "100", "/o2", "/o3"}));
    EXPECT_EQ(KolumnyMagazynu(plik[1]), (WierszMagazynu{" 2", "C", "Bochnia", "ZIEL", "/x/C", "300", "/c2", ""}));
    // D moves from number 4 to 3 and keeps its blank cost and its "/d3" in the last column.
    EXPECT_EQ(KolumnyMagazynu(plik[2]), (WierszMagazynu{" 3", "D", "Rzeszów", "BIAŁY", "/x/D", "", "", "/d3"}));
    for (const Magazyn& m : plik) EXPECT_EQ(m.NrMagazynu.tekst().size(), 2);
    EXPECT_FALSE(s.folder.plik("DEMO\\Magazyny\\MagazynyT.dat").istniejePlik());

    DialogiSkryptowe pelna;
    // Number 100 does not fit the two-character field, so the addition is refused with one
    // message.
    EXPECT_FALSE(DodajMagazyn(s.stan, pelna, 100));
    EXPECT_EQ(pelna.komunikaty().size(), 1);
}

TEST(Magazyny, EdycjaKomorek) {
    FirmaDemo s;
    const WierszMagazynu w{" 2", "B", "Tarnów", "KOWAL", "/x/B", "200", "", ""};
    struct Przypadek {
        int kolumna;
        std::optional<QString> odpowiedz;  // nothing: cancel
        std::optional<QString> wynik;
    };
    // Column 0 gives no new value whatever is typed. "0" changes nothing in column 3 but is a real
    // value in column 4. Cancel leaves column 2 alone, yet in columns 4 and 5 it asks for the
    // automatic value, the cost being shown with a decimal comma.
    const Przypadek przypadki[] = {
        {0, QString("x"), std::nullopt},
        {1, QString("c"), QString("c")},            // the symbol stays as typed
        {3, QString("wiśniewski"), QString("WIŚNIEWSKI")},
        {2, std::nullopt, std::nullopt},
        {3, QString("0"), std::nullopt},
        {4, std::nullopt, Folder(s.folder)},        // automatic: the active firm's folder
        {4, QString("0"), QString("0")},
        {5, std::nullopt, QString("1250,5")},       // automatic: the cost level
        {7, QString(""), std::nullopt},
    };
    for (const auto& p : przypadki) {
        // A new dialog for each case keeps an unused answer from reaching the next one.
        DialogiSkryptowe d;
        if (p.odpowiedz) d.wpisz(*p.odpowiedz);
        else d.anuluj();
        EXPECT_EQ(EdytujKomorkeMagazynu(s.stan, d, p.kolumna, 2, w), p.wynik) << p.kolumna;
    }
    DialogiSkryptowe d;
    d.anuluj();
    EdytujKomorkeMagazynu(s.stan, d, 4, 2, w);
    // The prompt names the warehouse by number, symbol, place and person and shows the old path,
    // so the row passed in must be the one being edited.
    EXPECT_EQ(d.zapis()[0].tekst, "Wpisz scieżke dostepu do magazynu (torvan)! \n2.B Tarnów KOWAL\nścieżka zmieniana = /x/B");
    EXPECT_EQ(d.zapis()[0].tytul,
              "Zmiana scieżki ręcznie = Ok , Automat = Cancel(tylko aktualny magazyn) ! pozycja 2");
    DialogiSkryptowe d5;
    d5.anuluj();
    EdytujKomorkeMagazynu(s.stan, d5, 5, 2, w);
    EXPECT_EQ(d5.zapis()[0].tytul, "Zmiana kosztów ! pozycja( Automat = Cancel(Poziom ze Stawek)) 2");
}

TEST(Magazyny, ZapisSiatki) {
    FirmaDemo s;
    s.stan.firma.SkrotFirmyWybranej = "WYBRANA";
    s.folder.zapisz("DEMO\\Magazyny\\Magazyny.dat", Lista4);
    std::vector<WierszMagazynu> wiersze;
    for (int i = 1; i <= 12; ++i)
        wiersze.push_back({QString::number(i), "S", "M", "O", "/p", "5", "", ""});
    ASSERT_TRUE(ZapiszMagazynyZSiatki(s.stan, s.dialogi, wiersze));
    const QStringList linie = s.folder.czytaj("DEMO\\Magazyny\\Magazyny.dat").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 12);
    // The file lies in DEMO's folder but item 13 says WYBRANA. Number "1" is padded to " 1", and
    // the grid's cost "5" moves to item 14.
    EXPECT_EQ(linie[0], "\" 1\",\"S\",\"M\",\"O\",\"/p\",\"\",\"\",,,,,,\"WYBRANA\",\"5\"");
    EXPECT_TRUE(linie[11].startsWith("\"12\","));

    const QByteArray przed = s.folder.czytajBajty("DEMO\\Magazyny\\Magazyny.dat");
    // The fourth row gets a number that is not numeric, after three good rows. The file must stay
    // byte for byte as it was, so no partial list may be written.
    wiersze[3][0] = "x";
    EXPECT_FALSE(ZapiszMagazynyZSiatki(s.stan, s.dialogi, wiersze));
    EXPECT_EQ(s.dialogi.komunikaty().back(), " Błąd nr 13 w linii 1");
    EXPECT_EQ(s.folder.czytajBajty("DEMO\\Magazyny\\Magazyny.dat"), przed);
}

TEST(Magazyny, UsuniecieWedlugMiejscaWiersza) {
    // Numbers out of step with their places: the clicked row's line goes, and only it.
    FirmaDemo s;
    s.folder.zapisz("DEMO\\Magazyny\\Magazyny.dat",
                    "\" 2\",\"A\",\"Kraków\",,,,,,,,,,,\n"
                    "\"01\",\"B\",\"Tarnów\",,,,,,,,,,,\n"
                    "\"01\",\"C\",\"Bochnia\",,,,,,,,,,,\n");
    // Place 2 is warehouse B, although A is the one numbered 2 and B and C share "01". A deletion
    // by number would take the wrong line.
    const auto po = UsunMagazyn(s.stan, s.dialogi, 2);
    ASSERT_TRUE(po);
    const auto plik = CzytajMagazyny(PlikMagazynowFirmy(s.stan));
    ASSERT_EQ(plik.size(), 2u);
    EXPECT_EQ(TekstMagazynu(plik[0]), " 1.A - Kraków");
    EXPECT_EQ(TekstMagazynu(plik[1]), " 2.C - Bochnia");
    // The heading row drops nothing.
    ASSERT_TRUE(UsunMagazyn(s.stan, s.dialogi, 0));
    EXPECT_EQ(CzytajMagazyny(PlikMagazynowFirmy(s.stan)).size(), 2u);
}
