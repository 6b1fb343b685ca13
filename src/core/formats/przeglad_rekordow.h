#pragma once
// A pass over the records of a data file's bytes, one after another, read as CzytajZbior reads them (without a
// check of their own) but without keeping them: a listing or a rewrite of a large file looks at each record once,
// in one scratch record, and splits again only the few it keeps from where they start.
#include "core/formats/item.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

template <class Rekord>
class PrzegladRekordow {
public:
    static constexpr int kPol = LiczbaPol<Rekord>();

    // `pozycje` the items (1 for the first) the pass reads into rekord(); the others are stepped over and stay
    // empty there. None: every item.
    explicit PrzegladRekordow(QByteArray bajty, const std::vector<int>& pozycje = {})
        : bajtow_(bajty.size()), czytnik_(std::make_shared<CzytnikPozycji>(std::move(bajty))) {
        std::array<bool, kPol> potrzebne{};
        potrzebne.fill(pozycje.empty());
        for (int p : pozycje) potrzebne.at(static_cast<std::size_t>(p - 1)) = true;
        // A gap of one or two items between the items wanted is read rather than stepped over: stepping over
        // costs more than an item or two.
        for (std::size_t i = 0; i < potrzebne.size();) {
            std::size_t j = i;
            while (j < potrzebne.size() && !potrzebne[j]) ++j;
            if (i > 0 && j < potrzebne.size() && j - i <= 2)
                for (std::size_t k = i; k < j; ++k) potrzebne[k] = true;
            i = j + 1;
        }
        std::array<Item*, kPol> pola{};
        std::size_t i = 0;
        std::apply([&](auto&... pole) { ((pola[i++] = &pole), ...); }, rekord_.pola());
        std::vector<int> wybrane;
        for (std::size_t p = 0; p < potrzebne.size(); ++p)
            if (potrzebne[p]) {
                wybrane.push_back(static_cast<int>(p) + 1);
                pola_.push_back(pola[p]);
            }
        partia_.emplace(wybrane, kPol);
        partia_->urwanaOstatniaTnie = false;
    }

    // The next record into rekord(); false at the end, or at a record the end of the bytes cuts short (named
    // by rekordPrzerwania()).
    bool nastepny() {
        if (rekordPrzerwania_) return false;
        PartiaWybranychPol& partia = *partia_;
        if (wPartii_ == partia.rekordow) {
            if (!czytnik_->czytajWybrane(partia)) return false;
            wPartii_ = 0;
        }
        ++numer_;
        start_ = partia.starty[wPartii_];
        WidokPozycji::Przypisz(pola_.data(), partia.pola.data() + wPartii_ * partia.ile, partia.ile);
        if (++wPartii_ == partia.rekordow && partia.urwany) {
            rekordPrzerwania_ = numer_;
            return false;
        }
        return true;
    }
    // The record read last; the pass writes over it with the next one.
    const Rekord& rekord() const { return rekord_; }
    Rekord& rekord() { return rekord_; }
    // Where the record read last starts in the bytes, and where it ends (the place after the separator of its
    // last item), and its number from 1.
    qsizetype start() const { return start_; }
    qsizetype koniec() const {
        const PartiaWybranychPol& p = *partia_;
        return wPartii_ < p.rekordow ? p.starty[wPartii_] : p.dalej;
    }
    // True when the last item of the record read last was cut short (CzytnikPozycji::ostatniaUrwana): a whole
    // record of this pass may end so.
    bool ostatniaUrwana() const { return wPartii_ > 0 && partia_->urwanaOstatnia[wPartii_ - 1]; }
    int numer() const { return numer_; }
    int rekordPrzerwania() const { return rekordPrzerwania_; }
    // The bytes, which the items read point into, for the records to be read again from their starts (the
    // reader stands ahead of the record read last).
    std::shared_ptr<const CzytnikPozycji> czytnik() const { return czytnik_; }
    // Room for the records of the bytes at about `bajtowNaRekord` bytes each.
    std::size_t miejsceNaRekordy(qsizetype bajtowNaRekord) const {
        return static_cast<std::size_t>(bajtow_ / bajtowNaRekord) + 1;
    }

private:
    qsizetype bajtow_;  // before czytnik_, which takes the bytes
    std::shared_ptr<CzytnikPozycji> czytnik_;
    Rekord rekord_;
    std::vector<Item*> pola_;  // the fields of the items read, in order
    std::optional<PartiaWybranychPol> partia_;  // the records read ahead
    int wPartii_ = 0;  // the next of them
    qsizetype start_ = -1;
    int numer_ = 0;
    int rekordPrzerwania_ = 0;
};

