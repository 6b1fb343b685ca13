#pragma once
// The pass of PrzejdzWybranePola over a large file shared among threads (NaWatkach): the bytes are cut into
// runs at line ends, and each run is read from its start by a reader of its own, as if a record began there.
// A run is taken as read when the one before it ended on a whole record at the very end of its bytes: the reader
// of the whole file then stands there too, at the start of a record with nothing carried over, and reads the
// run's bytes as the run's reader did (a line end closes every item and text, and nothing before it looks past
// it). From the first run for which that does not hold (a record spread over lines, blank lines at the cut, a
// cut record) to the end, the bytes are read one record after another on the calling thread, as the plain pass
// reads them. So the records, their starts, what counts as cut and the first exception are exactly the plain
// pass's, in file order.
#include "core/common/rownolegle.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"

#include <QByteArray>

#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <span>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

// How the runs hold their bytes.
enum class BajtyBiegow {
    Widok,  // the whole file's bytes, not copied: what a run keeps of its items lives only during the pass
    Kopia,  // a copy of their own, in which the items a run keeps stay after the pass
};

// Where the runs of `bajty` [od, size) start, each about `bajtowBiegu` long and beginning after an LF; the first
// is `od`. One run when the bytes hold fewer than two runs.
std::vector<qsizetype> StartyBiegow(QByteArrayView bajty, qsizetype od, qsizetype bajtowBiegu);

// The runs of a pass over a file while it is read (CzytaniePoKawalku), `biegow` of them: run r from the line start
// after its share of the file's length to the next run's, its bytes read by the thread that goes through them.
// Where run r starts is found once, by whichever of the two runs it bounds asks first, so that the two see one
// boundary even where the file changed in between; any thread may ask.
class BiegiCzytanegoPliku {
public:
    BiegiCzytanegoPliku(const CzytaniePoKawalku& plik, std::size_t biegow);
    // The bytes [od, do_) of run r, read into their place in the buffer. Throws as CzytaniePoKawalku::czytaj does.
    std::pair<qsizetype, qsizetype> wczytaj(std::size_t r) const;

private:
    qsizetype granica(std::size_t r) const;

    const CzytaniePoKawalku& plik_;
    std::size_t biegow_;
    std::unique_ptr<std::atomic<qsizetype>[]> granice_;  // -1 while not yet found
};

// A run of the pass over a file being read (PrzejdzWybranePolaCzytanychWBiegach) whose bytes could not be read:
// the read's own exception, passed on once the runs are done and before any run after those taken up already.
struct BiegNieprzeczytany {
    std::exception_ptr blad;
};

