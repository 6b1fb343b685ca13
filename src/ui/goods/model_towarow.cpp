/*
 * Feeds a goods grid from one of two sources: a filter's view, whose rows are made one at a time
 * as they are painted, or a list held in wiersze_ with an optional order vector laid over it.
 * While widok_.wiersze is set the view is the source; rozwin turns it into the list, and
 * uporzadkuj then moves the rows into the order shown and drops the order vector. Methods that
 * change one row in place translate its number through indeks, while those that insert, remove or
 * hand out rows call uporzadkuj first. Colours and fonts are worked out on request from the row's
 * flags, its search marks and the bit set of emphasised columns.
 */
#include "ui/goods/model_towarow.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {
namespace K = KolumnaTowaru;
const QColor kCzerwony(255, 0, 0), kNiebieski(0, 0, 255), kJasny(192, 255, 255), kZolty(255, 255, 128);
QString KomorkaListy(const WierszTowaru& w, int kolumna) { return w.komorka(kolumna); }
}  // namespace

const UkladSiatkiTowarow& UkladListyTowarow() {
    // KolejnoscWierszy is overloaded, so each cast names the signature whose address is wanted.
    // The table is static because a model keeps only a reference to it.
    static const UkladSiatkiTowarow u{&NaglowkiTowarow, &KomorkaListy, &SortujWiersze, K::Liczba,
                                      static_cast<std::vector<std::uint32_t> (*)(const std::vector<const WierszTowaru*>&, bool)>(&KolejnoscWierszy),
                                      static_cast<std::vector<std::uint32_t> (*)(const WierszeTowarow&, const std::vector<std::uint32_t>&, bool)>(&KolejnoscWierszy)};
    return u;
}

int ModelTowarow::rowCount(const QModelIndex& rodzic) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (rodzic.isValid()) return 0;
    // While a view is shown wiersze_ is empty, so the count has to come from the view.
    return static_cast<int>(widok_.wiersze ? widok_.size() : wiersze_.size());
}

int ModelTowarow::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : uklad_.kolumny; }

QVariant ModelTowarow::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid()) return {};
    // Calling wiersz() for a view would make its whole list just to paint one cell, so the view's
    // row is taken from the one-row cache instead.
    const WierszTowaru& w = widok_.wiersze ? wierszWidoku(indeks.row()) : wiersz(indeks.row());
    const int k = indeks.column();
    const bool zamowienieNazwy = k == K::Nazwa && (w.znakiSzukania & ZnakSzukania::NazwaZamowienia);
    // A reserved row is marked in columns 1 to 17, so column 0 and those from 18 on keep their
    // plain look. The name cell can also get the same colours from its search mark alone.
    const bool zamowienie = (w.zamowiony && k >= 1 && k <= 17) || zamowienieNazwy;
    const bool emfaza = wyrozniona(k);
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return uklad_.komorka(w, k);
    case Qt::ForegroundRole:
        // The order of the tests settles overlaps: a reserved row whose purchase price is above
        // its sale price shows red on blue in the margin column, not light on red.
        if (emfaza || zamowienie) return QBrush(kCzerwony);
        if (w.zakupPowyzejSprzedazy && (k == K::Marza || k == K::NettoZak)) return QBrush(kJasny);
        return {};
    case Qt::BackgroundRole:
        // Tested before the reservation, so the first hit's number cell is yellow whatever else
        // marks that cell.
        if (k == K::NrKol && (w.znakiSzukania & ZnakSzukania::TloTrafienia)) return QBrush(kZolty);
        if (zamowienie) return QBrush(kNiebieski);
        if (w.zakupPowyzejSprzedazy && (k == K::Marza || k == K::NettoZak)) return QBrush(kCzerwony);
        return {};
    case Qt::FontRole: {
        const bool pogrubiona = (emfaza && pogrubienie_) ||
                                (k == K::Nazwa && (w.znakiSzukania & ZnakSzukania::NazwaPogrubiona)) ||
                                (k == K::NrKol && (w.znakiSzukania & ZnakSzukania::LicznikPogrubiony));
        if (!pogrubiona) return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    default:
        return {};
    }
}