// The record that starts at `start` (a start PrzegladRekordow gave) of the reader's bytes, every item of it.
template <class Rekord>
Rekord RekordOd(const CzytnikPozycji& czytnik, qsizetype start) {
    CzytnikPozycji c = czytnik.odPozycji(start);
    Rekord r;
    CzytajRekord(c, r);
    return r;
}

// One pass over the records of `wszystkich` items of `czytnik`'s bytes that reads only the items `pozycje` (1 for the
// first, ascending) of each: the records, their boundaries and what counts as cut are exactly those of
// PrzejdzPozycjeCzesciowo, but the items are found by one scan of the bytes running on from record to record, the
// items between the chosen ones counted over, and handed on as views with no count of their own. Each record goes
// to `praca(start, pola)`, `pola[k]` being item `pozycje[k]` of the record that starts at `start` (no item past
// where a cut record ends). A last record the end of the bytes cuts short is handed on too when `co` keeps it.
// Gives true when the bytes ended inside the last record. An exception from `praca` stops the pass, the reader
// then standing after the record it came from.
template <class Praca>
bool PrzejdzWybranePola(CzytnikPozycji& czytnik, std::span<const int> pozycje, int wszystkich, RekordUrwany co,
                        Praca praca) {
    PartiaWybranychPol partia(pozycje, wszystkich);
    while (czytnik.czytajWybrane(partia)) {
        const int rekordow = partia.rekordow - (partia.urwany && co == RekordUrwany::Odrzuc ? 1 : 0);
        const WidokPozycji* pola = partia.pola.data();
        int r = 0;
        try {
            for (; r < rekordow; ++r, pola += partia.ile) praca(partia.starty[r], static_cast<const WidokPozycji*>(pola));
        } catch (...) {
            // The reader read ahead: it is put back after the record the exception came from, as a pass of one
            // record after another leaves it, for a pass that goes on from there.
            czytnik = czytnik.odPozycji(r + 1 < partia.rekordow ? partia.starty[r + 1] : partia.dalej);
            throw;
        }
    }
    return partia.urwany;
}

// For a computation that needs only the first few items of each record: those are read into the fields, the rest
// of the record is stepped over without making its items; the records, their boundaries and what counts as cut
// stay exactly those of CzytajRekordy.
//
// Reads records of `wszystkich` items from `czytnik` one after another as CzytajRekordy reads them, the first
// `czytane` of them into the fields `pola` (the fields past what a cut record reached are emptied), and hands
// each record to `praca(start)`, `start` being where the record begins in the bytes (CzytnikPozycji::odPozycji
// reads it again from there). A last record that the end of the bytes cuts short is handed on too when `co`
// keeps it. Gives true when the bytes ended inside the last record. An exception from `praca` stops the pass.
template <class Praca>
bool PrzejdzPozycjeCzesciowo(CzytnikPozycji& czytnik, Item* const* pola, int czytane, int wszystkich, RekordUrwany co,
                             Praca praca) {
    czytane = std::min(czytane, wszystkich);
    std::vector<int> pozycje(static_cast<std::size_t>(std::max(czytane, 0)));
    std::iota(pozycje.begin(), pozycje.end(), 1);
    return PrzejdzWybranePola(czytnik, pozycje, wszystkich, co, [&](qsizetype start, const WidokPozycji* widoki) {
        WidokPozycji::Przypisz(pola, widoki, czytane);
        praca(start);
    });
}

// The same for records of a family, read into one record whose first `pol` fields are filled (the others stay
// empty), handed on as `praca(rekord, start)`.
template <class Rekord, class Praca>
bool PrzejdzRekordyCzesciowo(CzytnikPozycji& czytnik, int pol, RekordUrwany co, Praca praca) {
    Rekord rekord;
    std::array<Item*, LiczbaPol<Rekord>()> pola{};
    std::size_t i = 0;
    std::apply([&](auto&... pole) { ((pola[i++] = &pole), ...); }, rekord.pola());
    return PrzejdzPozycjeCzesciowo(czytnik, pola.data(), pol, LiczbaPol<Rekord>(), co,
                                   [&](qsizetype start) { praca(rekord, start); });
}

// Every whole record of the bytes in order, as CzytajRekordy reads them, handed to `wpis` one after another.
// One record is read into again and again: `wpis` copies or moves out what it keeps. True when the bytes end
// inside the last record, which is left out (RekordUrwany::Odrzuc).
template <class Rekord, class Wpis>
bool PrzejdzRekordy(QByteArray dane, Wpis&& wpis) {
    CzytnikPozycji czytnik(std::move(dane));
    return PrzejdzRekordyCzesciowo<Rekord>(czytnik, LiczbaPol<Rekord>(), RekordUrwany::Odrzuc,
                                           [&](Rekord& r, qsizetype) { wpis(r); });
}
