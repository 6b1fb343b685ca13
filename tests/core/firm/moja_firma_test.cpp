/*
 * Checks the whole life of a firm: adding it with its folder tree, browsing, choosing it for work,
 * saving its data, deleting it, and loading the firm window. The register MojaFirma.txt holds the
 * firms, each firm's folder holds its settings and counters, and instalka.dat remembers the
 * workstation's choice. The calls share one state, so each test compares files on disk with that
 * state, because a call can change one and leave the other. Dialog answers are scripted before the
 * call, and refusals are checked by what was not written.
 */
#include "core/common/hasla.h"
#include "core/firm/katalog_firmy.h"
#include "core/firm/moja_firma.h"
#include "core/records/firma.h"
#include "core/records/licznik_paragonow.h"
#include "core/records/ustawienia_firmy.h"
#include "core/records/ustawienia_stanowiska.h"
#include "core/goods/pliki_towarowe.h"
#include "support/program_testowy.h"
#include "support/proces_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

bool Istnieje(const FolderTestowy& f, const QString& wzgledna) { return QFileInfo::exists(f.sciezka() + u'/' + wzgledna); }

// Counts folders at every depth below the firm's folder, not just the first level, so the result
// can be compared with the full list of subfolders.
int LiczbaPodkatalogow(const FolderTestowy& f, const QString& firma) {
    int n = 0;
    QDirIterator it(f.sciezka() + u'/' + firma, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The iterator moves on here; without this step hasNext() would stay true and the loop
        // would not end.
        it.next();
        ++n;
    }
    return n;
}

// Reads the register from disk at each call, so the checks see what was really saved and not what
// the state remembers.
std::vector<Firma> Rejestr(const FolderTestowy& f) { return CzytajFirmy(f.plik("MojaFirma.txt")).firmy; }

// The boxes of the window as they stand after showing `r`.
PolaFirmy Pola(const Firma& r) {
    PolaFirmy p;
    p.rekord = r;
    // When the packed codes cannot be unpacked, the boxes keep their default codes.
    if (const auto c = RozpakujKodyFirmy(r.KodyFirmy.tekst())) p.kody = *c;
    return p;
}

}  // namespace

TEST(DodajFirme, DwieFirmyDwaDrzewaINumery) {
    SrodowiskoTestowe s({.firma = "DEMO"});
    s.folder.zapisz("MojaFirma.txt", "");
    s.stan.wlasna.EmailFirmy = "biuro@demo.pl";
    // The script covers both additions. The second name comes with spaces around it and small
    // letters, and has to end up as "DRUGA".
    s.dialogi.wpisz("abc").odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::OK).wpisz(" Druga ").odpowiedz(Odpowiedz::OK);
    const WynikDodaniaFirmy w1 = DodajFirme(s.stan, s.dialogi);
    const WynikDodaniaFirmy w2 = DodajFirme(s.stan, s.dialogi);
    ASSERT_TRUE(w1.dodano && w2.dodano) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(w1.liczbaFirm, 1);
    EXPECT_EQ(w2.liczbaFirm, 2);
    const auto firmy = Rejestr(s.folder);
    ASSERT_EQ(firmy.size(), 2u);
    // Numbers are stored two characters wide, with a leading space below 10.
    EXPECT_EQ(firmy[0].NumerFirmy.tekst(), " 1");
    EXPECT_EQ(firmy[1].NumerFirmy.tekst(), " 2");
    EXPECT_EQ(firmy[0].SkrotFirmy.tekst(), "ABC");
    EXPECT_EQ(firmy[1].SkrotFirmy.tekst(), "DRUGA");
    EXPECT_EQ(firmy[0].EmailFirmy.tekst(), "biuro@demo.pl");  // the empty register takes EmailFirmy
    EXPECT_EQ(firmy[1].EmailFirmy.tekst(), "biuro@demo.pl");  // then the last record's e-mail
    EXPECT_TRUE(firmy[1].WyborKonta.jestPusty());             // items 13 to 30 are empty lines
    EXPECT_TRUE(firmy[1].NazwaFirmy.jestTekstem());           // items 3 to 12 empty texts
    for (const char* firma : {"ABC", "DRUGA"}) {
        // 57 counts the subfolders at all depths, and the list checked further down has the same
        // length, so a new subfolder changes both numbers.
        EXPECT_EQ(LiczbaPodkatalogow(s.folder, firma), 57) << firma;
        EXPECT_TRUE(Istnieje(s.folder, QString(firma) + "/RATY")) << firma;
        EXPECT_TRUE(Istnieje(s.folder, QString(firma) + "/Internet/Przeniesienia/DoPrzyjecia")) << firma;
    }
    EXPECT_TRUE(Istnieje(s.folder, "dane"));
    EXPECT_EQ(PodkatalogiFirmy().size(), 57);
    EXPECT_EQ(s.dialogi.komunikaty().count(" Nowy podmiot założony - uzupełnij dane "), 2);
    // After an addition the new firm is the chosen one in the state, by short name and by number.
    EXPECT_EQ(s.stan.firma.SkrotFirmyWybranej, "DRUGA");
    EXPECT_EQ(s.stan.firma.NumerFirmy, 2);
}

