#include "core/app/program_testowy.h"
#include "core/common/app_state.h"
#include "core/common/hasla.h"
#include "core/firm/obsluga.h"
#include "core/formats/dane_ogolne.h"
#include "core/formats/serwer_ftp.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"
#include "support/sejf_testowy.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

AppState Program(const FolderTestowy& f) {
    ZbudujProgram(f, {});
    f.zapisz("dane\\Serwer.dta", "1,\"ftp.a\",\"ua\",\"stare-a\",,,,,\"adm\",2\n"
                                 "2,\"ftp.b\",\"ub\",\"\",,,,,\"adm\",2\n");
    AppState s;
    s.firma.SciezkaProgramu = f.sciezka();
    s.dostep.HasloAdministratora = "adm";
    s.dostep.HasloStanowiska = "adm";
    return s;
}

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

TEST(Obsluga, OtwarciePokazujeSerwerWUzyciu) {
    FolderTestowy f;
    AppState stan = Program(f);
    SejfTestowy sejf;
    sejf.Zapisz(KluczHaslaSerwera(f.sciezka(), 2), "z-sejfu");
    DialogiSkryptowe d;
    const OtwarcieObslugi o = OtworzObsluge(stan, d, &sejf);
    EXPECT_FALSE(o.zamknij);
    EXPECT_EQ(o.nazwisko, "Kowalski");
    EXPECT_EQ(o.wpisy, (QStringList{"1.ftp.a || ua || ******", "2.ftp.b || ub || ******"}));
    EXPECT_EQ(o.tekstListy, "2.ftp.b || ub || ******");
    ASSERT_TRUE(o.serwer);
    EXPECT_EQ(o.serwer->adres, "ftp.b");
    EXPECT_EQ(o.serwer->haslo, "z-sejfu");
    // The old file's plain password of server 1 is shown for that server until the next save.
    EXPECT_EQ(WybierzSerwer(stan, d, &sejf, "1.ftp.a")->haslo, "stare-a");
    EXPECT_FALSE(WybierzSerwer(stan, d, &sejf, "x"));
}

TEST(Obsluga, SprawdzenieAdministratora) {
    FolderTestowy f;
    AppState stan = Program(f);
    stan.dostep.HasloAdministratora = ZakodujHaslo("Szef", Qt::CaseInsensitive);
    stan.dostep.HasloStanowiska.clear();
    DialogiSkryptowe d;
    d.wpisz("zly");
    EXPECT_TRUE(OtworzObsluge(stan, d, nullptr).zamknij);
    EXPECT_TRUE(d.zapis().front().maskowane);
    DialogiSkryptowe d2;
    d2.wpisz("SZEF");
    EXPECT_FALSE(OtworzObsluge(stan, d2, nullptr).zamknij);
}

