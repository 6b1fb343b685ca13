// The money rounding runs on every amount of every document line, list and report: it must allocate
// nothing. Every heap allocation of the benchmark program is counted: the C allocator's entry points are
// replaced by counting ones that hand over to the system allocator, so operator new and Qt's own buffers
// are seen alike. The counter "alokacje" is the number of allocations per call: 0 for ZaokraglijKwote of
// a number, above 0 for the text form, which builds the text of its result.
#include "core/common/zaokraglenia.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {
// Counted on each thread apart: these benchmarks count the allocations of the thread they run on, and the work
// of the program's other benchmarks that is shared among threads does not wait on one counter of them all.
thread_local long long g_alokacje = 0;
}

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t rozmiar) {
    ++g_alokacje;
    return __libc_malloc(rozmiar);
}
void* calloc(std::size_t ile, std::size_t rozmiar) {
    ++g_alokacje;
    return __libc_calloc(ile, rozmiar);
}
void* realloc(void* p, std::size_t rozmiar) {
    ++g_alokacje;
    return __libc_realloc(p, rozmiar);
}
}

namespace {

void BM_ZaokraglijKwote(benchmark::State& state) {
    // Amounts of a day's invoice lines: prices times quantities, negative corrections among them.
    double kwoty[1024];
    for (int i = 0; i < 1024; ++i) kwoty[i] = (i % 7 == 0 ? -1 : 1) * (i * 12.345 + 0.005 * (i % 3));
    long long iteracje = 0;
    const long long przed = g_alokacje;
    for (auto _ : state) {
        double kwota = kwoty[iteracje++ & 1023];
        float wynik = ZaokraglijKwote(&kwota);
        benchmark::DoNotOptimize(wynik);
        benchmark::DoNotOptimize(kwota);
    }
    const long long alokacje = g_alokacje - przed;
    state.counters["alokacje"] = static_cast<double>(alokacje) / static_cast<double>(iteracje ? iteracje : 1);
    if (alokacje != 0) state.SkipWithError("ZaokraglijKwote allocated memory");
}
BENCHMARK(BM_ZaokraglijKwote);

void BM_ZaokraglijKwoteTekstu(benchmark::State& state) {
    // The text form builds the general text of the result: its allocations show that the counter counts.
    long long iteracje = 0;
    const long long przed = g_alokacje;
    for (auto _ : state) {
        QString kwota = QStringLiteral("1234,565");
        benchmark::DoNotOptimize(ZaokraglijKwote(&kwota));
        ++iteracje;
    }
    state.counters["alokacje"] =
        static_cast<double>(g_alokacje - przed) / static_cast<double>(iteracje ? iteracje : 1);
}
BENCHMARK(BM_ZaokraglijKwoteTekstu);

void BM_ZaokraglijFormatem(benchmark::State& state) {
    // Derived prices of a goods list: gross prices divided by their VAT factors and raised by margins, the
    // values the list rounds through the "0.00" pattern. "alokacje" shows how often the text is built.
    double kwoty[1024];
    for (int i = 0; i < 1024; ++i) kwoty[i] = (i * 1.37 + 0.99) / (i % 3 == 0 ? 1.23 : 1.08) * (1 + (i % 40) / 100.0);
    long long iteracje = 0;
    const long long przed = g_alokacje;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZaokraglijFormatem(kwoty[iteracje++ & 1023]));
    }
    state.counters["alokacje"] =
        static_cast<double>(g_alokacje - przed) / static_cast<double>(iteracje ? iteracje : 1);
}
BENCHMARK(BM_ZaokraglijFormatem);

void BM_SumaKwot(benchmark::State& state) {
    // A sum of 10 000 line values in grosze, as the daily takings and the registers add them.
    const long long przed = g_alokacje;
    long long sumy = 0;
    for (auto _ : state) {
        SumaKwot suma;
        for (int i = 0; i < 10000; ++i) suma.dodaj(i * 0.37 * 3);
        benchmark::DoNotOptimize(suma.grosze());
        ++sumy;
    }
    state.counters["alokacje"] = static_cast<double>(g_alokacje - przed) / static_cast<double>(sumy ? sumy : 1);
}
BENCHMARK(BM_SumaKwot);

}  // namespace
