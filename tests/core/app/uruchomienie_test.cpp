/*
 * Tests the start of the program from its folder, and the confirming of the program path and the
 * list date. The start reads the workstation record, the general parameters, the firm register,
 * the firm's settings and the server list. przerwanoNaKroku gives the step at which it stopped, or
 * 0 if it ran to the end. Files and answers have to be in place before the start. The state it
 * fills is shared with the calls that follow, and the returned result owns the lock against a
 * second copy.
 */
#include "core/app/uruchomienie.h"

#include "core/common/hasla.h"
#include "core/records/ustawienia_stanowiska.h"
#include "support/proces_testowy.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// Adds to the common start-up environment a ready program folder and a short way to start from it.
struct Start : SrodowiskoStartu {
    // The program folder of ZbudujProgram with its workstation record naming the active firm.
    void zbudujProgram(const QString& skrot = "DEMO", int numer = 1, const QString& hasloDostepu = {}) {
        // The empty folder name puts the program straight into the test folder. ZbudujProgram
        // writes no instalka.dat, so tests that need a special record, or none, call it directly.
        ZbudujProgram(folder, {}, hasloDostepu);
        folder.zapisz("instalka.dat", InstalkaDat(folder.sciezka(), skrot, numer));
    }
    // biezacy is the folder the program is started in, which need not be the one that holds its
    // data.
    WynikUruchomienia uruchom(const QString& biezacy = {}) {
        return UruchomienieProgramu(stan, dialogi, zegar, opcjeStartu(biezacy));
    }
};

}  // namespace

// Choosing the second firm shows that the name, the settings and the colour all follow the active
// firm: a start that took the first record would show DEMO's data.
TEST(UruchomienieProgramu, PelnyStartLadujeFirmeAktywnaIJejUstawienia) {
    Start s;
    s.zbudujProgram("DRUGA", 2);
    s.folder.zapisz("Dane\\Logo1.bmp", "BM");
    const WynikUruchomienia w = s.uruchom();
    EXPECT_EQ(w.przerwanoNaKroku, 0);
    EXPECT_FALSE(w.koniecProgramu);
    EXPECT_TRUE(s.dialogi.zapis().empty());
    EXPECT_EQ(s.stan.firma.SkrotFirmy, "DRUGA");
    // The active firm's own record, not the first one.
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "Druga Firma");
    EXPECT_EQ(s.stan.wlasna.NipFirmy, "222-222-22-22");
    EXPECT_EQ(s.stan.firma.SkrotFirmyWybranej, "DRUGA");
    EXPECT_EQ(s.stan.firma.NumerFirmy, 2);
    EXPECT_EQ(s.stan.wlasna.AktywneKonto, "11 2222 3333");
    EXPECT_EQ(s.stan.kontrahent.KodKrajuNip, "PL");  // KodyFirmy of 2 characters is not unpacked
    EXPECT_EQ(s.stan.kontrahent.KodKrajuSiedziby, "PL");
    // Its settings: colour 3, tax office, item 8 of -1 taken as VAT from gross.
    ASSERT_TRUE(w.kolorPanelu.has_value());
    EXPECT_EQ(*w.kolorPanelu, (KolorRgb{255, 255, 192}));
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "0202");
    EXPECT_TRUE(s.stan.tryby.VatOdBrutto);
    EXPECT_EQ(s.stan.dostep.HasloAdministratora, "ADMIN");  // the last server record
    EXPECT_EQ(s.stan.data.DataListy, "05-03-2024");
    // The day-month-year date is turned round to year, month, day without hyphens, a form in which
    // texts sort by date.
    EXPECT_EQ(s.stan.data.DataListyOdwrocona, "20240305");
    EXPECT_EQ(s.stan.parametry.StawkiVat[VatA], "23");
    // Dane.dta holds no "-", so this rate is supplied by the loading itself.
    EXPECT_EQ(s.stan.parametry.StawkiVat[VatO], "-");
    // The rates are kept as texts, and the fraction is the number divided by 100: "23" gives 0.23
    // and "8" gives 0.08.
    EXPECT_FLOAT_EQ(s.stan.parametry.UlamekVatA, 0.23f);
    EXPECT_FLOAT_EQ(s.stan.parametry.UlamekVatB, 0.08f);
    EXPECT_FLOAT_EQ(s.stan.parametry.PoziomKosztow, 12.5f);
    EXPECT_EQ(s.stan.parametry.OkresZmianyUkladu, "202002");
    EXPECT_EQ(s.stan.parametry.WystawiajacyNazwisko, "Kowalski");
    EXPECT_TRUE(w.logo.endsWith("Logo1.bmp"));
    // The result owns the lock, so the folder stays taken for as long as w lives.
    EXPECT_TRUE(w.blokada && w.blokada->wzieta());
}

