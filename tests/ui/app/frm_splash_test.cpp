/*
 * Checks the About box as a user meets it: opened through its menu entry, clicked and closed by
 * key or mouse. The environment records messages in `dialogi` and opened addresses in `launcher`,
 * so the tests read the outcome there instead of starting a mail program or browser. Whether the
 * window is still open is asked of the window registry `okna`, not of the widget pointer, which
 * may no longer be valid after a close.
 */
#include "core/common/program.h"
#include "support/ui/okna_testowe.h"
#include "ui/app/frm_splash.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The About box opened from the main menu, as before the start-up.
struct Srodowisko : SrodowiskoOkien {
    Srodowisko() : SrodowiskoOkien({.przedStartem = true}) {}
    frmSplash* otworz() {
        // The cast gives null when the widget is not a frmSplash, so a test that depends on the
        // type checks the pointer first.
        return qobject_cast<frmSplash*>(zMenu(QStringLiteral("informacja"), QStringLiteral("frmSplash")));
    }
};
}  // namespace

TEST(frmSplash, PokazujeNazweIWersjeZBudowania) {
    Srodowisko s;
    frmSplash* o = s.otworz();
    ASSERT_NE(o, nullptr);
    // The expected text is put together from the build's version macros, so a new version number
    // needs no change here.
    const QString wersja = QStringLiteral("Version %1.%2.%3")
                               .arg(TORVAN_WERSJA_GLOWNA)
                               .arg(TORVAN_WERSJA_POBOCZNA)
                               .arg(TORVAN_WERSJA_WYDANIE);
    EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), wersja);
    EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("lblProductName"))->text(), QStringLiteral("Torvan"));
    EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("<-klik"));
    EXPECT_NE(o->findChild<QWidget*>(QStringLiteral("fmokno1")), nullptr);
    EXPECT_TRUE(o->windowTitle().isEmpty());
    // Opening it again only brings it to the front.
    o->findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(QStringLiteral("x"));
    // The "x" put into the label is the proof: a reloaded window would show the version text
    // again.
    EXPECT_EQ(s.otworz(), o);
    EXPECT_EQ(o->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("x"));
}

TEST(frmSplash, ProsbaOPomocZPolskimTematemOtwieraSieZakodowana) {
    Srodowisko s;
    frmSplash* o = s.otworz();
    // The firm has no e-mail address yet, so the click has to end in a message and no address may
    // be opened.
    Kliknij(o->findChild<QLabel*>(QStringLiteral("lblWarning")));
    EXPECT_TRUE(s.launcher.adresy.isEmpty());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak wpisanego adresu email w opisie firmy !")});

    s.stan.wlasna.EmailFirmy = QStringLiteral("sklep@firma.pl");
    Kliknij(o->findChild<QLabel*>(QStringLiteral("lblWarning")));
    ASSERT_EQ(s.launcher.adresy.size(), 1);
    // The subject is percent-encoded UTF-8: "ś" becomes %C5%9B and a space %20. The comparison
    // stops at "body=", so the text of the letter is not checked.
    EXPECT_TRUE(s.launcher.adresy[0].startsWith(QStringLiteral("mailto:sklep@firma.pl?subject=Pro%C5%9Bba%20o%20pomoc&body=")));

    // The page is set while the window is already open, so the button has to read it at the click
    // and not at load.
    s.stan.pulpit.StronaProducenta = QStringLiteral("https://example.com/");
    o->findChild<QPushButton*>(QStringLiteral("cmdStrona"))->click();
    EXPECT_EQ(s.launcher.adresy.back(), QStringLiteral("https://example.com/"));
    EXPECT_TRUE(s.launcher.starty.empty());
}

TEST(frmSplash, ZnakLubKlikNaObrazkuZamyka) {
    Srodowisko s;
    frmSplash* o = s.otworz();
    // The arrow event carries no text while the letter carries "a", and that is what separates a
    // key that closes the box from one that doesn't. sendEvent delivers at once, so the registry
    // can be asked on the next line.
    QKeyEvent strzalka(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(o, &strzalka);
    EXPECT_NE(s.okna.otwarte(QStringLiteral("frmSplash")), nullptr);
    QKeyEvent litera(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(o, &litera);
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmSplash")), nullptr);

    // The key press closed the first window, so the click on the picture needs a newly opened one.
    frmSplash* drugie = s.otworz();
    ASSERT_NE(drugie, nullptr);
    Kliknij(drugie->findChild<QLabel*>(QStringLiteral("Picture1")));
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmSplash")), nullptr);
}