TEST(DodajFirme, OdmowaNieTworzyNiczego) {
    struct Przypadek {
        const char* opis;
        std::function<void(DialogiSkryptowe&)> skrypt;
        // Tells whether the refusal must be explained to the user. A cancelled or empty entry is
        // dropped silently.
        bool komunikat;
    };
    const Przypadek przypadki[] = {
        {"cancel on the name", [](DialogiSkryptowe& d) { d.anuluj(); }, false},
        {"empty name", [](DialogiSkryptowe& d) { d.wpisz("  "); }, false},
        {"cancel on the confirmation", [](DialogiSkryptowe& d) { d.wpisz("NOWA").odpowiedz(Odpowiedz::Anuluj); }, false},
        {"duplicate, other case", [](DialogiSkryptowe& d) { d.wpisz("demo").odpowiedz(Odpowiedz::OK); }, true},
        {"parent folder", [](DialogiSkryptowe& d) { d.wpisz("..").odpowiedz(Odpowiedz::OK); }, true},
        {"separator", [](DialogiSkryptowe& d) { d.wpisz("a/b").odpowiedz(Odpowiedz::OK); }, true},
        {"backslash out", [](DialogiSkryptowe& d) { d.wpisz("..\\x").odpowiedz(Odpowiedz::OK); }, true},
        {"drive", [](DialogiSkryptowe& d) { d.wpisz("C:").odpowiedz(Odpowiedz::OK); }, true},
    };
    for (const auto& p : przypadki) {
        SrodowiskoTestowe s({.firma = "DEMO"});
        // A registered DEMO makes "demo" a duplicate, which shows that short names are compared
        // without regard to case.
        s.folder.zapisz("MojaFirma.txt", RekordFirmy("1", "DEMO", "Demo", "1"));
        const QByteArray przed = s.folder.czytajBajty("MojaFirma.txt");
        p.skrypt(s.dialogi);
        EXPECT_FALSE(DodajFirme(s.stan, s.dialogi).dodano) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty("MojaFirma.txt"), przed) << p.opis;
        // The program folder had no subfolders to begin with, so an empty list proves that no part
        // of a firm's tree was made.
        EXPECT_EQ(QDir(s.folder.sciezka()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList()) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("Nowy podmiot")) << p.opis;
        // Where a message is due, at least one must be shown (size > 0 is true). Where none is
        // due, one entry is still allowed and two are not (size > 1 is false), which leaves room
        // for the confirmation question.
        EXPECT_EQ(s.dialogi.komunikaty().size() > (p.komunikat ? 0 : 1), p.komunikat) << p.opis;
    }
}

TEST(DodajFirme, NumerujeOdNowaIZachowujeInnePozycje) {
    SrodowiskoTestowe s({.firma = "DEMO"});
    // The last firm is numbered 5 with three firms present, so its number has to become 3 and the
    // new firm gets 4.
    s.folder.zapisz("MojaFirma.txt", RekordFirmy("1", "A1", "Pierwsza \"x\"", "1") +
                                         RekordFirmy("2", "A2", "Druga", "2") + RekordFirmy("5", "A5", "Piata", "5"));
    s.dialogi.wpisz("nowa").odpowiedz(Odpowiedz::OK);
    ASSERT_TRUE(DodajFirme(s.stan, s.dialogi).dodano);
    const QStringList linie = s.folder.czytaj("MojaFirma.txt").split("\r\n");
    EXPECT_EQ(linie[0], "\" 1\"");
    EXPECT_EQ(linie[31], "\" 2\"");
    EXPECT_EQ(linie[62], "\" 3\"");
    EXPECT_EQ(linie[93], "\" 4\"");
    EXPECT_EQ(linie[94], "\"NOWA\"");
    EXPECT_EQ(linie[2], "\"Pierwsza \"x\"\"");  // every other item exactly as read
    EXPECT_EQ(linie[63], "\"A5\"");
}

