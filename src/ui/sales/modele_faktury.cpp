/*
 * Adapts two row stores of an invoice window to table views, turning row flags into colours and
 * fonts. The goods list owns its rows, and its methods change them and notify the views. The
 * invoice lines stay in the caller's vector, so whoever changes them must call odswiez afterwards.
 * Changes to the set or order of rows go through a model reset, and changes to cells through
 * dataChanged.
 */
#include "ui/sales/modele_faktury.h"

#include "core/sales/lista_faktury.h"
#include "ui/common/wyglad.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {
namespace L = KolumnaListyFaktury;
const QColor kCzerwony(255, 0, 0), kJasny(192, 255, 255), kZolty(255, 255, 128), kTloNaglowka(255, 255, 192);
}  // namespace

int ModelListyFaktury::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}

int ModelListyFaktury::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : L::Liczba; }

QVariant ModelListyFaktury::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid()) return {};
    const WierszTowaru& w = wiersz(indeks.row());
    const int k = indeks.column();
    const bool emfaza = emfaza_ && (k == L::Ilosc || k == L::BruttoS);
    // The loss mark is worked out per row but shown in just two cells, the margin and the net
    // purchase price.
    const bool strata = w.zakupPowyzejSprzedazy && (k == L::Marza || k == L::NettoZaku);
    switch (rola) {
    case Qt::DisplayRole:
        return KomorkaListyFaktury(w, k);
    case Qt::ForegroundRole:
        if (strata) return QBrush(kJasny);
        if (emfaza) return QBrush(kCzerwony);
        return {};
    case Qt::BackgroundRole:
        // The loss background is tested before the search hit, so a found row turns yellow except
        // in its two loss cells.
        if (strata) return QBrush(kCzerwony);
        if (w.znakiSzukania & ZnakSzukania::TloTrafienia) return QBrush(kZolty);
        return {};
    case Qt::FontRole:
        // The name flag makes the whole row bold, because the column is not tested here.
        if (emfaza || (w.znakiSzukania & ZnakSzukania::NazwaPogrubiona)) return Pogrubiona();
        return {};
    default:
        return {};
    }
}

QVariant ModelListyFaktury::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= L::Liczba)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    switch (rola) {
    case Qt::DisplayRole: return NaglowkiListyFaktury()[sekcja];
    case Qt::ForegroundRole: return QBrush(kCzerwony);
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignCenter);
    case Qt::FontRole: return Pogrubiona();
    default: return {};
    }
}

void ModelListyFaktury::ustaw(WierszeTowarow wiersze, bool emfaza) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    // Tests the member, because the parameter has just been moved from.
    emfaza_ = emfaza && !wiersze_.empty();
    endResetModel();
}

void ModelListyFaktury::sortuj(bool wgNazwy) {
    // Sorting moves rows under existing indexes, so the views are reset; they drop their selection
    // and current cell, and a caller that needs them must restore them.
    beginResetModel();
    SortujListeFaktury(wiersze_.wektor(), wgNazwy);
    endResetModel();
}

void ModelListyFaktury::zdejmijZnaki() {
    // Rows not made carry no marks.
    for (std::size_t i = 0; i < wiersze_.size(); ++i)
        if (!wiersze_.szkic(i)) wiersze_[i].znakiSzukania = 0;
    // With no rows the last index would be row -1, which is invalid, hence the test.
    if (!wiersze_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, L::Liczba - 1));
}

void ModelListyFaktury::oznacz(int r, std::uint8_t znak) {
    // The mark is added to those already set, so a row can carry the yellow background and the
    // bold text at once; zdejmijZnaki is what clears them. `r` must be an existing row.
    wiersze_[static_cast<std::size_t>(r)].znakiSzukania |= znak;
    emit dataChanged(index(r, 0), index(r, L::Liczba - 1));
}

void ModelListyFaktury::zmienKomorke(int r, int kolumna, const QString& tekst) {
    wiersze_[static_cast<std::size_t>(r)].zmien(kolumna, tekst);
    // Repaints the one cell; if zmien alters further columns of the row, the caller has to report
    // them through odswiez.
    emit dataChanged(index(r, kolumna), index(r, kolumna));
}

void ModelListyFaktury::odswiez(const std::vector<int>& wiersze) {
    // One signal per row, so scattered rows do not cause the rows between them to be repainted.
    for (int r : wiersze) emit dataChanged(index(r, 0), index(r, L::Liczba - 1));
}

// Passes the standard headers and background to the fuller constructor. The model keeps a
// reference to `pozycje`, so the vector must outlive it.
ModelPozycjiFaktury::ModelPozycjiFaktury(std::vector<WierszPozycji>& pozycje, QObject* rodzic)
    : ModelPozycjiFaktury(pozycje, NaglowkiPozycji(), kTloNaglowka, rodzic) {}

ModelPozycjiFaktury::ModelPozycjiFaktury(std::vector<WierszPozycji>& pozycje, const QStringList& naglowki,
                                         const QColor& tloNaglowka, QObject* rodzic)
    : QAbstractTableModel(rodzic), pozycje_(pozycje), naglowki_(naglowki), tloNaglowka_(tloNaglowka) {}

int ModelPozycjiFaktury::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(pozycje_.size());
}

int ModelPozycjiFaktury::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : KolumnaPozycji::Liczba;
}

QVariant ModelPozycjiFaktury::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || rola != Qt::DisplayRole) return {};
    // Reads the caller's vector with no range check, so a view must not ask by an old index after
    // lines are removed; odswiez has to follow the removal at once.
    return pozycje_[static_cast<std::size_t>(indeks.row())][indeks.column()];
}

QVariant ModelPozycjiFaktury::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= KolumnaPozycji::Liczba)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    // The headers of columns 0 to 18 are coloured; the last keeps the grid's own look.
    const bool kolorowany = sekcja <= 18;
    switch (rola) {
    // Indexed directly, so the header list given to the constructor needs an entry for each of the
    // KolumnaPozycji::Liczba columns.
    case Qt::DisplayRole: return naglowki_[sekcja];
    case Qt::ForegroundRole: return kolorowany ? QVariant(QBrush(kCzerwony)) : QVariant();
    case Qt::BackgroundRole: return kolorowany ? QVariant(QBrush(tloNaglowka_)) : QVariant();
    case Qt::TextAlignmentRole: return kolorowany ? QVariant(Qt::AlignCenter) : QVariant();
    case Qt::FontRole: return kolorowany ? QVariant(Pogrubiona()) : QVariant();
    default: return {};
    }
}

void ModelPozycjiFaktury::odswiez() {
    // The lines have already changed by now; the empty reset makes the views read the row count
    // and all cells again.
    beginResetModel();
    endResetModel();
}
