#pragma once
// The two grids of the fixed-asset register as models: the rows a core operation worked out, under the
// system's headings, the heading cells bold, red and centred up to `wyroznione` columns.
#include "core/assets/rejestr_srodkow.h"

#include <QAbstractTableModel>

class ModelSiatkiSrodkow : public QAbstractTableModel {
    Q_OBJECT
public:
    ModelSiatkiSrodkow(const std::array<QString, KolumnyRejestruSrodkow>& naglowki, int wyroznione, QObject* rodzic = nullptr)
        : QAbstractTableModel(rodzic), naglowki_(naglowki), wyroznione_(wyroznione) {}
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    void ustaw(std::vector<WierszSrodka> wiersze);
    void dopisz(const WierszSrodka& wiersz);
    void zamien(int wiersz, const WierszSrodka& komorki);  // model row, 0 for the first under the heading
    const std::vector<WierszSrodka>& wiersze() const { return wiersze_; }

private:
    std::array<QString, KolumnyRejestruSrodkow> naglowki_;
    int wyroznione_;
    std::vector<WierszSrodka> wiersze_;
};
