/*
 * Feeds the supplier grid from the records in memory; ustaw changes rows, marks and account format
 * within one reset, so a view never sees them half changed.
 */
#include "ui/parties/model_kontrahentow.h"

#include "core/common/nip.h"
#include "core/parties/lista_kontrahentow.h"

namespace {
namespace K = KolumnaKontrahenta;
}  // namespace

// Columns 0 to 6 carry the header style.
ModelKontrahentow::ModelKontrahentow(QObject* rodzic) : ModelPartnerow(NaglowkiKontrahentow(), K::Kod, rodzic) {}

QString ModelKontrahentow::komorka(int r, int k) const {
    QString t = KomorkaKontrahenta(wiersz(r), k);
    // Only the shown text loses its spaces; the record stays as it is, and texts of other lengths
    // pass unchanged.
    if (kontaBezSpacji_ && k == K::Rachunek1 && t.size() == 32) t = KontoBezSpacji(t);
    return t;
}

void ModelKontrahentow::ustaw(RekordyNaZadanie<Kontrahent> wiersze, bool kontaBezSpacji) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    nowePola(static_cast<int>(wiersze_.size()));
    kontaBezSpacji_ = kontaBezSpacji;
    endResetModel();
}

void ModelKontrahentow::oznacz(int r, int od) { ModelPartnerow::oznacz(r, od, K::Ostatnia); }
