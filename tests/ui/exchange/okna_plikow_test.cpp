// The windows that replace the firm's files, whole on the screen: the goods recovery through its list and
// button, the move between goods groups and the note editor.
#include "support/ui/okna_testowe.h"
#include "support/srodowisko_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/exchange/frm_odzysk_bazy.h"
#include "ui/exchange/frm_przenoszenie_miedzy_bazami.h"
#include "ui/office/frm_rtf_edycja.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Shows the window and leaves it open, so the caller closes it. The checks are EXPECTs: one
// failure does not hide the others or stop the test. `opis` labels the failures and also names the
// picture, so it has to be usable as a file name.
void Sprawdz(QWidget* w, const std::string& opis) {
    w->show();
    // Handling events can post further ones, such as a new layout, so a single pass might measure
    // the window too early.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(UcieteTeksty(w), "") << opis;
    EXPECT_EQ(BezNazwy(w), "") << opis;
    EXPECT_EQ(PozaEkranem(w), "") << opis;
    if (const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY"); !folder.isEmpty())
        w->grab().save(folder + u'/' + QString::fromStdString(opis) + QStringLiteral(".png"));
}

TEST(OknaPlikowFirmy, OdzyskZListyKopii) {
    SrodowiskoTestowe s({.dataListy = QStringLiteral("15-03-2024")});
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Kopie\\15-03-202414-05-33Towary.arh"), "1,\"MLEKO\"\r\n");
    // Written second but listed first: the backup of the 14th takes row 0 and that of the 15th row
    // 1, the one clicked below.
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Kopie\\14-03-202409-00-00Towary.arh"), "1,\"STARE\"\r\n");
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Bazy\\Towary.dta"), "1,\"ZLE\"\r\n");
    auto* o = new frmOdzyskBazy(s.stan, s.uslugi);
    Sprawdz(o, "frmOdzyskBazy");
    auto* lista = o->findChild<QListWidget*>(QStringLiteral("FileListOdzysk"));
    ASSERT_EQ(lista->count(), 2);
    KliknijKomorke(lista, 1, 0);
    EXPECT_EQ(o->findChild<QLineEdit*>(QStringLiteral("txtWybranyPlik"))->text(),
              QStringLiteral("15-03-202414-05-33Towary.arh"));
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    o->findChild<QPushButton*>(QStringLiteral("cmdOdzysk"))->click();
    // The backup replaces the file whole, byte for byte; nothing of the "ZLE" line is left.
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("FIRMA\\Bazy\\Towary.dta")), QByteArray("1,\"MLEKO\"\r\n"));
    o->close();
}

TEST(OknaPlikowFirmy, PrzenoszenieIEdytorNotyCaleNaEkranie) {
    SrodowiskoTestowe s({.dataListy = QStringLiteral("15-03-2024")});
    s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\grupy.dta"), QStringLiteral("1,\"NABIAŁ       \",\"07\"\n"));
    auto* p = new frmPrzenoszenieMiedzyBazami(s.stan, s.uslugi, {});
    EXPECT_EQ(p->findChild<QComboBox*>(QStringLiteral("CmbTylkoGrupa"))->currentText(), QStringLiteral("INNE"));
    // The entry is the group's name with its padding kept, followed by its code, 07.
    EXPECT_EQ(p->findChild<QComboBox*>(QStringLiteral("CmbTylkoGrupa"))->itemText(0), QStringLiteral("NABIAŁ       07"));
    Sprawdz(p, "frmPrzenoszenieMiedzyBazami");
    p->close();
    // A name of 75 letters strains the layout; it must be set before the editor is built, so that
    // the window takes it up.
    s.stan.wlasna.NazwaFirmy = QString(75, u'N');
    auto* e = new frmRTFEdycja(s.stan, s.uslugi, {QStringLiteral("FV/1"), QStringLiteral("3")});
    Sprawdz(e, "frmRTFEdycja");
    e->close();
}

}  // namespace
