#pragma once
// The grids of the debts windows as models: a row per listed debt, the cells its texts, the header red,
// bold and centred, and an overdue row of the settlement red with light cyan text in its columns 3 to 10.
#include <QAbstractTableModel>
#include <QStringList>

#include <QString>

#include <functional>
#include <vector>

class ModelDlugow : public QAbstractTableModel {
public:
    using Komorka = std::function<QString(int wiersz, int kolumna)>;
    using Wyrozniony = std::function<bool(int wiersz)>;
    ModelDlugow(QStringList naglowki, QObject* rodzic = nullptr) : QAbstractTableModel(rodzic), naglowki_(std::move(naglowki)) {}

    // The rows anew: `wierszy` rows, their cells from `komorka`; rows `wyrozniony` holds are shown as overdue.
    // Both are read now: the grid keeps its own copy of the texts until the rows are set again.
    void ustaw(int wierszy, const Komorka& komorka, const Wyrozniony& wyrozniony = {});

    // A row shown in bold black until the rows are set anew.
    void oznacz(int wiersz);

    int rowCount(const QModelIndex& rodzic = {}) const override { return rodzic.isValid() ? 0 : wierszy_; }
    int columnCount(const QModelIndex& rodzic = {}) const override { return rodzic.isValid() ? 0 : static_cast<int>(naglowki_.size()); }
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;

private:
    QStringList naglowki_;
    int wierszy_ = 0;
    std::vector<QString> teksty_;  // row by row, columnCount() cells a row
    std::vector<bool> wyroznione_, oznaczone_;
};
