/*
 * Checks the window that edits the operator's data, the FTP servers and the passwords: opening it,
 * saving it, adding a server and changing the access password. The tests build a program folder,
 * call the functions with scripted dialogs and a test keyring, and then read Serwer.dta, Dane.dta,
 * the keyring and the state in memory. FTP passwords belong in the keyring and leave the files at
 * a save, while the administrator and access passwords are stored as hashes. The administrator
 * password ignores case and the access password does not.
 */
#include "core/common/hasla.h"
#include "core/firm/obsluga.h"
#include "core/records/dane_ogolne.h"
#include "core/records/serwer_ftp.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// The program folder of the start-up tests with two servers, the second in use; the workstation
// remembers the administrator password.
struct ProgramObslugi : SrodowiskoTestowe {
    ProgramObslugi() : SrodowiskoTestowe({.firma = {}}) {
        ZbudujProgram(folder, {});
        // A record holds the number, address, user and FTP password, four empty items, the
        // administrator password and the number of the server in use. That last item is repeated
        // in both records, so both say 2. Server 1 still has a plain password, as in an older
        // file, and server 2 has none.
        folder.zapisz("dane\\Serwer.dta",
                      "1,\"ftp.a\",\"ua\",\"stare-a\",,,,,\"adm\",2\n"
                      "2,\"ftp.b\",\"ub\",\"\",,,,,\"adm\",2\n");
        stan.dostep.HasloAdministratora = "adm";
        stan.dostep.HasloStanowiska = "adm";
    }
};

// True when the text appears in no file of the program folder.
bool NigdzieWPlikach(const FolderTestowy& f, const QString& tekst) {
    QDirIterator it(f.sciezka(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile plik(it.next());
        plik.open(QIODevice::ReadOnly);
        if (plik.readAll().contains(tekst.toUtf8())) return false;
    }
    return true;
}

// The window's fields as typed for server 2: the number that starts the list's text picks the
// record to change. The administrator box is not filled in here, which means that the stored
// password stays.
PolaObslugi Pola() {
    PolaObslugi p;
    p.nazwisko = "Nowak";
    p.imie = "Anna";
    p.tekstListy = "2.ftp.b || ub || ******";
    p.adres = "ftp.nowy";
    p.uzytkownik = "anna";
    p.haslo = "sekret-b";
    return p;
}

}  // namespace

// The password shown for server 2 comes from the keyring, because the file has an empty one. The
// keyring's key is made from the folder's path and the server's number, so the test has to store
// the password under the same pair.
TEST(Obsluga, OtwarciePokazujeSerwerWUzyciu) {
    ProgramObslugi s;
    s.sejf.Zapisz(KluczHaslaSerwera(s.folder.sciezka(), 2), "z-sejfu");
    const OtwarcieObslugi o = OtworzObsluge(s.stan, s.dialogi, &s.sejf);
    EXPECT_FALSE(o.zamknij);
    EXPECT_EQ(o.nazwisko, "Kowalski");
    // The stars are a fixed text, not a sign that a password exists: server 2 has them although
    // its password in the file is empty.
    EXPECT_EQ(o.wpisy, (QStringList{"1.ftp.a || ua || ******", "2.ftp.b || ub || ******"}));
    EXPECT_EQ(o.tekstListy, "2.ftp.b || ub || ******");
    ASSERT_TRUE(o.serwer);
    EXPECT_EQ(o.serwer->adres, "ftp.b");
    EXPECT_EQ(o.serwer->haslo, "z-sejfu");
    // The old file's plain password of server 1 is shown for that server until the next save.
    EXPECT_EQ(WybierzSerwer(s.stan, s.dialogi, &s.sejf, "1.ftp.a")->haslo, "stare-a");
    // A text that does not start with a server's number selects nothing, and the result is empty.
    EXPECT_FALSE(WybierzSerwer(s.stan, s.dialogi, &s.sejf, "x"));
}