// An unfinished save has to be completed before the firm's files are read, or the start would load
// settings that the user had already replaced.
TEST(UruchomienieProgramu, KonczyPrzerwanyZapisZanimCzytaPlikiFirmy) {
    Start s;
    s.zbudujProgram();
    // A save of the firm's settings stopped by a crash after its journal: the start reads the new settings.
    ZostawPrzerwanyZapis(s.folder.sciezka() + "/DEMO", "Parametry\\Dodatki.dta", "\"3\",\"0202\",,,,,\"\",-1,,0\r\n");
    // Makes sure that the old settings are still in place. If they were not, the checks after the
    // start would prove nothing.
    ASSERT_TRUE(s.folder.czytaj("DEMO\\Parametry\\Dodatki.dta").startsWith("\"1\""));
    const WynikUruchomienia w = s.uruchom();
    EXPECT_EQ(w.przerwanoNaKroku, 0);
    EXPECT_TRUE(s.dialogi.zapis().empty());
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "0202");
    EXPECT_TRUE(s.stan.tryby.VatOdBrutto);
    // Both the journal and the working copy have to go, so that a later start finds no save to
    // finish.
    EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/DEMO/DziennikZapisu.dta"));
    EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/DEMO/Parametry/DodatkiT.dta"));
}

// The register holds the numbers 1 and 2, so 7 matches no record and the first one is used.
TEST(UruchomienieProgramu, FirmaPierwszaGdyZadnaNiePasujeIKodyRozpakowane) {
    Start s;
    s.zbudujProgram("DEMO", 7);
    s.uruchom();
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "Demo Sp. z o.o.");
    // KodyFirmy is cut by position. From "PLDE    01123456789" the characters 1 and 2 give PL, 3
    // and 4 give DE, and 9 and 10 give the group 01.
    EXPECT_EQ(s.stan.kontrahent.KodKrajuNip, "PL");
    EXPECT_EQ(s.stan.kontrahent.KodKrajuSiedziby, "DE");
    EXPECT_EQ(s.stan.kontrahent.KodGrupyTowarowej, "01");
    EXPECT_EQ(s.stan.wlasna.SymbolMagazynu, "M1");
    // A window that opens a document without naming its warehouse opens this installation's own.
    EXPECT_EQ(s.stan.dokument.MagazynDokumentu, "M1");
}

// The folder of the start and the folder of the data can differ: item 2 of the record found in the
// first leads to the second, and all later files are read from there.
TEST(UruchomienieProgramu, Pozycja2WskazujeInnyFolderProgramu) {
    Start s;
    ZbudujProgram(s.folder, "program");
    const QString program = s.folder.sciezka() + "/program";
    // Only instalka.dat lies in the folder the program is started in.
    s.folder.zapisz("start\\instalka.dat", InstalkaDat(program, "DEMO", 1));
    const WynikUruchomienia w = s.uruchom(s.folder.sciezka() + "/start");
    EXPECT_EQ(w.przerwanoNaKroku, 0);
    EXPECT_EQ(s.stan.firma.SciezkaProgramu, program);
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "Demo Sp. z o.o.");
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "1471");
    // Nothing may be created in the folder the program was merely started from.
    EXPECT_FALSE(QFileInfo::exists(s.folder.sciezka() + "/start/dane"));
}

// Without a workstation record the start stops at step 2 and offers the path choice whatever the
// answer is. Yes writes a new record, No writes nothing, and in both cases the current folder
// becomes the program folder.
TEST(UruchomienieProgramu, BrakInstalkiPytaIPrzepisujeNowyRekord) {
    for (const Odpowiedz o : {Odpowiedz::Tak, Odpowiedz::Nie}) {
        Start s;
        s.dialogi.odpowiedz(o);
        const WynikUruchomienia w = s.uruchom();
        EXPECT_EQ(w.przerwanoNaKroku, 2);
        EXPECT_TRUE(w.pokazWyborSciezki && w.pokazAkceptujSciezke);
        ASSERT_EQ(s.dialogi.zapis().size(), 1u);
        EXPECT_EQ(s.dialogi.zapis()[0].tekst,
                  "Musisz wybrać scieżke do katalogu Rizivuv lub odbudować plik instalacyjny!");
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, "Brak zbioru Instalka.dat");
        EXPECT_EQ(s.dialogi.zapis()[0].przyciski, Przyciski::TakNie);
        // The new record has the full eight items, but only the folder is known. The rest are
        // empty or 0, and the empty ones are written without quotes.
        if (o == Odpowiedz::Tak)
            EXPECT_EQ(s.folder.czytaj("instalka.dat"), ",\"" + s.folder.sciezka() + "\",,,,0,0,\r\n");
        else
            EXPECT_FALSE(s.folder.plik("instalka.dat").istniejePlik());
        EXPECT_EQ(s.stan.firma.SciezkaProgramu, s.folder.sciezka());
        EXPECT_EQ(s.stan.data.DataListy, "15-03-2024");  // today, put into the date box
    }
}