TEST(UtworzKatalogiFirmy, IstniejacyFolderZostajeNietkniety) {
    FolderTestowy f;
    f.zapisz("STARA\\Bazy\\Towary.dta", "1\n");
    // The name is given in small letters and still finds STARA. An existing folder is reported as
    // such and is not filled up with the missing subfolders: Bazy stays the single one.
    const WynikKatalogowFirmy w = UtworzKatalogiFirmy(f.sciezka(), "stara");
    EXPECT_TRUE(w.folderIstnial);
    EXPECT_FALSE(w.utworzono);
    EXPECT_EQ(LiczbaPodkatalogow(f, "STARA"), 1);
}

namespace {
// The three firms differ on purpose: A1 has no colour and VAT from net, A2 has colour 2 and VAT
// from gross, and A3 has the Parametry folder without a settings file. The number of A2 is written
// with a leading space and the others without.
void TrzyFirmy(const FolderTestowy& f) {
    f.zapisz("MojaFirma.txt", RekordFirmy("1", "A1", "Pierwsza", "1") + RekordFirmy(" 2", "A2", "Druga", "2") +
                                  RekordFirmy("3", "A3", "Trzecia", "3"));
    f.zapisz("A1\\Parametry\\Dodatki.dta", "\"\",\"0101\",,,,,\"\",0,,0\n");
    f.zapisz("A2\\Parametry\\Dodatki.dta", "\"2\",\"0202\",,,,,\"\",-1,,0\n");
    QDir(f.sciezka()).mkpath("A3/Parametry");
}
}  // namespace

TEST(PrzegladanieFirm, ZawijaNaObuKoncachZKoloremFirmy) {
    SrodowiskoTestowe s({.firma = "DEMO"});
    TrzyFirmy(s.folder);
    // A value that none of the firms has, so the check below shows that the code really came from
    // the settings of A2.
    s.stan.firma.KodUrzeduSkarbowego = "9999";

    KrokFirmy k = NastepnaFirma(s.stan, "1", 3);
    EXPECT_EQ(k.numer, " 2");
    ASSERT_TRUE(k.pokazana && k.ustawienia);
    EXPECT_EQ(k.pokazana->rekord.SkrotFirmy.tekst(), "A2");
    EXPECT_EQ(k.ustawienia->zaznaczonyKolor, 2);
    // Both colours follow from colour 2 in the firm's settings, not from anything held in the
    // register.
    EXPECT_EQ(k.ustawienia->kolorGlowny, (KolorRgb{224, 224, 224}));
    EXPECT_EQ(k.ustawienia->kolorOkna, (KolorRgb{224, 224, 224}));
    EXPECT_TRUE(k.ustawienia->wartBrutto);  // -1 counts as 1
    EXPECT_TRUE(s.stan.tryby.VatOdBrutto);
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "0202");

    // Firm 3 has no settings file: it gets one with the code of the firm shown before and VAT from net.
    k = NastepnaFirma(s.stan, k.numer, 3);
    EXPECT_EQ(k.numer, " 3");
    ASSERT_TRUE(k.ustawienia);
    EXPECT_EQ(k.ustawienia->kodUrzedu, "0202");
    EXPECT_FALSE(k.ustawienia->wartBrutto);
    EXPECT_EQ(k.ustawienia->zaznaczonyKolor, 0);
    EXPECT_EQ(k.ustawienia->kolorGlowny, (KolorRgb{255, 224, 192}));
    // The new file takes the tax-office code from the state, so it depends on which firm was shown
    // before. Another browsing order would write another code.
    EXPECT_EQ(s.folder.czytaj("A3\\Parametry\\Dodatki.dta"), "\"\",\"0202\",,,,,,0,,\r\n");

    k = NastepnaFirma(s.stan, k.numer, 3);  // past the last: the first
    EXPECT_EQ(k.numer, " 1");
    EXPECT_EQ(k.pokazana->rekord.SkrotFirmy.tekst(), "A1");
    // Going past the end also makes the first firm the chosen one, just as an ordinary step does.
    EXPECT_EQ(s.stan.firma.SkrotFirmyWybranej, "A1");
    EXPECT_EQ(s.stan.wlasna.RoboczyUrzadSkarbowy, "");

    k = PoprzedniaFirma(s.stan, k.numer, 3);  // before the first: the last
    // Stepping back returns the number without padding, "3", where stepping forward returned " 3".
    // Both calls accept either form.
    EXPECT_EQ(k.numer, "3");
    EXPECT_EQ(k.pokazana->rekord.SkrotFirmy.tekst(), "A3");
    k = PoprzedniaFirma(s.stan, k.numer, 3);
    EXPECT_EQ(k.numer, "2");
    EXPECT_EQ(k.pokazana->rekord.SkrotFirmy.tekst(), "A2");  // " 2" and "2" are one number
}

