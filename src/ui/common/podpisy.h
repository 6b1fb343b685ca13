#pragma once
// Captions of the boxes: a label beside its box that names it for a screen reader, and boxes laid out with
// their captions in a grid.
#include <QGridLayout>
#include <QLabel>
#include <QString>

#include <initializer_list>

// A caption label without a control name of its own.
inline QLabel* Napis(QWidget* rodzic, const QString& tekst) { return new QLabel(tekst, rodzic); }

// A caption that names the box beside it: a screen reader says the caption for the box.
inline QLabel* Napis(QWidget* rodzic, const QString& tekst, QWidget* pole) {
    QLabel* l = Napis(rodzic, tekst);
    l->setBuddy(pole);
    return l;
}

// Caption and box side by side in a grid row, the caption naming the box.
inline void Para(QGridLayout* g, int wiersz, int kolumna, const QString& napis, QWidget* pole, int rozpietosc = 1) {
    g->addWidget(Napis(g->parentWidget(), napis, pole), wiersz, kolumna);
    g->addWidget(pole, wiersz, kolumna + 1, 1, rozpietosc);
}

// A box with its caption at a place of a grid, as Para lays it out.
struct MiejscePola {
    int wiersz, kolumna;
    QString napis;
    QWidget* pole;
    int rozpietosc = 1;
};
// Lays out every box with its caption in `g`.
inline void UlozPary(QGridLayout* g, std::initializer_list<MiejscePola> miejsca) {
    for (const MiejscePola& m : miejsca) Para(g, m.wiersz, m.kolumna, m.napis, m.pole, m.rozpietosc);
}
