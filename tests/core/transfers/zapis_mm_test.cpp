/*
 * Saves MMs in a temporary firm folder and checks what reaches the disk. The fixture opens an MM,
 * takes goods into it through scripted dialogs and calls ZapiszMM, which replaces the MM file, the
 * month's counter and the goods file as one unit. Most tests snapshot the folder first, so that a
 * refused or failed save can be shown to change nothing. The last test stops a save midway in
 * another process and lets DokonczZapisyWieluPlikow settle it.
 */
#include "core/common/app_state.h"
#include "core/documents/dokument_mm.h"
#include "core/formats/plik_danych.h"
#include "core/records/towar.h"
#include "core/goods/pliki_towarowe.h"
#include "core/transfers/mm.h"
#include "core/transfers/zapis_mm.h"
#include "support/mm_testowe.h"
#include "support/proces_testowy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <unistd.h>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

struct ZapisMM : SrodowiskoMM {
    // The qualified call is needed because this member hides the base class method of the same
    // name; a plain lista() would not compile.
    std::vector<WierszTowaru> lista = SrodowiskoMM::lista();
    MMNaEkranie mm = otworz();
    // `ilosc` of the goods whose Nr is `nr` taken into the MM.
    void pobierz(const QString& nr, const QString& ilosc) {
        // The goods are searched by number because PobierzTowarDoMM takes a list index, and the
        // two differ: in the goods file number 2 is at index 1 and number 11 at index 3.
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (lista[i].rekord.Nr.tekst() == nr) {
                // The quantity has to be queued before the call, which asks for it through the
                // dialogs while it runs.
                dialogi.wpisz(ilosc);
                PobierzTowarDoMM(stan, mm, lista, static_cast<int>(i), L::Ilosc, false, dialogi);
                return;
            }
        // An unknown number fails the test here instead of leaving the MM silently one line short.
        ADD_FAILURE() << nr.toStdString();
    }
    // The callback receives the number of each step the save reaches, so a test can record the
    // steps or end the process at one of them.
    WynikZapisuMM zapisz(const ZapisWieluPlikow::PunktKroku& punkt = {}) { return ZapiszMM(stan, mm, dialogi, punkt); }
    QString plikMM(const QString& nazwa) const { return czytaj("MM\\" + nazwa); }
};

// The MM of 3 of goods 11 (SÓL) and 1 of goods 2 (HERBATA, stock 2.5 stored bare).
void DwieLinie(ZapisMM& s) {
    s.pobierz("11", "3");
    s.pobierz("2", "1");
}
}  // namespace

