#pragma once
// The two grids of the correction windows ("Jest" above, "Winno być" below) over the rows of a correction:
// the heading bold, red and centred, column 0 of the upper grid bold red in every row.
#include "core/sales/edytor_faktury.h"

#include <QAbstractTableModel>

class QTableView;
class QWidget;

class ModelKorekty : public QAbstractTableModel {
    Q_OBJECT
public:
    ModelKorekty(const std::vector<WierszEdytora>& wiersze, bool dolna, QObject* rodzic = nullptr)
        : QAbstractTableModel(rodzic), wiersze_(wiersze), dolna_(dolna) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    void odswiez();

private:
    const std::vector<WierszEdytora>& wiersze_;
    bool dolna_;
};

// A correction grid named `nazwa` over `model`, at the system's column widths; a click on a cell calls
// `klik` with the row (1 for the first line) and the column.
QTableView* SiatkaKorekty(QWidget* rodzic, const char* nazwa, ModelKorekty* model, bool dolna,
                          std::function<void(int wiersz, int kolumna)> klik);
