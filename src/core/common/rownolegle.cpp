#include "core/common/rownolegle.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// One call of NaWatkach: its runs, taken one after another by the calling thread and the helpers that join it.
struct Zadanie {
    std::size_t ile = 0, biegow = 0;
    const std::function<void(std::size_t, std::size_t)>* praca = nullptr;
    std::size_t pomocnikow = 0;      // at most this many helpers join it
    std::size_t uczestnikow = 0;     // helpers working on it now (under the pool's lock)
    std::atomic<std::size_t> nastepny{0};
    std::vector<std::exception_ptr> bledy;

    bool wyczerpane() const { return nastepny.load(std::memory_order_relaxed) >= biegow; }
    // Runs until none is left.
    void pracuj() {
        for (std::size_t b; (b = nastepny.fetch_add(1, std::memory_order_relaxed)) < biegow;) {
            try {
                (*praca)(ile * b / biegow, ile * (b + 1) / biegow);
            } catch (...) {
                bledy[b] = std::current_exception();
            }
        }
    }
};

// The helper threads, started at the first call and kept for the whole run of the program, so that a call
// pays a wake-up of a waiting thread rather than the start of a new one. A helper that is not woken in time
// (the machine busy with other work) misses nothing: the calling thread takes every run not taken.
class Pomocnicy {
public:
    static Pomocnicy& Wspolni() {
        // Never let go: the helpers wait to the end of the program, and none is stopped while a call may run.
        static Pomocnicy* const p = new Pomocnicy(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8) - 1);
        return *p;
    }
    // None in a process forked from the one that started them: a fork copies only the thread that forked.
    std::size_t liczba() const { return getpid() == pid_ ? watki_.size() : 0; }

    void wykonaj(Zadanie& z) {
        {
            std::lock_guard<std::mutex> l(m_);
            zadania_.push_back(&z);
        }
        // Two helpers woken here; each that joins wakes one more while the call has room, so that this thread
        // starts on its runs after two wake-ups rather than one a helper, and the helpers join in about as many
        // steps as it takes to double their number.
        for (std::size_t i = 0; i < std::min<std::size_t>(z.pomocnikow, 2); ++i) jest_.notify_one();
        z.pracuj();
        std::unique_lock<std::mutex> l(m_);
        Usun(&z);
        // Every run is taken: the helpers still on one finish it and leave.
        koniec_.wait(l, [&] { return z.uczestnikow == 0; });
    }

private:
    explicit Pomocnicy(std::size_t ile) {
        try {
            for (std::size_t i = 0; i < ile; ++i) watki_.emplace_back([this] { petla(); });
        } catch (const std::system_error&) {
            // No more threads to be had: those started and the callers do every run.
        }
        for (std::thread& w : watki_) w.detach();
    }

    void Usun(Zadanie* z) {
        const auto it = std::find(zadania_.begin(), zadania_.end(), z);
        if (it != zadania_.end()) zadania_.erase(it);
    }

    void petla() {
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            Zadanie* z = nullptr;
            jest_.wait(l, [&] {
                for (Zadanie* k : zadania_)
                    if (k->uczestnikow < k->pomocnikow && !k->wyczerpane()) {
                        z = k;
                        return true;
                    }
                return false;
            });
            ++z->uczestnikow;
            const bool nastepny = z->uczestnikow + 1 < z->pomocnikow;
            l.unlock();
            if (nastepny) jest_.notify_one();
            z->pracuj();
            l.lock();
            Usun(z);
            if (--z->uczestnikow == 0) koniec_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable jest_, koniec_;
    std::deque<Zadanie*> zadania_;  // calls with runs not yet taken
    std::vector<std::thread> watki_;
    const pid_t pid_ = getpid();
};

}  // namespace

void NaWatkach(std::size_t ile, std::size_t najmniej, const std::function<void(std::size_t od, std::size_t do_)>& praca) {
    if (ile == 0) return;
    najmniej = std::max<std::size_t>(najmniej, 1);
    const std::size_t rdzenie = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    // Many runs a thread, so that a thread whose runs go faster (one not held up by other work on the machine)
    // takes more of them.
    const std::size_t biegow = std::clamp<std::size_t>(ile / najmniej, 1, rdzenie * 16);
    const std::size_t watkow = std::min(rdzenie, biegow);
    if (watkow == 1) {
        praca(0, ile);
        return;
    }
    Pomocnicy& pomocnicy = Pomocnicy::Wspolni();
    Zadanie z;
    z.ile = ile;
    z.biegow = biegow;
    z.praca = &praca;
    z.pomocnikow = std::min(watkow - 1, pomocnicy.liczba());
    z.bledy.resize(biegow);
    if (z.pomocnikow == 0) z.pracuj();
    else pomocnicy.wykonaj(z);
    for (const std::exception_ptr& b : z.bledy)
        if (b) std::rethrow_exception(b);
}