// An empty item 2 stands for the current folder, which is written back into the record while the
// other items keep their form. An empty date is reported and replaced by today's in memory, but
// item 8 in the file stays empty.
TEST(UruchomienieProgramu, PustaPozycja2ZapisujeFolderBiezacyIPustaDataToDzis) {
    Start s;
    ZbudujProgram(s.folder, {});
    s.folder.zapisz("instalka.dat", "\"\",\"\",\"DEMO\",\"I\",\"x\",3,1,\"\"\n");
    const WynikUruchomienia w = s.uruchom();
    EXPECT_EQ(w.przerwanoNaKroku, 0);
    EXPECT_TRUE(w.pokazWyborSciezki);
    // The folder was settled without the user, so the path choice is shown without the accept
    // button that goes with a missing record.
    EXPECT_FALSE(w.pokazAkceptujSciezke);
    EXPECT_EQ(s.folder.czytaj("instalka.dat"), "\"\",\"" + s.folder.sciezka() + "\",\"DEMO\",\"I\",\"x\",3,1,\"\"\r\n");
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Brak wprowadzonej daty listy !"});
    EXPECT_EQ(s.stan.data.DataListy, "15-03-2024");
    EXPECT_EQ(s.stan.druk.RodzajDrukarki, "I");
}

// A file that is missing or too short ends the start at the step that needs it, without a message
// and without closing the program.
TEST(UruchomienieProgramu, WczesneKonceBezKomunikatu) {
    struct Przypadek {
        const char* opis;
        std::function<void(const FolderTestowy&)> psuj;
        int krok;
    };
    // The short files lack just their last item or are cut after three lines: 7 items of 8 in
    // instalka.dat, 37 of 38 in Dane.dta, 9 of 10 in Dodatki.dta. An item count off by one would
    // let them through.
    const Przypadek przypadki[] = {
        {"instalka.dat of 7 items", [](const FolderTestowy& f) { f.zapisz("instalka.dat", "\"\",\"x\",\"DEMO\",\"L\",,0,1\n"); }, 2},
        {"Dane.dta of 37 items",
         [](const FolderTestowy& f) { f.zapisz("dane\\Dane.dta", DaneDta().section(u'\n', 0, 36) + u'\n'); }, 4},
        {"no MojaFirma.txt", [](const FolderTestowy& f) { QFile::remove(f.plik("MojaFirma.txt").pelna()); }, 6},
        {"MojaFirma.txt cut short",
         [](const FolderTestowy& f) { f.zapisz("MojaFirma.txt", "\"1\"\n\"DEMO\"\n\"Nazwa\"\n"); }, 6},
        {"active firm's record cut short",
         [](const FolderTestowy& f) {
             // The first firm's record is whole here and only the active one is cut. The start
             // must neither fall back to DEMO nor keep the name already read from the cut record.
             f.zapisz("instalka.dat", InstalkaDat(f.sciezka(), "DRUGA", 2));
             f.zapisz("MojaFirma.txt", RekordFirmy("1", "DEMO", "Demo Sp. z o.o.", "111-111-11-11") +
                                           "\" 2\"\n\"DRUGA\"\n\"Druga Firma\"\n");
         },
         6},
        {"no Dodatki.dta", [](const FolderTestowy& f) { QFile::remove(f.plik("DEMO\\Parametry\\Dodatki.dta").pelna()); }, 8},
        {"Dodatki.dta of 9 items", [](const FolderTestowy& f) { f.zapisz("DEMO\\Parametry\\Dodatki.dta", "\"1\",,,,,,,0,\n"); }, 8},
    };
    for (const auto& p : przypadki) {
        Start s;
        s.zbudujProgram();
        const QByteArray dane = s.folder.czytajBajty("dane\\Dane.dta");
        p.psuj(s.folder);
        // Taken after the damage, because the start has to leave a broken file as it found it.
        const QByteArray popsute = s.folder.czytajBajty("dane\\Dane.dta");
        const WynikUruchomienia w = s.uruchom();
        EXPECT_EQ(w.przerwanoNaKroku, p.krok) << p.opis;
        EXPECT_TRUE(s.dialogi.zapis().empty()) << p.opis;
        EXPECT_FALSE(w.koniecProgramu) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty("dane\\Dane.dta"), popsute) << p.opis;  // never rewritten
        if (p.krok == 6) {
            EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "") << p.opis;  // no other firm's name
        }
        (void)dane;
    }
}