// With no remembered workstation password the window asks for the administrator's. A wrong answer
// tells the caller to close the window, and the typed text is masked. "SZEF" is accepted against
// the hash of "Szef" because case is ignored.
TEST(Obsluga, SprawdzenieAdministratora) {
    ProgramObslugi s;
    s.stan.dostep.HasloAdministratora = ZakodujHaslo("Szef", Qt::CaseInsensitive);
    s.stan.dostep.HasloStanowiska.clear();
    s.dialogi.wpisz("zly");
    EXPECT_TRUE(OtworzObsluge(s.stan, s.dialogi, nullptr).zamknij);
    EXPECT_TRUE(s.dialogi.zapis().front().maskowane);
    // The second attempt gets its own dialogs, so its answers and its log do not mix with those of
    // the refused one.
    DialogiSkryptowe d2;
    d2.wpisz("SZEF");
    EXPECT_FALSE(OtworzObsluge(s.stan, d2, nullptr).zamknij);
}

// One save touches several places. The chosen server's address goes to its record and to Dane.dta,
// its password goes to the keyring only, and the new administrator hash goes to both records and
// to memory.
TEST(Obsluga, ZapisHaslaWSejfieIAdministratorWKazdymRekordzie) {
    ProgramObslugi s;
    PolaObslugi p = Pola();
    p.hasloAdministratora = "Nowe";
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, &s.sejf, p));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Zmiany zapisane"});
    const auto serwery = CzytajSerwery(s.folder.plik("dane\\Serwer.dta"));
    ASSERT_EQ(serwery.size(), 2u);
    const QString admin = serwery[0].HasloAdministratora.tekst();
    EXPECT_TRUE(JestSkrotemHasla(admin));
    EXPECT_TRUE(HasloZgodne(admin, "nowe", Qt::CaseInsensitive));
    // The texts must be equal, not just match the same password: the hash is made once and copied
    // to the records.
    EXPECT_EQ(serwery[1].HasloAdministratora.tekst(), admin);
    EXPECT_EQ(s.stan.dostep.HasloAdministratora, admin);
    for (const SerwerFtp& serwer : serwery) {
        EXPECT_EQ(serwer.NrSerweraWybranego.tekst(), "2");
        // The item stays in the record as an empty text, so the items after it keep their
        // positions.
        EXPECT_TRUE(serwer.Haslo.jestTekstem() && serwer.Haslo.pusty());
    }
    EXPECT_EQ(serwery[1].AdresSerwera.tekst(), "ftp.nowy");
    EXPECT_EQ(serwery[0].AdresSerwera.tekst(), "ftp.a");
    EXPECT_EQ(s.sejf.hasla().at(KluczHaslaSerwera(s.folder.sciezka(), 2)), "sekret-b");
    // Server 1 was not edited, yet its old plain password must reach the keyring in this save,
    // since the same save empties it in the file.
    EXPECT_EQ(s.sejf.hasla().at(KluczHaslaSerwera(s.folder.sciezka(), 1)), "stare-a");  // moved out of the file
    const DaneOgolne dane = CzytajPelneDaneOgolne(s.folder.plik("dane\\Dane.dta"));
    EXPECT_EQ(dane.SerwerFtpAdres.tekst(), "ftp.nowy");
    EXPECT_TRUE(dane.SerwerFtpHaslo.pusty());
    EXPECT_EQ(dane.WystawiajacyNazwisko.tekst(), "Nowak");
    EXPECT_TRUE(NigdzieWPlikach(s.folder, "sekret-b"));
    EXPECT_TRUE(NigdzieWPlikach(s.folder, "stare-a"));
    // The quotes make this a search for a whole stored item rather than for the letters anywhere
    // in a file.
    EXPECT_TRUE(NigdzieWPlikach(s.folder, "\"Nowe\""));

    // An empty administrator box keeps the stored password.
    p.hasloAdministratora.clear();
    // The hash text itself is compared afterwards, so it has to be carried over unchanged.
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, &s.sejf, p));
    EXPECT_EQ(CzytajSerwery(s.folder.plik("dane\\Serwer.dta"))[1].HasloAdministratora.tekst(), admin);
}

