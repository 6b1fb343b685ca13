/*
 * Exercises, on real files, how a written name becomes a path on disk and how files are then read,
 * appended to and replaced. Each test starts with its own FolderTestowy, whose root is the base
 * against which names are resolved. The tests of resolving mostly hold the other ways of finding a
 * file against ZnajdzSciezke as the measure. The tests of writing read the bytes back afterwards,
 * so a failed write can be seen to leave the old content whole.
 */
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/sciezka.h"
#include "support/folder_testowy.h"
#include "support/krotkie_oczekiwanie.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Sciezka, WielkoscLiterNieMaZnaczenia) {
    FolderTestowy f;
    f.zapisz(QStringLiteral("dane\\Dane.dta"), QStringLiteral("\"x\""));
    const Sciezka a = ZnajdzSciezke(f.sciezka(), u"dane\\Dane.dta");
    const Sciezka b = ZnajdzSciezke(f.sciezka(), u"DANE\\dane.dta");
    // A slash separates folders just as the backslash does, so this spelling differs from the
    // first in separator and in letter case at once.
    const Sciezka c = ZnajdzSciezke(f.sciezka(), u"Dane/DANE.DTA");
    EXPECT_TRUE(a.istniejePlik());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
}

// Many names of one folder resolved at once give what ZnajdzSciezke gives for each: the name as it stands, an
// entry of another letter case, a missing name, in a folder of another case and in a missing folder.
TEST(Sciezka, FolderPlikowJakZnajdzSciezke) {
    FolderTestowy f;
    f.zapisz(QStringLiteral("Utarg\\UD01-03-2024.dta"), QStringLiteral("x"));
    // Asked for below as UD02-03-2024.dta, so both the name and the extension differ in case from
    // the entry on disk.
    f.zapisz(QStringLiteral("Utarg\\ud02-03-2024.DTA"), QStringLiteral("x"));
    for (const QString& folder : {QStringLiteral("utarg"), QStringLiteral("UTARG"), QStringLiteral("zk")}) {
        // One object answers for all three names. For zk, which was never made, it must still give
        // the path that ZnajdzSciezke builds, not an error.
        const FolderPlikow pliki(f.sciezka(), folder);
        for (const QString& nazwa :
             {QStringLiteral("UD01-03-2024.dta"), QStringLiteral("UD02-03-2024.dta"), QStringLiteral("UD03-03-2024.dta")})
            EXPECT_EQ(pliki.plik(nazwa), ZnajdzSciezke(f.sciezka(), folder + u'\\' + nazwa))
                << folder.toStdString() << ' ' << nazwa.toStdString();
    }
}