TEST(UsunFirme, UsuwaWszystkieOTymSkrocieINumerujeOdNowa) {
    SrodowiskoTestowe s({.firma = "DEMO"});
    // "dup" and "DUP" are one short name in two spellings, so a single deletion removes both and
    // leaves two of the four firms.
    s.folder.zapisz("MojaFirma.txt", RekordFirmy("1", "A1", "Pierwsza", "1") + RekordFirmy("2", "dup", "Druga", "2") +
                                         RekordFirmy("3", "A3", "Trzecia", "3") +
                                         RekordFirmy("4", "DUP", "Czwarta", "4"));
    QDir(s.folder.sciezka()).mkpath("DUP/Bazy");
    s.stan.firma.SkrotFirmyWybranej = "DUP";
    s.dialogi.odpowiedz(Odpowiedz::OK);
    const WynikUsunieciaFirmy w = UsunFirme(s.stan, s.dialogi);
    ASSERT_TRUE(w.liczbaFirm);
    EXPECT_EQ(*w.liczbaFirm, 2);
    const auto firmy = Rejestr(s.folder);
    ASSERT_EQ(firmy.size(), 2u);
    EXPECT_EQ(firmy[1].SkrotFirmy.tekst(), "A3");
    // A3 moves up from number 3 to 2, which keeps the numbering without gaps.
    EXPECT_EQ(firmy[1].NumerFirmy.tekst(), " 2");
    EXPECT_TRUE(Istnieje(s.folder, "DUP/Bazy"));  // the folder stays on disk
    ASSERT_TRUE(w.pierwsza);
    // The deleted firm must not stay chosen, so the first remaining one takes its place in the
    // state.
    EXPECT_EQ(s.stan.firma.SkrotFirmyWybranej, "A1");
    EXPECT_EQ(s.stan.firma.NumerFirmy, 1);
    EXPECT_EQ(s.dialogi.zapis().front().tytul, "Usuwa rekord");
}

TEST(UsunFirme, AnulujNicNieZapisujeAlePokazujePierwszy) {
    SrodowiskoTestowe s({.firma = "DEMO"});
    s.folder.zapisz("MojaFirma.txt", RekordFirmy("1", "A1", "Pierwsza", "1") + RekordFirmy("2", "A2", "Druga", "2"));
    const QByteArray przed = s.folder.czytajBajty("MojaFirma.txt");
    s.stan.firma.SkrotFirmyWybranej = "A2";
    s.stan.firma.NumerFirmy = 2;
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    const WynikUsunieciaFirmy w = UsunFirme(s.stan, s.dialogi);
    // No count means that nothing was deleted. The first firm is shown all the same, so the state
    // moves from A2 to A1 even after Cancel.
    EXPECT_FALSE(w.liczbaFirm);
    EXPECT_EQ(s.folder.czytajBajty("MojaFirma.txt"), przed);
    EXPECT_EQ(s.stan.firma.SkrotFirmyWybranej, "A1");
    EXPECT_EQ(s.stan.firma.NumerFirmy, 1);
}

namespace {
// The demo program folder of the start-up tests, with DEMO active and DRUGA to be chosen.
struct WyborFirmy : SrodowiskoTestowe {
    // The stored working date differs from the date of the fixed clock used in the main choosing
    // test, so the two can be told apart in the results.
    WyborFirmy() : SrodowiskoTestowe({.firma = "DEMO", .dataListy = "05-03-2024"}) { ZbudujProgramWyboruFirmy(folder); }
};
}  // namespace

