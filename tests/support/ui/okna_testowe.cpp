/*
 * Drives windows in tests the way a person would, by mouse and keyboard, and checks first that the
 * control could really be reached. The helpers build on each other: list entries and calendar days
 * end in KliknijKomorke(), and typing into a field starts with KliknijWPole(), which gives the
 * focus the key helpers need. An ASSERT in a helper leaves that helper only: the failure is
 * recorded, and the calling test runs on. SrodowiskoOkien adds the windows and the main menu to
 * the test environment and picks entries without the mouse.
 */
#include "support/ui/okna_testowe.h"

#include "ui/app/okna_systemu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

// Delivers the events straight to `w`, with no check that it is shown or uncovered, unlike
// KliknijPrzycisk(). Both are handled before the function returns.
void Kliknij(QWidget* w) {
    const QPointF p(2, 2);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &wcisniecie);
    // The buttons of a release are those still held, hence NoButton here and LeftButton in the
    // press.
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &puszczenie);
}

namespace {

// Whether a person can reach `w` with the mouse: shown with its window (or shown when the window is) and
// enabled. A failure names the control and what keeps it from the click.
testing::AssertionResult DoKlikniecia(const QWidget* w) {
    const std::string nazwa = w->objectName().toStdString();
    if (!w->isVisibleTo(w->window())) return testing::AssertionFailure() << nazwa << " is hidden";
    // This is also false when a parent of the control is disabled.
    if (!w->isEnabled()) return testing::AssertionFailure() << nazwa << " is disabled";
    return testing::AssertionSuccess();
}

}  // namespace

void KliknijPrzycisk(QWidget* okno, const char* nazwa) {
    auto* b = Znajdz<QAbstractButton>(okno, nazwa);
    if (!b) return;
    const auto mozna = DoKlikniecia(b);
    EXPECT_TRUE(mozna);
    if (!mozna) return;
    QTest::mouseClick(b, Qt::LeftButton);
}

void KliknijKomorke(QAbstractItemView* siatka, int wiersz, int kolumna) {
    ASSERT_NE(siatka, nullptr);
    const auto mozna = DoKlikniecia(siatka);
    ASSERT_TRUE(mozna);
    const QModelIndex i = siatka->model()->index(wiersz, kolumna);
    ASSERT_TRUE(i.isValid()) << siatka->objectName().toStdString() << " has no cell " << wiersz << "," << kolumna;
    // Scrolling comes first because visualRect() is measured in the viewport and changes with it.
    siatka->scrollTo(i);
    const QRect komorka = siatka->visualRect(i);
    // A hidden row or column has an empty rectangle.
    ASSERT_FALSE(komorka.isEmpty()) << siatka->objectName().toStdString() << " hides cell " << wiersz << "," << kolumna;
    // The middle of what the viewport shows of the cell: a window not laid out yet may show only a part.
    const QRect widac = komorka & siatka->viewport()->rect();
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, Qt::NoModifier,
                      (widac.isEmpty() ? komorka : widac).center());
}

void KliknijKomorke(QWidget* okno, const char* siatka, int wiersz, int kolumna) {
    KliknijKomorke(Znajdz<QAbstractItemView>(okno, siatka), wiersz, kolumna);
}

void KliknijWpis(QAbstractItemView* lista, const QString& tekst) {
    ASSERT_NE(lista, nullptr);
    const QModelIndexList wpisy =
        lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, tekst, 1, Qt::MatchExactly);
    ASSERT_FALSE(wpisy.isEmpty()) << lista->objectName().toStdString() << " shows no " << tekst.toStdString();
    KliknijKomorke(lista, wpisy.first().row(), 0);
}

void KliknijDzien(QCalendarWidget* kalendarz, const QDate& dzien) {
    ASSERT_NE(kalendarz, nullptr);
    const auto mozna = DoKlikniecia(kalendarz);
    ASSERT_TRUE(mozna);
    // The cells follow the page shown, so the month has to be set before they are searched.
    kalendarz->setCurrentPage(dzien.year(), dzien.month());
    auto* dni = kalendarz->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(dni, nullptr);
    // The page shows the end of the month before (days past 20) and the start of the month after (days up to
    // 14): the day's own cell is the first of its number from the top for an early day, the last for a late one.
    const QAbstractItemModel* m = dni->model();
    const QString numer = QString::number(dzien.day());
    QModelIndex komorka;
    // For day 3 the first match stays, since a later one is taken only while none is set; for day
    // 30 each match replaces the one before, so the last wins.
    for (int w = 0; w < m->rowCount(); ++w)
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->index(w, k).data().toString() == numer && (dzien.day() > 14 || !komorka.isValid()))
                komorka = m->index(w, k);
    ASSERT_TRUE(komorka.isValid()) << kalendarz->objectName().toStdString() << " shows no day " << dzien.day();
    KliknijKomorke(dni, komorka.row(), komorka.column());
}

// Sends a press without a release, to `w` itself, whoever has the focus.
void Klawisz(QWidget* w, int klawisz, const QString& tekst) {
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &e);
}

