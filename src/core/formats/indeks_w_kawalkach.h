#pragma once
// The records of a large data file found a piece of its bytes at a time, the pieces shared among a few threads.
// A line end always ends an item (it closes a text left open too), so the byte after an LF starts an item
// whatever came before: each piece starts there, and its reader counts the items of the piece and notes where
// every run of as many items as a record has starts, from the piece's start on. The counts of the pieces before
// a piece tell which of its items starts a record; where a record starts is then found by stepping over at most
// a record's items from the note before it. Nothing is decided by the pieces that the reader of the whole bytes
// would decide otherwise: the records, the cut one and the end are those of CzytnikPozycji::indeksRekordow.
#include "core/formats/item.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class IndeksWKawalkach {
public:
    // Each piece is [od, do_) of the bytes of `czytnik`; `wKawalku(k, od, do_)` runs for piece k on the thread
    // that indexed it, right after, while its bytes are still in the cache (a search of them, say): it may keep
    // only what is its own, the k-th of a vector made before, and the caller looks at it after the constructor.
    using PracaWKawalku = std::function<void(std::size_t k, qsizetype od, qsizetype do_)>;
    // `czytnik` at the start of its bytes, which must outlive this index; records of `pol` items; pieces of
    // about `kawalek` bytes (each runs on to the end of a line).
    IndeksWKawalkach(const CzytnikPozycji& czytnik, int pol, qsizetype kawalek, const PracaWKawalku& wKawalku = {});

    // The pieces, as the work in a piece was given them: at most as many as `kawalek` bytes go into the bytes
    // (rounded up), each but the last at least that long.
    std::size_t kawalkow() const { return kawalki_.size(); }
    // The whole records, as indeksRekordow gives their starts.
    int rekordow() const { return rekordow_; }
    // As indeksRekordow's result: the number of the record the bytes end before its last item, 0 when none.
    int urwany() const { return urwany_; }
    // Where record `r` (from 0, below rekordow()) starts.
    qsizetype start(int r) const { return pozycja(static_cast<std::int64_t>(r) * pol_); }
    // Where the bytes after the whole records start (the cut record or what ends the file).
    qsizetype koniecRekordow() const { return koniecRekordow_; }
    // The record (from 0) that the byte at `p` (before koniecRekordow()) belongs to: the last one starting at p
    // or before it.
    int rekordZ(qsizetype p) const;

private:
    struct Kawalek {
        qsizetype od = 0, do_ = 0;
        std::int64_t pierwsza = 0;  // the number of its first item among those of all the bytes (from 0)
        std::int64_t pozycji = 0;   // the items starting in it
        std::vector<std::uint32_t> punkty;  // where its items 0, pol, 2 pol ... start (in the whole bytes)
    };
    // Where item `i` (from 0; the count of all the items gives the end) of the bytes starts.
    qsizetype pozycja(std::int64_t i) const;
    // The piece that item `i` starts in (the last piece for the end).
    std::size_t kawalekPozycji(std::int64_t i) const;

    const CzytnikPozycji& czytnik_;
    int pol_;
    std::vector<Kawalek> kawalki_;
    std::int64_t pozycji_ = 0;
    int rekordow_ = 0, urwany_ = 0;
    qsizetype koniecRekordow_ = 0;
};
