/*
 * Keeps a snapshot of the rows, their texts and two flags a row, and answers the view from it by
 * role. ustaw replaces the whole snapshot, oznacz sets one row's mark, and data combines the two
 * flags into colours and font. The texts lie in one flat vector, row after row, so its size and
 * the column count must agree.
 */
#include "ui/debts/model_dlugow.h"

#include <QColor>
#include <QFont>
#include <algorithm>

void ModelDlugow::ustaw(int wierszy, const Komorka& komorka, const Wyrozniony& wyrozniony) {
    // Read once and kept, so that a message box shown while the window replaces its list paints these rows.
    wierszy = std::max(wierszy, 0);
    const int kolumn = columnCount();
    std::vector<QString> teksty;
    teksty.reserve(static_cast<std::size_t>(wierszy) * static_cast<std::size_t>(kolumn));
    std::vector<bool> wyroznione(static_cast<std::size_t>(wierszy), false);
    for (int w = 0; w < wierszy; ++w) {
        for (int k = 0; k < kolumn; ++k) teksty.push_back(komorka ? komorka(w, k) : QString());
        if (wyrozniony) wyroznione[static_cast<std::size_t>(w)] = wyrozniony(w);
    }
    // The callbacks have all run by now, so no outside code is called between the start and the
    // end of the reset.
    beginResetModel();
    wierszy_ = wierszy;
    teksty_ = std::move(teksty);
    wyroznione_ = std::move(wyroznione);
    // New rows start unmarked; a mark set by oznacz does not survive a reload.
    oznaczone_.assign(static_cast<std::size_t>(wierszy), false);
    endResetModel();
}

void ModelDlugow::oznacz(int wiersz) {
    if (wiersz < 0 || wiersz >= wierszy_) return;
    oznaczone_[static_cast<std::size_t>(wiersz)] = true;
    emit dataChanged(index(wiersz, 0), index(wiersz, columnCount() - 1));
}

QVariant ModelDlugow::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || i.row() >= wierszy_ || i.column() >= columnCount()) return {};
    const std::size_t r = static_cast<std::size_t>(i.row());
    // The first three columns, 0 to 2, keep their normal colours even in an overdue row.
    const bool czerwony = i.column() >= 3 && wyroznione_[r];
    switch (rola) {
    // With 11 columns, row 2 and column 4 read text 2 * 11 + 4 = 26.
    case Qt::DisplayRole: return teksty_[r * static_cast<std::size_t>(columnCount()) + static_cast<std::size_t>(i.column())];
    case Qt::BackgroundRole: return czerwony ? QVariant(QColor(255, 0, 0)) : QVariant();
    case Qt::ForegroundRole:
        // The overdue colour is tested first, so a marked overdue row is black only in columns 0
        // to 2.
        if (czerwony) return QColor(192, 255, 255);
        return oznaczone_[r] ? QVariant(QColor(0, 0, 0)) : QVariant();
    case Qt::FontRole: {
        if (!oznaczone_[r]) return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    }
    return {};
}

QVariant ModelDlugow::headerData(int s, Qt::Orientation k, int rola) const {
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
