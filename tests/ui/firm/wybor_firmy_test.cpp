#include "core/app/program_testowy.h"
#include "core/common/program.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"
#include "support/uruchamianie_testowe.h"
#include "ui/app/frm_torvan.h"
#include "ui/firm/frm_moja_firma.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
class CzasStaly : public UstawianieCzasu {
public:
    QString UstawCzasSystemowy(const QDateTime&) override { return {}; }
};
}  // namespace

// The firm chosen in the firm window opened from the menu becomes the main window's firm and colour.
TEST(WyborFirmy, OknoGlowneNastepujePoWyborze) {
    FolderTestowy folder, blokady;
    folder.kopiujFixture("demo");
    folder.zapisz("instalka.dat", InstalkaDat(folder.sciezka(), "DEMO", 1, "14-12-2026"));
    const QString rejestr = folder.czytaj("MojaFirma.txt");
    folder.zapisz("MojaFirma.txt", rejestr + RekordFirmy(" 2", "DRUGA", "Druga Firma", "222-222-22-22"));
    folder.zapisz("DRUGA\\Parametry\\Dodatki.dta", "\"3\",\"0202\",,,,,\"\",1,,0\n");
    AppState stan;
    DialogiSkryptowe dialogi;
    UruchamianieTestowe launcher;
    ZegarStaly zegar{QDate(2026, 12, 15), QTime(9, 5, 7)};
    CzasStaly czas;
    Uslugi uslugi{dialogi, launcher, zegar, [] { return std::unique_ptr<Printer>(); }};
    frmTorvan glowne(stan, uslugi, czas);
    glowne.UstawZakonczenie([] {});
    ASSERT_TRUE(glowne.Uruchom({folder.sciezka(), blokady.sciezka()}));

    QAction* platnik = nullptr;
    for (QAction* a : glowne.menuBar()->findChildren<QAction*>())
        if (a->objectName() == "Platnik") platnik = a;
    ASSERT_NE(platnik, nullptr);
    ASSERT_TRUE(platnik->isEnabled());
    platnik->trigger();
    auto* okno = qobject_cast<frmMojaFirma*>(glowne.okna().otwarte("frmMojaFirma"));
    ASSERT_NE(okno, nullptr);
    okno->findChild<QPushButton*>("cmdNext")->click();
    EXPECT_EQ(okno->findChild<QLineEdit*>("txtSkrótM")->text(), "DRUGA");
    okno->findChild<QPushButton*>("cmdKoniecM")->click();
    EXPECT_TRUE(dialogi.komunikaty().isEmpty()) << dialogi.komunikaty().join("|").toStdString();
    EXPECT_FALSE(okno->isVisible());

    EXPECT_EQ(glowne.windowTitle(), "Torvan-DRUGA Wersja " + TekstWersji());
    EXPECT_EQ(glowne.findChild<QLabel*>("lbPlatnik")->text(), "DRUGA");
    EXPECT_EQ(glowne.findChild<QLabel*>("LabelMagazyn")->text(), "M2");
    EXPECT_EQ(glowne.findChild<QLineEdit*>("txtDataListyS")->text(), "15-12-2026");
    EXPECT_EQ(glowne.centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(stan.firma.SkrotFirmy, "DRUGA");
}