QVariant ModelTowarow::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    // The range check also guards the indexing of the header list below.
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= columnCount()) return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    const bool oznaczony = sekcja <= 20;
    switch (rola) {
    case Qt::DisplayRole: return uklad_.naglowki()[sekcja];
    case Qt::ForegroundRole: return oznaczony || wyrozniona(sekcja) ? QBrush(kCzerwony) : QVariant();
    case Qt::TextAlignmentRole: return oznaczony ? QVariant(Qt::AlignCenter) : QVariant();
    case Qt::FontRole: {
        // Only the weight depends on pogrubienie_: once a search clears it, these headers stay red
        // but lose their bold.
        if (!(oznaczony || wyrozniona(sekcja)) || !pogrubienie_) return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    default: return {};
    }
}

void ModelTowarow::ustaw(WierszeTowarow wiersze, bool emfaza) {
    // Read before the move: the order in which the arguments below are evaluated is unspecified,
    // so the list could already be emptied there.
    const bool sa = emfaza && !wiersze.empty();
    ustaw(std::move(wiersze), sa ? std::vector<int>{K::Ilosc, K::BruttoS} : std::vector<int>{});
}

void ModelTowarow::ustawWidok(WidokWierszy widok, bool emfaza) {
    const bool sa = emfaza && !widok.empty();
    beginResetModel();
    wiersze_.clear();
    kolejnosc_.clear();
    widok_ = std::move(widok);
    // No shown row has the number -1, so the next cell asked for makes its row afresh instead of
    // using one cached from the former view.
    nrWierszaWidoku_ = -1;
    ustawWyroznione(sa ? std::vector<int>{K::Ilosc, K::BruttoS} : std::vector<int>{});
    endResetModel();
}

// The reference stays good until another row is asked for, as there is a single cached row which
// is then overwritten.
const WierszTowaru& ModelTowarow::wierszWidoku(int r) const {
    if (nrWierszaWidoku_ != r) {
        wierszWidoku_ = widok_.wiersz(static_cast<std::size_t>(r));
        nrWierszaWidoku_ = r;
    }
    return wierszWidoku_;
}

// Const, with mutable members behind it, because readers such as wiersz() trigger it. It sends no
// signal, since row r stays row r; the view is dropped only after its rows have been made from it.
void ModelTowarow::rozwin() const {
    if (!widok_.wiersze) return;
    wiersze_ = widok_.rozwin();
    widok_ = {};
    nrWierszaWidoku_ = -1;
    wierszWidoku_ = {};
}

const std::vector<WierszTowaru>& ModelTowarow::wiersze() const {
    uporzadkuj();
    return wiersze_.wektor();
}

std::vector<WierszTowaru>& ModelTowarow::wiersze() {
    uporzadkuj();
    return wiersze_.wektor();
}

void ModelTowarow::uporzadkuj() const {
    rozwin();
    if (kolejnosc_.empty()) return;
    wiersze_.uporzadkuj(kolejnosc_);
    // The rows now stand in the order shown; an order vector left behind would be applied to them
    // a second time by indeks.
    kolejnosc_.clear();
}

void ModelTowarow::ustaw(WierszeTowarow wiersze, const std::vector<int>& wyroznione) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    // The old order holds places in the old list, which mean nothing in the new one.
    kolejnosc_.clear();
    widok_ = {};
    nrWierszaWidoku_ = -1;
    wierszWidoku_ = {};
    ustawWyroznione(wyroznione);
    endResetModel();
}

