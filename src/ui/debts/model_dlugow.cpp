#include "ui/debts/model_dlugow.h"

#include <QColor>
#include <QFont>

void ModelDlugow::ustaw(int wierszy, Komorka komorka, Wyrozniony wyrozniony) {
    beginResetModel();
    wierszy_ = wierszy;
    komorka_ = std::move(komorka);
    wyrozniony_ = std::move(wyrozniony);
    oznaczone_.assign(static_cast<std::size_t>(wierszy), false);
    endResetModel();
}

void ModelDlugow::oznacz(int wiersz) {
    if (wiersz < 0 || wiersz >= wierszy_) return;
    oznaczone_[static_cast<std::size_t>(wiersz)] = true;
    emit dataChanged(index(wiersz, 0), index(wiersz, columnCount() - 1));
}

QVariant ModelDlugow::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || !komorka_) return {};
    const bool czerwony = wyrozniony_ && i.column() >= 3 && wyrozniony_(i.row());
    switch (rola) {
    case Qt::DisplayRole: return komorka_(i.row(), i.column());
    case Qt::BackgroundRole: return czerwony ? QVariant(QColor(255, 0, 0)) : QVariant();
    case Qt::ForegroundRole:
        if (czerwony) return QColor(192, 255, 255);
        return oznaczone_[static_cast<std::size_t>(i.row())] ? QVariant(QColor(0, 0, 0)) : QVariant();
    case Qt::FontRole: {
        if (!oznaczone_[static_cast<std::size_t>(i.row())]) return {};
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