TEST(Obsluga, ZapisHaslaWSejfieIAdministratorWKazdymRekordzie) {
    FolderTestowy f;
    AppState stan = Program(f);
    SejfTestowy sejf;
    DialogiSkryptowe d;
    PolaObslugi p = Pola();
    p.hasloAdministratora = "Nowe";
    ASSERT_TRUE(ZapiszObsluge(stan, d, &sejf, p));
    EXPECT_EQ(d.komunikaty(), QStringList{"Zmiany zapisane"});
    const auto serwery = CzytajSerwery(f.plik("dane\\Serwer.dta"));
    ASSERT_EQ(serwery.size(), 2u);
    const QString admin = serwery[0].HasloAdministratora.tekst();
    EXPECT_TRUE(JestSkrotemHasla(admin));
    EXPECT_TRUE(HasloZgodne(admin, "nowe", Qt::CaseInsensitive));
    EXPECT_EQ(serwery[1].HasloAdministratora.tekst(), admin);
    EXPECT_EQ(stan.dostep.HasloAdministratora, admin);
    for (const SerwerFtp& s : serwery) {
        EXPECT_EQ(s.NrSerweraWybranego.tekst(), "2");
        EXPECT_TRUE(s.Haslo.jestTekstem() && s.Haslo.pusty());
    }
    EXPECT_EQ(serwery[1].AdresSerwera.tekst(), "ftp.nowy");
    EXPECT_EQ(serwery[0].AdresSerwera.tekst(), "ftp.a");
    EXPECT_EQ(sejf.hasla().at(KluczHaslaSerwera(f.sciezka(), 2)), "sekret-b");
    EXPECT_EQ(sejf.hasla().at(KluczHaslaSerwera(f.sciezka(), 1)), "stare-a");  // moved out of the file
    const DaneOgolne dane = CzytajPelneDaneOgolne(f.plik("dane\\Dane.dta"));
    EXPECT_EQ(dane.SerwerFtpAdres.tekst(), "ftp.nowy");
    EXPECT_TRUE(dane.SerwerFtpHaslo.pusty());
    EXPECT_EQ(dane.WystawiajacyNazwisko.tekst(), "Nowak");
    EXPECT_TRUE(NigdzieWPlikach(f, "sekret-b"));
    EXPECT_TRUE(NigdzieWPlikach(f, "stare-a"));
    EXPECT_TRUE(NigdzieWPlikach(f, "\"Nowe\""));

    // An empty administrator box keeps the stored password.
    p.hasloAdministratora.clear();
    ASSERT_TRUE(ZapiszObsluge(stan, d, &sejf, p));
    EXPECT_EQ(CzytajSerwery(f.plik("dane\\Serwer.dta"))[1].HasloAdministratora.tekst(), admin);
}

TEST(Obsluga, BezSejfuIBezHaslaNieMaOstrzezenia) {
    // No keyring and no FTP password to keep: the save says nothing about the keyring.
    FolderTestowy f;
    AppState stan = Program(f);
    f.zapisz("dane\\Serwer.dta", "1,\"ftp.a\",\"ua\",\"\",,,,,\"adm\",1\n");
    SejfTestowy sejf(false);
    DialogiSkryptowe d;
    PolaObslugi p = Pola();
    p.tekstListy = "1.ftp.a || ua || ******";
    p.haslo.clear();
    ASSERT_TRUE(ZapiszObsluge(stan, d, &sejf, p));
    EXPECT_EQ(d.komunikaty(), QStringList{"Zmiany zapisane"});
}

TEST(Obsluga, BezSejfuHasloNieJestZapisywane) {
    FolderTestowy f;
    AppState stan = Program(f);
    SejfTestowy sejf(false);
    DialogiSkryptowe d;
    ASSERT_TRUE(ZapiszObsluge(stan, d, &sejf, Pola()));
    EXPECT_TRUE(d.pokazano("Brak systemowego sejfu haseł"));
    EXPECT_TRUE(NigdzieWPlikach(f, "sekret-b"));
    EXPECT_TRUE(NigdzieWPlikach(f, "stare-a"));
    // The stored plain administrator password is written as its hash.
    EXPECT_TRUE(HasloZgodne(CzytajSerwery(f.plik("dane\\Serwer.dta"))[0].HasloAdministratora.tekst(), "ADM",
                            Qt::CaseInsensitive));
}

TEST(Obsluga, ListaBezCyfryNieMaSerweraWUzyciu) {
    FolderTestowy f;
    AppState stan = Program(f);
    DialogiSkryptowe d;
    PolaObslugi p = Pola();
    p.tekstListy = "ftp";
    ASSERT_TRUE(ZapiszObsluge(stan, d, nullptr, p));
    for (const SerwerFtp& s : CzytajSerwery(f.plik("dane\\Serwer.dta"))) EXPECT_EQ(s.NrSerweraWybranego.tekst(), "0");
    EXPECT_FALSE(OtworzObsluge(stan, d, nullptr).serwer);
}

