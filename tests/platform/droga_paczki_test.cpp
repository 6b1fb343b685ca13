/*
 * Sends a firm's data package from one installation to another through a local FTP server and
 * checks the files that arrive. Each Instalacja ties an FTP client to its window state through
 * callbacks, so the test starts a request and then calls czekaj, which runs the event loop until
 * the request has ended. The sender builds and uploads the package, the receiver lists, downloads
 * and unpacks it, and at the end the two firm folders are compared.
 */
#include "core/common/app_state.h"
#include "core/exchange/okno_ftp.h"
#include "core/exchange/paczka_danych.h"
#include "core/exchange/rozpakowanie_paczki.h"
#include "core/firm/obsluga.h"
#include "platform/curl_ftp_client.h"
#include "platform/libarchive_archiver.h"
#include "support/program_testowy.h"
#include "support/sejf_testowy.h"
#include "support/serwer_ftp_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

// Keys are lower-cased relative paths, so two trees that differ only in letter case compare equal.
// A path that starts with an entry of pomin is left out, whatever its case.
std::map<QString, QByteArray> PlikiPod(const QString& folder, const QStringList& pomin) {
    std::map<QString, QByteArray> wynik;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString w = QDir(folder).relativeFilePath(p);
        if (std::any_of(pomin.begin(), pomin.end(), [&](const QString& x) { return w.startsWith(x, Qt::CaseInsensitive); })) continue;
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        wynik[w.toLower()] = f.readAll();
    }
    return wynik;
}

// A failed ASSERT_TRUE here leaves only this helper; the calling test goes on.
void Zapisz(const QString& sciezka, const QByteArray& tresc, const QDateTime& czas = {}) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
    // Flushed before the time is set, because a later write of the buffered bytes would change the
    // modification time again.
    f.flush();
    if (czas.isValid()) f.setFileTime(czas, QFileDevice::FileModificationTime);
}

// One installation of the firm NOWAFIRMA with its FTP window state on a real client.
struct Instalacja : SrodowiskoTestowe {
    LibarchiveArchiver archiwizator;
    SejfTestowy sejf;
    CurlFtpClient klient;
    StanOknaFtp s;
    int koniec = 0;
    QString firma;
    Instalacja(const QString& program, int port) : SrodowiskoTestowe({.firma = "NOWAFIRMA", .dataListy = "05-03-2024"}) {
        stan.firma.SciezkaProgramu = folder.sciezka() + "/" + program;
        ZbudujProgram(folder, program);
        folder.zapisz(program + "\\dane\\Serwer.dta", "1,\"127.0.0.1:" + QString::number(port) + "\",\"torvan\",\"\",,,,,\"adm\",1\n");
        // The password is filed under the key of server 1 of this program path and must equal the
        // one the test server is started with.
        sejf.Zapisz(KluczHaslaSerwera(stan.firma.SciezkaProgramu, 1), "Haslo Serwera 7");
        firma = stan.firma.SciezkaProgramu + "/NOWAFIRMA";
        QDir().mkpath(firma + "/internet");
        uslugi.archiwizator = &archiwizator;
        uslugi.sejf = &sejf;
        klient.naStan = [this](int st) { StanZadaniaFtp(s, st); };
        klient.naKoniec = [this](int kod, const QString& t, const QByteArray& d) {
            ZakonczenieZadaniaFtp(s, kod, t, d);
            // Runs after the result has been stored in s, and gets the client because the answer
            // can lead to another request, such as the listing.
            ObsluzOdpowiedz(s, stan, uslugi, klient);
            ++koniec;
        };
        klient.naBlad = [this](int kod, const QString& t) {
            BladZadaniaFtp(s, kod, t);
            ++koniec;
        };
        // Comes last: the address in the window state is expected to be the one written to
        // Serwer.dta above.
        ZaladujOknoFtp(s, stan, uslugi);
    }
    // Waits for the request and the listing it leads to.
    bool czekaj() {
        // Gives up after 20 seconds. A red status counts as failure even when the request ended in
        // time.
        return QTest::qWaitFor([this] { return !klient.Wykonuje() && s.OstatniaKomenda.isEmpty(); }, 20000) &&
               s.kolor != KolorStatusuFtp::Czerwony;
    }
};

}  // namespace