// Items are stored as they are read, so those before the cut remain.
TEST(UruchomienieProgramu, KrotkieDaneOgolneZachowujaPrzeczytanePozycje) {
    Start s;
    s.zbudujProgram();
    // section counts from 0 and includes both ends, so 0 to 22 keeps 23 lines. Rate A is item 21
    // and rate B item 23, while rate C is item 24 and is lost.
    s.folder.zapisz("dane\\Dane.dta", DaneDta().section(u'\n', 0, 22) + u'\n');  // 23 items
    s.uruchom();
    EXPECT_EQ(s.stan.parametry.StawkiVat[VatA], "23");
    EXPECT_EQ(s.stan.parametry.StawkiVat[VatB], "8");
    EXPECT_EQ(s.stan.parametry.StawkiVat[VatC], "");
    EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "");
}

// Two faults that stop at the same step but are handled differently. A missing data folder is
// reported and not created. If only Dane.dta is missing, the file is made with default values
// without a message.
TEST(UruchomienieProgramu, BrakFolderuDaneIBrakDaneDta) {
    {
        Start s;
        s.folder.zapisz("instalka.dat", InstalkaDat(s.folder.sciezka()));
        EXPECT_EQ(s.uruchom().przerwanoNaKroku, 4);
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Brak Zbioru dane w katalog DANE!"});
        EXPECT_EQ(s.dialogi.zapis()[0].tytul, "Wybierz scieżke do programu !");
    }
    {
        Start s;
        s.folder.zapisz("instalka.dat", InstalkaDat(s.folder.sciezka()));
        // The folder is spelt in capitals, so it has to be found without regard to letter case.
        QDir().mkpath(s.folder.sciezka() + "/DANE");
        EXPECT_EQ(s.uruchom().przerwanoNaKroku, 4);
        EXPECT_TRUE(s.dialogi.zapis().empty());
        EXPECT_TRUE(s.folder.plik("dane\\Dane.dta").istniejePlik());  // made in the folder as it is spelt
        // The test wrote no parameters, so this rate comes from the defaults.
        EXPECT_EQ(s.stan.parametry.StawkiVat[VatG], "zw");
    }
}

// A firm without a folder of its own does not stop the start. The steps that need the folder are
// left out, and with them the server list, although dane\Serwer.dta exists. The logo does not
// depend on the firm and is still found.
TEST(UruchomienieProgramu, BrakFolderuFirmyPomijaUstawieniaSerweryIBlokade) {
    Start s;
    s.zbudujProgram("NOWA", 1);
    s.folder.zapisz("Dane\\Logo1.bmp", "BM");
    const WynikUruchomienia w = s.uruchom();
    EXPECT_EQ(w.przerwanoNaKroku, 0);
    EXPECT_FALSE(w.kolorPanelu.has_value());
    EXPECT_EQ(s.stan.dostep.HasloAdministratora, "");
    EXPECT_FALSE(w.blokada);
    EXPECT_FALSE(w.logo.isEmpty());
}