TEST(Obsluga, BezSejfuIBezHaslaNieMaOstrzezenia) {
    // No keyring and no FTP password to keep: the save says nothing about the keyring.
    ProgramObslugi s;
    s.folder.zapisz("dane\\Serwer.dta", "1,\"ftp.a\",\"ua\",\"\",,,,,\"adm\",1\n");
    // False makes a keyring that is not available. The other tests use the fixture's working one
    // or pass a null pointer.
    SejfTestowy sejf(false);
    PolaObslugi p = Pola();
    p.tekstListy = "1.ftp.a || ua || ******";
    p.haslo.clear();
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, &sejf, p));
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Zmiany zapisane"});
}

// Without a keyring the save still succeeds, but the passwords are not put into the files instead.
// The user is told, and the old plain password of server 1 is removed from the file too, although
// it has nowhere else to go.
TEST(Obsluga, BezSejfuHasloNieJestZapisywane) {
    ProgramObslugi s;
    SejfTestowy sejf(false);
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, &sejf, Pola()));
    EXPECT_TRUE(s.dialogi.pokazano("Brak systemowego sejfu haseł"));
    EXPECT_TRUE(NigdzieWPlikach(s.folder, "sekret-b"));
    EXPECT_TRUE(NigdzieWPlikach(s.folder, "stare-a"));
    // The stored plain administrator password is written as its hash.
    EXPECT_TRUE(HasloZgodne(CzytajSerwery(s.folder.plik("dane\\Serwer.dta"))[0].HasloAdministratora.tekst(), "ADM",
                            Qt::CaseInsensitive));
}

// The number in use is read from the start of the list's text. "ftp" has no number there, so 0 is
// written to the records, and the next opening finds no server to show.
TEST(Obsluga, ListaBezCyfryNieMaSerweraWUzyciu) {
    ProgramObslugi s;
    PolaObslugi p = Pola();
    p.tekstListy = "ftp";
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, nullptr, p));
    for (const SerwerFtp& serwer : CzytajSerwery(s.folder.plik("dane\\Serwer.dta")))
        EXPECT_EQ(serwer.NrSerweraWybranego.tekst(), "0");
    EXPECT_FALSE(OtworzObsluge(s.stan, s.dialogi, nullptr).serwer);
}

// Opening with no server file makes one with a single record, number 1, which is also the server
// in use. Its FTP password is taken from Dane.dta and shown in the window, while the new record
// keeps an empty one.
TEST(Obsluga, BrakListySerwerowTworzySerwer1) {
    ProgramObslugi s;
    QFile::remove(s.folder.sciezka() + "/dane/Serwer.dta");
    // An older Dane.dta still holds the password of the server in use in item 20.
    QStringList dane = s.folder.czytaj("dane\\Dane.dta").split("\r\n");
    // Dane.dta has one item per line, so item 20 is at index 19. The quotes belong to the stored
    // item.
    dane[19] = "\"z-pamieci\"";
    s.folder.zapisz("dane\\Dane.dta", dane.join("\n"));
    const OtwarcieObslugi o = OtworzObsluge(s.stan, s.dialogi, &s.sejf);
    ASSERT_TRUE(o.serwer);
    EXPECT_EQ(o.serwer->numer, "1");
    EXPECT_EQ(o.serwer->haslo, "z-pamieci");
    // The administrator password held from the older file is written as its hash.
    const QString plik = s.folder.czytaj("dane\\Serwer.dta");
    // The beginning of the record shows the empty address, user and FTP password, then the four
    // empty items, then the administrator's hash in place of the plain "adm".
    EXPECT_TRUE(plik.startsWith("1,\"\",\"\",\"\",,,,,\"$argon2id$")) << plik.toStdString();
    EXPECT_TRUE(plik.endsWith("\",1\r\n"));
    EXPECT_TRUE(HasloZgodne(CzytajSerwery(s.folder.plik("dane\\Serwer.dta"))[0].HasloAdministratora.tekst(), "ADM",
                            Qt::CaseInsensitive));
    EXPECT_TRUE(NigdzieWPlikach(s.folder, "\"adm\""));
    // The entry of the list made just now has single blanks between its parts; the list's text is the usual one.
    EXPECT_EQ(o.wpisy, QStringList{"1   ******"});
    EXPECT_EQ(o.tekstListy, "1. ||  || ******");
}

