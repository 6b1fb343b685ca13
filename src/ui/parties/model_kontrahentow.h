#pragma once
// The supplier grid's model: the records of the supplier list held in memory, 29 columns (column c shows
// item c + 1), with the marks the selection and the find leave on the rows. Views only show it.
#include "core/formats/kontrahent.h"

#include <QAbstractTableModel>
#include <vector>

class ModelKontrahentow : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelKontrahentow(QObject* rodzic = nullptr) : QAbstractTableModel(rodzic) {}

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    const std::vector<Kontrahent>& wiersze() const { return wiersze_; }
    // The record of model row `r` (0-based; the list's row r + 1).
    const Kontrahent& wiersz(int r) const { return wiersze_[static_cast<std::size_t>(r)]; }

    // Replaces every row and takes every mark off. `kontaBezSpacji` shows a spaced first account of 32
    // characters in digits only, as the list shows the file again after a save of the supplier card.
    void ustaw(std::vector<Kontrahent> wiersze, bool kontaBezSpacji = false);
    // The selection's mark: bold on light green from column `od` to the last.
    void oznacz(int r, int od);
    // The find: the bold off columns 1 to 28 of every row and of the header; the green stays.
    void zdejmijPogrubienie();
    void pogrubNumer(int r);

private:
    struct Znaki {
        qint8 tloOd = -1;          // light green from this column on; -1 none
        qint8 pogrubienieOd = -1;  // bold from this column on; -1 none
        bool numerPogrubiony = false;
    };
    std::vector<Kontrahent> wiersze_;
    std::vector<Znaki> znaki_;
    bool kontaBezSpacji_ = false;
    bool naglowekPogrubiony_ = true;
};
