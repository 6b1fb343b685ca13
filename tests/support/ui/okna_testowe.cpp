#include "support/ui/okna_testowe.h"

#include "ui/app/okna_systemu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

void Kliknij(QWidget* w) {
    const QPointF p(2, 2);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &wcisniecie);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &puszczenie);
}

void Klawisz(QWidget* w, int klawisz, const QString& tekst) {
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &e);
}

void KliknijWPole(QWidget* kontrolka) {
    QWidget* okno = kontrolka->window();
    if (!okno->isVisible()) okno->show();
    if (!okno->isActiveWindow()) {
        okno->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno));
    }
    QWidget* cel = kontrolka;
    QPoint p = kontrolka->rect().center();
    if (QWidget* pod = kontrolka->childAt(p)) {
        p = pod->mapFrom(kontrolka, p);
        cel = pod;
    }
    QTest::mouseClick(cel, Qt::LeftButton, {}, p);
    ASSERT_NE(QApplication::focusWidget(), nullptr) << kontrolka->objectName().toStdString();
}

void WpiszWFokus(const QString& tekst) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), tekst);
}

void Nacisnij(int klawisz, Qt::KeyboardModifiers modyfikatory) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(klawisz), modyfikatory);
}

void WpiszWPole(QWidget* kontrolka, const QString& tekst) {
    KliknijWPole(kontrolka);
    Nacisnij(Qt::Key_A, Qt::ControlModifier);
    WpiszWFokus(tekst);
}

void WybierzZListy(QComboBox* lista, const QString& tekst) {
    KliknijWPole(lista);
    const int i = lista->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    QTest::mouseClick(lista, Qt::LeftButton, {}, QPoint(lista->width() - 6, lista->height() / 2));
    QAbstractItemView* widok = lista->view();
    ASSERT_TRUE(widok->isVisible()) << "the list is not shown";
    const QModelIndex wpis = widok->model()->index(i, lista->modelColumn(), widok->rootIndex());
    widok->scrollTo(wpis);
    // The list takes no release of the mouse within a double click's time of its opening by a press.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, widok->visualRect(wpis).center());
    EXPECT_FALSE(widok->isVisible());
}

void ZrzutEkranu(const QString& nazwa) {
    const QString folder = qEnvironmentVariable("TORVAN_ZRZUTY");
    if (folder.isEmpty()) return;
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + nazwa + QStringLiteral(".png"));
}

QAction* WpisWMenu(const QWidget& pasek, const QString& nazwa) {
    for (QAction* a : pasek.findChildren<QAction*>())
        if (a->objectName() == nazwa) return a;
    return nullptr;
}

SrodowiskoOkien::SrodowiskoOkien(const OpcjeSrodowiska& opcje, OknaSrodowiska okna) : SrodowiskoTestowe(opcje) {
    if (okna == OknaSrodowiska::Zadne) return;
    ZarejestrujOkna(this->okna, stan, uslugi);
    zbudujMenu();
}

void SrodowiskoOkien::zbudujMenu(const PoleceniaMenu& polecenia) { ZbudujMenuGlowne(pasek, kontekst, polecenia); }

void SrodowiskoOkien::wybierz(const QString& nazwa) {
    QAction* a = wpis(nazwa);
    ASSERT_NE(a, nullptr) << nazwa.toStdString();
    a->trigger();
}

QWidget* SrodowiskoOkien::zMenu(const QString& wpis, const QString& okno) {
    wybierz(wpis);
    return okna.otwarte(okno);
}
