/*
 * Shows a correction's rows in a table view and reports clicks on them. The model reads the rows
 * by reference, so they must outlive it, and odswiez has to be called after they change.
 * SiatkaKorekty joins a model to a view; its `dolna` picks the column widths and should match the
 * one the model was made with, which picks the headers.
 */
#include "ui/sales/siatka_korekty.h"

#include "core/sales/edycja_korekty.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QBrush>

int ModelKorekty::rowCount(const QModelIndex& r) const { return r.isValid() ? 0 : static_cast<int>(wiersze_.size()); }
int ModelKorekty::columnCount(const QModelIndex& r) const { return r.isValid() ? 0 : KolumnaEdytora::Liczba; }

QVariant ModelKorekty::data(const QModelIndex& i, int rola) const {
    // The rows belong to the caller and may shrink before odswiez is called, so an index past the
    // end gives an empty value.
    if (!i.isValid() || i.row() >= static_cast<int>(wiersze_.size())) return {};
    const bool wyrozniona = !dolna_ && i.column() == KolumnaEdytora::NrKol;
    switch (rola) {
    case Qt::DisplayRole: return wiersze_[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
    case Qt::ForegroundRole: return wyrozniona ? QVariant(QBrush(QColor(255, 0, 0))) : QVariant();
    case Qt::FontRole: return wyrozniona ? QVariant(Pogrubiona()) : QVariant();
    default: return {};
    }
}

QVariant ModelKorekty::headerData(int s, Qt::Orientation o, int rola) const {
    if (o != Qt::Horizontal || s < 0 || s >= KolumnaEdytora::Liczba) return QAbstractTableModel::headerData(s, o, rola);
    switch (rola) {
    case Qt::DisplayRole: return NaglowkiKorekty(dolna_)[s];
    case Qt::ForegroundRole: return QBrush(QColor(255, 0, 0));
    case Qt::FontRole: return Pogrubiona();
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}

void ModelKorekty::odswiez() {
    beginResetModel();
    endResetModel();
}

QTableView* SiatkaKorekty(QWidget* rodzic, const char* nazwa, ModelKorekty* model, bool dolna,
                          std::function<void(int, int)> klik) {
    QTableView* s = Siatka(rodzic, nazwa, model, QAbstractItemView::SingleSelection);
    SzerokosciKolumn(s, [dolna](int k) { return SzerokoscKolumnyKorekty(k, dolna); });
    // Model rows count from 0 and `klik` from 1, so a click on the first line passes 1. The view
    // is also the context object, so the connection ends with it.
    QObject::connect(s, &QTableView::clicked, s, [klik](const QModelIndex& i) { klik(i.row() + 1, i.column()); });
    return s;
}
