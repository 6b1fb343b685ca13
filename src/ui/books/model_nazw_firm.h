#pragma once
// The model of a counterparty box's list: the rows of a ListaNazwFirm, each name made when the box shows it.
#include "core/parties/lista_nazw_firm.h"

#include <QAbstractListModel>

class ModelNazwFirm : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The rows of `lista`; nothing changes when it is the list shown already.
    void ustaw(const ListaNazwFirm& lista);
    const ListaNazwFirm& lista() const { return lista_; }

    int rowCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;

private:
    ListaNazwFirm lista_;
};
