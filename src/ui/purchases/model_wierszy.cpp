/*
 * Passes the view's questions on to functions supplied by the rows' owner and keeps no copy of the
 * rows, so a change in them calls for odswiez.
 */
#include "ui/purchases/model_wierszy.h"

#include <QColor>
#include <QFont>

ModelWierszy::ModelWierszy(QStringList naglowki, std::function<int()> liczbaWierszy, Komorka komorka, QObject* rodzic)
    : QAbstractTableModel(rodzic), naglowki_(std::move(naglowki)), liczba_(std::move(liczbaWierszy)), komorka_(std::move(komorka)) {}

int ModelWierszy::rowCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : liczba_(); }
int ModelWierszy::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : static_cast<int>(naglowki_.size()); }

QVariant ModelWierszy::data(const QModelIndex& i, int rola) const {
    if (!i.isValid()) return {};
    if (rola == Qt::DisplayRole) return komorka_(i.row(), i.column());
    return wyglad_ ? wyglad_(i.row(), i.column(), rola) : QVariant();
}

QVariant ModelWierszy::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= naglowki_.size()) return {};
    switch (rola) {
    case Qt::DisplayRole: return naglowki_[sekcja];
    case Qt::ForegroundRole: return QColor(Qt::red);
    case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignCenter);
    case Qt::FontRole: {
        QFont f;
        f.setBold(true);
        return f;
    }
    default: return {};
    }
}

void ModelWierszy::odswiez() {
    // The empty reset is enough: views drop their indexes and ask for the counts and cells again.
    beginResetModel();
    endResetModel();
}

void ModelWierszy::odlacz() {
    // Calling an empty std::function throws, so these two get harmless replacements; wyglad_ may
    // be emptied because data tests it first.
    liczba_ = [] { return 0; };
    komorka_ = [](int, int) { return QString(); };
    wyglad_ = {};
}

StrazWierszy::~StrazWierszy() {
    // The search goes through all levels below the window, but finds only models that have a
    // parent there.
    for (ModelWierszy* model : okno_->findChildren<ModelWierszy*>()) model->odlacz();
}