TEST(WybierzFirme, ZapisujeInstalkeKopiujeTowaryIUstawiaFirme) {
    WyborFirmy s;
    // A fixed time makes the name of the goods copy predictable.
    ZegarStaly zegar(QDate(2024, 3, 20), QTime(14, 5, 9));
    Firma r = Rejestr(s.folder)[1];
    // The choice takes the name from the window's boxes, while the register is left alone, so an
    // unsaved change reaches the state and not the file.
    r.NazwaFirmy = Item::Tekst("Druga \"po zmianie\"");  // typed, not saved
    PolaFirmy p = Pola(r);
    p.hasloStanowiska = "tajne";
    const WynikWyboruFirmy w = WybierzFirme(s.stan, s.dialogi, zegar, p);
    EXPECT_TRUE(w.ukryjOkno);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join("|").toStdString();

    const UstawieniaStanowiska u = CzytajUstawieniaStanowiska(s.folder.plik("instalka.dat"));
    // The password is compared through HasloZgodne and not as plain text, so the check does not
    // depend on the form in which it is stored.
    EXPECT_TRUE(HasloZgodne(u.HasloStanowiska.tekst(), "tajne"));
    EXPECT_EQ(u.SkrotFirmy.tekst(), "DRUGA");
    EXPECT_EQ(u.NumerFirmy.tekst(), "2");
    EXPECT_EQ(u.DataListy.tekst(), "05-03-2024");  // the stored working date stays
    EXPECT_EQ(u.SciezkaProgramu.tekst(), s.folder.sciezka());

    // The copy's name joins the old working date, the time and the file name without a separator:
    // 05-03-2024, then 14-05-09. The date is not the clock's, so the copy has to be made before
    // the state takes the new date.
    EXPECT_EQ(s.folder.czytaj("DRUGA\\kopie\\05-03-202414-05-09Towary.arh"), "\"1\",\"Mąka\"\r\n");
    EXPECT_EQ(s.stan.firma.SkrotFirmy, "DRUGA");
    EXPECT_EQ(s.stan.firma.NumerFirmy, 2);
    // A double quote in the name becomes two apostrophes in the state.
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "Druga ''po zmianie''");
    EXPECT_EQ(s.stan.wlasna.SymbolMagazynu, "M2");
    // The state now works with the clock's date, and the reversed form, 20240320, has to be set
    // together with it.
    EXPECT_EQ(s.stan.data.DataListy, "20-03-2024");
    EXPECT_EQ(s.stan.data.DataListyOdwrocona, "20240320");
    EXPECT_EQ(s.stan.dostep.HasloAdministratora, "ADMIN");  // item 9 of the last server record
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "0202");
    EXPECT_TRUE(s.stan.tryby.VatOdBrutto);
    ASSERT_TRUE(w.kolorGlowny);
    // This is the colour that belongs to setting 3.
    EXPECT_EQ(*w.kolorGlowny, (KolorRgb{255, 255, 192}));
    EXPECT_EQ(w.ustawienia->zaznaczonyKolor, 3);
    EXPECT_EQ(s.stan.parametry.OkresZmianyUkladu, "202002");
    // Every window opened afterwards works in the chosen firm's folder.
    EXPECT_TRUE(KatalogFirmy(s.stan).endsWith("DRUGA"));
    EXPECT_EQ(Rejestr(s.folder)[1].NazwaFirmy.tekst(), "Druga Firma");  // the register keeps the saved name
}

TEST(WybierzFirme, KonczyPrzerwanyZapisZanimCzytaPlikiFirmy) {
    WyborFirmy s;
    // Leaves a journal holding a settings file with code 1471 and VAT from net, while the file on
    // disk still has 0202 and VAT from gross.
    ZostawPrzerwanyZapis(s.folder.sciezka() + "/DRUGA", "Parametry\\Dodatki.dta", "\"1\",\"1471\",,,,,\"\",0,,0\r\n");
    WybierzFirme(s.stan, s.dialogi, s.zegar, Pola(Rejestr(s.folder)[1]));
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty()) << s.dialogi.komunikaty().join("|").toStdString();
    // Reading 0202 here would mean that the settings were read before the journal was carried out.
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "1471");
    EXPECT_FALSE(s.stan.tryby.VatOdBrutto);
    // The journal has to be gone afterwards, or the same save would be repeated at a later choice
    // over newer data.
    EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/DRUGA/DziennikZapisu.dta"));
}

TEST(WybierzFirme, BrakUstawienIBrakFolderuKopii) {
    {
        // A firm without Dodatki.dta: made with colour 4 and VAT from gross; no copy this time.
        WyborFirmy s;
        QFile::remove(s.folder.sciezka() + "/DRUGA/Parametry/Dodatki.dta");
        const WynikWyboruFirmy w = WybierzFirme(s.stan, s.dialogi, s.zegar, Pola(Rejestr(s.folder)[1]));
        EXPECT_TRUE(w.ukryjOkno);
        // No colour is returned when the settings file had to be made, so a caller must allow for
        // the empty value, although the choice itself succeeds.
        EXPECT_FALSE(w.kolorGlowny);
        EXPECT_EQ(CzytajUstawieniaFirmy(s.folder.plik("DRUGA\\Parametry\\Dodatki.dta")).KolorPanelu.tekst(), "4");
        EXPECT_TRUE(QDir(s.folder.sciezka() + "/DRUGA/Kopie").isEmpty());
    }
    {
        WyborFirmy s;
        QDir(s.folder.sciezka() + "/DRUGA/Kopie").removeRecursively();
        const WynikWyboruFirmy w = WybierzFirme(s.stan, s.dialogi, s.zegar, Pola(Rejestr(s.folder)[1]));
        // The failed copy keeps the window open, but the earlier steps are not undone:
        // instalka.dat already names DRUGA.
        EXPECT_FALSE(w.ukryjOkno);
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
        EXPECT_TRUE(s.dialogi.komunikaty()[0].startsWith("Błąd nr 76 w lini 6  "))
            << s.dialogi.komunikaty()[0].toStdString();
        // Step 4 done.
        EXPECT_EQ(CzytajUstawieniaStanowiska(s.folder.plik("instalka.dat")).SkrotFirmy.tekst(), "DRUGA");
    }
}

