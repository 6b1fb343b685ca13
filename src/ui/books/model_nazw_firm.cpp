/*
 * Answers a view's row and text queries from the held list; display and edit roles give the same
 * text, so a box edits exactly what it shows.
 */
#include "ui/books/model_nazw_firm.h"

void ModelNazwFirm::ustaw(const ListaNazwFirm& lista) {
    if (lista_.tenSam(lista)) return;
    beginResetModel();
    lista_ = lista;
    endResetModel();
}

int ModelNazwFirm::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(lista_.size());
}

QVariant ModelNazwFirm::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= lista_.size() || (rola != Qt::DisplayRole && rola != Qt::EditRole))
        return {};
    return lista_[indeks.row()];
}
