/*
 * Serves the dictionary in slownik_ to views as a flat list.
 */
#include "ui/purchases/model_slownika_towarow.h"

int ModelSlownikaTowarow::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(slownik_.size());
}

QVariant ModelSlownikaTowarow::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= rowCount()) return {};
    if (rola != Qt::DisplayRole && rola != Qt::EditRole) return {};
    return slownik_.wpis(indeks.row());
}

void ModelSlownikaTowarow::ustaw(SlownikTowarowZakupu slownik) {
    // The replacement must stay between the two reset calls, or views would keep indexes into the
    // old dictionary.
    beginResetModel();
    slownik_ = std::move(slownik);
    endResetModel();
}