TEST(WybierzFirme, KrotkaInstalkaJestPisanaOdNowa) {
    WyborFirmy s;
    s.stan.data.DataListy = "07-03-2024";
    // This file has four items and ends before the firm number and the date, so it cannot simply
    // be updated.
    s.folder.zapisz("instalka.dat", "\"\",\"" + s.folder.sciezka() + "\",\"DEMO\",\"L\"\n");
    const WynikWyboruFirmy w = WybierzFirme(s.stan, s.dialogi, s.zegar, Pola(Rejestr(s.folder)[1]));
    EXPECT_FALSE(w.ukryjOkno);
    EXPECT_TRUE(s.dialogi.pokazano("Został zmieniony zbiór startowy"));
    const UstawieniaStanowiska u = CzytajUstawieniaStanowiska(s.folder.plik("instalka.dat"));
    EXPECT_EQ(u.NumerFirmy.tekst(), "2");
    // With no stored date to keep, the date of the state is written. In the full file of the main
    // test the stored one stays.
    EXPECT_EQ(u.DataListy.tekst(), "07-03-2024");
    EXPECT_EQ(s.stan.firma.SkrotFirmy, "DEMO");  // the choice ended before the firm changed
}

TEST(ZapiszFirme, ZmieniaTylkoPokazanaFirme) {
    WyborFirmy s;
    // A firm on each side of the one being saved shows whether the change spills over to a
    // neighbour.
    s.folder.zapisz("MojaFirma.txt", RekordFirmy("1", "DEMO", "Demo", "1") + RekordFirmy("2", "DRUGA", "Druga", "2") +
                                         RekordFirmy("3", "TRZECIA", "Trzecia", "3"));
    // The third item of this file is the cash register port, and the leading 57 must come through
    // the save unchanged.
    s.folder.zapisz("DRUGA\\parametry\\Numerator.dta", "57,\"1\",\"2\",\"x\",,,,,,,\n");
    const QByteArray demoDodatki = s.folder.czytajBajty("DEMO\\Parametry\\Dodatki.dta");
    const auto przed = Rejestr(s.folder);
    s.stan.firma.NumerFirmy = 2;
    Firma r = przed[1];
    r.PeselWlasciciela = Item::Tekst("80010112345");
    r.TelefonFirmy = Item::Tekst("600 100 200");
    r.PortKasyFiskalnej = Item::Tekst("12");
    PolaFirmy p = Pola(r);
    // Boxes 2 and 4 are both ticked, so the result is colour 4.
    p.kolory = {false, true, false, true};
    p.wartNetto = true;
    p.numerUrzedu = "1234";
    const WynikZapisuFirmy w = ZapiszFirme(s.stan, s.dialogi, p);
    ASSERT_TRUE(w.zapisano);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Zmiany zostały wprowadzone"});
    const auto po = Rejestr(s.folder);
    EXPECT_EQ(po[1].PeselWlasciciela.tekst(), "80010112345");
    EXPECT_EQ(po[1].TelefonFirmy.tekst(), "600 100 200");
    EXPECT_EQ(po[0].PeselWlasciciela.tekst(), przed[0].PeselWlasciciela.tekst());
    EXPECT_EQ(po[2].TelefonFirmy.tekst(), przed[2].TelefonFirmy.tekst());
    // The port goes into two places, the register and this file, and the other items here keep
    // their values.
    EXPECT_EQ(s.folder.czytaj("DRUGA\\parametry\\Numerator.dta"), "57,\"1\",\"12\",\"x\",,,,,,,\r\n");
    const UstawieniaFirmy u = CzytajUstawieniaFirmy(s.folder.plik("DRUGA\\Parametry\\Dodatki.dta"));
    EXPECT_EQ(u.KolorPanelu.tekst(), "4");  // of two ticked boxes the later wins
    EXPECT_EQ(u.KodUrzeduSkarbowego.tekst(), "1234");
    // The net box is ticked, which is stored as 0 in the item for VAT from gross.
    EXPECT_EQ(u.VatOdBrutto.tekst(), "0");
    // Colour 4 gives the same shade that a firm with no colour set gets while browsing.
    EXPECT_EQ(*w.kolorGlowny, (KolorRgb{255, 224, 192}));
    // The settings of another firm must not change by a single byte, so the path has to come from
    // the firm being saved.
    EXPECT_EQ(s.folder.czytajBajty("DEMO\\Parametry\\Dodatki.dta"), demoDodatki);
    EXPECT_EQ(CzytajUstawieniaStanowiska(s.folder.plik("instalka.dat")).NumerFirmy.tekst(), "2");
    EXPECT_EQ(s.stan.wlasna.PortKasyFiskalnej, "12");

    // A second save changes nothing in the register.
    const QByteArray raz = s.folder.czytajBajty("MojaFirma.txt");
    // The register is read again and saved as it stands, which shows that padding and quoting do
    // not pile up from one save to the next.
    ASSERT_TRUE(ZapiszFirme(s.stan, s.dialogi, Pola(Rejestr(s.folder)[1])).zapisano);
    EXPECT_EQ(s.folder.czytajBajty("MojaFirma.txt"), raz);
}