TEST(Obsluga, BrakListySerwerowTworzySerwer1) {
    FolderTestowy f;
    AppState stan = Program(f);
    QFile::remove(f.sciezka() + "/dane/Serwer.dta");
    // An older Dane.dta still holds the password of the server in use in item 20.
    QStringList dane = f.czytaj("dane\\Dane.dta").split("\r\n");
    dane[19] = "\"z-pamieci\"";
    f.zapisz("dane\\Dane.dta", dane.join("\n"));
    SejfTestowy sejf;
    DialogiSkryptowe d;
    const OtwarcieObslugi o = OtworzObsluge(stan, d, &sejf);
    ASSERT_TRUE(o.serwer);
    EXPECT_EQ(o.serwer->numer, "1");
    EXPECT_EQ(o.serwer->haslo, "z-pamieci");
    // The administrator password held from the older file is written as its hash.
    const QString plik = f.czytaj("dane\\Serwer.dta");
    EXPECT_TRUE(plik.startsWith("1,\"\",\"\",\"\",,,,,\"$argon2id$")) << plik.toStdString();
    EXPECT_TRUE(plik.endsWith("\",1\r\n"));
    EXPECT_TRUE(HasloZgodne(CzytajSerwery(f.plik("dane\\Serwer.dta"))[0].HasloAdministratora.tekst(), "ADM",
                            Qt::CaseInsensitive));
    EXPECT_TRUE(NigdzieWPlikach(f, "\"adm\""));
    // The entry of the list made just now has single blanks between its parts; the list's text is the usual one.
    EXPECT_EQ(o.wpisy, QStringList{"1   ******"});
    EXPECT_EQ(o.tekstListy, "1. ||  || ******");
}

TEST(Obsluga, ZapisPiszeHasloDostepuZPamieci) {
    // A new access password whose write failed stays in force and goes into item 36 with the next save.
    FolderTestowy f;
    AppState stan = Program(f);
    DialogiSkryptowe d;
    ASSERT_FALSE(OtworzObsluge(stan, d, nullptr).zamknij);
    stan.dostep.HasloDostepu = ZakodujHaslo("Nowe");
    ASSERT_TRUE(ZapiszObsluge(stan, d, nullptr, Pola()));
    EXPECT_TRUE(HasloZgodne(CzytajPelneDaneOgolne(f.plik("dane\\Dane.dta")).HasloDostepu.tekst(), "Nowe"));
    EXPECT_TRUE(HasloZgodne(stan.dostep.HasloDostepu, "Nowe"));
}

TEST(Obsluga, TenSamHasloAdministratoraZachowujeSkrot) {
    // Typing the stored administrator password again keeps its hash text, which workstations remember.
    FolderTestowy f;
    AppState stan = Program(f);
    DialogiSkryptowe d;
    PolaObslugi p = Pola();
    p.hasloAdministratora = "Szef";
    ASSERT_TRUE(ZapiszObsluge(stan, d, nullptr, p));
    const QString skrot = CzytajSerwery(f.plik("dane\\Serwer.dta")).back().HasloAdministratora.tekst();
    ASSERT_TRUE(JestSkrotemHasla(skrot));
    p.hasloAdministratora = "SZEF";
    ASSERT_TRUE(ZapiszObsluge(stan, d, nullptr, p));
    for (const SerwerFtp& s : CzytajSerwery(f.plik("dane\\Serwer.dta"))) EXPECT_EQ(s.HasloAdministratora.tekst(), skrot);
    p.hasloAdministratora = "Inne";
    ASSERT_TRUE(ZapiszObsluge(stan, d, nullptr, p));
    EXPECT_TRUE(HasloZgodne(CzytajSerwery(f.plik("dane\\Serwer.dta")).back().HasloAdministratora.tekst(), "inne",
                            Qt::CaseInsensitive));
}

