#include "ui/parties/model_kontrahentow.h"

#include "core/common/nip.h"
#include "core/parties/lista_kontrahentow.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {
namespace K = KolumnaKontrahenta;
const QColor kZielony(192, 255, 192), kCzerwony(255, 0, 0);

QFont Pogrubiona() {
    QFont f;
    f.setBold(true);
    return f;
}
}  // namespace

int ModelKontrahentow::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}

int ModelKontrahentow::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : K::Liczba; }

QVariant ModelKontrahentow::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid()) return {};
    const int k = indeks.column();
    const Znaki& z = znaki_[static_cast<std::size_t>(indeks.row())];
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        QString t = KomorkaKontrahenta(wiersz(indeks.row()), k);
        if (kontaBezSpacji_ && k == K::Rachunek1 && t.size() == 32) t = KontoBezSpacji(t);
        return t;
    }
    case Qt::BackgroundRole:
        if (z.tloOd >= 0 && k >= z.tloOd) return QBrush(kZielony);
        return {};
    case Qt::FontRole:
        if ((z.pogrubienieOd >= 0 && k >= z.pogrubienieOd) || (k == K::NrKol && z.numerPogrubiony))
            return Pogrubiona();
        return {};
    default:
        return {};
    }
}

QVariant ModelKontrahentow::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= K::Liczba)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    // Columns 0 to 6 carry the header style: bold, red, centred.
    const bool styl = sekcja <= K::Kod;
    switch (rola) {
    case Qt::DisplayRole: return NaglowkiKontrahentow()[sekcja];
    case Qt::ForegroundRole: return styl ? QVariant(QBrush(kCzerwony)) : QVariant();
    case Qt::TextAlignmentRole: return styl ? QVariant(Qt::AlignCenter) : QVariant();
    case Qt::FontRole: return styl && (sekcja == K::NrKol || naglowekPogrubiony_) ? QVariant(Pogrubiona()) : QVariant();
    default: return {};
    }
}

void ModelKontrahentow::ustaw(std::vector<Kontrahent> wiersze, bool kontaBezSpacji) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    znaki_.assign(wiersze_.size(), Znaki{});
    kontaBezSpacji_ = kontaBezSpacji;
    naglowekPogrubiony_ = true;
    endResetModel();
}

void ModelKontrahentow::oznacz(int r, int od) {
    Znaki& z = znaki_[static_cast<std::size_t>(r)];
    const auto odKolumny = static_cast<qint8>(od);
    z.tloOd = z.tloOd < 0 ? odKolumny : std::min(z.tloOd, odKolumny);
    z.pogrubienieOd = z.pogrubienieOd < 0 ? odKolumny : std::min(z.pogrubienieOd, odKolumny);
    emit dataChanged(index(r, 0), index(r, K::Ostatnia));
}

void ModelKontrahentow::zdejmijPogrubienie() {
    for (Znaki& z : znaki_) {
        if (z.pogrubienieOd == K::NrKol) z.numerPogrubiony = true;
        z.pogrubienieOd = -1;
    }
    naglowekPogrubiony_ = false;
    if (!wiersze_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, K::Ostatnia));
    emit headerDataChanged(Qt::Horizontal, 0, K::Ostatnia);
}

void ModelKontrahentow::pogrubNumer(int r) {
    znaki_[static_cast<std::size_t>(r)].numerPogrubiony = true;
    emit dataChanged(index(r, K::NrKol), index(r, K::NrKol));
}