namespace detail {
// The runs of PrzejdzWybranePolaWBiegach, `biegow` of them, run `r` being the bytes [od, do_) that `zakres(r)` gives
// (and makes ready) on the run's thread, the runs one after another covering the reader's bytes from its place on.
template <class Bieg, class Zakres, class Praca, class Zbierz>
bool PrzejdzBiegi(CzytnikPozycji& czytnik, std::size_t biegow, Zakres&& zakres, std::span<const int> pozycje,
                  int wszystkich, RekordUrwany co, BajtyBiegow bajtyBiegow, Praca&& praca, Zbierz&& zbierz) {
    const QByteArrayView calosc = czytnik.bajty();
    // From `od` to the end, one record after another on this thread.
    const auto poKolei = [&](qsizetype od) {
        Bieg bieg;
        CzytnikPozycji c = czytnik.odPozycji(od);
        bool urwany = false;
        try {
            urwany = PrzejdzWybranePola(c, pozycje, wszystkich, co, [&](qsizetype start, const WidokPozycji* pola) {
                praca(bieg, start, pola);
            });
        } catch (...) {
            zbierz(bieg);
            throw;
        }
        zbierz(bieg);
        return urwany;
    };
    if (biegow < 2) return poKolei(zakres(0).first);

    // (each on a cache line of its own, so that the threads writing their results next to one another do not
    // take the same line from each other)
    struct alignas(64) Wynik {
        Bieg bieg;
        std::exception_ptr blad, bladCzytania;
        qsizetype od = 0;
        bool caly = false;  // ended on a whole record at the end of its bytes
        bool urwany = false;
    };
    std::vector<Wynik> wyniki(biegow);
    // Set once a run's result stands in its place.
    const std::unique_ptr<std::atomic<bool>[]> gotowe(new std::atomic<bool>[biegow]());
    // The runs taken up so far on the calling thread while the others are still read: those before the last that
    // ended whole with no exception, up to the first that did not or is not done. An exception of `zbierz` stops
    // the taking up and is passed on after the pass, as it would be after the runs before it were taken up.
    std::size_t zebrane = 0;
    std::exception_ptr bladZbierania;
    const std::thread::id wolajacy = std::this_thread::get_id();
    const auto zbierzGotowe = [&] {
        try {
            while (!bladZbierania && zebrane + 1 < biegow && gotowe[zebrane].load(std::memory_order_acquire) &&
                   !wyniki[zebrane].blad && !wyniki[zebrane].bladCzytania && wyniki[zebrane].caly) {
                const std::size_t r = zebrane++;
                zbierz(wyniki[r].bieg);
            }
        } catch (...) {
            bladZbierania = std::current_exception();
        }
    };
    NaWatkach(biegow, 1, [&](std::size_t pierwszy, std::size_t ostatni) {
        for (std::size_t r = pierwszy; r < ostatni; ++r) {
            // The run is made in a result of its own on this thread's stack, and put in its place once done.
            Wynik w;
            const auto gotowy = [&] {
                wyniki[r] = std::move(w);
                gotowe[r].store(true, std::memory_order_release);
                if (std::this_thread::get_id() == wolajacy) zbierzGotowe();
            };
            qsizetype od = 0, do_ = 0;
            try {
                std::tie(od, do_) = zakres(r);
            } catch (...) {
                w.bladCzytania = std::current_exception();
                gotowy();
                continue;
            }
            w.od = od;
            const qsizetype dlugosc = do_ - od;
            CzytnikPozycji c(bajtyBiegow == BajtyBiegow::Kopia ? QByteArray(calosc.data() + od, dlugosc)
                                                              : QByteArray::fromRawData(calosc.data() + od, dlugosc));
            bool rekordy = false;
            // A record cut by the end of a run before the last is no record of the file: it is not handed on.
            const RekordUrwany urwanyBiegu = r + 1 < biegow ? RekordUrwany::Odrzuc : co;
            try {
                w.urwany = PrzejdzWybranePola(c, pozycje, wszystkich, urwanyBiegu, [&](qsizetype start, const WidokPozycji* pola) {
                    rekordy = true;
                    praca(w.bieg, od + start, pola);
                });
            } catch (...) {
                w.blad = std::current_exception();
            }
            w.caly = rekordy && !w.urwany && c.pozycja() == dlugosc;
            gotowy();
        }
    });
    for (const Wynik& w : wyniki)
        if (w.bladCzytania) throw BiegNieprzeczytany{w.bladCzytania};
    if (bladZbierania) std::rethrow_exception(bladZbierania);
    for (std::size_t r = zebrane; r < biegow; ++r) {
        Wynik& w = wyniki[r];
        if (w.blad) {
            zbierz(w.bieg);
            std::rethrow_exception(w.blad);
        }
        if (r + 1 == biegow) {
            zbierz(w.bieg);
            return w.urwany;
        }
        if (!w.caly) return poKolei(w.od);
        zbierz(w.bieg);
    }
    return false;  // (not reached: the last run returns)
}
}  // namespace detail

