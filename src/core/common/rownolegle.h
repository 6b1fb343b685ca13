#pragma once
// Work over many independent pieces (the invoice files of a month, the statements of a year, the rows of a
// register) shared among a few threads.
//
// What a run may share. The items of the data files (Item, core/formats/item.h) count the bytes they point into
// without atomics, so a count changed by two threads at once is lost and the bytes go while items still point
// into them, or never go; no check tells of it. Hence:
// - a run may read whatever the caller made before the call and no run changes while it lasts: records, items
//   (their bytes, texts, values, views: WidokPozycji), files' bytes. QByteArray and QString count their data with
//   atomics, and may be copied and let go anywhere;
// - a run never copies, assigns or lets go an Item it did not make itself from bytes of its own reader (nor makes
//   one of a shared view, WidokPozycji::item()): that changes the count of bytes other runs count too. A run that
//   needs items of a shared file makes a reader of its own over those bytes (CzytnikPozycji over a copy or
//   QByteArray::fromRawData of them) and counts only that reader's items;
// - what a run makes it keeps in a place of its own (its slot of a vector the caller sized before the call), and
//   the caller looks at it only once NaWatkach has returned: every run is over then, and the items the runs made
//   are the caller's, to copy and let go on its thread as any other.
//
// The helpers are threads of our own rather than a Qt Concurrent pool's: NaWatkach on QtConcurrent::blockingMap
// over a QThreadPool of as many threads, whose threads sleep between calls, took 104 and 149 us for a call of
// eight runs with no work in them where these took 17.8 and 33.3 us, in two runs of both builds in turn on the
// same machine at a load of 60 to 78; the takings day's load took 3.25 ms against 1.68 in the first and as long
// in the second. A call after another starts there with a wake-up of every thread, which these spare by waiting
// awake for a while.
#include <chrono>
#include <cstddef>
#include <functional>

// Calls `praca(od, do_)` for runs [od, do_) that together cover [0, ile) once, each run of at least `najmniej`
// pieces when there are that many, on up to as many threads as the process has processors to run on (its affinity
// mask and CPU quota, ProcesoryProcesu; at most sixteen);
// on the calling thread alone when one run covers it all. The other threads are helpers started at the first call
// and kept waiting for the next one (awake for a quarter of a millisecond after each call, so that calls that follow
// one another find them ready, then asleep); the calling thread takes runs too, every one that no helper took.
// Returns when every run is done; an exception thrown by a run is passed on then, that of the run with the lowest
// start when several threw. A run may call NaWatkach itself.
void NaWatkach(std::size_t ile, std::size_t najmniej, const std::function<void(std::size_t od, std::size_t do_)>& praca);
// The threads a call of NaWatkach shares its runs among at most (the calling thread and the helpers), for a pass that
// cuts its work into one run a thread: as many as the process has processors to run on, at most sixteen, looked up
// once.
std::size_t WatkiNaWatkach();

// Calls of NaWatkach soon to come, told while the caller still gets their work ready (reads its file): the
// helpers are woken now, since a wake-up takes a tenth of a millisecond or more, and while the object lives (at most
// `najdluzej`) they wait for the calls awake rather than asleep, so that every call made meanwhile starts with all
// of them, and its caller waits for the helpers' last runs awake too. Nothing in a process without helpers.
class CzuwanieWatkow {
public:
    explicit CzuwanieWatkow(std::chrono::microseconds najdluzej = std::chrono::milliseconds(5));
    ~CzuwanieWatkow();
    CzuwanieWatkow(const CzuwanieWatkow&) = delete;
    CzuwanieWatkow& operator=(const CzuwanieWatkow&) = delete;

private:
    bool wlaczone_ = false;
};