TEST(Obsluga, NowyIDodanySerwer) {
    FolderTestowy f;
    AppState stan = Program(f);
    SejfTestowy sejf;
    DialogiSkryptowe d;
    d.odpowiedz(Odpowiedz::Tak);
    const NowySerwer n = ProponujNowySerwer(stan, d);
    EXPECT_TRUE(n.odczytano && n.dodac);
    EXPECT_EQ(n.numer, 3);
    EXPECT_EQ(d.zapis().back().tekst, "Czy chcesz dodać kolejny serwer nr 3");
    d.wyczysc();
    EXPECT_FALSE(DodajSerwer(stan, d, &sejf, {"3", "ftp.c", "uc", ""}));
    EXPECT_TRUE(d.pokazano(" Brak kompletnych danych - uzupełnij"));
    EXPECT_FALSE(DodajSerwer(stan, d, &sejf, {"2", "ftp.c", "uc", "p"}));  // server 2 exists
    d.wyczysc();
    EXPECT_EQ(DodajSerwer(stan, d, &sejf, {"3", "ftp.c", "uc", "hc"}), "3.ftp.c || uc || ******");
    EXPECT_EQ(d.komunikaty(), QStringList{"Serwer dodany "});
    const auto serwery = CzytajSerwery(f.plik("dane\\Serwer.dta"));
    ASSERT_EQ(serwery.size(), 3u);
    EXPECT_EQ(serwery[2].NrSerweraWybranego.tekst(), "0");
    EXPECT_TRUE(JestSkrotemHasla(serwery[2].HasloAdministratora.tekst()));
    EXPECT_TRUE(HasloZgodne(serwery[2].HasloAdministratora.tekst(), "adm", Qt::CaseInsensitive));
    EXPECT_EQ(sejf.hasla().at(KluczHaslaSerwera(f.sciezka(), 3)), "hc");
    EXPECT_TRUE(NigdzieWPlikach(f, "\"hc\""));
}

TEST(Obsluga, ZmianaHaslaDostepu) {
    {
        FolderTestowy f;
        AppState stan = Program(f);
        stan.dostep.HasloDostepu = ZakodujHaslo("Stare");
        DialogiSkryptowe d;
        d.wpisz("stare").wpisz("x").wpisz("");
        EXPECT_FALSE(ZmienHasloDostepu(stan, d));
        QStringList tytuly;
        for (const auto& z : d.zapis())
            if (z.rodzaj == ZapisKomunikatu::Rodzaj::Komunikat) tytuly << z.tytul;
        EXPECT_EQ(tytuly, (QStringList{" Masz 2 próby !", " Masz 1 próby !", " Masz 0 próby !",
                                       " Nie masz mozliwości zmiany hasła !"}));
        EXPECT_TRUE(HasloZgodne(stan.dostep.HasloDostepu, "Stare"));
    }
    {
        FolderTestowy f;
        AppState stan = Program(f);
        DialogiSkryptowe d;
        d.wpisz("").wpisz("Nowe1").wpisz("Nowe2");  // no password yet: an empty answer matches
        EXPECT_FALSE(ZmienHasloDostepu(stan, d));
        EXPECT_TRUE(d.pokazano("Hasła nie są zgodne"));
        EXPECT_TRUE(stan.dostep.HasloDostepu.isEmpty());
        DialogiSkryptowe d2;
        d2.wpisz("").wpisz("Nowe1").wpisz("Nowe1");
        EXPECT_TRUE(ZmienHasloDostepu(stan, d2));
        const QString zapisane = CzytajPelneDaneOgolne(f.plik("dane\\Dane.dta")).HasloDostepu.tekst();
        EXPECT_TRUE(HasloZgodne(zapisane, "Nowe1"));
        EXPECT_FALSE(HasloZgodne(zapisane, "nowe1"));
        EXPECT_TRUE(NigdzieWPlikach(f, "Nowe1"));
        // Clearing asks first; No keeps the password.
        DialogiSkryptowe d3;
        d3.wpisz("Nowe1").wpisz("").odpowiedz(Odpowiedz::Nie);
        EXPECT_FALSE(ZmienHasloDostepu(stan, d3));
        EXPECT_TRUE(HasloZgodne(stan.dostep.HasloDostepu, "Nowe1"));
    }
}
