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
#include "core/formats/przeglad_rekordow.h"

#include <QByteArray>

#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <span>
#include <thread>
#include <vector>

// How the runs hold their bytes.
enum class BajtyBiegow {
    Widok,  // the whole file's bytes, not copied: what a run keeps of its items lives only during the pass
    Kopia,  // a copy of their own, in which the items a run keeps stay after the pass
};

// Where the runs of `bajty` [od, size) start, each about `bajtowBiegu` long and beginning after an LF; the first
// is `od`. One run when the bytes hold fewer than two runs.
std::vector<qsizetype> StartyBiegow(QByteArrayView bajty, qsizetype od, qsizetype bajtowBiegu);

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
    const QByteArrayView calosc = czytnik.bajty();
    const std::vector<qsizetype> starty = StartyBiegow(calosc, czytnik.pozycja(), bajtowBiegu);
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
    if (starty.size() < 2) return poKolei(czytnik.pozycja());

    // (each on a cache line of its own, so that the threads writing their results next to one another do not
    // take the same line from each other)
    struct alignas(64) Wynik {
        Bieg bieg;
        std::exception_ptr blad;
        bool caly = false;  // ended on a whole record at the end of its bytes
        bool urwany = false;
    };
    std::vector<Wynik> wyniki(starty.size());
    // Set once a run's result stands in its place.
    const std::unique_ptr<std::atomic<bool>[]> gotowe(new std::atomic<bool>[starty.size()]());
    // The runs taken up so far on the calling thread while the others are still read: those before the last that
    // ended whole with no exception, up to the first that did not or is not done. An exception of `zbierz` stops
    // the taking up and is passed on after the pass, as it would be after the runs before it were taken up.
    std::size_t zebrane = 0;
    std::exception_ptr bladZbierania;
    const std::thread::id wolajacy = std::this_thread::get_id();
    const auto zbierzGotowe = [&] {
        try {
            while (!bladZbierania && zebrane + 1 < starty.size() && gotowe[zebrane].load(std::memory_order_acquire) &&
                   !wyniki[zebrane].blad && wyniki[zebrane].caly) {
                const std::size_t r = zebrane++;
                zbierz(wyniki[r].bieg);
            }
        } catch (...) {
            bladZbierania = std::current_exception();
        }
    };
    NaWatkach(starty.size(), 1, [&](std::size_t pierwszy, std::size_t ostatni) {
        for (std::size_t r = pierwszy; r < ostatni; ++r) {
            const qsizetype od = starty[r];
            const qsizetype dlugosc = (r + 1 < starty.size() ? starty[r + 1] : calosc.size()) - od;
            // The run is made in a result of its own on this thread's stack, and put in its place once done.
            Wynik w;
            CzytnikPozycji c(bajtyBiegow == BajtyBiegow::Kopia ? QByteArray(calosc.data() + od, dlugosc)
                                                              : QByteArray::fromRawData(calosc.data() + od, dlugosc));
            bool rekordy = false;
            // A record cut by the end of a run before the last is no record of the file: it is not handed on.
            const RekordUrwany urwanyBiegu = r + 1 < starty.size() ? RekordUrwany::Odrzuc : co;
            try {
                w.urwany = PrzejdzWybranePola(c, pozycje, wszystkich, urwanyBiegu, [&](qsizetype start, const WidokPozycji* pola) {
                    rekordy = true;
                    praca(w.bieg, od + start, pola);
                });
            } catch (...) {
                w.blad = std::current_exception();
            }
            w.caly = rekordy && !w.urwany && c.pozycja() == dlugosc;
            wyniki[r] = std::move(w);
            gotowe[r].store(true, std::memory_order_release);
            if (std::this_thread::get_id() == wolajacy) zbierzGotowe();
        }
    });
    if (bladZbierania) std::rethrow_exception(bladZbierania);
    for (std::size_t r = zebrane; r < starty.size(); ++r) {
        Wynik& w = wyniki[r];
        if (w.blad) {
            zbierz(w.bieg);
            std::rethrow_exception(w.blad);
        }
        if (r + 1 == starty.size()) {
            zbierz(w.bieg);
            return w.urwany;
        }
        if (!w.caly) return poKolei(starty[r]);
        zbierz(w.bieg);
    }
    return false;  // (not reached: the last run returns)
}