// PrzejdzWybranePola over the records of `czytnik`'s bytes from its place on, in runs of about `bajtowBiegu`
// bytes on a few threads. Each run gathers what its records give in a `Bieg` of its own: `praca(bieg, start, pola)`
// is called for each record in file order within the run, on the run's thread, `start` being where the record
// begins in the whole bytes and `pola` as PrzejdzWybranePola hands them (views of the run's bytes). On the calling
// thread, `zbierz(bieg)` is called for each run kept, in file order, so that what the records gave is taken up in
// the order of the plain pass: a run that ended whole as soon as it and those before it are done (the calling
// thread takes them up between runs of its own), the rest after the pass. `zbierz` looks at nothing the runs
// still being read change. Gives true when the bytes ended inside the last record. An
// exception from `praca` stops the pass at its record: the runs up to it are gathered (the one it came from with
// the records before it), then it is passed on.
template <class Bieg, class Praca, class Zbierz>
bool PrzejdzWybranePolaWBiegach(CzytnikPozycji& czytnik, std::span<const int> pozycje, int wszystkich,
                                RekordUrwany co, qsizetype bajtowBiegu, BajtyBiegow bajtyBiegow, Praca&& praca,
                                Zbierz&& zbierz) {
    const std::vector<qsizetype> starty = StartyBiegow(czytnik.bajty(), czytnik.pozycja(), bajtowBiegu);
    const qsizetype n = czytnik.bajty().size();
    return detail::PrzejdzBiegi<Bieg>(
        czytnik, starty.size(),
        [&](std::size_t r) { return std::pair<qsizetype, qsizetype>(starty[r], r + 1 < starty.size() ? starty[r + 1] : n); },
        pozycje, wszystkich, co, bajtyBiegow, praca, zbierz);
}

// The same with the runs starting where `starty` says (ascending, the first the reader's place, each where a record
// starts): for a file whose records spread over several lines, where a line end does not tell a record's start,
// the starts taken from an index of its records (IndeksWKawalkach).
template <class Bieg, class Praca, class Zbierz>
bool PrzejdzWybranePolaWBiegachOdStartow(CzytnikPozycji& czytnik, const std::vector<qsizetype>& starty,
                                         std::span<const int> pozycje, int wszystkich, RekordUrwany co,
                                         BajtyBiegow bajtyBiegow, Praca&& praca, Zbierz&& zbierz) {
    const qsizetype n = czytnik.bajty().size();
    return detail::PrzejdzBiegi<Bieg>(
        czytnik, starty.size(),
        [&](std::size_t r) { return std::pair<qsizetype, qsizetype>(starty[r], r + 1 < starty.size() ? starty[r + 1] : n); },
        pozycje, wszystkich, co, bajtyBiegow, praca, zbierz);
}

// The same pass over the bytes of a file while it is read (`plik`, into the buffer that `czytnik`, at its start,
// reads): each run reads its own bytes from the file, from the line start after its share of the file's length
// to the next run's, and then goes through them while they are in its core's cache, so that the file is read on
// the threads of the pass and no thread waits for the whole of it. A file of fewer than two runs is read first.
// Where the bytes could not be read (a read error, a file cut shorter meanwhile), BiegNieprzeczytany is thrown
// once the runs are done, with the read's exception, the runs taken up so far (never past the first run not
// read) being for the caller to set aside.
template <class Bieg, class Praca, class Zbierz>
bool PrzejdzWybranePolaCzytanychWBiegach(const CzytaniePoKawalku& plik, CzytnikPozycji& czytnik,
                                         std::span<const int> pozycje, int wszystkich, RekordUrwany co,
                                         qsizetype bajtowBiegu, BajtyBiegow bajtyBiegow, Praca&& praca, Zbierz&& zbierz) {
    const qsizetype n = plik.dlugosc();
    const std::size_t biegow = bajtowBiegu > 0 && n >= 2 * bajtowBiegu ? static_cast<std::size_t>(n / bajtowBiegu) : 1;
    if (biegow < 2) {
        try {
            plik.czytaj(0, n);
        } catch (...) {
            throw BiegNieprzeczytany{std::current_exception()};
        }
        return PrzejdzWybranePolaWBiegach<Bieg>(czytnik, pozycje, wszystkich, co, bajtowBiegu, bajtyBiegow, praca, zbierz);
    }
    const BiegiCzytanegoPliku biegiPliku(plik, biegow);
    return detail::PrzejdzBiegi<Bieg>(
        czytnik, biegow, [&](std::size_t r) { return biegiPliku.wczytaj(r); }, pozycje, wszystkich, co, bajtyBiegow,
        praca, zbierz);
}