TEST(UruchomienieProgramu, HasloStanowiskaRowneAdministratoraZostajeJegoSkrotem) {
    // An older record with the administrator password in the clear as workstation password: its first
    // write (here the start-up's write-back of an empty item 2, before the server list is loaded) takes
    // the administrator's own hash text, so that the administrator functions still open without asking.
    Start s;
    ZbudujProgram(s.folder, {});
    // The administrator password is hashed without regard to letter case, which is why "szef" in
    // the workstation record matches "Szef".
    const QString admin = ZakodujHaslo("Szef", Qt::CaseInsensitive);
    s.folder.zapisz("dane\\Serwer.dta", "1,\"ftp.a\",\"u\",\"\",,,,,\"" + admin + "\",1\n");
    s.folder.zapisz("instalka.dat", "\"szef\",\"\",\"DEMO\",\"L\",,0,1,\"05-03-2024\"\n");
    EXPECT_EQ(s.uruchom().przerwanoNaKroku, 0);
    // The text itself has to be the same. A hash made anew would carry its own salt and look
    // different even for the same password.
    EXPECT_TRUE(s.folder.czytaj("instalka.dat").startsWith("\"" + admin + "\","));
    EXPECT_TRUE(HaslaStanowiskaIAdministratoraRowne(s.stan.dostep.HasloStanowiska, s.stan.dostep.HasloAdministratora));

    // The path accept writes the chosen folder's record with that folder's administrator password, not
    // the one of the folder left behind.
    FolderTestowy inny;
    inny.zapisz("dane\\Serwer.dta", "1,\"ftp.b\",\"u\",\"\",,,,,\"KIEROWNIK\",1\n");
    // Item 1 is again in the clear and matches this folder's KIEROWNIK but not Szef, so the result
    // tells which server list was used.
    inny.zapisz("instalka.dat", "\"kierownik\",\"/x\",\"DEMO\",\"L\",,0,1,\"05-03-2024\"\n");
    AkceptujSciezke(s.stan, s.dialogi, inny.sciezka());
    const QString zapisane = CzytajUstawieniaStanowiska(inny.plik("instalka.dat")).HasloStanowiska.tekst();
    // The record is read back from the disk, which shows that the plain value did not remain in
    // the file.
    EXPECT_TRUE(JestSkrotemHasla(zapisane));
    EXPECT_TRUE(HaslaStanowiskaIAdministratoraRowne(zapisane, "KIEROWNIK"));
}

// The order matters here: the program folder is set first, then the record is written, and the
// parameters are read last. A failed write therefore leaves the new path in memory, the old record
// untouched and the parameters unread, with one critical message.
TEST(AkceptujSciezke, NieudanyZapisRekorduZgloszony) {
    Start s;
    ZbudujProgram(s.folder, {});
    const QString linia = "\"\",\"/x\",\"DEMO\",\"L\",,0,1,\"05-03-2024\"\n";
    s.folder.zapisz("instalka.dat", linia);
    QDir().mkpath(s.folder.sciezka() + "/tym.dta");  // the temporary file cannot be made
    const QByteArray przed = s.folder.czytajBajty("instalka.dat");
    AkceptujSciezke(s.stan, s.dialogi, s.folder.sciezka());
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
    EXPECT_EQ(s.folder.czytajBajty("instalka.dat"), przed);
    EXPECT_EQ(s.stan.firma.SciezkaProgramu, s.folder.sciezka());
    EXPECT_EQ(s.stan.parametry.StawkiVat[VatA], "");  // the parameters are not read after the failure
}

// The user has three tries, and a cancelled question uses one up just as a wrong password does.
// The check comes before the firm is loaded, so a refused user gets none of its data into memory.
TEST(UruchomienieProgramu, HasloDostepuTrzyProby) {
    struct Przypadek {
        const char* opis;
        QString zapisane;
        // The answers in the order of the questions, with nullopt for a cancelled one.
        std::vector<std::optional<QString>> odpowiedzi;
        bool koniec;
        int pytan;
    };
    const QString skrot = ZakodujHaslo("Tajne1");
    // The stored value may be a hash or an older plain text, and both have to accept the right
    // password. Unlike the administrator password, this one depends on letter case.
    const Przypadek przypadki[] = {
        {"hash, right at once", skrot, {QString("Tajne1")}, false, 1},
        {"hash, right at the third try", skrot, {QString("x"), std::nullopt, QString("Tajne1")}, false, 3},
        {"legacy plain value", "Tajne1", {QString("Tajne1")}, false, 1},
        {"letter case counts", skrot, {QString("tajne1"), QString("TAJNE1"), QString("")}, true, 3},
        {"three cancels", "Tajne1", {std::nullopt, std::nullopt, std::nullopt}, true, 3},
    };
    for (const auto& p : przypadki) {
        Start s;
        s.zbudujProgram("DEMO", 1, p.zapisane);
        for (const auto& o : p.odpowiedzi) o ? (void)s.dialogi.wpisz(*o) : (void)s.dialogi.anuluj();
        const WynikUruchomienia w = s.uruchom();
        EXPECT_EQ(w.koniecProgramu, p.koniec) << p.opis;
        // The log also holds the final refusal, so the questions are picked out before they are
        // counted.
        std::vector<ZapisKomunikatu> pytania;
        for (const auto& z : s.dialogi.zapis())
            if (z.rodzaj == ZapisKomunikatu::Rodzaj::Pytanie) pytania.push_back(z);
        // Has to stop the test on a wrong count, because the entries are reached by index below.
        ASSERT_EQ(static_cast<int>(pytania.size()), p.pytan) << p.opis;
        EXPECT_EQ(pytania[0].tekst, " Podaj aktualne hasło dostepu do Rizivuv");
        EXPECT_EQ(pytania[0].tytul, "Kontrola dostepu");
        EXPECT_TRUE(pytania[0].maskowane);
        // The first question asks for the password and the later ones give the tries left: 2 after
        // one failure, 1 after two.
        if (p.pytan == 3) {
            EXPECT_EQ(pytania[1].tekst, "Masz 2 prób");
            EXPECT_EQ(pytania[2].tekst, "Masz 1 prób");
        }
        if (p.koniec) {
            EXPECT_EQ(s.dialogi.zapis().back().tekst, " Przykro mi nie rozpoznaje Cię ");
            EXPECT_EQ(s.dialogi.zapis().back().tytul, " Bład wprowadzania hasła");
            EXPECT_EQ(s.dialogi.zapis().back().ikona, Ikona::Krytyczna);
            EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "");  // the firm is never loaded
        } else {
            EXPECT_EQ(s.stan.wlasna.NazwaFirmy, "Demo Sp. z o.o.");
        }
    }
}

