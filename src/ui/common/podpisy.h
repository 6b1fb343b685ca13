#pragma once
// Captions of the boxes: a label beside its box that names it for a screen reader, and boxes laid out with
// their captions in a grid.
#include <QGridLayout>
#include <QLabel>
#include <QString>

#include <initializer_list>

// A caption label without a control name of its own.
inline QLabel* Napis(QWidget* rodzic, const QString& tekst) { return new QLabel(tekst, rodzic); }

// A label that shows a value (a sum, a count, a date) under a caption: a screen reader reads what the label
// shows as its name, as it changes, and the caption it stands for as its description.
inline void OpiszWartosc(QLabel* wartosc, const QString& podpis) {
    QString opis = podpis;
    opis.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    wartosc->setAccessibleDescription(opis.trimmed());
}

// Binds the caption to the control it names: a screen reader says the caption for a box, and for a value
// label the caption is its description (OpiszWartosc), its name staying the value it shows.
inline void Podpisz(QLabel* podpis, QWidget* pole) {
    podpis->setBuddy(pole);
    if (auto* wartosc = qobject_cast<QLabel*>(pole)) OpiszWartosc(wartosc, podpis->text());
}

// A caption that names the box beside it: a screen reader says the caption for the box.
inline QLabel* Napis(QWidget* rodzic, const QString& tekst, QWidget* pole) {
    QLabel* l = Napis(rodzic, tekst);
    Podpisz(l, pole);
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
