// The services as the program's start-up hands them to its windows, and the FTP road through them: the data
// package window and the FTP window of the menu, driven by clicks and keys, against a real FTP server on
// the loopback.
#include "ui/app/uslugi_programu.h"

#include "support/program_testowy.h"
#include "support/serwer_ftp_testowy.h"
#include "support/ui/okna_testowe.h"
#include "ui/exchange/frm_ftp_torvan.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

TEST(UslugiProgramu, KazdaUslugaJestNaMiejscu) {
    UslugiProgramu program;
    Uslugi& u = program.uslugi();
    EXPECT_TRUE(u.nowyWydruk);
    EXPECT_NE(u.archiwizator, nullptr);
    EXPECT_NE(u.sejf, nullptr);
    ASSERT_TRUE(u.nowaLinia);
    EXPECT_NE(u.nowaLinia(), nullptr);
    ASSERT_TRUE(u.nowySkoroszyt);
    EXPECT_NE(u.nowySkoroszyt(), nullptr);
    ASSERT_TRUE(u.nowyKlientFtp);
    EXPECT_NE(u.nowyKlientFtp(), nullptr);
    EXPECT_FALSE(u.folderPrzelewow.isEmpty());
}

namespace {

// The firm FIRMA on 15-12-2026 with its day's takings and a goods file, its server list naming the server
// on `port` with user "u" and password "p"; the program's FTP client and packer in the services.
struct DrogaFtp : SrodowiskoOkien {
    explicit DrogaFtp(UslugiProgramu& program) : SrodowiskoOkien({.dataListy = QStringLiteral("15-12-2026")}) {
        uslugi.nowyKlientFtp = program.uslugi().nowyKlientFtp;
        uslugi.archiwizator = program.uslugi().archiwizator;
        folder.zapisz("dane\\Dane.dta", DaneDta());
        folder.zapisz("FIRMA\\utarg\\UD15-12-2026.dta",
                      "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"100\",\"0\",\"15-12-2026\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\n");
        // Bytes that a text-mode transfer would change: CR LF, a lone LF, NUL and every other byte value.
        QByteArray towary;
        for (int i = 0; i < 3000; ++i) towary.append(static_cast<char>(i * 7 % 256));
        folder.zapiszBajty("FIRMA\\Bazy\\Towary.dta", "1,\"KAWA\"\r\n\n" + towary);
        QDir().mkpath(folder.sciezka() + "/FIRMA/internet");
    }
    void serwer(int port) {
        folder.zapisz("dane\\Serwer.dta", "1,\"127.0.0.1:" + QString::number(port) + "\",\"u\",\"p\",\"\",\"\",\"\",\"\",\"\",1\n");
    }
};

// A click that gives the box the focus, as a person's does, then the keys to the focused control.
void KliknijWiersz(QListWidget* lista, const QString& tekst) {
    const QList<QListWidgetItem*> t = lista->findItems(tekst, Qt::MatchExactly);
    ASSERT_EQ(t.size(), 1) << tekst.toStdString();
    lista->scrollToItem(t.front());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(t.front()).center());
    ASSERT_EQ(lista->currentItem(), t.front());
}

// Clicks the window's button and waits until the request it starts, and the listing it leads to, are over:
// an error, or a completion handled.
bool KliknijICzekaj(frmFTPTorvan* o, const char* przycisk) {
    const QStringList przed = o->stan().lstState;
    QTest::mouseClick(Znajdz<QPushButton>(o, przycisk), Qt::LeftButton);
    return QTest::qWaitFor(
        [o, &przed] {
            const StanOknaFtp& s = o->stan();
            if (s.lstState.isEmpty() || s.lstState == przed) return false;
            return s.lstState.back() == u"icError" ||
                   (s.lstState.back() == u"icResponseCompleted" && s.OstatniaKomenda.isEmpty() && !o->Timer1->isActive());
        },
        30000);
}

QStringList Pozycje(const QListWidget* lista) {
    QStringList p;
    for (int i = 0; i < lista->count(); ++i) p << lista->item(i)->text();
    return p;
}

