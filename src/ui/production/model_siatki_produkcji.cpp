/*
 * Holds a table as flat vectors, one of texts and an optional one of looks, and answers the view's
 * questions from them. ustaw fills both and resets the view; data finds a cell by its row and
 * column, and headerData styles the headings. The number of headings fixes the number of columns.
 */
#include "ui/production/model_siatki_produkcji.h"

#include <QFont>
#include <algorithm>

void ModelSiatkiProdukcji::ustaw(int wierszy, const Komorka& komorka, const Wyglad& wyglad) {
    // The cells are read here once and kept: the grid paints from its own copy, never from the window's rows,
    // which an operation may be replacing while its message box lets the grid paint.
    const int kolumn = columnCount();
    // Both vectors are filled before the reset begins, so the old cells stay complete and readable
    // while the callbacks run.
    std::vector<QString> teksty;
    std::vector<WygladKomorkiProdukcji> wygladKomorek;
    // A negative row count is treated as 0 and gives an empty grid.
    const std::size_t n = static_cast<std::size_t>(std::max(wierszy, 0)) * static_cast<std::size_t>(kolumn);
    teksty.reserve(n);
    wygladKomorek.reserve(wyglad ? n : 0);
    for (int w = 0; w < wierszy; ++w)
        for (int k = 0; k < kolumn; ++k) {
            teksty.push_back(komorka ? komorka(w, k) : QString());
            if (wyglad) wygladKomorek.push_back(wyglad(w, k));
        }
    beginResetModel();
    wierszy_ = std::max(wierszy, 0);
    teksty_ = std::move(teksty);
    wyglad_ = std::move(wygladKomorek);
    endResetModel();
}

QVariant ModelSiatkiProdukcji::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || i.row() >= wierszy_ || i.column() >= columnCount()) return {};
    // Cells lie row after row: with 5 columns, row 2 and column 3 give 2 * 5 + 3 = 13.
    const std::size_t komorka = static_cast<std::size_t>(i.row()) * static_cast<std::size_t>(columnCount()) +
                                static_cast<std::size_t>(i.column());
    if (rola == Qt::DisplayRole) return teksty_[komorka];
    // Without stored looks, every role except the text ends here and the view uses its defaults.
    if (komorka >= wyglad_.size()) return {};
    const WygladKomorkiProdukcji& w = wyglad_[komorka];
    switch (rola) {
    case Qt::ForegroundRole: return w.tekst ? QVariant(*w.tekst) : QVariant();
    case Qt::BackgroundRole: return w.tlo ? QVariant(*w.tlo) : QVariant();
    case Qt::FontRole: {
        if (!w.pogrubiona) return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    }
    return {};
}

QVariant ModelSiatkiProdukcji::headerData(int s, Qt::Orientation k, int rola) const {
    if (k != Qt::Horizontal || s < 0 || s >= naglowki_.size()) return {};
    switch (rola) {
    case Qt::DisplayRole: return naglowki_[s];
    case Qt::ForegroundRole: return QColor(255, 0, 0);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::FontRole: {
        QFont f;
        f.setBold(true);
        return f;
    }
    }
    return {};
}
