#pragma once
// The customer grid's model: the records of the customer list held in memory, 38 columns (column 0 the row's
// position, column c item c + 1), with the marks the selection and the find leave on the rows.
#include "core/records/klient.h"
#include "ui/parties/model_partnerow.h"

#include <vector>

class ModelKlientow : public ModelPartnerow {
    Q_OBJECT
public:
    explicit ModelKlientow(QObject* rodzic = nullptr);

    const RekordyNaZadanie<Klient>& wiersze() const { return wiersze_; }
    // The record of model row `r` (0-based; the list's row r + 1).
    const Klient& wiersz(int r) const { return wiersze_[static_cast<std::size_t>(r)]; }
    // Replaces every row and takes every mark off.
    void ustaw(RekordyNaZadanie<Klient> wiersze);

protected:
    QString komorka(int r, int kolumna) const override;
    int liczbaWierszy() const override { return static_cast<int>(wiersze_.size()); }

private:
    RekordyNaZadanie<Klient> wiersze_;
};