void ModelTowarow::wyroznij(const std::vector<int>& wyroznione) {
    ustawWyroznione(wyroznione);
    // An empty grid has no corner cells to report, but its headers still change.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Column k becomes bit k, so {3, 5} gives 8 + 32 = 40; numbers outside 0 to 31 have no bit and are
// skipped. Bold is switched on again too, which is how emphasis returns after a search took it
// off.
void ModelTowarow::ustawWyroznione(const std::vector<int>& wyroznione) {
    wyroznione_ = 0;
    for (int k : wyroznione)
        if (k >= 0 && k < 32) wyroznione_ |= 1u << k;
    pogrubienie_ = true;
}

void ModelTowarow::sortuj(bool wgNazwy) {
    rozwin();
    beginResetModel();
    if (uklad_.kolejnoscMiejsc) {
        // The rows as shown are sorted by their places, made or not; the new order is made of those places.
        std::vector<std::uint32_t> miejsca(static_cast<std::size_t>(rowCount()));
        for (std::size_t r = 0; r < miejsca.size(); ++r) miejsca[r] = static_cast<std::uint32_t>(indeks(static_cast<int>(r)));
        std::vector<std::uint32_t> nowa = uklad_.kolejnoscMiejsc(wiersze_, miejsca, wgNazwy);
        // The sort answers with indexes into miejsca, which are turned back into places in
        // wiersze_. With places {2, 0, 1} shown and an answer of {1, 2, 0}, the new order is {0,
        // 1, 2}.
        for (std::uint32_t& i : nowa) i = miejsca[i];
        kolejnosc_ = std::move(nowa);
    } else if (uklad_.kolejnosc) {
        // The rows as shown are sorted; the new order is made of their places.
        std::vector<const WierszTowaru*> pokazane;
        pokazane.reserve(wiersze_.size());
        for (int r = 0; r < rowCount(); ++r) pokazane.push_back(&wiersz(r));
        std::vector<std::uint32_t> nowa = uklad_.kolejnosc(pokazane, wgNazwy);
        // With no earlier order the rows shown are the places themselves, so the answer needs no
        // translation.
        if (!kolejnosc_.empty())
            for (std::uint32_t& i : nowa) i = kolejnosc_[i];
        kolejnosc_ = std::move(nowa);
    } else {
        // This sort moves the rows themselves, so a pending order must be used up first; kept, it
        // would shuffle the sorted rows again.
        uporzadkuj();
        uklad_.sortuj(wiersze_, wgNazwy);
    }
    endResetModel();
}

std::vector<WierszTowaru> ModelTowarow::zabierz() {
    beginResetModel();
    uporzadkuj();
    std::vector<WierszTowaru> w = std::move(wiersze_.wektor());
    // A moved-from vector is in an unspecified state, so it is cleared to be surely empty before
    // the reset ends.
    wiersze_.clear();
    endResetModel();
    return w;
}

void ModelTowarow::zdejmijPogrubienie() {
    pogrubienie_ = false;
    // The rows of a view carry no marks of a search.
    for (std::size_t i = 0; i < wiersze_.size(); ++i)
        if (!wiersze_.szkic(i)) wiersze_[i].znakiSzukania &= static_cast<std::uint8_t>(~(ZnakSzukania::NazwaPogrubiona | ZnakSzukania::LicznikPogrubiony));
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ModelTowarow::oznacz(int r, std::uint8_t znak) {
    rozwin();
    // The mark is added to those already set. The view had to be made into rows first, because a
    // mark put on its cached row would vanish when another row is asked for.
    wiersze_[indeks(r)].znakiSzukania |= znak;
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}

void ModelTowarow::odswiez(const std::vector<int>& wiersze) {
    for (int r : wiersze) emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}

void ModelTowarow::zmienKomorke(int r, int kolumna, const QString& tekst) {
    rozwin();
    wiersze_[indeks(r)].zmien(kolumna, tekst);
    emit dataChanged(index(r, kolumna), index(r, kolumna));
}

void ModelTowarow::usun(int r) {
    // Erasing a row shifts the places after it, which would falsify a kept order, so the rows are
    // put in the shown order first; r then is the place as well.
    uporzadkuj();
    beginRemoveRows({}, r, r);
    wiersze_.erase(wiersze_.begin() + r);
    endRemoveRows();
}

void ModelTowarow::usunPrzeniesiony(int r) {
    uporzadkuj();
    // Saved now, because the row is gone after usun. Rows are compared by position and not by
    // where they are shown, so this holds in a sorted grid too.
    const int pozycja = wiersz(r).pozycja;
    usun(r);
    for (WierszTowaru& w : wiersze_.wektor()) {
        if (w.pozycja <= pozycja) continue;
        // Checked before the position drops. After position 3 is taken out, a row at 5 numbered 5
        // becomes 4 in both, while a row at 5 numbered 12 keeps 12 and moves to position 4.
        if (w.rekord.Nr.jestLiczba() && w.rekord.Nr.tekst().trimmed() == QString::number(w.pozycja))
            w.rekord.Nr = Item::Liczba(w.pozycja - 1);
        --w.pozycja;
    }
    if (!wiersze_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void ModelTowarow::dopisz(WierszTowaru w) {
    // With an order still pending the new row would have no entry in it and could not be found by
    // indeks.
    uporzadkuj();
    beginInsertRows({}, rowCount(), rowCount());
    wiersze_.push_back(std::move(w));
    endInsertRows();
}
