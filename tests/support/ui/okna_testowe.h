#pragma once
// What the window tests share: controls found by objectName, a click and a key press, and the test
// environment with the window registry and the main menu.
#include "support/srodowisko_testowe.h"
#include "ui/app/menu_glowne.h"
#include "ui/app/rejestr_okien.h"

#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

class QAction;
class QComboBox;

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
// The entry `tekst` picked from the list of `lista` with the mouse: its arrow clicked, the entry clicked.
void WybierzZListy(QComboBox* lista, const QString& tekst);
// With TORVAN_ZRZUTY naming a folder: the whole screen saved there as `nazwa`.png, to look at what a test has
// left shown (under Xvfb, as a person sees it).
void ZrzutEkranu(const QString& nazwa);
// The menu entry (action) with that objectName under `pasek`; nothing when there is none.
QAction* WpisWMenu(const QWidget& pasek, const QString& nazwa);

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