// Two starts on the same folder stand for two copies of the program. The second has to be told to
// end, without taking the lock from the first.
TEST(UruchomienieProgramu, DrugaKopiaNaTymSamymFolderzeOdmowiona) {
    Start pierwszy;
    pierwszy.zbudujProgram();
    // w1 has to stay alive during the second start, since the lock goes when the result does. It
    // is not const, as the lock is released by hand further down.
    WynikUruchomienia w1 = pierwszy.uruchom();
    ASSERT_TRUE(w1.blokada && w1.blokada->wzieta());

    // The second copy gets its own state and dialogs and shares only the folder, the clock and the
    // options. Both run in one process, so the lock has to refuse a second holder there too.
    AppState stan2;
    DialogiSkryptowe dialogi2;
    const WynikUruchomienia w2 = UruchomienieProgramu(stan2, dialogi2, pierwszy.zegar, pierwszy.opcjeStartu());
    EXPECT_TRUE(w2.koniecProgramu);
    EXPECT_EQ(w2.przerwanoNaKroku, 10);
    EXPECT_EQ(dialogi2.komunikaty(),
              QStringList{"Aplikacja rIzivuv jest aktywna - próba ponownego zainstalowania tego programu !"});
    EXPECT_EQ(dialogi2.zapis()[0].ikona, Ikona::Brak);
    EXPECT_TRUE(w1.blokada->wzieta());  // the first copy is not affected

    // Once the first copy ends (or dies), its lock goes with it.
    w1.blokada.reset();
    AppState stan3;
    DialogiSkryptowe dialogi3;
    const WynikUruchomienia w3 = UruchomienieProgramu(stan3, dialogi3, pierwszy.zegar, pierwszy.opcjeStartu());
    EXPECT_FALSE(w3.koniecProgramu);
    EXPECT_TRUE(dialogi3.zapis().empty());
}

// What counts is whether a process holds the file, not whether it exists. If its existence were
// enough, a crash would shut the user out until the file was deleted by hand.
TEST(BlokadaKopiiProgramu, PozostawionyPlikBlokadyNieBlokuje) {
    FolderTestowy program, blokady;
    // A crashed copy leaves its lock file behind, but no process holds it.
    const QString plik = PlikBlokadyKopii(program.sciezka(), blokady.sciezka());
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    BlokadaKopiiProgramu b(program.sciezka(), blokady.sciezka());
    EXPECT_TRUE(b.wzieta());
    // This path leaves the folder and comes back into it, so the text differs but the folder is
    // the same. The lock has to go by the folder, and b, still in scope, is holding it.
    BlokadaKopiiProgramu inny(program.sciezka() + "/../" + QFileInfo(program.sciezka()).fileName(), blokady.sciezka());
    EXPECT_FALSE(inny.wzieta());  // the same folder by another spelling
    FolderTestowy drugi;
    // A different program folder has its own lock, even with the lock files kept in one place.
    EXPECT_TRUE(BlokadaKopiiProgramu(drugi.sciezka(), blokady.sciezka()).wzieta());
}

