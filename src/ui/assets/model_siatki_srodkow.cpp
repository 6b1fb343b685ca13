/*
 * Serves rows of fixed-asset texts to the register's two grids. The rows are held by value in
 * wiersze_ and change only through ustaw, dopisz and zamien, each of which sends the notice a view
 * needs to stay in step.
 */
#include "ui/assets/model_siatki_srodkow.h"

#include "ui/common/wyglad.h"

#include <QBrush>
#include <QColor>

int ModelSiatkiSrodkow::rowCount(const QModelIndex& rodzic) const {
    // A valid parent means a cell, and cells in a flat table have no children.
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}
int ModelSiatkiSrodkow::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : KolumnyRejestruSrodkow; }

QVariant ModelSiatkiSrodkow::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || rola != Qt::DisplayRole) return {};
    return wiersze_[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
}

QVariant ModelSiatkiSrodkow::headerData(int sekcja, Qt::Orientation o, int rola) const {
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= KolumnyRejestruSrodkow) return QAbstractTableModel::headerData(sekcja, o, rola);
    // The first wyroznione_ headings are bold, red and centred; with a value one below the column
    // count, the last stays plain.
    const bool wyrozniony = sekcja < wyroznione_;
    switch (rola) {
    case Qt::DisplayRole: return naglowki_[static_cast<std::size_t>(sekcja)];
    case Qt::FontRole: return wyrozniony ? QVariant(Pogrubiona()) : QVariant();
    case Qt::ForegroundRole: return wyrozniony ? QVariant(QBrush(QColor(255, 0, 0))) : QVariant();
    case Qt::TextAlignmentRole: return wyrozniony ? QVariant(int(Qt::AlignCenter)) : QVariant();
    default: return {};
    }
}

void ModelSiatkiSrodkow::ustaw(std::vector<WierszSrodka> wiersze) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    endResetModel();
}

void ModelSiatkiSrodkow::dopisz(const WierszSrodka& wiersz) {
    // Taken before the insertion, as beginInsertRows needs the new row's future index.
    const int r = rowCount();
    beginInsertRows({}, r, r);
    wiersze_.push_back(wiersz);
    endInsertRows();
}

void ModelSiatkiSrodkow::zamien(int wiersz, const WierszSrodka& komorki) {
    // Ignored out of range, so a year reported while the grid is empty changes nothing.
    if (wiersz < 0 || wiersz >= rowCount()) return;
    wiersze_[static_cast<std::size_t>(wiersz)] = komorki;
    emit dataChanged(index(wiersz, 0), index(wiersz, KolumnyRejestruSrodkow - 1));
}
