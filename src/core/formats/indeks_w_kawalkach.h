#pragma once
// The records of a large data file found a piece of its bytes at a time, the pieces shared among a few threads.
// A line end always ends an item (it closes a text left open too), so the byte after an LF starts an item
// whatever came before: each piece starts there, and its reader counts the items of the piece and notes where
// every run of as many items as a record has starts, from the piece's start on. The counts of the pieces before
// a piece tell which of its items starts a record; where a record starts is then found by stepping over at most
// a record's items from the note before it. Nothing is decided by the pieces that the reader of the whole bytes
// would decide otherwise: the records, the cut one and the end are those of CzytnikPozycji::indeksRekordow.
#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/item.h"
#include "core/formats/przeglad_rekordow.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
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
    // The same over the bytes of a file while it is read (`plik`, into the buffer `czytnik` reads): each piece,
    // from the line start after its share of the file's length to the next piece's (BiegiCzytanegoPliku), is read
    // by the thread that then indexes it while its bytes are still in that core's cache, so that no thread waits for
    // the whole file. A piece may then be empty (a line longer than `kawalek`). Throws what a read threw, once
    // every piece is done.
    IndeksWKawalkach(const CzytnikPozycji& czytnik, int pol, const CzytaniePoKawalku& plik, qsizetype kawalek,
                     const PracaWKawalku& wKawalku = {});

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
    // Where every whole record starts, in order (start(r) of each), found on a few threads: each piece steps from its
    // notes to the records that start in it with a reader of its own. `poBiegu(od, do_)`, when given, is called on
    // the thread that found the starts [od, do_) of `starty` once they are there, while their bytes are still in
    // its core's cache (a check of the records, say); it may keep only what is its own, as wKawalku.
    using PracaPoBiegu = std::function<void(std::size_t od, std::size_t do_)>;
    void startyRekordow(std::vector<std::uint32_t>& starty, const PracaPoBiegu& poBiegu = {}) const;

private:
    struct Kawalek {
        qsizetype od = 0, do_ = 0;
        std::int64_t pierwsza = 0;  // the number of its first item among those of all the bytes (from 0)
        std::int64_t pozycji = 0;   // the items starting in it
        std::vector<std::uint32_t> punkty;  // where its items 0, pol, 2 pol ... start (in the whole bytes)
    };
    // Pieces [od, do_) that `kawalek(k)` gives for each k below `kawalkow`, on the thread that indexes piece k.
    void indeksuj(std::size_t kawalkow, const std::function<std::pair<qsizetype, qsizetype>(std::size_t)>& kawalek,
                  const PracaWKawalku& wKawalku);
    // Where item `i` (from 0; the count of all the items gives the end) of the bytes starts.
    qsizetype pozycja(std::int64_t i) const;
    // The same stepped over by `czytnik`, a reader of the same bytes, from the piece's note before it.
    qsizetype pozycja(const CzytnikPozycji& czytnik, const Kawalek& kw, std::int64_t i) const;
    // The piece that item `i` starts in (the last piece for the end).
    std::size_t kawalekPozycji(std::int64_t i) const;

    const CzytnikPozycji& czytnik_;
    int pol_;
    std::vector<Kawalek> kawalki_;
    std::int64_t pozycji_ = 0;
    int rekordow_ = 0, urwany_ = 0;
    qsizetype koniecRekordow_ = 0;
};