TEST(Obsluga, ZapisPiszeHasloDostepuZPamieci) {
    // A new access password whose write failed stays in force and goes into item 36 with the next save.
    ProgramObslugi s;
    ASSERT_FALSE(OtworzObsluge(s.stan, s.dialogi, nullptr).zamknij);
    // Changed in memory after the opening, so memory and file differ when the save runs and the
    // test shows which of them is written.
    s.stan.dostep.HasloDostepu = ZakodujHaslo("Nowe");
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, nullptr, Pola()));
    EXPECT_TRUE(HasloZgodne(CzytajPelneDaneOgolne(s.folder.plik("dane\\Dane.dta")).HasloDostepu.tekst(), "Nowe"));
    EXPECT_TRUE(HasloZgodne(s.stan.dostep.HasloDostepu, "Nowe"));
}

// "SZEF" matches the stored hash of "Szef" when case is ignored, so the save counts it as the same
// password and keeps the old text. "Inne" does not match and gets a new hash.
TEST(Obsluga, TenSamHasloAdministratoraZachowujeSkrot) {
    // Typing the stored administrator password again keeps its hash text, which workstations remember.
    ProgramObslugi s;
    PolaObslugi p = Pola();
    p.hasloAdministratora = "Szef";
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, nullptr, p));
    const QString skrot = CzytajSerwery(s.folder.plik("dane\\Serwer.dta")).back().HasloAdministratora.tekst();
    ASSERT_TRUE(JestSkrotemHasla(skrot));
    p.hasloAdministratora = "SZEF";
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, nullptr, p));
    for (const SerwerFtp& serwer : CzytajSerwery(s.folder.plik("dane\\Serwer.dta")))
        EXPECT_EQ(serwer.HasloAdministratora.tekst(), skrot);
    p.hasloAdministratora = "Inne";
    ASSERT_TRUE(ZapiszObsluge(s.stan, s.dialogi, nullptr, p));
    EXPECT_TRUE(HasloZgodne(CzytajSerwery(s.folder.plik("dane\\Serwer.dta")).back().HasloAdministratora.tekst(), "inne",
                            Qt::CaseInsensitive));
}

// With servers 1 and 2 in the file the number proposed is 3, and the user is asked before anything
// is added. An addition is refused when a field is empty or when the number is already taken; on
// success the result is the new entry for the list.
TEST(Obsluga, NowyIDodanySerwer) {
    ProgramObslugi s;
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    const NowySerwer n = ProponujNowySerwer(s.stan, s.dialogi);
    EXPECT_TRUE(n.odczytano && n.dodac);
    EXPECT_EQ(n.numer, 3);
    EXPECT_EQ(s.dialogi.zapis().back().tekst, "Czy chcesz dodać kolejny serwer nr 3");
    // Clears the dialogs' log, so that the later checks see only the messages of the calls that
    // follow.
    s.dialogi.wyczysc();
    EXPECT_FALSE(DodajSerwer(s.stan, s.dialogi, &s.sejf, {"3", "ftp.c", "uc", ""}));
    EXPECT_TRUE(s.dialogi.pokazano(" Brak kompletnych danych - uzupełnij"));
    EXPECT_FALSE(DodajSerwer(s.stan, s.dialogi, &s.sejf, {"2", "ftp.c", "uc", "p"}));  // server 2 exists
    s.dialogi.wyczysc();
    // The password "hc" still gives six stars, so the entry does not reveal its length.
    EXPECT_EQ(DodajSerwer(s.stan, s.dialogi, &s.sejf, {"3", "ftp.c", "uc", "hc"}), "3.ftp.c || uc || ******");
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Serwer dodany "});
    const auto serwery = CzytajSerwery(s.folder.plik("dane\\Serwer.dta"));
    ASSERT_EQ(serwery.size(), 3u);
    // Adding a server does not select it: its own record has 0 as the number in use.
    EXPECT_EQ(serwery[2].NrSerweraWybranego.tekst(), "0");
    EXPECT_TRUE(JestSkrotemHasla(serwery[2].HasloAdministratora.tekst()));
    EXPECT_TRUE(HasloZgodne(serwery[2].HasloAdministratora.tekst(), "adm", Qt::CaseInsensitive));
    EXPECT_EQ(s.sejf.hasla().at(KluczHaslaSerwera(s.folder.sciezka(), 3)), "hc");
    // Searched with its quotes, because two bare letters could appear by chance inside a hash.
    EXPECT_TRUE(NigdzieWPlikach(s.folder, "\"hc\""));
}

