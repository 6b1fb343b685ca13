#pragma once
// What the window tests share: controls found by objectName, a click and a key press, and the test
// environment with the window registry and the main menu.
#include "support/srodowisko_testowe.h"
#include "ui/app/menu_glowne.h"
#include "ui/app/rejestr_okien.h"

#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

class QAbstractItemView;
class QCalendarWidget;
class QComboBox;
class QDate;
class QAction;

// The control of `okno` with that objectName; a missing one fails the test.
template <class T>
T* Znajdz(QWidget* okno, const char* nazwa) {
    T* w = okno->findChild<T*>(QString::fromUtf8(nazwa));
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
}
template <class T>
T* Znajdz(QWidget& okno, const char* nazwa) {
    return Znajdz<T>(&okno, nazwa);
}

// A left click near the top left corner of `w`: pressed and released.
void Kliknij(QWidget* w);
// The button (push, radio or check) of `okno` with that objectName clicked as a person clicks it, with the
// mouse in its middle. It must be there, shown with its window and enabled: a missing, hidden or disabled
// button fails the test and is not clicked.
void KliknijPrzycisk(QWidget* okno, const char* nazwa);
inline void KliknijPrzycisk(QWidget& okno, const char* nazwa) { KliknijPrzycisk(&okno, nazwa); }
// The cell (wiersz, kolumna) of the grid clicked as a person clicks it: the grid scrolled to the cell and
// the mouse pressed and released on the cell in the grid's viewport. The grid must be shown with its
// window and enabled, and the cell must be in the model.
void KliknijKomorke(QAbstractItemView* siatka, int wiersz, int kolumna);
// The same for the grid of `okno` with that objectName.
void KliknijKomorke(QWidget* okno, const char* siatka, int wiersz, int kolumna);
// The entry of the list (or the cell of the grid's first column) that shows `tekst`, clicked the same way;
// a list without that entry fails the test.
void KliknijWpis(QAbstractItemView* lista, const QString& tekst);
inline void KliknijKomorke(QWidget& okno, const char* siatka, int wiersz, int kolumna) {
    KliknijKomorke(&okno, siatka, wiersz, kolumna);
}
// The day clicked on the calendar as a person clicks it: the calendar turned to the day's month and the
// day's cell clicked. The calendar must be shown with its window and enabled.
void KliknijDzien(QCalendarWidget* kalendarz, const QDate& dzien);
// A key pressed on `w`, with the text it types.
void Klawisz(QWidget* w, int klawisz, const QString& tekst = {});
// The focus given to `kontrolka` as a person's click gives it: its window shown and made active, a left click
// in the middle of what lies there (an editable combo box's text, a grid's cells).
void KliknijWPole(QWidget* kontrolka);
// Typed, and a key pressed, where the keyboard focus is (QApplication::focusWidget()), as a person types.
void WpiszWFokus(const QString& tekst);
void Nacisnij(int klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier);
// The text of an editable combo box typed anew: a click into it, all its text selected and `tekst` typed.
void WpiszWPole(QWidget* kontrolka, const QString& tekst);
// The entry `tekst` picked from the list of `lista` as a person picks it: its arrow clicked, the entry
// clicked. The box must be shown with its window and enabled and hold the entry.
void WybierzZListy(QComboBox* lista, const QString& tekst);
// With TORVAN_ZRZUTY naming a folder: the whole screen saved there as `nazwa`.png, to look at what a test has
// left shown (under Xvfb, as a person sees it).
void ZrzutEkranu(const QString& nazwa);
// The menu entry (action) with that objectName under `pasek`; nothing when there is none.
QAction* WpisWMenu(const QWidget& pasek, const QString& nazwa);
// The menu entry with that objectName chosen as a person chooses it: the title of its menu clicked in the
// window's menu bar `pasek`, then the entry clicked in the menu that opens (an entry that stands in the bar
// itself is clicked there). The bar must be shown with its window, the entry there, shown and enabled: a
// missing, hidden or disabled entry fails the test and is not chosen. The entry's work runs before this returns.
void KliknijWMenu(QMenuBar* pasek, const QString& nazwa);

// Which windows the registry holds from the start.
enum class OknaSrodowiska {
    Systemu,  // the system's windows, as the program registers them, and the main menu built over them
    Zadne,    // none: the test registers its own and builds the menu itself
};

class SrodowiskoOkien : public SrodowiskoTestowe {
public:
    explicit SrodowiskoOkien(const OpcjeSrodowiska& opcje = {}, OknaSrodowiska okna = OknaSrodowiska::Systemu);
    RejestrOkien okna;
    QMenuBar pasek;
    KontekstMenu kontekst{stan, uslugi, okna};

    void zbudujMenu(const PoleceniaMenu& polecenia = {});
    QAction* wpis(const QString& nazwa) const { return WpisWMenu(pasek, nazwa); }
    // Chooses the menu entry; a missing one fails the test.
    void wybierz(const QString& nazwa);
    // Chooses the menu entry and gives the window of that form name, when it is open then.
    QWidget* zMenu(const QString& wpis, const QString& okno);
};
