#pragma once
// A pass over the records of a data file's bytes, one after another, read as CzytajZbior reads them (without a
// check of their own) but without keeping them: a listing or a rewrite of a large file looks at each record once,
// in one scratch record, and splits again only the few it keeps from where they start.
#include "core/formats/item.h"

#include <algorithm>
#include <array>
#include <memory>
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
        std::size_t i = 0;
        std::apply([&](auto&... pole) { ((pola_[i++] = &pole), ...); }, rekord_.pola());
        for (std::size_t p = 0; p < potrzebne.size();) {
            std::size_t q = p;
            while (q < potrzebne.size() && potrzebne[q] == potrzebne[p]) ++q;
            odcinki_.push_back({potrzebne[p] ? &pola_[p] : nullptr, static_cast<int>(q - p)});
            p = q;
        }
    }

    // The next record into rekord(); false at the end, or at a record the end of the bytes cuts short (named
    // by rekordPrzerwania()).
    bool nastepny() {
        if (rekordPrzerwania_ || czytnik_->koniec()) return false;
        ++numer_;
        start_ = czytnik_->pozycja();
        for (const Odcinek& o : odcinki_) {
            const int n = o.pola ? czytnik_->czytajPola(o.pola, o.liczba) : czytnik_->pominPola(o.liczba);
            if (n < o.liczba) {
                rekordPrzerwania_ = numer_;
                return false;
            }
        }
        return true;
    }
    // The record read last; the pass writes over it with the next one.
    const Rekord& rekord() const { return rekord_; }
    Rekord& rekord() { return rekord_; }
    // Where the record read last starts in the bytes, and its number from 1.
    qsizetype start() const { return start_; }
    int numer() const { return numer_; }
    int rekordPrzerwania() const { return rekordPrzerwania_; }
    // The bytes, which the items read point into, for the records to be read again from their starts.
    std::shared_ptr<const CzytnikPozycji> czytnik() const { return czytnik_; }
    // Room for the records of the bytes at about `bajtowNaRekord` bytes each.
    std::size_t miejsceNaRekordy(qsizetype bajtowNaRekord) const {
        return static_cast<std::size_t>(bajtow_ / bajtowNaRekord) + 1;
    }

private:
    // A run of items read into the record (`pola`) or stepped over (`pola` empty).
    struct Odcinek {
        Item* const* pola = nullptr;
        int liczba = 0;
    };
    qsizetype bajtow_;  // before czytnik_, which takes the bytes
    std::shared_ptr<CzytnikPozycji> czytnik_;
    Rekord rekord_;
    std::array<Item*, kPol> pola_{};
    std::vector<Odcinek> odcinki_;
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
    const int reszta = wszystkich - czytane;
    while (!czytnik.koniec()) {
        const qsizetype start = czytnik.pozycja();
        int przeczytane = czytnik.czytajPola(pola, czytane);
        if (przeczytane == czytane && reszta > 0) przeczytane += czytnik.pominPola(reszta);
        if (przeczytane < wszystkich || czytnik.ostatniaUrwana()) {
            if (co == RekordUrwany::Zostaw) praca(start);
            return true;
        }
        praca(start);
    }
    return false;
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

// One pass over the records of `wszystkich` items of `czytnik`'s bytes that reads only the items `pozycje` (1 for the
// first, ascending) of each: the records, their boundaries and what counts as cut are exactly those of
// PrzejdzPozycjeCzesciowo, but the items are found by one scan of the bytes running on from record to record, the
// items between the chosen ones counted over, and handed on as views with no count of their own. Each record goes
// to `praca(start, pola)`, `pola[k]` being item `pozycje[k]` of the record that starts at `start` (no item past
// where a cut record ends). A last record the end of the bytes cuts short is handed on too when `co` keeps it.
// Gives true when the bytes ended inside the last record. An exception from `praca` stops the pass.
template <class Praca>
bool PrzejdzWybranePola(CzytnikPozycji& czytnik, std::span<const int> pozycje, int wszystkich, RekordUrwany co,
                        Praca praca) {
    PartiaWybranychPol partia(pozycje, wszystkich);
    while (czytnik.czytajWybrane(partia)) {
        const int rekordow = partia.rekordow - (partia.urwany && co == RekordUrwany::Odrzuc ? 1 : 0);
        const WidokPozycji* pola = partia.pola.data();
        for (int r = 0; r < rekordow; ++r, pola += partia.ile) praca(partia.starty[r], static_cast<const WidokPozycji*>(pola));
    }
    return partia.urwany;
}