TEST(ZapiszMM, PlikLicznikITowary) {
    ZapisMM s;
    const QByteArray towaryPrzed = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
    // Stock is 5 and both takes of 4 go through, because taking goods leaves the goods file alone
    // until the save. The two takes remain separate lines of the MM.
    s.pobierz("11", "4");
    s.pobierz("11", "4");
    s.pobierz("2", "1");
    s.mm.txtDataMM = "01-01-2024";  // the MM is dated with the working date
    // Step 0 comes before the journal is written; from the later steps on, an interrupted save can
    // be completed.
    std::vector<int> kroki;
    const WynikZapisuMM w = s.zapisz([&](int k) { kroki.push_back(k); });
    ASSERT_TRUE(w.zapisano);
    // The name is built from MM, the firm's letter F, the own symbol M, the target symbol W, year
    // 24, month 03 and the number padded to five digits. The number is 8 because the March counter
    // stood at 7.
    EXPECT_EQ(w.plik, "MMFMW240300008.mmm");
    EXPECT_EQ(w.sciezka, s.folder.plik("FIRMA\\MM\\MMFMW240300008.mmm").pelna());
    EXPECT_EQ(w.numer, " 8");
    EXPECT_EQ(s.mm.txtNumerKolejnyMM, " 8");
    EXPECT_EQ(s.mm.txtDataMM, "05-03-2024");
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0);
    EXPECT_TRUE(s.dialogi.pokazano("MM zapisana "));
    // The MM file, its counter and the goods file, each replaced once.
    EXPECT_EQ(kroki, (std::vector<int>{0, 1, 2, 3, 4}));
    const QString mm = s.plikMM("MMFMW240300008.mmm");
    EXPECT_TRUE(mm.startsWith("\"00008\",\"W\",\"Nowak Jan\",\" 2\",\"Kraków\",\"05-03-2024\",,\r\n"
                              "\"SÓL\",\"10\",\"4\",\"40\",\"23\",\"49,2\",\"kg\",\"1\",\"900\",\"12,3\",\"01-02-2024\",\"1,05\",\"\","
                              "\"05-03-2024\",\"FV 2/2024\",\"X1\",\"KOPALNIA\",\"11\",\"SPOZYWCZE    01\"\r\n"))
        << mm.toStdString();
    // One header and three goods lines, each closed by CRLF.
    EXPECT_EQ(mm.count("\r\n"), 4);
    // The row for month 3 now holds 8, the number just used, so the next proposal would be 9.
    EXPECT_TRUE(s.czytaj("Parametry\\NumM24.dat").contains("3,1,8,\"m\""));
    // Two lines of one goods lower it twice in one rewrite; a bare stock is read and written in the goods form.
    const auto t = s.towary();
    // 5 - 4 - 4 = -3: the save does not refuse a stock that drops below zero.
    EXPECT_EQ(t[3].Ilosc.tekst(), "-3,00");
    EXPECT_TRUE(t[3].Ilosc.jestTekstem());
    EXPECT_EQ(t[3].DataOstatniejSprzedazy.tekst(), "05-03-2024");
    EXPECT_EQ(t[1].Ilosc.tekst(), "1,50");
    const QByteArray towaryPo = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
    // Records 0 and 2 are not in the MM, so rewriting the goods file must copy them byte for byte
    // rather than parse and format them again.
    EXPECT_EQ(towaryPo.split('\n')[0], towaryPrzed.split('\n')[0]);  // untouched records keep their bytes
    EXPECT_EQ(towaryPo.split('\n')[2], towaryPrzed.split('\n')[2]);

    // The hand-over copies the saved file under its name, the outgoing folder made when missing.
    EXPECT_FALSE(s.folder.plik("FIRMA\\Internet").istniejeFolder());
    EXPECT_TRUE(PrzekazMMDoWyslania(s.stan, w.sciezka, s.dialogi));
    EXPECT_EQ(s.czytaj("Internet\\Przeniesienia\\DoWyslania\\MMFMW240300008.mmm"), mm);
    EXPECT_TRUE(s.dialogi.pokazano(" Przeniesiono kopie MM - wyślij do własciwego magazynu w zakładce Internet\\DoWyslania "));
    // Clearing the log matters for the check two lines on, which would otherwise find the message
    // of the successful hand-over.
    s.dialogi.wyczysc();
    EXPECT_FALSE(PrzekazMMDoWyslania(s.stan, s.folder.plik("FIRMA\\MM\\MMFMW240300009.mmm").pelna(), s.dialogi));
    EXPECT_FALSE(s.dialogi.pokazano("Przeniesiono"));
    EXPECT_FALSE(PrzekazMMDoWyslania(s.stan, QString(), s.dialogi));
}

TEST(ZapiszMM, Numery) {
    {
        ZapisMM s;  // a typed 100 at counter 7
        DwieLinie(s);
        // A typed number may skip ahead of the counter. The counter then moves to it, from 7 to
        // 100, leaving a gap.
        s.mm.txtNumerKolejnyMM = "100";
        const WynikZapisuMM w = s.zapisz();
        EXPECT_EQ(w.plik, "MMFMW240300100.mmm");
        EXPECT_EQ(w.numer, " 100");
        EXPECT_TRUE(s.plikMM(w.plik).startsWith("\"00100\""));
        EXPECT_TRUE(s.czytaj("Parametry\\NumM24.dat").contains("3,1,100,\"m\""));
    }
    {
        ZapisMM s;  // the proposal 8 taken by another workstation meanwhile
        DwieLinie(s);
        // The screen still proposes 8 while the table on disk already says 8 is used. The save has
        // to read the table again and move on to 9, also in the screen field.
        s.folder.zapisz("FIRMA\\Parametry\\NumM24.dat", s.czytaj("Parametry\\NumM24.dat").replace("3,1,7,", "3,1,8,"));
        const WynikZapisuMM w = s.zapisz();
        EXPECT_EQ(w.numer, " 9");
        EXPECT_EQ(s.mm.txtNumerKolejnyMM, " 9");
        EXPECT_EQ(w.plik, "MMFMW240300009.mmm");
    }
    // A typed number used by an MM to another warehouse, its name in either letter case.
    for (const QString plik : {"MMFMK240300005.mmm", "mmfmk240300005.MMM"}) {
        ZapisMM s;
        DwieLinie(s);
        s.folder.zapisz("FIRMA\\MM\\" + plik, "\"00005\"\n");
        const auto przed = s.folder.pliki();
        // The blanks are ignored and " 5 " is looked up as 00005. A number is unique in its month
        // across target warehouses, so a file addressed to K blocks an MM to W.
        s.mm.txtNumerKolejnyMM = " 5 ";
        EXPECT_FALSE(s.zapisz().zapisano) << plik.toStdString();
        EXPECT_EQ(s.folder.pliki(), przed);
        EXPECT_TRUE(s.dialogi.pokazano("MM nr 00005 z miesiąca 03-2024 już jest zapisana (" + plik + ")")) << plik.toStdString();
    }
}

