// The package windows while a package is packed and unpacked, driven by their buttons: the wait cursor and the
// window's own sign of work (frmPaczka's bar, frmFTPTorvan's busy indicator) while the work runs, the window
// painting meanwhile, and the cursor back once the work is over.
#include "platform/libarchive_archiver.h"
#include "support/ftp_testowy.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"
#include "support/ui/okna_testowe.h"
#include "ui/exchange/frm_ftp_torvan.h"
#include "ui/exchange/frm_paczka.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The real archiver, holding each package it packs or opens until the test has looked at the window (at most
// ten seconds).
class ArchiwizatorWstrzymany : public LibarchiveArchiver {
public:
    std::atomic<bool> wTrakcie{false}, puszczony{false};
    QByteArray Archiwum7z(const std::vector<WpisArchiwum>& wpisy) override {
        czekaj();
        return LibarchiveArchiver::Archiwum7z(wpisy);
    }
    std::vector<PozycjaArchiwum> Przejrzyj7z(const QByteArray& archiwum) override {
        czekaj();
        return LibarchiveArchiver::Przejrzyj7z(archiwum);
    }

private:
    void czekaj() {
        wTrakcie = true;
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!puszczony && std::chrono::steady_clock::now() < koniec) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

// Looks at the window by a timer of the window thread while the archiver holds the work: `patrz` is called every
// 50 ms from the moment the work is held, and lets the work go on by returning true.
class Obserwacja {
public:
    template <class Patrz>
    Obserwacja(ArchiwizatorWstrzymany& a, Patrz patrz) {
        zegar_.setInterval(50);
        QObject::connect(&zegar_, &QTimer::timeout, [this, &a, patrz]() mutable {
            if (!a.wTrakcie || a.puszczony) return;
            ++razy;
            if (patrz()) a.puszczony = true;
        });
        zegar_.start();
    }
    int razy = 0;  // the looks while the work was held: none when the window thread never ran meanwhile

private:
    QTimer zegar_;
};

// The window as it looks while the work runs, saved where TORVAN_ZRZUTY points (for a look at it).
void Zrzut(QWidget& okno, const char* nazwa) {
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        okno.grab().save(folder + u'/' + QString::fromLatin1(nazwa) + QStringLiteral(".png"));
}

bool KursorCzekania() { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor; }

void Zapisz(const QString& sciezka, const QByteArray& tresc) {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

}  // namespace

TEST(PaczkaWToku, BudowaPokazujePasekPodKursoremCzekania) {
    SrodowiskoTestowe s({.dataListy = QStringLiteral("15-12-2026")});
    ArchiwizatorWstrzymany archiwizator;
    s.uslugi.archiwizator = &archiwizator;
    const QString firma = s.folder.sciezka() + QStringLiteral("/FIRMA");
    Zapisz(firma + QStringLiteral("/Utarg/UD15-12-2026.dta"), "\"utarg\"\r\n");
    Zapisz(firma + QStringLiteral("/Bazy/Towary.dta"), "1,\"KAWA\"\r\n");
    Zapisz(firma + QStringLiteral("/Faktury/F1.dta"), "\"faktura\"\r\n");
    frmPaczka okno(s.stan, s.uslugi);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    auto* pasek = okno.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    bool kursor = false, widoczny = false;
    int wartosc = -1;
    int spojrzenia = 0;
    Obserwacja obserwacja(archiwizator, [&] {
        // A tick of the window's own (every 200 ms) has shown the value told from the build's thread by then.
        if (++spojrzenia < 6) return false;
        kursor = KursorCzekania();
        widoczny = pasek->isVisible();
        wartosc = pasek->value();
        Zrzut(okno, "frmPaczka_w_toku");
        return true;
    });
    s.dialogi.odpowiedz(Odpowiedz::OK);
    QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("CmdSprzadzPaczke")), Qt::LeftButton);
    EXPECT_GE(obserwacja.razy, 6);
    EXPECT_TRUE(kursor);
    EXPECT_TRUE(widoczny);
    EXPECT_EQ(wartosc, 10);  // every folder read, the packing under way
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(pasek->isVisible());
    EXPECT_TRUE(QFileInfo(firma + QStringLiteral("/internet/FI15122026.7z")).isFile()) << s.dialogi.komunikaty().join(u'|').toStdString();
}

TEST(PaczkaWToku, RozpakowaniePokazujeWskaznikPracyPodKursoremCzekania) {
    SrodowiskoTestowe s({.dataListy = QStringLiteral("15-12-2026")});
    s.stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
    s.folder.zapisz(QStringLiteral("dane\\Dane.dta"), DaneDta());
    ArchiwizatorWstrzymany archiwizator;
    s.uslugi.archiwizator = &archiwizator;
    const QString firma = s.folder.sciezka() + QStringLiteral("/FIRMA");
    archiwizator.puszczony = true;
    Zapisz(firma + QStringLiteral("/internet/FI15122026.7z"),
           archiwizator.Archiwum7z({{QStringLiteral("Faktury/F1.dta"), "\"faktura\"\r\n", 0},
                                    {QStringLiteral("Bazy/Towary.dta"), "1,\"KAWA\"\r\n", 0}}));
    archiwizator.puszczony = false;
    archiwizator.wTrakcie = false;
    Zapisz(firma + QStringLiteral("/Bazy/Towary.dta"), "stare");

    frmFTPTorvan okno(s.stan, s.uslugi, std::make_unique<FtpTestowy>());
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    auto* pliki = okno.findChild<QListWidget*>(QStringLiteral("File1"));
    const QList<QListWidgetItem*> paczka = pliki->findItems(QStringLiteral("FI15122026.7z"), Qt::MatchExactly);
    ASSERT_EQ(paczka.size(), 1);
    QTest::mouseClick(pliki->viewport(), Qt::LeftButton, {}, pliki->visualItemRect(paczka.front()).center());
    auto* wskaznik = okno.findChild<QLabel*>(QStringLiteral("Picture1"));
    bool kursor = false;
    QImage pierwszy, pozniejszy;
    const auto start = std::chrono::steady_clock::now();
    Obserwacja obserwacja(archiwizator, [&] {
        kursor = KursorCzekania();
        if (pierwszy.isNull()) pierwszy = wskaznik->pixmap().toImage();
        // Two ticks of the indicator later it has drawn on.
        if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) return false;
        pozniejszy = wskaznik->pixmap().toImage();
        Zrzut(okno, "frmFTPTorvan_w_toku");
        return true;
    });
    QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("cmdRozpakuj")), Qt::LeftButton);
    EXPECT_GE(obserwacja.razy, 2);
    EXPECT_TRUE(kursor);
    ASSERT_FALSE(pierwszy.isNull());
    ASSERT_FALSE(pozniejszy.isNull());
    EXPECT_NE(pierwszy, pozniejszy);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(wskaznik->pixmap().isNull());
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Rozpakowane !  "))) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Bazy\\Towary.dta")), QByteArray("1,\"KAWA\"\r\n"));
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Faktury\\F1.dta")), QByteArray("\"faktura\"\r\n"));
}
