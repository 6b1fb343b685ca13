/*
 * Checks the printer port and the launcher that the platform layer builds on Qt. With no printer
 * and no PDF target the factory has to give a null port, while a PDF path gives a working one that
 * tracks its position and writes a real file. The launcher has to refuse a local file address, a
 * bare program name and an empty program path.
 */
#include "platform/qt_launcher.h"
#include "platform/qt_printer.h"
#include "support/folder_testowy.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <gtest/gtest.h>

TEST(WydrukSystemowy, BezDrukarkiNicNieDrukuje) {
    // A system without any printer gives no document to print into nowhere; the caller tells the user.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this system has a printer";
    const QByteArray pdf = qgetenv("TORVAN_WYDRUK_PDF");
    // The variable is cleared for the call and put back only when it held text, so the tests that
    // follow see the same environment.
    qunsetenv("TORVAN_WYDRUK_PDF");
    EXPECT_EQ(NowyWydrukSystemowy(), nullptr);
    if (!pdf.isEmpty()) qputenv("TORVAN_WYDRUK_PDF", pdf);
    EXPECT_FALSE(BrakDrukarki().isEmpty());
}

TEST(WydrukSystemowy, DoPlikuPdfGdyWskazany) {
    FolderTestowy f;
    const QString pdf = f.sciezka() + QStringLiteral("/wydruk.pdf");
    {
        // The inner block destroys the port before the file is opened for reading below.
        auto p = NowyWydrukSystemowy(pdf);
        p->Czcionka(QStringLiteral("Courier New"), 10, false, false);
        p->Linia(QStringLiteral("ORYGINAŁ  Zażółć gęślą jaźń"));
        p->Pozycja(1440, 1440);
        EXPECT_DOUBLE_EQ(p->PozycjaX(), 1440);
        p->Tekst(QStringLiteral("| 12,30 |"));
        EXPECT_GT(p->PozycjaX(), 1440);
        p->NowaStrona();
        p->Linia(QStringLiteral("KOPIA"));
        p->Koniec();
    }
    QFile plik(pdf);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_TRUE(plik.read(5).startsWith("%PDF"));
    EXPECT_EQ(CzcionkaDrukarki(QStringLiteral("courier new")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(CzcionkaDrukarki(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

TEST(Uruchamianie, TylkoAdresyWwwIPoczty) {
    QtLauncher l;
    EXPECT_FALSE(l.OtworzAdres(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(l.OtworzAdres(QStringLiteral("calc.exe")));
    EXPECT_FALSE(l.Uruchom(QString(), {}, {}));
}
