#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"

#include "support/ui/teksty_okien.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
void Czekaj() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A window whose controls ask for `szerokosc` x `wysokosc` pixels, with its "Koniec" in the bottom right corner.
struct OknoZPolem : QWidget {
    QPushButton* koniec;
    OknoZPolem(int szerokosc, int wysokosc) {
        setObjectName(QStringLiteral("frmDuze"));
        auto* uklad = new QGridLayout(this);
        auto* pole = new QLabel(QStringLiteral("Pole"), this);
        pole->setMinimumSize(szerokosc, wysokosc);
        uklad->addWidget(pole, 0, 0);
        koniec = new QPushButton(QStringLiteral("&Koniec"), this);
        koniec->setObjectName(QStringLiteral("cmdKoniec"));
        uklad->addWidget(koniec, 1, 1);
    }
};
}  // namespace

TEST(OknaNaEkranie, OknoMniejszeOdEkranuOtwieraSieWCalosciBezPrzewijania) {
    OknoZPolem okno(600, 400);
    okno.move(1100, 900);  // would reach past the screen's corner
    okno.show();
    Czekaj();
    EXPECT_EQ(okno.findChild<QScrollArea*>(QString::fromUtf8(kPrzewijanieOkna)), nullptr);
    EXPECT_GE(okno.width(), 600);
    EXPECT_EQ(PozaEkranem(&okno), "");
}

TEST(OknaNaEkranie, OknoWiekszeOdEkranuPrzewijaTrescIKazdaKontrolkaJestOsiagalna) {
    // Wider than the screen, taller, and both.
    const QSize ekran = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const QSize tresc : {QSize(ekran.width() + 200, 300), QSize(500, ekran.height() + 100),
                              QSize(ekran.width() + 300, ekran.height() + 300)}) {
        OknoZPolem okno(tresc.width(), tresc.height());
        okno.show();
        Czekaj();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(okno.geometry()))
            << tresc.width() << "x" << tresc.height();
        auto* przewijanie = okno.findChild<QScrollArea*>(QString::fromUtf8(kPrzewijanieOkna));
        ASSERT_NE(przewijanie, nullptr);
        // The controls and their names stay as they were, within the window.
        EXPECT_EQ(okno.findChild<QPushButton*>(QStringLiteral("cmdKoniec")), okno.koniec);
        EXPECT_TRUE(okno.isAncestorOf(okno.koniec));
        // The corner button is reached by scrolling.
        przewijanie->ensureWidgetVisible(okno.koniec);
        Czekaj();
        const QRect przycisk(okno.koniec->mapTo(przewijanie->viewport(), QPoint(0, 0)), okno.koniec->size());
        EXPECT_TRUE(przewijanie->viewport()->rect().contains(przycisk));
        // The window test's check names a window that had to be scrolled.
        EXPECT_NE(PozaEkranem(&okno), "");
    }
}

TEST(OknaNaEkranie, SprawdzenieOknaWskazujeKontrolkePozaOknemIUkrytyWiersz) {
    QWidget okno;
    okno.setObjectName(QStringLiteral("frmMale"));
    auto* uklad = new QVBoxLayout(&okno);
    auto* siatka = new QTableWidget(12, 2, &okno);
    siatka->setObjectName(QStringLiteral("MSFlexGrid2"));
    StaleWiersze(siatka, 12);
    siatka->setFixedHeight(WysokoscNaWiersze(siatka, 11));
    uklad->addWidget(siatka);
    // A list of goods, of any length, that scrolls: a few of its rows in sight is no fault.
    auto* lista = new QTableWidget(9, 2, &okno);
    lista->setObjectName(QStringLiteral("MSFlexGrid11"));
    lista->setFixedHeight(WysokoscNaWiersze(lista, 4));
    uklad->addWidget(lista);
    okno.show();
    Czekaj();
    EXPECT_EQ(PozaEkranem(&okno), "");
    EXPECT_EQ(UkryteWiersze(&okno), "MSFlexGrid2: 11 z 12 wierszy");
    siatka->setFixedHeight(WysokoscNaWiersze(siatka, 12));
    Czekaj();
    EXPECT_EQ(UkryteWiersze(&okno), "");
    // Before its months are loaded the grid keeps the room for all of them.
    siatka->setRowCount(0);
    Czekaj();
    EXPECT_EQ(UkryteWiersze(&okno), "");

    // A label placed past the window's edge, then the window moved past the screen's.
    auto* napis = new QLabel(QStringLiteral("Razem"), &okno);
    napis->setObjectName(QStringLiteral("lbRazem"));
    napis->setGeometry(okno.width() - 10, 5, 80, 20);
    napis->show();
    EXPECT_NE(PozaEkranem(&okno).find("lbRazem"), std::string::npos);
    napis->hide();
    okno.move(QGuiApplication::primaryScreen()->geometry().right() - 50, 0);
    Czekaj();
    EXPECT_NE(PozaEkranem(&okno).find("frmMale"), std::string::npos);
}
