#include "ui/production/model_siatki_produkcji.h"

#include <QFont>

void ModelSiatkiProdukcji::ustaw(int wierszy, Komorka komorka, Wyglad wyglad) {
    beginResetModel();
    wierszy_ = wierszy;
    komorka_ = std::move(komorka);
    wyglad_ = std::move(wyglad);
    endResetModel();
}

QVariant ModelSiatkiProdukcji::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || !komorka_) return {};
    if (rola == Qt::DisplayRole) return komorka_(i.row(), i.column());
    if (!wyglad_) return {};
    const WygladKomorkiProdukcji w = wyglad_(i.row(), i.column());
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
