/*
 * Supplies the customer grid's cells from the records in memory, turning the 0-based model row
 * into the 1-based position that KomorkaKlienta takes as the row number.
 */
#include "ui/parties/model_klientow.h"

#include "core/parties/lista_klientow.h"

// Columns 0 to 6 carry the header style.
ModelKlientow::ModelKlientow(QObject* rodzic) : ModelPartnerow(NaglowkiKlientow(), KolumnaKlienta::Kod, rodzic) {}

QString ModelKlientow::komorka(int r, int kolumna) const { return KomorkaKlienta(wiersz(r), r + 1, kolumna); }

void ModelKlientow::ustaw(RekordyNaZadanie<Klient> wiersze) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    // Counts the rows after the move, so the marks match the new set.
    nowePola(static_cast<int>(wiersze_.size()));
    endResetModel();
}
