#pragma once
// The goods grid's model: the rows of the goods list held in memory, shown 22 columns wide with the
// list's colour marks. Views only show it; the window changes the rows through it.
#include "core/goods/lista_towarow.h"

#include <QAbstractTableModel>

class ModelTowarow : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelTowarow(QObject* rodzic = nullptr) : QAbstractTableModel(rodzic) {}

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    const std::vector<WierszTowaru>& wiersze() const { return wiersze_; }
    const WierszTowaru& wiersz(int r) const { return wiersze_[static_cast<std::size_t>(r)]; }
    // Replaces every row (a load, a reload, a filter); the emphasis of the quantity and price columns
    // goes with a list that is not empty.
    void ustaw(std::vector<WierszTowaru> wiersze, bool emfaza);
    void sortuj(bool wgNazwy);
    // Takes the bold off every cell, header included (a search starts so).
    void zdejmijPogrubienie();
    void oznacz(int r, std::uint8_t znak);
    void zmienKomorke(int r, int kolumna, const QString& tekst);
    void usun(int r);
    void dopisz(WierszTowaru w);
    // Takes out the row of a record moved to the other file; the rows after it move up one position, and
    // their number with it where it was their position.
    void usunPrzeniesiony(int r);

private:
    std::vector<WierszTowaru> wiersze_;
    bool emfaza_ = false;        // columns 2 and 5 in red
    bool pogrubienie_ = true;    // header and columns 2 and 5 in bold until a search clears it
};