// What stands under a path as the resolver and the hold of a file look at it: links followed, a dangling link and a
// missing name nothing, the folder of a name with none in it the working one, of no name none.
TEST(Sciezka, CoStoiPodSciezka) {
    FolderTestowy f;
    f.zapisz(QStringLiteral("dane\\plik.dta"), QStringLiteral("x"));
    const QString d = f.sciezka() + QStringLiteral("/dane");
    // ASSERT ends the test if a link can't be made, because the rows about links would then prove
    // nothing.
    ASSERT_TRUE(QFile::link(d + QStringLiteral("/plik.dta"), d + QStringLiteral("/lacze.dta")));
    // The target brak.dta is never written, which is what leaves this link dangling.
    ASSERT_TRUE(QFile::link(d + QStringLiteral("/brak.dta"), d + QStringLiteral("/zerwane.dta")));
    ASSERT_TRUE(QFile::link(d, f.sciezka() + QStringLiteral("/lacze")));
    // The rows for /x.dta and nazwa-bez-folderu.dta look outside the test folder, at the root and
    // the working folder, so neither place may hold a file of that name.
    const struct {
        QString sciezka;
        // The last flag tells whether the folder that would hold the name exists, whatever the
        // name itself is: brak.dta gives true, brak/x.dta gives false, and plik.dta/x.dta gives
        // false because plik.dta is a file.
        bool plik, folder, jegoFolder;
    } przypadki[] = {
        {d + QStringLiteral("/plik.dta"), true, false, true},
        {d + QStringLiteral("/lacze.dta"), true, false, true},
        {d + QStringLiteral("/zerwane.dta"), false, false, true},
        {d + QStringLiteral("/brak.dta"), false, false, true},
        {d + QStringLiteral("/brak/x.dta"), false, false, false},
        {d + QStringLiteral("/plik.dta/x.dta"), false, false, false},
        {d, false, true, true},
        {f.sciezka() + QStringLiteral("/lacze"), false, true, true},
        {f.sciezka() + QStringLiteral("/lacze/plik.dta"), true, false, true},
        {QStringLiteral("/"), false, true, true},
        {QStringLiteral("/x.dta"), false, false, true},
        {QStringLiteral("nazwa-bez-folderu.dta"), false, false, true},
        {QString(), false, false, false},
    };
    for (const auto& p : przypadki) {
        const Sciezka s(p.sciezka);
        EXPECT_EQ(s.istniejePlik(), p.plik) << p.sciezka.toStdString();
        EXPECT_EQ(s.istniejeFolder(), p.folder) << p.sciezka.toStdString();
        EXPECT_EQ(s.istniejeJegoFolder(), p.jegoFolder) << p.sciezka.toStdString();
        // as QFileInfo tells it
        EXPECT_EQ(s.istniejePlik(), QFileInfo(p.sciezka).isFile()) << p.sciezka.toStdString();
        EXPECT_EQ(s.istniejeFolder(), QFileInfo(p.sciezka).isDir()) << p.sciezka.toStdString();
    }
    // a file where a folder of the path should be made stops the making with the error of access
    try {
        ZnajdzSciezkeTworzac(f.sciezka(), u"dane\\plik.dta\\x.dta");
        // Reached only when nothing was thrown; the macro records the failure but does not leave
        // the test.
        ADD_FAILURE() << "a folder made over a file";
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::BladDostepu);
    }
}

TEST(Sciezka, BrakujaceFolderyPowstajaZPodanaWielkoscia) {
    FolderTestowy f;
    // Only the folder RATY is made, in the letters given. The last part of the path is taken as a
    // file name and nothing is created for it.
    const Sciezka s = ZnajdzSciezkeTworzac(f.sciezka(), u"RATY\\Raty.dta");
    EXPECT_TRUE(QFileInfo(f.sciezka() + QStringLiteral("/RATY")).isDir());
    EXPECT_FALSE(s.istniejePlik());
    // Another spelling reaches the folder just made.
    EXPECT_EQ(ZnajdzSciezkeTworzac(f.sciezka(), u"raty\\Raty.dta"), s);
    // Here the last part is a folder too, so both missing levels have to be made, one inside the
    // other.
    EXPECT_EQ(ZnajdzFolderTworzac(f.sciezka(), u"Internet\\Przeniesienia").pelna(),
              f.sciezka() + QStringLiteral("/Internet/Przeniesienia"));
}

TEST(Sciezka, NazwyWychodzaceZFolderuOdrzucone) {
    FolderTestowy f;
    // The third name enters dane, steps back and then climbs one level above the root, so looking
    // only at how a name begins would let it through.
    for (const char16_t* zla : {u"..\\x", u"/etc/x", u"dane\\..\\..\\x", u"C:\\x", u"\\x"}) {
        try {
            ZnajdzSciezke(f.sciezka(), zla);
            ADD_FAILURE() << QString::fromUtf16(zla).toStdString();
        } catch (const Blad& b) {
            EXPECT_EQ(b.numer(), NumerBledu::ZlaNazwaPliku);
        }
    }
    // This check is for a single name, not a path: a/b would stay inside the folder, yet it is
    // refused for its separator, and the empty name is refused as well.
    for (const char16_t* zla : {u"", u".", u"..", u"a/b", u"a\\b", u"c:x"}) EXPECT_FALSE(NazwaBezpieczna(zla));
    EXPECT_TRUE(NazwaBezpieczna(u"SKLEP 1"));
    EXPECT_THROW(SprawdzNazwe(u".."), Blad);
}

