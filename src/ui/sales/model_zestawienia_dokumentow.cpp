/*
 * Serves a listing of text rows to a table view and colours its cells. ustaw swaps in a new
 * listing, while data combines the fixed column colours with the click marks kept by the base
 * class. oznacz adds how many leading cells of a marked row turn bold black.
 */
#include "ui/sales/model_zestawienia_dokumentow.h"

#include "ui/common/wyglad.h"

#include <QBrush>

namespace {
const QColor kCzerwony(255, 0, 0), kGranat(0, 0, 192), kCzarny(0, 0, 0);
}

ModelZestawieniaDokumentow::ModelZestawieniaDokumentow(QStringList naglowki, int czerwona, int granatowa, QObject* rodzic)
    : ModelRejestruZKliknieciami(rodzic), naglowki_(std::move(naglowki)), czerwona_(czerwona), granatowa_(granatowa),
      kolumn_(static_cast<int>(naglowki_.size())) {}

int ModelZestawieniaDokumentow::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}
int ModelZestawieniaDokumentow::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : kolumn_; }

QVariant ModelZestawieniaDokumentow::data(const QModelIndex& i, int rola) const {
    if (!i.isValid()) return {};
    const int r = i.row(), k = i.column();
    // After oznacz(4, 3) this holds for columns 0 to 2 of row 4; column 3 keeps its usual look.
    const bool oznaczonaKomorka = oznaczony(r) && k < oznaczoneKolumny_;
    const bool granatowa = zGranatowa_ && k == granatowa_;
    switch (rola) {
    case Qt::DisplayRole: return wiersze_[static_cast<std::size_t>(r)].value(k);
    case Qt::ForegroundRole:
        // Black is tested first so that a click overrides the red and dark blue columns.
        if (czarna(r, k) || oznaczonaKomorka) return QBrush(kCzarny);
        if (k == czerwona_) return QBrush(kCzerwony);
        if (granatowa) return QBrush(kGranat);
        return {};
    case Qt::FontRole:
        if (oznaczonaKomorka || k == czerwona_ || granatowa) return Pogrubiona();
        return {};
    default: return {};
    }
}

QVariant ModelZestawieniaDokumentow::headerData(int sekcja, Qt::Orientation o, int rola) const {
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= kolumn_ || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, o, rola);
    // value() gives an empty text past the end of the list, so a listing with more columns than
    // headers shows blank headings.
    return naglowki_.value(sekcja);
}

void ModelZestawieniaDokumentow::ustaw(std::vector<QStringList> wiersze, int kolumn, bool granatowa) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    kolumn_ = kolumn;
    zGranatowa_ = granatowa;
    bezKlikniec();
    endResetModel();
}

void ModelZestawieniaDokumentow::oznacz(int r, int kolumn) {
    // Stored before the row is marked, so that data already has the new cell count when the mark
    // takes effect.
    oznaczoneKolumny_ = kolumn;
    oznaczWiersz(r, r);
}