// Each case spoils one precondition of a valid two-line MM and expects its own message, with the
// folder and the rows on screen left as they were.
TEST(ZapiszMM, OdmowyNieZapisujaNiczego) {
    struct Przypadek {
        const char* opis;
        std::function<void(ZapisMM&)> zmiana;
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"no target chosen", [](ZapisMM& s) { s.mm.cmbMagazyny = "Magazyny"; },
         " Zapomniałeś wybrać do ktorego magazynu przesuwasz towar !"},
        {"a combo text of no warehouse", [](ZapisMM& s) { s.mm.cmbMagazyny = " 9.X Nigdzie"; }, "Nie ma magazynu nr 9"},
        {"no number", [](ZapisMM& s) { s.mm.txtNumerKolejnyMM = "  "; }, "Nie wpisany nr MM - to ważne!! "},
        {"a number of letters", [](ZapisMM& s) { s.mm.txtNumerKolejnyMM = "abc"; }, "Nie wpisany nr MM - to ważne!! "},
        {"0", [](ZapisMM& s) { s.mm.txtNumerKolejnyMM = "0"; }, "Nie wpisany nr MM - to ważne!! "},
        {"six digits", [](ZapisMM& s) { s.mm.txtNumerKolejnyMM = "123456"; }, "123456"},
        {"an empty own symbol", [](ZapisMM& s) { s.stan.wlasna.SymbolMagazynu.clear(); }, "Symbol magazynu tej firmy \"\""},
        {"a target symbol of two characters",
         [](ZapisMM& s) {
             // The table is changed on disk after the MM was opened, so this refusal depends on
             // the save reading the warehouse table itself. A symbol must be one character, since
             // it takes one place in the file name.
             s.folder.zapisz("FIRMA\\Magazyny\\Magazyny.dat", s.czytaj("Magazyny\\Magazyny.dat").replace("\"W\"", "\"AB\""));
         },
         "Symbol magazynu docelowego \"AB\""},
        {"a goods record renamed since the load",
         [](ZapisMM& s) {
             s.folder.zapisz("FIRMA\\bazy\\Towary.dta", s.czytaj("bazy\\Towary.dta").replace("\"SÓL\"", "\"PIEPRZ\""));
         },
         "Pozycja 1. SÓL (nr 11) - ten numer ma teraz towar PIEPRZ"},
        {"a goods record gone", [](ZapisMM& s) { s.mm.pozycje[1][P::NrTowaru] = "99"; },
         "Pozycja 2. HERBATA (nr 99) - nie ma już tego towaru w bazie towarowej"},
    };
    for (const auto& p : przypadki) {
        ZapisMM s;
        DwieLinie(s);
        p.zmiana(s);
        // The snapshot follows the change on purpose: some cases write to the folder themselves,
        // and that must not count as the save's doing.
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(s.zapisz().zapisano) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << " | " << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("MM zapisana ")) << p.opis;
        EXPECT_EQ(s.mm.pozycje.size(), 2u) << p.opis;
    }
    // The name edit of a line does not make its goods another's.
    ZapisMM s;
    DwieLinie(s);
    s.mm.pozycje[0][P::Nazwa] = "SÓL KAMIENNA";
    EXPECT_TRUE(s.zapisz().zapisano);
}