// The text has to be a real date in the form dd-mm-rrrr once the blanks around it are cut off.
// 29-02-2024 passes because 2024 is a leap year, 31-02-2024 does not exist, and 1-5-2024 lacks the
// leading zeros.
TEST(ZatwierdzDateListy, TylkoPrawdziweDatyWzorca) {
    struct Przypadek {
        const char* tekst;
        bool przyjeta;
    };
    const Przypadek przypadki[] = {
        {"16-03-2024", true},  {" 29-02-2024 ", true}, {"31-02-2024", false}, {"01.05.2024", false},
        {"1-5-2024", false},   {"32-01-2024", false},  {"15-13-2024", false}, {"", false},
    };
    for (const auto& p : przypadki) {
        Start s;
        s.zbudujProgram();
        s.uruchom();
        // Clears the log of the start, so that only entries made by the confirmation are counted.
        s.dialogi.wyczysc();
        const QByteArray przed = s.folder.czytajBajty("instalka.dat");
        const WynikDatyListy w = ZatwierdzDateListy(s.stan, s.dialogi, p.tekst);
        EXPECT_EQ(w.przyjeta, p.przyjeta) << p.tekst;
        // The trimmed text is handed back for a refused date too.
        EXPECT_EQ(w.tekst, QString(p.tekst).trimmed());
        if (p.przyjeta) {
            EXPECT_TRUE(s.dialogi.zapis().empty());
            EXPECT_EQ(s.stan.data.DataListy, QString(p.tekst).trimmed());
            // Only the date may differ from the record the test began with. A refused date leaves
            // both the file and the date in memory as they were.
            EXPECT_EQ(s.folder.czytaj("instalka.dat"),
                      InstalkaDat(s.folder.sciezka(), "DEMO", 1, QString(p.tekst).trimmed()).replace("\n", "\r\n"));
        } else {
            EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Źle wpisana data listy - popraw wg. wzoru :dd-mm-rrrr "});
            EXPECT_EQ(s.stan.data.DataListy, "05-03-2024");
            EXPECT_EQ(s.folder.czytajBajty("instalka.dat"), przed);
        }
    }
}

// Confirming a date also reads the server list and the firm's settings again, so changes made
// since the start take effect.
TEST(ZatwierdzDateListy, OdswiezaHasloAdministratoraIUstawieniaFirmy) {
    Start s;
    s.zbudujProgram();
    s.uruchom();
    s.folder.zapisz("dane\\Serwer.dta", "1,\"a\",\"u\",\"p\",,,,,\"NOWE\",1\n");
    s.folder.zapisz("DEMO\\Parametry\\Dodatki.dta", "\"2\",\"9999\",,,,,\"\",1,,0\n");
    // Changed in memory only, while Dane.dta still says 23. The fraction 0.22 shows that it is
    // worked out anew from the rate in memory and that the parameters are not read again.
    s.stan.parametry.StawkiVat[VatA] = "22";
    const WynikDatyListy w = ZatwierdzDateListy(s.stan, s.dialogi, "20-03-2024");
    EXPECT_TRUE(w.przyjeta);
    EXPECT_EQ(s.stan.data.DataListyOdwrocona, "20240320");
    EXPECT_EQ(s.stan.dostep.HasloAdministratora, "NOWE");
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "9999");
    // Item 8 is 1 here and -1 in the other test file, and both switch this on.
    EXPECT_TRUE(s.stan.tryby.VatOdBrutto);
    EXPECT_FLOAT_EQ(s.stan.parametry.UlamekVatA, 0.22f);
}

// A workstation record of two items cannot take the date, so the date is refused and the record is
// not filled up or overwritten.
TEST(ZatwierdzDateListy, KrotkiRekordStanowiskaIBrakSerwerow) {
    Start s;
    s.zbudujProgram();
    s.uruchom();
    s.folder.zapisz("instalka.dat", "\"\",\"x\"\n");
    EXPECT_FALSE(ZatwierdzDateListy(s.stan, s.dialogi, "20-03-2024").przyjeta);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Źle wybrana sciezka do danych !"});
    EXPECT_EQ(s.folder.czytaj("instalka.dat"), "\"\",\"x\"\r\n");

    // Without Serwer.dta the refresh stops there: the firm's settings are not read again.
    s.folder.zapisz("instalka.dat", InstalkaDat(s.folder.sciezka()));
    QFile::remove(s.folder.plik("dane\\Serwer.dta").pelna());
    s.folder.zapisz("DEMO\\Parametry\\Dodatki.dta", "\"2\",\"9999\",,,,,\"\",1,,0\n");
    EXPECT_TRUE(ZatwierdzDateListy(s.stan, s.dialogi, "21-03-2024").przyjeta);
    // 1471 is still the value from the start. The date itself was accepted, but the refresh ended
    // at the missing server list and did not reach the 9999 in the new settings.
    EXPECT_EQ(s.stan.firma.KodUrzeduSkarbowego, "1471");
}