QByteArray Bajty(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(UslugiProgramu, PaczkaPrzezFtpTamIZPowrotem) {
    QTemporaryDir korzen;
    ASSERT_TRUE(korzen.isValid());
    auto serwer = std::make_unique<SerwerFtpTestowy>(korzen.path(), QStringLiteral("u"), QStringLiteral("p"));
    // The server is python3 with pyftpdlib (scripts/deps): without them the road cannot be tried, and that is a failure.
    ASSERT_GT(serwer->port(), 0) << "Serwer FTP (python3 -m pyftpdlib) nie wystartował: " << serwer->blad().toStdString();
    UslugiProgramu program;
    DrogaFtp s(program);
    s.serwer(serwer->port());

    // The package of the day, built in the package window of the menu.
    QWidget* paczka = s.zMenu(QStringLiteral("mnuPaczka"), QStringLiteral("frmPaczka"));
    ASSERT_NE(paczka, nullptr);
    paczka->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(paczka));
    WpiszWPole(Znajdz<QLineEdit>(paczka, "txtOdDD"), QStringLiteral("01"));
    WpiszWPole(Znajdz<QLineEdit>(paczka, "txtOdMM"), QStringLiteral("12"));
    WpiszWPole(Znajdz<QLineEdit>(paczka, "txtOdRRRR"), QStringLiteral("2026"));
    s.dialogi.odpowiedz(Odpowiedz::OK);
    QTest::mouseClick(Znajdz<QPushButton>(paczka, "CmdSprzadzPaczke"), Qt::LeftButton);
    const QString nazwa = QStringLiteral("FI15122026.7z");
    const QString lokalny = s.folder.sciezka() + "/FIRMA/internet/" + nazwa;
    const QByteArray wyslana = Bajty(lokalny);
    ASSERT_FALSE(wyslana.isEmpty()) << s.dialogi.komunikaty().join(u'|').toStdString();

    // On to the FTP window, which the package window leaves for.
    QTest::mouseClick(Znajdz<QPushButton>(paczka, "CmdDowysylki"), Qt::LeftButton);
    QApplication::processEvents();
    auto* o = qobject_cast<frmFTPTorvan*>(s.okna.otwarte(QStringLiteral("frmFTPTorvan")));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmPaczka")), nullptr);
    o->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(o));
    auto* status = Znajdz<QLabel>(o, "lblStatusInfo");
    auto* pliki = Znajdz<QListWidget>(o, "lvFTPFiles");
    auto* lokalne = Znajdz<QListWidget>(o, "File1");
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtFTPURL")->text(), "127.0.0.1:" + QString::number(serwer->port()));

    // Connect: the log-on folder is listed, empty.
    ASSERT_TRUE(KliknijICzekaj(o, "cmdConnect"));
    EXPECT_EQ(o->stan().lstState.back(), QStringLiteral("icResponseCompleted")) << status->text().toStdString();
    EXPECT_TRUE(Pozycje(pliki).isEmpty());

    // Send the package: the server holds it byte for byte and the listing shows it.
    KliknijWiersz(lokalne, nazwa);
    ASSERT_TRUE(KliknijICzekaj(o, "cmdPut"));
    EXPECT_EQ(o->stan().lstState.back(), QStringLiteral("icResponseCompleted")) << status->text().toStdString();
    EXPECT_EQ(Pozycje(pliki), QStringList{nazwa});
    EXPECT_EQ(Bajty(korzen.path() + u'/' + nazwa), wyslana);

    // The local copy deleted, then fetched back from the server: the same bytes.
    KliknijWiersz(lokalne, nazwa);
    QTest::mouseClick(Znajdz<QPushButton>(o, "cmdUsunPlikLokalny"), Qt::LeftButton);
    ASSERT_FALSE(QFileInfo::exists(lokalny)) << s.dialogi.komunikaty().join(u'|').toStdString();
    KliknijWiersz(pliki, nazwa);
    ASSERT_TRUE(KliknijICzekaj(o, "cmdGet"));
    EXPECT_EQ(o->stan().lstState.back(), QStringLiteral("icResponseCompleted")) << status->text().toStdString();
    EXPECT_EQ(Bajty(lokalny), wyslana);
    EXPECT_EQ(Pozycje(lokalne), QStringList{nazwa});

    // A wrong password typed into its box: the server refuses the log-on, the status line says so in red.
    WpiszWPole(Znajdz<QLineEdit>(o, "txtPassword"), QStringLiteral("zle"));
    ASSERT_TRUE(KliknijICzekaj(o, "cmdConnect"));
    EXPECT_EQ(o->stan().lstState.back(), QStringLiteral("icError"));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Response Data from last request: Response code: 530"))) << status->text().toStdString();
    EXPECT_EQ(status->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    EXPECT_TRUE(Pozycje(pliki).isEmpty());

    // The server gone: the right password again, and the connection reported failed.
    serwer.reset();
    WpiszWPole(Znajdz<QLineEdit>(o, "txtPassword"), QStringLiteral("p"));
    ASSERT_TRUE(KliknijICzekaj(o, "cmdConnect"));
    EXPECT_EQ(o->stan().lstState.back(), QStringLiteral("icError"));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Response Data from last request: Response code: 0"))) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains(QStringLiteral("connect"), Qt::CaseInsensitive)) << status->text().toStdString();
    EXPECT_TRUE(Pozycje(pliki).isEmpty());
    EXPECT_EQ(Bajty(lokalny), wyslana);
    QTest::mouseClick(Znajdz<QPushButton>(o, "CmdWyjscie"), Qt::LeftButton);
}