TEST(Sciezka, PlikWFolderzeJakRozwiazanieCalejSciezki) {
    FolderTestowy f;
    f.zapisz(QStringLiteral("Rachunki\\Fs2612000001.dat"), QStringLiteral("1"));
    f.zapisz(QStringLiteral("Rachunki\\Zapas\\x.dat"), QStringLiteral("1"));
    const Sciezka folder = ZnajdzSciezke(f.sciezka(), u"rachunki");
    // Built once and reused for every name in the loop, so a result must not depend on which names
    // were read before it.
    const FolderPlikow pliki(folder);
    for (const char16_t* nazwa : {u"Fs2612000001.dat", u"FS2612000001.DAT", u"Fs2612000002.dat", u"Zapas", u"zapas",
                                  u"Zapas\\x.dat", u"./Fs2612000001.dat", u" Fs2612000001.dat"}) {
        const PlikWFolderze p = ZnajdzPlikWFolderze(folder, nazwa);
        const Sciezka oczekiwana = ZnajdzSciezke(f.sciezka(), QStringLiteral("rachunki\\") + QString::fromUtf16(nazwa));
        EXPECT_EQ(p.sciezka, oczekiwana) << QString::fromUtf16(nazwa).toStdString();
        EXPECT_EQ(p.jestPlikiem, oczekiwana.istniejePlik()) << QString::fromUtf16(nazwa).toStdString();
        // Read at once, the same file is found and its bytes given.
        const OdczytPlikuWFolderze o = CzytajPlikWFolderze(folder, nazwa);
        EXPECT_EQ(o.plik.sciezka, oczekiwana) << QString::fromUtf16(nazwa).toStdString();
        EXPECT_EQ(o.plik.jestPlikiem, p.jestPlikiem) << QString::fromUtf16(nazwa).toStdString();
        // CzytajPlik throws for a missing file, so it is called only when there is one. For
        // Fs2612000002.dat and for the folder Zapas the expected bytes are empty.
        EXPECT_EQ(o.bajty, p.jestPlikiem ? CzytajPlik(oczekiwana) : QByteArray()) << QString::fromUtf16(nazwa).toStdString();
        // A missing file or a folder under the name is not an error here: the caller learns of it
        // from jestPlikiem, with blad left empty.
        EXPECT_FALSE(o.blad.has_value()) << QString::fromUtf16(nazwa).toStdString();
        // And so through the files of the folder, read one after another.
        const OdczytPlikuWFolderze w = pliki.czytaj(nazwa);
        EXPECT_EQ(w.plik.sciezka, oczekiwana) << QString::fromUtf16(nazwa).toStdString();
        EXPECT_EQ(w.plik.jestPlikiem, p.jestPlikiem) << QString::fromUtf16(nazwa).toStdString();
        EXPECT_EQ(w.bajty, o.bajty) << QString::fromUtf16(nazwa).toStdString();
        EXPECT_FALSE(w.blad.has_value()) << QString::fromUtf16(nazwa).toStdString();
    }
    EXPECT_THROW(ZnajdzPlikWFolderze(folder, u".."), Blad) << "a name that leaves the folder is refused as before";
    EXPECT_THROW(CzytajPlikWFolderze(folder, u".."), Blad);
    EXPECT_THROW(pliki.czytaj(u".."), Blad);
}

TEST(Przepisanie, NowaTrescZastepujeStaraJednymRuchem) {
    FolderTestowy f;
    const Sciezka plik = f.zapisz(QStringLiteral("bazy\\Towary.dta"), QStringLiteral("1,\"stary\"\n"));
    // The new content is written whole under the temporary name and then takes the place of
    // Towary.dta, which is why nothing named TowaryT.dta may remain beside it.
    ZapisPrzezPlikTymczasowy(plik, QStringLiteral("TowaryT.dta"), "1,\"nowy\"\r\n");
    EXPECT_EQ(f.czytajBajty(QStringLiteral("bazy\\Towary.dta")), QByteArray("1,\"nowy\"\r\n"));
    EXPECT_FALSE(f.plik(QStringLiteral("bazy\\TowaryT.dta")).istniejePlik());
}

