// The money rounding runs on every amount of every document line, list and report: it must allocate
// nothing. Every allocation of the benchmark program goes through the counting operator new below; the
// counter "alokacje" is the number of allocations per rounding, expected 0.
#include "core/common/zaokraglenia.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_alokacje{0};
}

void* operator new(std::size_t rozmiar) {
    g_alokacje.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(rozmiar ? rozmiar : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t rozmiar) { return operator new(rozmiar); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BM_ZaokraglijKwote(benchmark::State& state) {
    // Amounts of a day's invoice lines: prices times quantities, negative corrections among them.
    double kwoty[1024];
    for (int i = 0; i < 1024; ++i) kwoty[i] = (i % 7 == 0 ? -1 : 1) * (i * 12.345 + 0.005 * (i % 3));
    long long iteracje = 0;
    const long long przed = g_alokacje.load();
    for (auto _ : state) {
        double kwota = kwoty[iteracje++ & 1023];
        float wynik = ZaokraglijKwote(kwota);
        benchmark::DoNotOptimize(wynik);
        benchmark::DoNotOptimize(kwota);
    }
    const long long alokacje = g_alokacje.load() - przed;
    state.counters["alokacje"] = static_cast<double>(alokacje) / static_cast<double>(iteracje ? iteracje : 1);
    if (alokacje != 0) state.SkipWithError("ZaokraglijKwote allocated memory");
}
BENCHMARK(BM_ZaokraglijKwote);

void BM_SumaKwot(benchmark::State& state) {
    // A sum of 10 000 line values in grosze, as the daily takings and the registers add them.
    const long long przed = g_alokacje.load();
    long long sumy = 0;
    for (auto _ : state) {
        SumaKwot suma;
        for (int i = 0; i < 10000; ++i) suma.dodaj(i * 0.37 * 3);
        benchmark::DoNotOptimize(suma.grosze());
        ++sumy;
    }
    state.counters["alokacje"] = static_cast<double>(g_alokacje.load() - przed) / static_cast<double>(sumy ? sumy : 1);
}
BENCHMARK(BM_SumaKwot);

}  // namespace
