#pragma once
// The two grids of the goods invoice window as models over rows in memory: the goods list MSFlexGrid11
// (21 columns, the loss mark, the emphasis of quantity and price, the search marks) and the invoice lines
// MSFlexGrid18 (20 columns). Views only show them; the window changes the rows through them.
#include "core/goods/lista_towarow.h"
#include "core/sales/pozycje_faktury.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

class ModelListyFaktury : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelListyFaktury(QObject* rodzic = nullptr) : QAbstractTableModel(rodzic) {}

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    std::vector<WierszTowaru>& wiersze() { return wiersze_.wektor(); }
    const WierszTowaru& wiersz(int r) const { return wiersze_[static_cast<std::size_t>(r)]; }
    // Replaces every row (a load or a filter); the quantity and price columns are emphasised when `emfaza`
    // and the list is not empty.
    void ustaw(WierszeTowarow wiersze, bool emfaza);
    void sortuj(bool wgNazwy);
    // Takes every search mark off.
    void zdejmijZnaki();
    void oznacz(int r, std::uint8_t znak);
    void zmienKomorke(int r, int kolumna, const QString& tekst);
    // The rows whose cells changed outside the model.
    void odswiez(const std::vector<int>& wiersze);

private:
    WierszeTowarow wiersze_;  // a row is made when it is first shown or asked for
    bool emfaza_ = false;
};

class ModelPozycjiFaktury : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelPozycjiFaktury(std::vector<WierszPozycji>& pozycje, QObject* rodzic = nullptr);
    // A lines grid of other headers, coloured on another background (the service invoice's).
    ModelPozycjiFaktury(std::vector<WierszPozycji>& pozycje, const QStringList& naglowki, const QColor& tloNaglowka,
                        QObject* rodzic);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    // The lines changed in the invoice the model shows.
    void odswiez();

private:
    std::vector<WierszPozycji>& pozycje_;
    QStringList naglowki_;
    QColor tloNaglowka_;
};
