#pragma once
// The goods dictionary's list model of the purchase windows: the combo over it asks only for the entries it
// shows, and each is made then from its goods record.
#include "core/purchases/slownik_towarow_zakupu.h"

#include <QAbstractListModel>

class ModelSlownikaTowarow : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;

    void ustaw(SlownikTowarowZakupu slownik);
    void ustaw(QStringList wpisy) { ustaw(SlownikTowarowZakupu(std::move(wpisy))); }

private:
    SlownikTowarowZakupu slownik_;
};
