/*
 * Drives the window that edits the goods file directly, against a two-record file in a test
 * folder. Building the window claims the shared open-document mode and closing it gives the mode
 * back. The tests follow the grid through its views and colour marks, then through an edit that
 * the password has to unlock first and the save button finally writes to disk. The last test comes
 * in from the goods list, which has to release the same mode before this window may open.
 */
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "support/ui/okna_testowe.h"
#include "ui/goods/frm_bazowe.h"
#include "ui/goods/frm_towary.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// The coffee sells at a loss and the tea does not: 100,00 gross at 23% is 81,30 net against a
// purchase price of 90,00, while 5,00 at 8% is about 4,63 against 3,00.
const QString kTowary = QStringLiteral(
    "1,\"KAWA\",\"HURTPOL\",\"90,00\",\"23\",\"2,00\",\"100,00\",\"szt\",\"01-02-2020\",\"OGOLNA       00\","
    "\"\",\"\",\"\",\"\",\"1\",\"FV 1\",\"KT\",\"\",\"\"\n"
    "2,\"HERBATA\",\"HURTPOL\",\"3,00\",\"8\",\"5,00\",\"5,00\",\"szt\",\"01-02-2020\",\"OGOLNA       00\","
    "\"\",\"\",\"\",\"\",\"1\",\"FV 1\",\"KT\",\"\",\"\"\n");

struct Srodowisko : SrodowiskoOkien {
    Srodowisko() : SrodowiskoOkien({.dataListy = QStringLiteral("15-05-2024")}) {
        // The file has to exist before a test builds its window, because the rows are expected
        // right after construction.
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kTowary);
    }
};
}  // namespace

TEST(frmBazowe, WidokIZnakiSiatki) {
    Srodowisko s;
    frmBazowe o(s.stan, s.uslugi);
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Bazy - Towary FIRMA"));
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdOperacjeBazowe);
    auto* siatka = Znajdz<QTableView>(&o, "MSFlexGrid5");
    ASSERT_EQ(siatka->model()->rowCount(), 2);
    EXPECT_EQ(siatka->model()->index(0, 3).data().toString(), QStringLiteral("81,30"));

    // The view load marks goods sold below their purchase price.
    Znajdz<QRadioButton>(&o, "Option3")->click();
    EXPECT_EQ(siatka->model()->index(0, 6).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(siatka->model()->index(0, 6).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(192, 255, 255));

    // A cancelled code of the price-reduced view puts the option back on the view shown.
    s.dialogi.anuluj();
    Znajdz<QRadioButton>(&o, "Option5")->click();
    EXPECT_TRUE(Znajdz<QRadioButton>(&o, "Option3")->isChecked());
    EXPECT_EQ(Znajdz<QLabel>(&o, "Label4")->text(), QStringLiteral("TOWARY"));
    o.close();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

TEST(frmBazowe, EnterEdytujeIPokazujeZapis) {
    Srodowisko s;
    s.stan.dostep.HasloAdministratora = QStringLiteral("tajne");
    frmBazowe o(s.stan, s.uslugi);
    o.show();
    auto* zapisz = Znajdz<QPushButton>(&o, "cmdZapiszZmiany");
    EXPECT_FALSE(zapisz->isVisible());
    auto* siatka = Znajdz<QTableView>(&o, "MSFlexGrid5");
    siatka->setCurrentIndex(siatka->model()->index(1, 2));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once and does not take ownership, so the same event on the
    // stack can be sent again after the unlock.
    QApplication::sendEvent(siatka, &enter);
    EXPECT_TRUE(s.dialogi.zapis().empty());  // a locked window only marks the row

    // The case differs from the stored password on purpose of the check: the comparison has to
    // ignore it.
    Znajdz<QLineEdit>(&o, "txtHaslo")->setText(QStringLiteral("TAJNE"));
    Znajdz<QPushButton>(&o, "cmdPokaz")->click();
    EXPECT_TRUE(Znajdz<QPushButton>(&o, "cmdAdmin")->isVisible());
    // A decimal point is accepted, and the quantity comes back with a comma and two places.
    s.dialogi.wpisz(QStringLiteral("2.5"));
    QApplication::sendEvent(siatka, &enter);
    EXPECT_EQ(siatka->model()->index(1, 2).data().toString(), QStringLiteral("2,50"));
    EXPECT_TRUE(zapisz->isVisible());
    zapisz->click();
    EXPECT_TRUE(s.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")).contains(QStringLiteral("\"HERBATA\",\"HURTPOL\",\"3,00\",\"8\",\"2,50\"")));
}

TEST(frmBazowe, OtwieranyZListyTowarow) {
    Srodowisko s;
    bool otwarto = false;
    // The list is on the heap because WA_DeleteOnClose makes Qt delete it; an object on the stack
    // must not be deleted that way.
    auto* lista = new frmTowary(s.stan, s.uslugi);
    lista->setAttribute(Qt::WA_DeleteOnClose);
    lista->ustawOperacjeBazowe([&] {
        // The mode is checked inside the callback, as that is the moment the next window would try
        // to claim it.
        otwarto = true;
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    });
    lista->show();
    Znajdz<QPushButton>(lista, "cmdOperacjeBazowe")->click();
    EXPECT_TRUE(otwarto);
}
