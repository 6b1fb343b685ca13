#pragma once
// The supplier grid's model: the records of the supplier list held in memory, 29 columns (column c shows
// item c + 1), with the marks the selection and the find leave on the rows. Views only show it.
#include "core/records/kontrahent.h"
#include "ui/parties/model_partnerow.h"

#include <vector>

class ModelKontrahentow : public ModelPartnerow {
    Q_OBJECT
public:
    explicit ModelKontrahentow(QObject* rodzic = nullptr);

    const RekordyNaZadanie<Kontrahent>& wiersze() const { return wiersze_; }
    // The record of model row `r` (0-based; the list's row r + 1).
    const Kontrahent& wiersz(int r) const { return wiersze_[static_cast<std::size_t>(r)]; }

    // Replaces every row and takes every mark off. `kontaBezSpacji` shows a spaced first account of 32
    // characters in digits only, as the list shows the file again after a save of the supplier card.
    void ustaw(RekordyNaZadanie<Kontrahent> wiersze, bool kontaBezSpacji = false);
    // The selection's mark: bold on light green from column `od` to the last.
    void oznacz(int r, int od);

protected:
    QString komorka(int r, int kolumna) const override;
    int liczbaWierszy() const override { return static_cast<int>(wiersze_.size()); }

private:
    RekordyNaZadanie<Kontrahent> wiersze_;
    bool kontaBezSpacji_ = false;
};