// PrzejdzWybranePola over the records of a large file of many lines a record (one item a line, say), shared among a
// few threads: the records are found first by an index of pieces (IndeksWKawalkach, on those threads), and the
// records are then read in runs of whole records, each by a reader of its own that starts where its first record
// starts, so that every run reads its records exactly as the reader of the whole bytes would. Each run gathers what
// its records give in a `Bieg` of its own: `praca(bieg, start, pola)` for each record in file order within the run,
// on the run's thread, `start` being where the record begins in the whole bytes and `pola` views of the run's
// reader (with BajtyBiegow::Widok gone after the run: what is kept of them is then the run's own, never an Item of
// them). On the calling thread,
// `zbierz(bieg)` is called after the pass for each run in file order up to the one the first cut record stands in
// (that one with the records before the cut). Gives true when a record was cut short as the plain pass tells it
// (by the end of the bytes, or by its last item cut short: PrzejdzWybranePola's rule), `co` keeping it or not.
// An exception from `praca` is passed on after the pass, that of the first run that threw, the runs before it
// gathered. With BajtyBiegow::Kopia each run reads the bytes `dane` shares with it (no copy is made): the items a
// run makes of its views are then counted by its own reader and stay after the pass, the caller's once it is over.
template <class Bieg, class Praca, class Zbierz>
bool PrzejdzWybranePolaPoIndeksie(const QByteArray& dane, std::span<const int> pozycje, int wszystkich,
                                  RekordUrwany co, qsizetype kawalek, BajtyBiegow bajtyBiegow, Praca&& praca,
                                  Zbierz&& zbierz) {
    const CzytnikPozycji czytnik(dane);
    const IndeksWKawalkach indeks(czytnik, wszystkich, kawalek);
    const QByteArrayView bajty = czytnik.bajty();
    // Runs of whole records, a few for each thread; the last runs on to the end of the bytes, where the plain pass
    // decides what ends them.
    const std::size_t rekordow = static_cast<std::size_t>(indeks.rekordow());
    const std::size_t biegow = std::max<std::size_t>(1, std::min<std::size_t>(indeks.kawalkow(), rekordow));
    // Each run but the last reads its own records out of the bytes from its first record to the end, and stops
    // after them: the bytes up to the next run's first record alone would end its records otherwise where they
    // end in empty items (blank lines) that the next record follows.
    std::vector<std::size_t> pierwsze(biegow + 1);
    std::vector<qsizetype> starty(biegow);
    for (std::size_t b = 0; b <= biegow; ++b) pierwsze[b] = rekordow * b / biegow;
    for (std::size_t b = 0; b < biegow; ++b) starty[b] = b == 0 ? 0 : indeks.start(static_cast<int>(pierwsze[b]));
    struct alignas(64) Wynik {
        Bieg bieg;
        std::exception_ptr blad;
        bool urwany = false;
    };
    struct Dosc {};  // a run's records all handed on
    std::vector<Wynik> wyniki(biegow);
    NaWatkach(biegow, 1, [&](std::size_t pierwszy, std::size_t ostatni) {
        for (std::size_t b = pierwszy; b < ostatni; ++b) {
            Wynik w;
            const qsizetype od = starty[b];
            const bool ostatniBieg = b + 1 == biegow;
            const std::size_t swoich = pierwsze[b + 1] - pierwsze[b];
            std::size_t danych = 0;
            // (over the bytes shared, without a copy, for items that stay; else over a view of them)
            const bool wspolne = bajtyBiegow == BajtyBiegow::Kopia;
            const qsizetype przesuniecie = wspolne ? 0 : od;
            CzytnikPozycji c = wspolne ? CzytnikPozycji(dane).odPozycji(od)
                                       : CzytnikPozycji(QByteArray::fromRawData(bajty.data() + od, bajty.size() - od));
            try {
                w.urwany = PrzejdzWybranePola(c, pozycje, wszystkich, co, [&](qsizetype start, const WidokPozycji* pola) {
                    if (!ostatniBieg && danych == swoich) throw Dosc{};
                    ++danych;
                    praca(w.bieg, przesuniecie + start, pola);
                });
            } catch (const Dosc&) {
            } catch (...) {
                w.blad = std::current_exception();
            }
            wyniki[b] = std::move(w);
        }
    });
    for (Wynik& w : wyniki) {
        zbierz(w.bieg);
        if (w.blad) std::rethrow_exception(w.blad);
        if (w.urwany) return true;
    }
    return false;
}
