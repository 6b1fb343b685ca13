#pragma once
// The stock grid's model: the working copy of a goods file shown 22 columns wide, with its marks as roles
// (bold red columns, bold and light yellow cells of a chosen row, light cyan on red for goods sold below
// their purchase price). The window changes the copy through core operations and then calls odswiez.
#include "core/goods/siatka_bazowa.h"

#include <QAbstractTableModel>

class ModelSiatkiBazowej : public QAbstractTableModel {
    Q_OBJECT
public:
    ModelSiatkiBazowej(SiatkaBazowa& siatka, QObject* rodzic = nullptr) : QAbstractTableModel(rodzic), s_(siatka) {}

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    // The copy changed: every row may be new.
    void odswiez();
    // One row changed in place (a grid edit, a selection).
    void odswiezWiersz(int r);

private:
    SiatkaBazowa& s_;
};
