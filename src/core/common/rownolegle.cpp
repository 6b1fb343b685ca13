#include "core/common/rownolegle.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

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
    std::vector<std::exception_ptr> bledy(biegow);
    std::atomic<std::size_t> nastepny{0};
    const auto watek = [&] {
        for (std::size_t b; (b = nastepny.fetch_add(1, std::memory_order_relaxed)) < biegow;) {
            try {
                praca(ile * b / biegow, ile * (b + 1) / biegow);
            } catch (...) {
                bledy[b] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> watki;
    watki.reserve(watkow - 1);
    try {
        for (std::size_t i = 1; i < watkow; ++i) watki.emplace_back(watek);
    } catch (const std::system_error&) {
        // No more threads to be had: those started and this one do every run.
    }
    watek();
    for (std::thread& w : watki) w.join();
    for (const std::exception_ptr& b : bledy)
        if (b) std::rethrow_exception(b);
}
