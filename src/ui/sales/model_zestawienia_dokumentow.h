#pragma once
// The grid of the TAX FREE and excise registers: the listed rows as texts, one column bold red (the number
// that opens a document) and one bold dark blue; a clicked cell turns black, a row clicked in its first
// column bold black.
#include "ui/common/model_rejestru.h"

#include <QStringList>
#include <vector>

class ModelZestawieniaDokumentow : public ModelRejestruZKliknieciami {
    Q_OBJECT
public:
    ModelZestawieniaDokumentow(QStringList naglowki, int czerwona, int granatowa, QObject* rodzic = nullptr);
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    // The rows of a new listing in `kolumn` columns; `granatowa` false leaves the dark blue column plain.
    void ustaw(std::vector<QStringList> wiersze, int kolumn, bool granatowa = true);
    // A click in the first column of row `r`: its first `kolumn` cells bold black.
    void oznacz(int r, int kolumn);

private:
    QStringList naglowki_;
    int czerwona_, granatowa_;
    bool zGranatowa_ = true;
    int kolumn_ = 0;
    int oznaczoneKolumny_ = 0;
    std::vector<QStringList> wiersze_;
};
