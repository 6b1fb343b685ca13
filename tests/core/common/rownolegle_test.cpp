// Work shared among threads: every piece done once, the exception of the lowest run passed on, and calls made
// at once from several threads and from inside a run, which the kept helper threads serve in turn, asleep, awake
// after a call or standing by.
#include "core/common/rownolegle.h"
#include "support/proces_testowy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each of the `ile` pieces counted once per call; true when every piece was done exactly once.
bool KazdyRaz(std::size_t ile, std::size_t najmniej) {
    std::vector<std::atomic<int>> razy(ile);
    NaWatkach(ile, najmniej, [&](std::size_t od, std::size_t do_) {
        EXPECT_LT(od, do_);
        for (std::size_t i = od; i < do_; ++i) razy[i].fetch_add(1);
    });
    for (const std::atomic<int>& r : razy)
        if (r.load() != 1) return false;
    return true;
}

}  // namespace

// With the helpers awake after the call before, asleep again after a pause, and standing by awake (for a time long
// enough for every call, and one that runs out between the calls).
TEST(NaWatkach, KazdyKawalekRaz) {
    for (const int czuwanie : {0, 1, 2, 3}) {
        std::optional<CzuwanieWatkow> c;
        if (czuwanie == 1) c.emplace(std::chrono::seconds(10));
        if (czuwanie == 2) c.emplace(std::chrono::microseconds(200));
        for (const std::size_t ile : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{100}, std::size_t{5000}})
            for (const std::size_t najmniej : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
                if (czuwanie == 3) std::this_thread::sleep_for(std::chrono::milliseconds(3));
                EXPECT_TRUE(KazdyRaz(ile, najmniej)) << ile << " " << najmniej << " " << czuwanie;
            }
    }
}

TEST(NaWatkach, WyjatekBieguONajnizszymPoczatku) {
    for (int proba = 0; proba < 20; ++proba) {
        try {
            NaWatkach(1000, 1, [](std::size_t od, std::size_t do_) {
                for (std::size_t i = od; i < do_; ++i)
                    if (i == 300 || i == 301 || i == 900) throw std::runtime_error(std::to_string(i));
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "300");
        }
    }
}

TEST(NaWatkach, WywolaniaNaraziIZagniezdzone) {
    std::atomic<int> bledow{0};
    std::vector<std::thread> wolajacy;
    for (int w = 0; w < 4; ++w)
        wolajacy.emplace_back([&, w] {
            for (int k = 0; k < 50; ++k) {
                // (every other caller with the helpers standing by for it, the standings by overlapping)
                std::optional<CzuwanieWatkow> czuwanie;
                if ((w + k) % 2) czuwanie.emplace();
                if (!KazdyRaz(257, 1)) ++bledow;
                // A run that shares its own work again.
                std::atomic<int> wewnetrznych{0};
                NaWatkach(8, 1, [&](std::size_t od, std::size_t do_) {
                    for (std::size_t i = od; i < do_; ++i) {
                        if (!KazdyRaz(64, 1)) ++bledow;
                        ++wewnetrznych;
                    }
                });
                if (wewnetrznych.load() != 8) ++bledow;
            }
        });
    for (std::thread& w : wolajacy) w.join();
    EXPECT_EQ(bledow.load(), 0);
}

// A child forked while other threads keep calling NaWatkach (as the tests that end a save with a crash do) does
// its own calls whole: the helpers' lock may have been held at the fork, and waiting on it would never end.
TEST(NaWatkach, DzieckoProcesuPoForku) {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's allocator of this compiler takes no care of a fork: a child forked while another
    // thread holds one of its locks (allocating, as this test's other thread does all the time) waits on that lock
    // at its first allocation for ever. A program of a thread that allocates and a child that allocates once does
    // the same, without any of this code.
    GTEST_SKIP() << "the sanitizer's allocator is not safe to fork from a threaded process";
#endif
    // The helpers started before the first fork: a child forked while another thread is still starting them would
    // wait for ever on the guard of that start, which no thread of the child ever lets go.
    ASSERT_TRUE(KazdyRaz(5000, 1));
    std::atomic<bool> dosc{false};
    std::thread tlo([&] {
        while (!dosc.load()) EXPECT_TRUE(KazdyRaz(5000, 1));
    });
    for (int i = 0; i < 20; ++i) {
        const int kod = WProcesie([] {
            alarm(10);  // a child that hangs ends with the signal, and the test fails instead of waiting forever
            const CzuwanieWatkow czuwanie;
            return KazdyRaz(5000, 1) && KazdyRaz(100, 1) ? 0 : 1;
        });
        EXPECT_EQ(kod, 0) << "fork " << i;
    }
    dosc.store(true);
    tlo.join();
}