// Three cases run one after another on the same state, so the values taken from the first folder
// are the ones written into the second.
TEST(AkceptujSciezke, WybranyFolderZInstalkaIBezNiej) {
    Start s;
    ZbudujProgram(s.folder, "inny");
    const QString inny = s.folder.sciezka() + "/inny";
    s.folder.zapisz("inny\\instalka.dat", "\"h\",\"/gdzies\",\"DRUGA\",\"I\",\"z5\",4,2,\"01-02-2024\"\n");
    // Differs from the date in the record, so the result shows that the chosen folder's date
    // replaces the one in memory.
    s.stan.data.DataListy = "05-03-2024";
    EXPECT_EQ(AkceptujSciezke(s.stan, s.dialogi, inny), "01-02-2024");
    EXPECT_EQ(s.stan.firma.SciezkaProgramu, inny);
    EXPECT_EQ(s.stan.firma.SkrotFirmy, "DRUGA");
    EXPECT_EQ(s.stan.druk.RodzajDrukarki, "I");
    EXPECT_EQ(s.stan.data.DataListyOdwrocona, "20240201");
    EXPECT_EQ(s.stan.parametry.StawkiVat[VatA], "23");
    const QString zapisany = s.folder.czytaj("inny\\instalka.dat");
    EXPECT_TRUE(zapisany.startsWith("\"$argon2id$"));  // the plain workstation password is hashed
    // Item 2 named another folder and is put right to the chosen one. The items after it are kept
    // as they were.
    EXPECT_TRUE(zapisany.endsWith(",\"" + inny + "\",\"DRUGA\",\"I\",\"z5\",4,2,\"01-02-2024\"\r\n"));
    EXPECT_TRUE(s.dialogi.zapis().empty());

    // A folder without instalka.dat, answer Yes: a new record with the values in memory.
    FolderTestowy pusty;
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    AkceptujSciezke(s.stan, s.dialogi, pusty.sciezka());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Brak pliku Instalacyjnego w wybranej lokalizacji!  Czy Zapisać Nowy ?"});
    // The firm, item 6 and the date come from the record accepted before. The printer goes back to
    // A, and the password and items 5 and 7 are left empty.
    EXPECT_EQ(pusty.czytaj("instalka.dat"), ",\"" + pusty.sciezka() + "\",\"DRUGA\",\"A\",,4,,\"01-02-2024\"\r\n");
    EXPECT_EQ(s.stan.dostep.HasloStanowiska, "");
    EXPECT_EQ(s.stan.druk.RodzajDrukarki, "A");
    EXPECT_TRUE(pusty.plik("dane\\Dane.dta").istniejePlik() == false);  // no dane folder to create it in

    // Answer No: nothing written, but the folder is the program folder.
    FolderTestowy trzeci;
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    AkceptujSciezke(s.stan, s.dialogi, trzeci.sciezka());
    EXPECT_FALSE(trzeci.plik("instalka.dat").istniejePlik());
    // The answer decides only about the file. The chosen folder is taken over either way.
    EXPECT_EQ(s.stan.firma.SciezkaProgramu, trzeci.sciezka());
}

// The day counted is neither past nor left. 2 July 2023 is day 183, so 182 days have passed and
// 365 - 183 = 182 remain. A day later it is 183 and 181, and the wording changes as the greater
// part of the year is over. A leap year has one more day left on 1 January.
TEST(TekstyOkna, LicznikDniIDataDluga) {
    struct Przypadek {
        QDate dzien;
        const char* licznik;
    };
    const Przypadek przypadki[] = {
        {QDate(2023, 1, 1), "Minęło dopiero  0 dni tego roku. Pozostało jeszcze  364"},
        {QDate(2024, 1, 1), "Minęło dopiero  0 dni tego roku. Pozostało jeszcze  365"},
        {QDate(2023, 7, 2), "Minęło dopiero  182 dni tego roku. Pozostało jeszcze  182"},
        {QDate(2023, 7, 3), "Minęło już  183 dni tego roku. Pozostało tylko  181"},
        {QDate(2023, 12, 31), "Minęło już  364 dni tego roku. Pozostało tylko  0"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(LicznikDni(p.dzien), QString::fromUtf8(p.licznik)) << p.licznik;
    EXPECT_EQ(DataDluga(QDate(2026, 12, 15)), "wtorek,15,grudzień,2026");
    // The day has two digits, so the 4th is written 04.
    EXPECT_EQ(DataDluga(QDate(2024, 3, 4)), "poniedziałek,04,marzec,2024");
    // Only the beginning is compared, so the test need not change with the version number.
    EXPECT_TRUE(TytulOknaGlownego("DEMO").startsWith("Torvan-DEMO Wersja "));
}
