/*
 * Answers the views of a party grid: the cell texts come from the derived class through komorka,
 * while bold and green come from one Znaki entry per row. The derived class swaps its records and
 * calls nowePola within one model reset, because data indexes the marks by row without a check and
 * needs as many entries as there are rows. Marking changes those entries and then signals the
 * views to ask again.
 */
#include "ui/parties/model_partnerow.h"

#include "ui/common/wyglad.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>

namespace {
const QColor kZielony(192, 255, 192), kCzerwony(255, 0, 0);

// A start of -1 means no range and answers false for every column.
bool WZakresie(qint8 od, qint8 doK, int k) { return od >= 0 && k >= od && k <= doK; }

// Keeps a single span over the old and the new columns, the gap included: 2 to 4 joined with 8 to
// 6 gives 2 to 8. The qint8 limits column numbers to 127.
void Rozszerz(qint8& od, qint8& doK, int a, int b) {
    const auto x = static_cast<qint8>(std::min(a, b)), y = static_cast<qint8>(std::max(a, b));
    od = od < 0 ? x : std::min(od, x);
    doK = doK < 0 ? y : std::max(doK, y);
}
}  // namespace

ModelPartnerow::ModelPartnerow(QStringList naglowki, int ostatniaStylu, QObject* rodzic)
    : QAbstractTableModel(rodzic), naglowki_(std::move(naglowki)), ostatniaStylu_(ostatniaStylu) {}

int ModelPartnerow::rowCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : liczbaWierszy(); }

int ModelPartnerow::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(naglowki_.size());
}

QVariant ModelPartnerow::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid()) return {};
    const int k = indeks.column();
    const Znaki& z = znaki_[static_cast<std::size_t>(indeks.row())];
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::EditRole: return komorka(indeks.row(), k);
    case Qt::BackgroundRole: return WZakresie(z.tloOd, z.tloDo, k) ? QVariant(QBrush(kZielony)) : QVariant();
    case Qt::FontRole:
        return WZakresie(z.pogrubienieOd, z.pogrubienieDo, k) || (k == 0 && z.numerPogrubiony) ? QVariant(Pogrubiona())
                                                                                        : QVariant();
    default: return {};
    }
}

QVariant ModelPartnerow::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= naglowki_.size())
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    const bool styl = sekcja <= ostatniaStylu_;
    switch (rola) {
    case Qt::DisplayRole: return naglowki_[sekcja];
    case Qt::ForegroundRole: return styl ? QVariant(QBrush(kCzerwony)) : QVariant();
    case Qt::TextAlignmentRole: return styl ? QVariant(Qt::AlignCenter) : QVariant();
    // After a find only column 0 of the styled headers stays bold; the red text and the centring
    // remain on all of them.
    case Qt::FontRole: return styl && (sekcja == 0 || naglowekPogrubiony_) ? QVariant(Pogrubiona()) : QVariant();
    default: return {};
    }
}

void ModelPartnerow::nowePola(int wierszy) {
    znaki_.assign(static_cast<std::size_t>(wierszy), Znaki{});
    naglowekPogrubiony_ = true;
}

void ModelPartnerow::oznacz(int r, int od, int doKolumny) {
    Znaki& z = znaki_[static_cast<std::size_t>(r)];
    Rozszerz(z.tloOd, z.tloDo, od, doKolumny);
    Rozszerz(z.pogrubienieOd, z.pogrubienieDo, od, doKolumny);
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}

void ModelPartnerow::zdejmijPogrubienie() {
    for (Znaki& z : znaki_) {
        // A row whose bold began at column 0 keeps its number bold, so the start has to be read
        // before the next line resets it.
        if (z.pogrubienieOd == 0) z.numerPogrubiony = true;
        z.pogrubienieOd = z.pogrubienieDo = -1;
    }
    naglowekPogrubiony_ = false;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ModelPartnerow::pogrubNumer(int r) {
    znaki_[static_cast<std::size_t>(r)].numerPogrubiony = true;
    emit dataChanged(index(r, 0), index(r, 0));
}