TEST(ZapiszFirme, BrakLicznikaITwierdzenieTylkoPoZapisie) {
    WyborFirmy s;
    s.stan.firma.NumerFirmy = 2;
    // The state already holds port 3, so the port does not change, and the missing counter file is
    // made even so.
    s.stan.wlasna.PortKasyFiskalnej = "3";
    PolaFirmy p = Pola(Rejestr(s.folder)[1]);
    p.rekord.PortKasyFiskalnej = Item::Tekst("3");
    ASSERT_TRUE(ZapiszFirme(s.stan, s.dialogi, p).zapisano);
    EXPECT_EQ(s.folder.czytaj("DRUGA\\parametry\\Numerator.dta"), "\"\",\"1\",\"3\",,,,,,,,\r\n");

    // A short name changed to another firm's is refused; a missing instalka.dat is reported, not "saved".
    s.dialogi.wyczysc();
    PolaFirmy dup = Pola(Rejestr(s.folder)[1]);
    // Short names are unique without regard to case, and the check leaves the firm's own record
    // aside, since the save above with its own name went through.
    dup.rekord.SkrotFirmy = Item::Tekst("demo");
    EXPECT_FALSE(ZapiszFirme(s.stan, s.dialogi, dup).zapisano);
    EXPECT_TRUE(s.dialogi.pokazano("jest już w wykazie"));
    // This file is updated after other steps of the save, so its absence shows as an error in step
    // 5. One message is expected, and the success text must not follow it.
    QFile::remove(s.folder.sciezka() + "/instalka.dat");
    s.dialogi.wyczysc();
    EXPECT_FALSE(ZapiszFirme(s.stan, s.dialogi, Pola(Rejestr(s.folder)[1])).zapisano);
    EXPECT_FALSE(s.dialogi.pokazano("Zmiany zostały wprowadzone"));
    ASSERT_EQ(s.dialogi.komunikaty().size(), 1);
    EXPECT_TRUE(s.dialogi.komunikaty()[0].startsWith(" Błąd nr 53 w linii 5"));
}

TEST(ZaladujOknoFirmy, PierwszyRekordMagazynyAktywnejIUstawieniaPokazanej) {
    WyborFirmy s;
    // The active firm is the second in the register while the window shows the first, so it can be
    // seen which data follows which firm.
    s.stan.firma.SkrotFirmy = "DRUGA";
    s.stan.wlasna.SymbolMagazynu = "B";
    s.folder.zapisz("DRUGA\\Magazyny\\Magazyny.dat",
                    "\" 1\",\"A\",\"Kraków\",,,,,,,,,,,\n\" 2\",\"B\",\"Tarnów\",,,,,,,,,,,\n");
    const ZaladowanieOknaFirmy w = ZaladujOknoFirmy(s.stan, s.dialogi);
    ASSERT_TRUE(w.pierwsza);
    EXPECT_EQ(w.liczbaFirm, 2);
    EXPECT_EQ(w.pierwsza->rekord.SkrotFirmy.tekst(), "DEMO");
    // The warehouses come from the active firm, DRUGA, although the record shown is DEMO.
    EXPECT_EQ(w.magazyny, (QStringList{" 1.A - Kraków", " 2.B - Tarnów"}));
    // The selected position counts from 0, so 1 means the second entry, " 2.B - Tarnów", found by
    // the symbol B in the state.
    EXPECT_EQ(w.wybranyMagazyn, 1);
    ASSERT_TRUE(w.pierwsza->ustawienia);
    EXPECT_EQ(w.pierwsza->ustawienia->zaznaczonyKolor, 1);  // firm 1's settings
    EXPECT_EQ(w.wyborKonta, 0);
    EXPECT_EQ(s.stan.wlasna.AktywneKonto, "11 2222 3333");
}

