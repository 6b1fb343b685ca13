/*
 * Checks that a firm picked in the firm window reaches the main window. A second firm is added to
 * the register before the program starts, the firm window is opened by its menu entry, moved on to
 * that firm and closed. Title, labels, date, background and shared state are then read from the
 * main window, which has to refresh itself without a restart.
 */
#include "core/common/program.h"
#include "support/program_testowy.h"
#include "support/ui/okno_glowne_testowe.h"
#include "ui/firm/frm_moja_firma.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

// The firm chosen in the firm window opened from the menu becomes the main window's firm and colour.
TEST(WyborFirmy, OknoGlowneNastepujePoWyborze) {
    OknoGlowneTestowe o;
    const QString rejestr = o.folder.czytaj("MojaFirma.txt");
    // The record is appended, so the existing firm stays first and a single cmdNext reaches DRUGA.
    o.folder.zapisz("MojaFirma.txt", rejestr + RekordFirmy(" 2", "DRUGA", "Druga Firma", "222-222-22-22"));
    o.folder.zapisz("DRUGA\\Parametry\\Dodatki.dta", "\"3\",\"0202\",,,,,\"\",1,,0\n");
    ASSERT_TRUE(o.uruchom());
    frmTorvan& glowne = *o.okno;

    QAction* platnik = o.wpis("Platnik");
    ASSERT_NE(platnik, nullptr);
    ASSERT_TRUE(platnik->isEnabled());
    platnik->trigger();
    auto* okno = qobject_cast<frmMojaFirma*>(glowne.okna().otwarte("frmMojaFirma"));
    ASSERT_NE(okno, nullptr);
    okno->findChild<QPushButton*>("cmdNext")->click();
    EXPECT_EQ(okno->findChild<QLineEdit*>("txtSkrótM")->text(), "DRUGA");
    okno->findChild<QPushButton*>("cmdKoniecM")->click();
    EXPECT_TRUE(o.dialogi.komunikaty().isEmpty()) << o.dialogi.komunikaty().join("|").toStdString();
    // The window is still read after closing, so closing it must not delete the object at once.
    EXPECT_FALSE(okno->isVisible());

    EXPECT_EQ(glowne.windowTitle(), "Torvan-DRUGA Wersja " + TekstWersji());
    EXPECT_EQ(glowne.findChild<QLabel*>("lbPlatnik")->text(), "DRUGA");
    EXPECT_EQ(glowne.findChild<QLabel*>("LabelMagazyn")->text(), "M2");
    EXPECT_EQ(glowne.findChild<QLineEdit*>("txtDataListyS")->text(), "15-12-2026");
    EXPECT_EQ(glowne.centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(o.stan.firma.SkrotFirmy, "DRUGA");
}