// The old password is asked for first, with three tries, then the new one twice. Memory and file
// change only when both new answers agree.
TEST(Obsluga, ZmianaHaslaDostepu) {
    {
        ProgramObslugi s;
        s.stan.dostep.HasloDostepu = ZakodujHaslo("Stare");
        // All three answers are wrong: "stare" differs from "Stare" in case, and an empty answer
        // matches only when no password is set. The titles count down from 2 to 0 before the
        // refusal.
        s.dialogi.wpisz("stare").wpisz("x").wpisz("");
        EXPECT_FALSE(ZmienHasloDostepu(s.stan, s.dialogi));
        QStringList tytuly;
        // The log also holds the password questions, so only the messages are picked out for the
        // comparison.
        for (const auto& z : s.dialogi.zapis())
            if (z.rodzaj == ZapisKomunikatu::Rodzaj::Komunikat) tytuly << z.tytul;
        EXPECT_EQ(tytuly, (QStringList{" Masz 2 próby !", " Masz 1 próby !", " Masz 0 próby !",
                                       " Nie masz mozliwości zmiany hasła !"}));
        EXPECT_TRUE(HasloZgodne(s.stan.dostep.HasloDostepu, "Stare"));
    }
    {
        ProgramObslugi s;
        s.dialogi.wpisz("").wpisz("Nowe1").wpisz("Nowe2");  // no password yet: an empty answer matches
        EXPECT_FALSE(ZmienHasloDostepu(s.stan, s.dialogi));
        EXPECT_TRUE(s.dialogi.pokazano("Hasła nie są zgodne"));
        EXPECT_TRUE(s.stan.dostep.HasloDostepu.isEmpty());
        DialogiSkryptowe d2;
        d2.wpisz("").wpisz("Nowe1").wpisz("Nowe1");
        EXPECT_TRUE(ZmienHasloDostepu(s.stan, d2));
        const QString zapisane = CzytajPelneDaneOgolne(s.folder.plik("dane\\Dane.dta")).HasloDostepu.tekst();
        EXPECT_TRUE(HasloZgodne(zapisane, "Nowe1"));
        // Confirms that the hash was made with case kept, unlike the administrator's.
        EXPECT_FALSE(HasloZgodne(zapisane, "nowe1"));
        EXPECT_TRUE(NigdzieWPlikach(s.folder, "Nowe1"));
        // Clearing asks first; No keeps the password.
        DialogiSkryptowe d3;
        // The old password is right and the new one is empty, which means removing it. The
        // function then asks, and the answer No leaves "Nowe1" in force.
        d3.wpisz("Nowe1").wpisz("").odpowiedz(Odpowiedz::Nie);
        EXPECT_FALSE(ZmienHasloDostepu(s.stan, d3));
        EXPECT_TRUE(HasloZgodne(s.stan.dostep.HasloDostepu, "Nowe1"));
    }
}