TEST(Przepisanie, PrzerwaneTuzPrzedZamianaZostawiaStaryPlik) {
    FolderTestowy f;
    const Sciezka plik = f.zapisz(QStringLiteral("bazy\\Towary.dta"), QStringLiteral("1,\"stary\"\n"));
    // A type local to this test, so the EXPECT_THROW below can be met only by the exception from
    // the callback and not by some error of the writing itself.
    struct Awaria {};
    // The last argument is called with the path of the temporary file after it is written and
    // before the swap. Throwing there stands for a break at the last moment when the old file is
    // still in place.
    EXPECT_THROW(ZapisPrzezPlikTymczasowy(plik, QStringLiteral("Tymcz.dta"), "1,\"nowy\"\r\n",
                                          [](const Sciezka&) { throw Awaria{}; }),
                 Awaria);
    // The test folder writes the \n given to zapisz as \r\n, so this is the old content unchanged.
    EXPECT_EQ(f.czytajBajty(QStringLiteral("bazy\\Towary.dta")), QByteArray("1,\"stary\"\r\n"));
}

TEST(Przepisanie, ZnikniecieTymczasowegoZatrzymujeZBledem53) {
    FolderTestowy f;
    const Sciezka plik = f.zapisz(QStringLiteral("bazy\\Towary.dta"), QStringLiteral("1,\"stary\"\n"));
    try {
        // With the temporary file removed by the callback, the swap has nothing to move. The error
        // must name Tymcz.dta, the file that is gone, and not the target, which still exists.
        ZapisPrzezPlikTymczasowy(plik, QStringLiteral("Tymcz.dta"), "x\r\n",
                                 [](const Sciezka& t) { QFile::remove(t.pelna()); });
        FAIL();
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::BrakPliku);
        EXPECT_TRUE(b.plik().endsWith(QStringLiteral("Tymcz.dta")));
    }
    EXPECT_EQ(f.czytajBajty(QStringLiteral("bazy\\Towary.dta")), QByteArray("1,\"stary\"\r\n"));
}

TEST(Przepisanie, ZajetyPlikNieJestPrzepisywany) {
    FolderTestowy f;
    const Sciezka plik = f.zapisz(QStringLiteral("bazy\\Towary.dta"), QStringLiteral("1\n"));
    // Held until the end of the test, so both the rewriting and the appending below meet a file
    // locked by another holder.
    BlokadaZapisu inna(plik);
    const KrotkieOczekiwanie krotko;
    EXPECT_THROW(ZapisPrzezPlikTymczasowy(plik, QStringLiteral("Tymcz.dta"), "2\r\n"), Blad);
    try {
        DopiszDoPliku(plik, "2\r\n");
        // FAIL leaves the test at once, unlike ADD_FAILURE, so the content check at the end is
        // then not reached.
        FAIL();
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::PlikOtwarty);
        EXPECT_EQ(b.opis(), QStringLiteral("Plik jest już otwarty"));  // Polish whatever the machine's language
    }
    // The lock is still held during this read, so it stops writers but not this reader. No 2 in
    // the bytes means that neither attempt got through, even in part.
    EXPECT_EQ(f.czytajBajty(QStringLiteral("bazy\\Towary.dta")), QByteArray("1\r\n"));
}

TEST(Dopisanie, DodajeCaleRekordyITworzyPlik) {
    FolderTestowy f;
    const Sciezka plik = f.plik(QStringLiteral("utarg\\UD01-12-2026.dta"));
    // The file does not exist yet, so this call creates it and the next one adds after the record
    // already there. The text goes in as given, with its own \r\n.
    DopiszDoPliku(plik, "1,\"a\"\r\n");
    DopiszDoPliku(plik, "2,\"b\"\r\n");
    EXPECT_EQ(CzytajPlik(plik), QByteArray("1,\"a\"\r\n2,\"b\"\r\n"));
    try {
        // The folder utarg exists by now, because a file was just written in it, so only the file
        // is missing and the error is BrakPliku.
        CzytajPlik(f.plik(QStringLiteral("utarg\\brak.dta")));
        FAIL();
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::BrakPliku);
        EXPECT_EQ(b.opis(), QStringLiteral("Nie znaleziono pliku"));
    }
    try {
        // Here the folder is missing as well, and that is told apart by BrakSciezki. ZnajdzSciezke
        // itself accepts such a path; it is the reading that fails.
        CzytajPlik(ZnajdzSciezke(f.sciezka(), u"nie_ma\\brak.dta"));
        FAIL();
    } catch (const Blad& b) {
        EXPECT_EQ(b.numer(), NumerBledu::BrakSciezki);
        EXPECT_EQ(b.opis(), QStringLiteral("Nie znaleziono ścieżki"));
    }
}
