#pragma once
// Work over many independent pieces (the invoice files of a month, the statements of a year, the rows of a
// register) shared among a few threads. The program's data are counted without atomics, so a piece may make and
// keep only what is its own: the items of a file read on a thread point into that file's own bytes, which no
// other thread counts, and the caller looks at what the pieces made only after every thread has finished.
#include <chrono>
#include <cstddef>
#include <functional>

// Calls `praca(od, do_)` for runs [od, do_) that together cover [0, ile) once, each run of at least `najmniej`
// pieces when there are that many, on up to as many threads as the machine has cores (at most eight);
// on the calling thread alone when one run covers it all. The other threads are helpers started at the first call
// and kept waiting for the next one (awake for a quarter of a millisecond after each call, so that calls that follow
// one another find them ready, then asleep); the calling thread takes runs too, every one that no helper took.
// Returns when every run is done; an exception thrown by a run is passed on then, that of the run with the lowest
// start when several threw. A run may call NaWatkach itself.
void NaWatkach(std::size_t ile, std::size_t najmniej, const std::function<void(std::size_t od, std::size_t do_)>& praca);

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