void KliknijWPole(QWidget* kontrolka) {
    QWidget* okno = kontrolka->window();
    if (!okno->isVisible()) okno->show();
    // The focus check below needs an active window: without one the application has no focus
    // widget.
    if (!okno->isActiveWindow()) {
        okno->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(okno));
    }
    QWidget* cel = kontrolka;
    QPoint p = kontrolka->rect().center();
    // The test click goes to exactly the widget it is given, so an inner part, such as the edit
    // field of a combo box, has to be aimed at itself, with the point moved into its own
    // coordinates.
    if (QWidget* pod = kontrolka->childAt(p)) {
        p = pod->mapFrom(kontrolka, p);
        cel = pod;
    }
    QTest::mouseClick(cel, Qt::LeftButton, {}, p);
    // Any focus widget will do, as the focus may go to an inner part of the control.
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
    // Selects the old text so that the first typed character replaces it. With an empty `tekst`
    // nothing is typed, and the old text stays.
    Nacisnij(Qt::Key_A, Qt::ControlModifier);
    WpiszWFokus(tekst);
}

void WybierzZListy(QComboBox* lista, const QString& tekst) {
    ASSERT_NE(lista, nullptr);
    const auto mozna = DoKlikniecia(lista);
    ASSERT_TRUE(mozna);
    KliknijWPole(lista);
    const int i = lista->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    // Aims at the arrow by the right edge, because the text part of an editable list only takes
    // the cursor. For a list 120 wide and 24 high that is (114, 12).
    QTest::mouseClick(lista, Qt::LeftButton, {}, QPoint(lista->width() - 6, lista->height() / 2));
    QAbstractItemView* widok = lista->view();
    ASSERT_TRUE(widok->isVisible()) << "the list is not shown";
    // The row from findText() counts below the list's root index and in its model column, so both
    // are needed to reach the same entry in the view.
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
    // Lets pending layout and painting finish, or the picture could show an older state. It takes
    // the whole screen, so open menus and other windows are in it.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + nazwa + QStringLiteral(".png"));
}

QAction* WpisWMenu(const QWidget& pasek, const QString& nazwa) {
    // The search goes through all levels of children; of several entries with the same name the
    // first found is returned.
    for (QAction* a : pasek.findChildren<QAction*>())
        if (a->objectName() == nazwa) return a;
    return nullptr;
}

void KliknijWMenu(QMenuBar* pasek, const QString& nazwa) {
    ASSERT_NE(pasek, nullptr);
    const std::string opis = nazwa.toStdString();
    QAction* wpis = WpisWMenu(*pasek, nazwa);
    ASSERT_NE(wpis, nullptr) << opis << " is in no menu of the bar";
    ASSERT_TRUE(pasek->isVisible()) << "the menu bar is not shown for " << opis;
    // The menu of the bar that holds the entry; none when the entry stands in the bar itself.
    QMenu* menu = nullptr;
    for (QAction* t : pasek->actions())
        if (t->menu() && t->menu()->actions().contains(wpis)) menu = t->menu();
    // Only menus hanging directly on the bar were searched. An entry of a submenu leaves `menu`
    // null, stands in for its own title and fails the next check.
    QAction* tytul = menu ? menu->menuAction() : wpis;
    ASSERT_TRUE(pasek->actions().contains(tytul)) << opis << " stands in a menu the bar does not hold";
    ASSERT_TRUE(tytul->isVisible() && tytul->isEnabled()) << "the bar's title over " << opis << " is hidden or disabled";
    const QRect naPasku = pasek->actionGeometry(tytul);
    // A title that a narrow bar cuts off or leaves out cannot be clicked by a person either.
    ASSERT_TRUE(pasek->rect().contains(naPasku)) << "the bar, " << pasek->width() << " wide, shows no whole title over "
                                                 << opis << " (at " << naPasku.x() << ", " << naPasku.width() << " wide)";
    QTest::mouseClick(pasek, Qt::LeftButton, Qt::NoModifier, naPasku.center());
    // The entry stood in the bar, so the click above has already chosen it.
    if (!menu) return;
    ASSERT_TRUE(menu->isVisible()) << "the menu over " << opis << " did not open";
    if (!wpis->isVisible() || !wpis->isEnabled()) {
        // An open menu would otherwise stay over the window and catch the next clicks of the test.
        menu->close();
        FAIL() << opis << " is hidden or disabled";
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(wpis).center());
    EXPECT_FALSE(menu->isVisible()) << "the menu stayed open after " << opis;
}

SrodowiskoOkien::SrodowiskoOkien(const OpcjeSrodowiska& opcje, OknaSrodowiska okna) : SrodowiskoTestowe(opcje) {
    if (okna == OknaSrodowiska::Zadne) return;
    // The parameter hides the member of the same name, hence `this->`.
    ZarejestrujOkna(this->okna, stan, uslugi);
    zbudujMenu();
}

void SrodowiskoOkien::zbudujMenu(const PoleceniaMenu& polecenia) { ZbudujMenuGlowne(pasek, kontekst, polecenia); }

void SrodowiskoOkien::wybierz(const QString& nazwa) {
    QAction* a = wpis(nazwa);
    ASSERT_NE(a, nullptr) << nazwa.toStdString();
    // Triggers the action directly, so a closed menu or a hidden entry does not stop it;
    // KliknijWMenu() is the one that checks those.
    a->trigger();
}

QWidget* SrodowiskoOkien::zMenu(const QString& wpis, const QString& okno) {
    // When the entry is missing, wybierz() records the failure and returns, and the window is
    // still asked for.
    wybierz(wpis);
    return okna.otwarte(okno);
}
