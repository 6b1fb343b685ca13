#pragma once
// Making a control with the system's control name as its objectName and its caption.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidgetItem>

#include "ui/common/podpisy.h"
#include "ui/common/siatka_systemu.h"
#include "ui/common/wyglad.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// Keeps `lista` from completing what a person types into it, now and whenever it is made editable: Qt gives the
// line edit of every editable combo box a completer that lengthens a typed text to the first entry it begins
// ("Przelew" to "Przelew 3 dni"), and the box would then hold, and its handlers read, a text nobody typed.
// Picking an entry from the list still fills the box.
void BezDopelniania(QComboBox* lista);

template <class T>
T* Kontrolka(QWidget* rodzic, const QString& nazwa, const QString& tekst = {}) {
    auto* k = new T(rodzic);
    k->setObjectName(nazwa);
    if constexpr (std::is_base_of_v<QComboBox, T>) BezDopelniania(k);
    if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_base_of_v<QLabel, T> ||
                  std::is_base_of_v<QLineEdit, T>)
        if (!tekst.isNull()) k->setText(tekst);
    if constexpr (std::is_base_of_v<QGroupBox, T>) k->setTitle(tekst);
    return k;
}
template <class T>
T* Kontrolka(QWidget* rodzic, const char* nazwa, const QString& tekst = {}) {
    return Kontrolka<T>(rodzic, QString::fromUtf8(nazwa), tekst);
}

// Each button's click runs its handler of the window `okno`.
template <class Okno>
void PolaczPrzyciski(Okno* okno, std::initializer_list<std::pair<QAbstractButton*, void (Okno::*)()>> przyciski) {
    for (const auto& [przycisk, obsluga] : przyciski) QObject::connect(przycisk, &QAbstractButton::clicked, okno, obsluga);
}

// A button of a window's row of buttons: where the window keeps it (none: only in the row), its control name,
// its caption and the window's handler its click runs (none: connected elsewhere).
template <class Okno>
struct PrzyciskOkna {
    QPushButton** gdzie;
    const char* nazwa;
    QString tekst;
    void (Okno::*obsluga)() = nullptr;
};

// The buttons of `przyciski` made in `okno` in their order, each click running its handler; the buttons come
// back in the same order, for the window to lay out.
template <class Okno>
std::vector<QPushButton*> ZbudujPrzyciski(Okno* okno, std::initializer_list<PrzyciskOkna<Okno>> przyciski) {
    std::vector<QPushButton*> zrobione;
    for (const PrzyciskOkna<Okno>& p : przyciski) {
        auto* b = Kontrolka<QPushButton>(okno, p.nazwa, p.tekst);
        if (p.gdzie) *p.gdzie = b;
        if (p.obsluga) QObject::connect(b, &QAbstractButton::clicked, okno, p.obsluga);
        zrobione.push_back(b);
    }
    return zrobione;
}

// A heading cell of a grid as the system marks its headings: bold, red and centred.
inline QTableWidgetItem* NaglowekWyrozniony(const QString& tekst) {
    auto* n = new QTableWidgetItem(tekst);
    QFont f = n->font();
    f.setBold(true);
    n->setFont(f);
    n->setForeground(QColor(255, 0, 0));
    n->setTextAlignment(Qt::AlignCenter);
    return n;
}

// A grid of the system over `model`: no editing in place, no row numbers, rows one line high, columns the
// user may widen; its current cell as SiatkaSystemu keeps it.
inline QTableView* Siatka(QWidget* rodzic, const char* nazwa, QAbstractItemModel* model,
                          QAbstractItemView::SelectionMode wybor) {
    auto* s = Kontrolka<SiatkaSystemu>(rodzic, nazwa);
    s->setModel(model);
    s->setSelectionMode(wybor);
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->verticalHeader()->hide();
    s->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    s->verticalHeader()->setDefaultSectionSize(s->fontMetrics().height() + 4);
    s->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return s;
}

// The height a grid needs to show `wiersze` rows whole under its heading, with room for a scroll bar under them.
inline int WysokoscNaWiersze(const QTableView* siatka, int wiersze) {
    return siatka->horizontalHeader()->sizeHint().height() + wiersze * siatka->verticalHeader()->defaultSectionSize() +
           siatka->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * siatka->frameWidth() + 2;
}

// The property by which a grid of a fixed number of rows (the twelve months of a year) names that number; a
// list of any length (goods, invoices, lines) has none.
inline constexpr const char* kStaleWierszeSiatki = "staleWierszeSiatki";

// Makes `siatka` a grid of `wiersze` fixed rows: it asks for the height that shows them all at once.
inline void StaleWiersze(QTableView* siatka, int wiersze) {
    siatka->setMinimumHeight(WysokoscNaWiersze(siatka, wiersze));
    siatka->setProperty(kStaleWierszeSiatki, wiersze);
}

// The columns of a grid at the system's widths in twips (0: none of its own), widened where this screen's font
// needs more room for the header or for the texts of the first rows in bold, so that no header and no usual cell
// is cut.
template <class Szerokosc>
void SzerokosciKolumn(QTableView* siatka, Szerokosc twipyKolumny, int probka = 1000) {
    QFont pogrubiona = siatka->font();
    pogrubiona.setBold(true);
    const QFontMetrics miara(pogrubiona);
    QAbstractItemModel* model = siatka->model();
    const int wiersze = std::min(model->rowCount(), probka);
    for (int k = 0; k < model->columnCount(); ++k) {
        int tresc = std::max(siatka->horizontalHeader()->sectionSizeHint(k),
                             miara.horizontalAdvance(model->headerData(k, Qt::Horizontal).toString()) + 16);
        for (int r = 0; r < wiersze; ++r)
            tresc = std::max(tresc, miara.horizontalAdvance(model->index(r, k).data().toString()) + 10);
        siatka->setColumnWidth(k, std::max(Piksele(twipyKolumny(k)), tresc));
    }
}

// Enter or the keypad's Enter pressed.
inline bool KlawiszEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}