TEST(ZaladujOknoFirmy, PierwszeUruchomienieZakladaRejestrIDrzewo) {
    SrodowiskoTestowe s({.firma = "DEMO"});
    // No register exists yet, so the user first agrees to make one and then gives the short name.
    s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("moja");
    const ZaladowanieOknaFirmy w = ZaladujOknoFirmy(s.stan, s.dialogi);
    ASSERT_TRUE(w.pierwsza);
    EXPECT_EQ(w.liczbaFirm, 1);
    EXPECT_EQ(w.pierwsza->rekord.SkrotFirmy.tekst(), "MOJA");
    EXPECT_EQ(w.pierwsza->rekord.NazwaFirmy.tekst(), "NOWY");
    EXPECT_EQ(LiczbaPodkatalogow(s.folder, "MOJA"), 57);  // the same tree as adding a firm makes

    SrodowiskoTestowe g({.firma = "DEMO"});
    // A name that leads out of the program folder is refused before the register is written;
    // otherwise a firm without a folder would stay in it.
    g.dialogi.odpowiedz(Odpowiedz::OK).wpisz("../poza");
    EXPECT_FALSE(ZaladujOknoFirmy(g.stan, g.dialogi).pierwsza);
    EXPECT_FALSE(Istnieje(g.folder, "MojaFirma.txt"));
    EXPECT_TRUE(g.dialogi.pokazano("nie może być nazwą katalogu"));
}

TEST(ZmianaPortuKasy, ZakresOd0Do13) {
    SrodowiskoTestowe s({.firma = "DEMO"});
    s.stan.wlasna.PortKasyFiskalnej = "1";
    // The refused text comes back as typed, but the state keeps port 1, so the returned text alone
    // does not show that the port was accepted.
    EXPECT_EQ(ZmianaPortuKasy(s.stan, s.dialogi, "14"), "14");
    EXPECT_EQ(s.stan.wlasna.PortKasyFiskalnej, "1");
    EXPECT_TRUE(s.dialogi.pokazano("Zły zakres dla przyłączonej kasy- tylko od 0 do 13"));
    // Spaces are dropped before the check, and both the result and the state hold the trimmed
    // number.
    EXPECT_EQ(ZmianaPortuKasy(s.stan, s.dialogi, " 12 "), "12");
    EXPECT_EQ(s.stan.wlasna.PortKasyFiskalnej, "12");
    // An empty box counts as port 0, the lower end of the range, and not as an error.
    EXPECT_EQ(ZmianaPortuKasy(s.stan, s.dialogi, ""), "0");
    EXPECT_EQ(s.stan.wlasna.PortKasyFiskalnej, "0");
}

TEST(WybierzFirme, FirmaBezFolderuDostajeCaleDrzewo) {
    WyborFirmy s;
    QDir(s.folder.sciezka() + "/DRUGA").removeRecursively();
    // The missing tree is made before the goods are copied, because the copy needs the Kopie
    // folder, and without it the window would stay open.
    EXPECT_TRUE(WybierzFirme(s.stan, s.dialogi, s.zegar, Pola(Rejestr(s.folder)[1])).ukryjOkno);
    EXPECT_EQ(LiczbaPodkatalogow(s.folder, "DRUGA"), 57);
    EXPECT_TRUE(s.folder.plik("DRUGA\\Parametry\\Dodatki.dta").istniejePlik());
}

TEST(UsunFirme, PierwszaFirmaZWlasnymiUstawieniami) {
    // After deleting firm 2, firm 1 shows its own tax-office code and VAT mode, not those of the firm deleted.
    SrodowiskoTestowe s({.firma = "DEMO"});
    TrzyFirmy(s.folder);
    // Browsing to firm 2 makes it the chosen one and puts its code 0202 and VAT from gross into
    // the state, the values that must be gone after the deletion.
    ASSERT_TRUE(NastepnaFirma(s.stan, "1", 3).ustawienia);
    ASSERT_EQ(s.stan.firma.KodUrzeduSkarbowego, "0202");
    s.dialogi.odpowiedz(Odpowiedz::OK);
    const WynikUsunieciaFirmy w = UsunFirme(s.stan, s.dialogi);
    ASSERT_TRUE(w.pierwsza && w.ustawienia);
    // The code 0101 comes from A1's own settings file, so the settings have to be read again for
    // the firm now shown.
    EXPECT_EQ(w.ustawienia->kodUrzedu, "0101");
    EXPECT_FALSE(w.ustawienia->wartBrutto);
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "0101");
    EXPECT_FALSE(s.stan.tryby.VatOdBrutto);
}
