#include "core/common/rownolegle.h"

#include "core/common/procesory.h"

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

// How long a helper waits awake for the next call after its last one, before it goes to sleep.
constexpr std::chrono::microseconds kCzuwaniePoPracy{250};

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
        static Pomocnicy* const p = new Pomocnicy(WatkiNaWatkach() - 1);
        return *p;
    }
    // None in a process forked from the one that started them: a fork copies only the thread that forked.
    std::size_t liczba() const { return getpid() == pid_ ? watki_.size() : 0; }

    void wykonaj(Zadanie& z) {
        {
            const auto l = zamek();
            zadania_.push_back(&z);
        }
        wersja_.fetch_add(1, std::memory_order_seq_cst);
        // Two helpers woken here; each that joins wakes one more while the call has room, so that this thread
        // starts on its runs after two wake-ups rather than one a helper, and the helpers join in about as many
        // steps as it takes to double their number.
        obudz(std::min<std::size_t>(z.pomocnikow, 2));
        z.pracuj();
        auto l = zamek();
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
            const auto l = zamek();
            ++czuwajacych_;
            const std::int64_t ns = koniec.time_since_epoch().count();
            if (ns > czuwanieDo_.load(std::memory_order_relaxed)) czuwanieDo_.store(ns, std::memory_order_relaxed);
        }
        wersja_.fetch_add(1, std::memory_order_seq_cst);
        obudz(1);
    }
    void odwolajCzuwanie() {
        const auto l = zamek();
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

    // True while the helpers stand by, or (for a helper) until `poPracy`, the steady clock's count its own wait
    // awake after a call lasts to.
    bool czuwanie(std::int64_t poPracy = 0) const {
        return std::chrono::steady_clock::now().time_since_epoch().count() <
               std::max(poPracy, czuwanieDo_.load(std::memory_order_relaxed));
    }
    // Waits awake while `dalej()` holds and the helpers stand by (or a helper's wait after a call lasts): `dalej` is
    // looked at after every short pause; after every few dozen the thread lets another have its core and the clock
    // (which costs more) is looked at.
    template <class Warunek>
    void czekajCzuwajac(Warunek dalej, std::int64_t poPracy = 0) const {
        for (unsigned i = 1; dalej(); ++i) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            if (i % 64 == 0) {
                // (a thread woken by this one's caller may have been put on the caller's core: it is let run)
                std::this_thread::yield();
                if (!czuwanie(poPracy)) return;
            }
        }
    }

    // The pool's lock, taken by trying for a short while before waiting for it: it is held only to look at the
    // calls or count a helper in or out, and a thread that waits for a lock asleep is woken a long while after it is
    // let go (the helpers that join one call at once would be let in one wake-up after another).
    std::unique_lock<std::mutex> zamek() {
        for (int i = 0; i < 256; ++i) {
            if (m_.try_lock()) return std::unique_lock<std::mutex>(m_, std::adopt_lock);
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        return std::unique_lock<std::mutex>(m_);
    }
    // Up to `ile` helpers asleep woken (once wersja_ has changed: a helper sleeps while it stays as it saw it).
    void obudz(std::size_t ile) {
        for (std::size_t i = 0; i < ile && spiacych_.load(std::memory_order_seq_cst) > 0; ++i) wersja_.notify_one();
    }

    void petla() {
        // Until when this helper waits awake after its last call: calls often come one after another (the files of
        // a month, the loads of a window), and a helper that went to sleep in between would be woken a long while
        // after the next one starts.
        std::int64_t poPracy = 0;
        for (;;) {
            // (read before the calls are looked at: a call or standing by made after the look changes it, and the
            // helper then does not go to sleep)
            const std::uint32_t w = wersja_.load(std::memory_order_seq_cst);
            Zadanie* z = nullptr;
            bool nastepny = false;
            {
                const auto l = zamek();
                for (Zadanie* k : zadania_)
                    if (k->uczestnikow < k->pomocnikow && !k->wyczerpane()) {
                        z = k;
                        break;
                    }
                if (z) nastepny = ++z->uczestnikow + 1 < z->pomocnikow;
            }
            if (z) {
                if (nastepny) obudz(1);
                z->pracuj();
                auto l = zamek();
                Usun(z);
                if (--z->uczestnikow == 0) koniec_.notify_all();
                poPracy = (std::chrono::steady_clock::now() + kCzuwaniePoPracy).time_since_epoch().count();
                continue;
            }
            if (czuwanie(poPracy)) {
                // Standing by: up to two helpers still asleep woken (each of them wakes two more in turn, so that
                // the caller pays one wake-up), then awake until a call comes or the standing by ends. Just after a
                // call, awake the same way, waking no one.
                if (czuwanie()) obudz(2);
                czekajCzuwajac([&] { return wersja_.load(std::memory_order_acquire) == w; }, poPracy);
                continue;
            }
            spiacych_.fetch_add(1, std::memory_order_seq_cst);
            wersja_.wait(w, std::memory_order_seq_cst);
            spiacych_.fetch_sub(1, std::memory_order_relaxed);
        }
    }

    std::mutex m_;
    std::condition_variable koniec_;
    // Counts the calls and standings by: the helpers asleep wait on it, those standing by watch it.
    std::atomic<std::uint32_t> wersja_{0};
    std::atomic<std::int64_t> czuwanieDo_{0};   // the steady clock's count until which the helpers stand by
    int czuwajacych_ = 0;                        // standings by not yet called off (under the lock)
    std::atomic<int> spiacych_{0};               // helpers asleep, waiting for a call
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

std::size_t WatkiNaWatkach() {
    // Asked of the system once: it reads files of the system's for it, which would cost every call tens of
    // microseconds before its runs could start. The processors the process may run on, not the machine's: more
    // threads than those only wait for one another (and for the helpers' standing by) on the same processors.
    static const std::size_t watki = std::clamp<std::size_t>(ProcesoryProcesu(), 1, 16);
    return watki;
}

void NaWatkach(std::size_t ile, std::size_t najmniej, const std::function<void(std::size_t od, std::size_t do_)>& praca) {
    if (ile == 0) return;
    najmniej = std::max<std::size_t>(najmniej, 1);
    const std::size_t rdzenie = WatkiNaWatkach();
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
