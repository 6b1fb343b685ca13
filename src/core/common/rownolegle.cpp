#include "core/common/rownolegle.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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
    std::atomic<std::size_t> uczestnikow{0};  // helpers working on it now (changed under the pool's lock)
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
        wersja_.fetch_add(1, std::memory_order_release);
        // Two helpers woken here; each that joins wakes one more while the call has room, so that this thread
        // starts on its runs after two wake-ups rather than one a helper, and the helpers join in about as many
        // steps as it takes to double their number.
        for (std::size_t i = 0; i < std::min<std::size_t>(z.pomocnikow, 2); ++i) jest_.notify_one();
        z.pracuj();
        std::unique_lock<std::mutex> l(m_);
        Usun(&z);
        // Every run is taken: the helpers still on one finish it and leave; while the helpers stand by, this
        // thread waits for them awake too.
        if (z.uczestnikow.load() != 0 && czuwanie()) {
            l.unlock();
            czekajCzuwajac([&] { return z.uczestnikow.load() != 0; });
            l.lock();
        }
        koniec_.wait(l, [&] { return z.uczestnikow.load() == 0; });
    }

    // The helpers woken to stand by for calls soon to come, until `koniec` or the last standing by is called off:
    // this thread wakes one (a wake-up costs the one who wakes too), and each helper woken wakes more.
    void czuwaj(std::chrono::steady_clock::time_point koniec) {
        {
            std::lock_guard<std::mutex> l(m_);
            ++czuwajacych_;
            const std::int64_t ns = koniec.time_since_epoch().count();
            if (ns > czuwanieDo_.load(std::memory_order_relaxed)) czuwanieDo_.store(ns, std::memory_order_relaxed);
            wersja_.fetch_add(1, std::memory_order_release);
        }
        jest_.notify_one();
    }
    void odwolajCzuwanie() {
        std::lock_guard<std::mutex> l(m_);
        if (--czuwajacych_ == 0) czuwanieDo_.store(0, std::memory_order_relaxed);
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

    bool czuwanie() const {
        return std::chrono::steady_clock::now().time_since_epoch().count() < czuwanieDo_.load(std::memory_order_relaxed);
    }
    // Waits awake while `dalej()` holds and the helpers stand by: `dalej` is looked at after every short pause; after
    // every few dozen the thread lets another have its core and the clock (which costs more) is looked at.
    template <class Warunek>
    void czekajCzuwajac(Warunek dalej) const {
        for (unsigned i = 1; dalej(); ++i) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            if (i % 64 == 0) {
                // (a thread woken by this one's caller may have been put on the caller's core: it is let run)
                std::this_thread::yield();
                if (!czuwanie()) return;
            }
        }
    }

    void petla() {
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            Zadanie* z = nullptr;
            const auto jest = [&] {
                for (Zadanie* k : zadania_)
                    if (k->uczestnikow < k->pomocnikow && !k->wyczerpane()) {
                        z = k;
                        return true;
                    }
                return czuwanie();
            };
            while (!jest()) {
                ++spiacych_;
                jest_.wait(l);
                --spiacych_;
            }
            if (!z) {
                // Standing by: up to two helpers still asleep woken (each of them wakes two more in turn, so that
                // the caller pays one wake-up), then awake, without the lock, until a call comes or the standing
                // by ends.
                const int budzonych = std::min(spiacych_, 2);
                const std::uint64_t w = wersja_.load(std::memory_order_acquire);
                l.unlock();
                for (int i = 0; i < budzonych; ++i) jest_.notify_one();
                czekajCzuwajac([&] { return wersja_.load(std::memory_order_acquire) == w; });
                l.lock();
                continue;
            }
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
    std::atomic<std::uint64_t> wersja_{0};      // counts the calls and standings by, for the helpers standing by
    std::atomic<std::int64_t> czuwanieDo_{0};   // the steady clock's count until which the helpers stand by
    int czuwajacych_ = 0;                        // standings by not yet called off (under the lock)
    int spiacych_ = 0;                           // helpers asleep, waiting for a call (under the lock)
    std::deque<Zadanie*> zadania_;  // calls with runs not yet taken
    std::vector<std::thread> watki_;
    const pid_t pid_ = getpid();
};

}  // namespace

CzuwanieWatkow::CzuwanieWatkow(std::chrono::microseconds najdluzej) {
    Pomocnicy& p = Pomocnicy::Wspolni();
    if (p.liczba() == 0) return;
    p.czuwaj(std::chrono::steady_clock::now() + najdluzej);
    wlaczone_ = true;
}

CzuwanieWatkow::~CzuwanieWatkow() {
    if (wlaczone_) Pomocnicy::Wspolni().odwolajCzuwanie();
}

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