TEST(DrogaPaczki, PrzezSerwerFtpDoDrugiejInstalacji) {
    QTemporaryDir korzen;
    SerwerFtpTestowy serwer(korzen.path(), "torvan", "Haslo Serwera 7");
    ASSERT_GT(serwer.port(), 0) << serwer.blad().toStdString();

    Instalacja nadawca("Program Nadawcy", serwer.port());
    // The package is built from 01-03-2024, so marzec lies after the from-date and luty one day
    // before it.
    const QDateTime marzec(QDate(2024, 3, 2), QTime(8, 0)), luty(QDate(2024, 2, 29), QTime(12, 0));
    Zapisz(nadawca.firma + "/Utarg/UD05-03-2024.dta", "\"utarg\"\r\n");
    // Dated before the from-date too, yet the final comparison expects this file to arrive.
    Zapisz(nadawca.firma + "/Bazy/Towary.dta", QByteArray(5000, 'T'), luty);
    Zapisz(nadawca.firma + "/Faktury/F1.dta", "faktura marcowa", marzec);
    Zapisz(nadawca.firma + "/Faktury/F0.dta", "faktura lutowa", luty);
    ASSERT_TRUE(ZbudujPaczkeDanych(nadawca.stan, nadawca.uslugi, "01", "03", "2024", {}).spakowano);
    ASSERT_TRUE(QFile::exists(nadawca.firma + "/internet/NO05032024.7z"));

    EXPECT_EQ(nadawca.s.txtFTPURL, "127.0.0.1:" + QString::number(serwer.port()));
    PolaczFtp(nadawca.s, nadawca.uslugi, nadawca.klient);
    ASSERT_TRUE(nadawca.czekaj()) << nadawca.s.lblStatusInfo.toStdString();
    nadawca.s.plikLokalny = "NO05032024.7z";
    WyslijPlikFtp(nadawca.s, nadawca.uslugi, nadawca.klient);
    ASSERT_TRUE(nadawca.czekaj()) << nadawca.s.lblStatusInfo.toStdString();
    EXPECT_EQ(nadawca.s.lvFTPFiles, QStringList{"NO05032024.7z"});

    Instalacja odbiorca("Program Odbiorcy", serwer.port());
    // The folder is bazy here and Bazy at the sender: unpacking must replace this old content
    // inside the existing folder and not create a second one beside it.
    Zapisz(odbiorca.firma + "/bazy/Towary.dta", "stare");
    PolaczFtp(odbiorca.s, odbiorca.uslugi, odbiorca.klient);
    ASSERT_TRUE(odbiorca.czekaj());
    ASSERT_EQ(odbiorca.s.lvFTPFiles, QStringList{"NO05032024.7z"});
    odbiorca.s.zaznaczonyPlik = 0;
    PobierzPlikFtp(odbiorca.s, odbiorca.uslugi, odbiorca.klient);
    ASSERT_TRUE(odbiorca.czekaj()) << odbiorca.s.lblStatusInfo.toStdString();
    EXPECT_EQ(CzytajPlik(Sciezka(odbiorca.firma + "/internet/NO05032024.7z")),
              CzytajPlik(Sciezka(nadawca.firma + "/internet/NO05032024.7z")));
    ASSERT_TRUE(RozpakujPaczkeDanych(odbiorca.stan, odbiorca.uslugi, "NO05032024.7z").rozpakowano);
    std::map<QString, QByteArray> wyslane = PlikiPod(nadawca.firma, {"internet"});
    wyslane.erase("faktury/f0.dta");  // changed before the from-date
    EXPECT_EQ(PlikiPod(odbiorca.firma, {"internet"}), wyslane);
    EXPECT_TRUE(QFileInfo(odbiorca.firma + "/bazy/Towary.dta").exists());
    EXPECT_FALSE(QFileInfo::exists(odbiorca.firma + "/Bazy"));
}
