/*
 * Presents the stock grid's working copy to a Qt view, computing texts, colours and fonts on
 * request from the referenced copy. It stores no cells, so the copy must outlive the model, and
 * after a change one of the two refresh methods has to notify the views.
 */
#include "ui/goods/model_bazowy.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {
namespace K = KolumnaBazowa;
const QColor kCzerwony(255, 0, 0);
const QColor kZolty(255, 255, 128);
const QColor kJasnyCyjan(192, 255, 255);

QFont Pogrubiona() {
    QFont f;
    f.setBold(true);
    return f;
}
}  // namespace

int ModelSiatkiBazowej::rowCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : s_.liczbaWierszy(); }

int ModelSiatkiBazowej::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : K::Liczba; }

QVariant ModelSiatkiBazowej::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || i.row() >= s_.liczbaWierszy()) return {};
    // Model rows count from 0 and the copy's from 1, so model row 0 reads wiersz(1).
    const WierszBazowy& w = s_.wiersz(i.row() + 1);
    const int k = i.column();
    // Bit k of each mask stands for column k: column 3 tests 1u << 3, which is 8.
    const std::uint32_t bit = 1u << k;
    const bool ponizej = w.ponizejKosztu && (k == K::Marza || k == K::NettoZak);
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::EditRole: return w.komorka(k);
    case Qt::ForegroundRole:
        // The below-cost colours win over the column and cell marks, while bold still follows the
        // masks alone.
        if (ponizej) return QBrush(kJasnyCyjan);
        if (s_.wyroznione & bit) return QBrush(kCzerwony);
        return {};
    case Qt::BackgroundRole:
        if (ponizej) return QBrush(kCzerwony);
        if (w.zolte & bit) return QBrush(kZolty);
        return {};
    case Qt::FontRole:
        if ((s_.wyroznione & bit) || (w.pogrubione & bit)) return Pogrubiona();
        return {};
    default: return {};
    }
}

QVariant ModelSiatkiBazowej::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= K::Liczba)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    switch (rola) {
    case Qt::DisplayRole: return NaglowkiSiatkiBazowej()[sekcja];
    case Qt::ForegroundRole: return QBrush(kCzerwony);
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignCenter);
    case Qt::FontRole: return Pogrubiona();
    default: return {};
    }
}

void ModelSiatkiBazowej::odswiez() {
    // A reset makes views drop their selection and current cell, so the caller must restore these
    // if needed.
    beginResetModel();
    endResetModel();
}

// Takes the copy's 1-based row, so r = 1 signals model row 0; a row outside the copy is ignored.
void ModelSiatkiBazowej::odswiezWiersz(int r) {
    if (r < 1 || r > s_.liczbaWierszy()) return;
    emit dataChanged(index(r - 1, 0), index(r - 1, K::Liczba - 1));
}
