#pragma once
// The goods grid's model: the rows of a goods list held in memory, shown 22 columns wide with the list's
// colour marks. Views only show it; the window changes the rows through it. The goods list and the goods
// grid of the invoice editor share it, each with its own columns.
#include "core/goods/lista_towarow.h"

#include <QAbstractTableModel>

#include <cstdint>

// The columns a goods grid shows its rows in: the headers, the text of a cell and the two sorts. The marks
// stand in the same columns in every grid: reserved goods in 1 to 17, goods sold below their purchase price
// in 6 and 7, headers 0 to 20 in red.
struct UkladSiatkiTowarow {
    const QStringList& (*naglowki)();
    QString (*komorka)(const WierszTowaru& wiersz, int kolumna);
    void (*sortuj)(std::vector<WierszTowaru>& wiersze, bool wgNazwy);
    int kolumny = KolumnaTowaru::Liczba;
    // The same sorts as an order of the rows, where a grid has it: the model then sorts indexes, not rows.
    std::vector<std::uint32_t> (*kolejnosc)(const std::vector<const WierszTowaru*>& wiersze, bool wgNazwy) = nullptr;
    // The same over the rows of a list at places, where a grid has it: rows not yet made are sorted unmade.
    std::vector<std::uint32_t> (*kolejnoscMiejsc)(const WierszeTowarow& wiersze, const std::vector<std::uint32_t>& miejsca,
                                                  bool wgNazwy) = nullptr;
};
// The goods list's own columns (frmTowary).
const UkladSiatkiTowarow& UkladListyTowarow();

class ModelTowarow : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelTowarow(QObject* rodzic = nullptr, const UkladSiatkiTowarow& uklad = UkladListyTowarow())
        : QAbstractTableModel(rodzic), uklad_(uklad) {}

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    // The rows in the order shown (a sort's order is applied to them first).
    const std::vector<WierszTowaru>& wiersze() const;
    // The rows for an operation of core that changes cells in place; odswiez then shows the rows it changed.
    std::vector<WierszTowaru>& wiersze();
    void odswiez(const std::vector<int>& wiersze);
    const WierszTowaru& wiersz(int r) const {
        if (widok_.wiersze) rozwin();
        return wiersze_[indeks(r)];
    }
    // Replaces every row (a load, a reload, a filter); the emphasis of the quantity and price columns
    // goes with a list that is not empty.
    void ustaw(WierszeTowarow wiersze, bool emfaza);
    // The same with the columns to show in bold red (their header cell too).
    void ustaw(WierszeTowarow wiersze, const std::vector<int>& wyroznione);
    // Replaces every row with the rows of a filter's view (as ustaw). The grid shows the rows made from the view
    // one at a time; the first operation that needs the rows themselves (a sort, a change, a search, the rows
    // taken or asked for whole) makes them all, the same rows the filter would have listed.
    void ustawWidok(WidokWierszy widok, bool emfaza);
    // The columns in bold red from now on, over the rows as they are.
    void wyroznij(const std::vector<int>& wyroznione);
    void sortuj(bool wgNazwy);
    // Takes the rows out in their order shown, leaving the grid empty.
    std::vector<WierszTowaru> zabierz();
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
    bool wyrozniona(int kolumna) const { return kolumna < 32 && ((wyroznione_ >> kolumna) & 1u); }
    void ustawWyroznione(const std::vector<int>& wyroznione);
    // The place in wiersze_ of the row shown at r.
    std::size_t indeks(int r) const {
        return kolejnosc_.empty() ? static_cast<std::size_t>(r) : kolejnosc_[static_cast<std::size_t>(r)];
    }
    // Moves the rows into the order shown, so that wiersze_ is that order again (made from the view first).
    void uporzadkuj() const;
    // Makes the rows of the view into wiersze_, where a view is shown.
    void rozwin() const;
    // Row r of the view, made once for the cells of one row asked in turn.
    const WierszTowaru& wierszWidoku(int r) const;

    const UkladSiatkiTowarow& uklad_;
    // The rows, and the order a sort left them in (row r shown is wiersze_[kolejnosc_[r]]; empty: as they
    // stand). The rows are moved into that order only when the whole list is asked for or changed.
    mutable WierszeTowarow wiersze_;
    mutable std::vector<std::uint32_t> kolejnosc_;
    // The rows of a filter's view while they are only shown (wiersze_ is then empty), and the last one made.
    mutable WidokWierszy widok_;
    mutable WierszTowaru wierszWidoku_;
    mutable int nrWierszaWidoku_ = -1;
    std::uint32_t wyroznione_ = 0;  // the columns in red, bold with the header until a search clears it
    bool pogrubienie_ = true;
};