TEST(ZapiszMM, MMBezPozycji) {
    ZapisMM s;
    const QByteArray towary = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
    // An MM without rows is still a valid document: it uses up a number and writes a header-only
    // file, while the goods file stays as it was.
    ASSERT_TRUE(s.zapisz().zapisano);
    EXPECT_EQ(s.plikMM("MMFMW240300008.mmm"), "\"00008\",\"W\",\"Nowak Jan\",\" 2\",\"Kraków\",\"05-03-2024\",,\r\n");
    EXPECT_TRUE(s.czytaj("Parametry\\NumM24.dat").contains("3,1,8,\"m\""));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta"), towary);
}

// Makes the save fail at each of its three files and once on a lock. Whichever replacement fails,
// the files already prepared or replaced must end up as before, and rows and number stay on screen
// for another try.
TEST(ZapiszMM, BladKazdejZamianyZostawiaWszystkiePliki) {
    struct Przypadek {
        const char* opis;
        QString przeszkoda;  // a folder standing where the step's temporary file must go
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"the MM file", "FIRMA/MM/MMFMW240300008T.mmm/x", "Błąd nr. 75 w lini 2 "},
        {"the numbering table", "FIRMA/Parametry/NumMT24.dat/x", "Błąd nr. 75 w lini 10 "},
        {"the goods file", "FIRMA/bazy/Tymcz.dta/x", "Błąd nr. 75 w lini 50 "},
        {"a busy goods file", "", "Sprzedaż nie zrealizowana !"},
    };
    for (const auto& p : przypadki) {
        ZapisMM s;
        DwieLinie(s);
        // The path ends in "/x", so mkpath makes a folder with the temporary file's name and a
        // subfolder in it. A file of that name then cannot be opened for writing.
        if (!p.przeszkoda.isEmpty()) QDir().mkpath(s.folder.sciezka() + u'/' + p.przeszkoda);
        const auto przed = s.folder.pliki();
        const auto linie = s.mm.pozycje;
        {
            // The optional holds the lock only in the case without an obstacle, and the enclosing
            // block releases it before the files are compared.
            std::optional<BlokadaZapisu> inna;  // another workstation holds the goods file
            if (p.przeszkoda.isEmpty()) inna.emplace(s.folder.plik("FIRMA\\bazy\\Towary.dta"));
            EXPECT_FALSE(s.zapisz().zapisano) << p.opis;
        }
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << " | " << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("MM zapisana ")) << p.opis;
        EXPECT_EQ(s.mm.pozycje, linie) << p.opis;
        EXPECT_EQ(s.mm.txtNumerKolejnyMM, " 8") << p.opis;
    }
}

// Ends the save at two points and runs the startup recovery. Stopped before the journal, the save
// never happened; stopped after it, the recovery finishes all three files.
TEST(ZapiszMM, PrzerwanyPoDziennikuKonczySiePrzyStarcie) {
    for (const bool poDzienniku : {false, true}) {
        ZapisMM s;
        DwieLinie(s);
        const auto przed = s.folder.pliki();
        ASSERT_EQ(WProcesie([&] {
                      // The program ends where a crash could: before the journal, or between two replacements.
                      s.zapisz([&](int k) {
                          // _exit skips destructors and exit handlers, so nothing gets tidied up,
                          // as in a real crash. The status 7 proves the chosen step was reached; a
                          // save that runs through returns 0.
                          if (k == (poDzienniku ? 2 : 0)) _exit(7);
                      });
                      return 0;
                  }),
                  7);
        DokonczZapisyWieluPlikow(KatalogFirmy(s.stan));
        if (!poDzienniku) {
            EXPECT_EQ(s.folder.pliki(), przed);
            continue;
        }
        EXPECT_TRUE(s.folder.plik("FIRMA\\MM\\MMFMW240300008.mmm").istniejePlik());
        EXPECT_TRUE(s.czytaj("Parametry\\NumM24.dat").contains("3,1,8,\"m\""));
        // 5 - 3 = 2: the stock is lowered once, even though the save was cut short and then
        // completed.
        EXPECT_EQ(s.towary()[3].Ilosc.tekst(), "2,00");
        // The journal has to go once its work is done, or the next start would find it again.
        EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/FIRMA/DziennikZapisu.dta"));
    }
}
