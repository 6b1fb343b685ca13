// The debts register over a debts file of 50 000 debts: the "Długi" and "Przeterminowane" views and the
// settlement of one customer, against reading the same bytes; one save of a debt and one move of the repaid
// debts (each a rewrite of the whole file), against copying the file through the same temporary-file rewrite.
#include "core/common/app_state.h"
#include "core/debts/rejestr_dlugow.h"
#include "core/debts/rozliczenie_klienta.h"
#include "core/formats/plik_danych.h"
#include "dlugi_generowane.h"
#include "plik_firmy.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Adds nothing but the names and the content: the folder, the file, its temporary name and the
// generated bytes. The directory, the state and the timing and restoring methods used below come
// from the base.
struct RejestrDlugow : PlikFirmyBenchmarku {
    RejestrDlugow() : PlikFirmyBenchmarku(QStringLiteral("dlug"), QStringLiteral("Dlugi.dta"), QStringLiteral("DlugiT.dta"), PlikDlugowFirmy()) {}
};

// One register serves every benchmark here, so what one of them writes is what the next one finds.
// The benchmarks that write call przywroc before measuring; the views do not, and are registered
// ahead of the writers.
RejestrDlugow& Rejestr() {
    static RejestrDlugow r;
    return r;
}

// Shared body of the two view benchmarks, which differ in the view asked for. The read is measured
// before the loop, and each listing is timed on its own and added to suma.
void Widok(benchmark::State& state, WidokDlugow widok) {
    RejestrDlugow& r = Rejestr();
    ZawszeTak dialogi;
    const double odczyt = r.odczyt();
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) suma += Sredni(1, [&] { wierszy = ListujWidokDlugow(r.stan, dialogi, widok).wiersze.size(); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(wierszy);
}
void BM_WidokDlugi(benchmark::State& state) { Widok(state, WidokDlugow::Dlugi); }
void BM_WidokPrzeterminowane(benchmark::State& state) { Widok(state, WidokDlugow::Przeterminowane); }
BENCHMARK(BM_WidokDlugi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WidokPrzeterminowane)->Unit(benchmark::kMillisecond);

void BM_ZapisDlugu(benchmark::State& state) {
    RejestrDlugow& r = Rejestr();
    // Restored before the copy is timed, so the yardstick and the saves start from the generated
    // file whatever ran earlier.
    r.przywroc();
    ZawszeTak dialogi;
    const double kopia = r.kopia();
    // Choosing the debt and filling the panel happen once, outside the timing, so the counter
    // holds the cost of the save alone. 25000 lies half way into the 50 000 debts.
    WynikWyboruDlugu w = WybierzDlug(r.stan, dialogi, WidokDlugow::Dlugi, 25000, StopaOdsetekZTekstu(std::nullopt));
    w.panel.txtKwotaSplaty[1] = QStringLiteral("5");
    w.panel.txtTelefon = QStringLiteral("600100200");
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(ZapiszZmianyDlugu(r.stan, dialogi, WidokDlugow::Dlugi, w.wybrany, w.panel).zapisano); });
    // Writers are compared with a copy (x_kopii), readers with a read (x_odczytu); the two
    // counters have different yardsticks and can't be compared directly.
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisDlugu)->Unit(benchmark::kMillisecond);

// A move changes the file it works on, so unlike the plain save this one needs its starting files
// put back in every iteration.
void BM_PrzeniesienieSplaconych(benchmark::State& state) {
    RejestrDlugow& r = Rejestr();
    ZawszeTak dialogi;
    r.przywroc();
    const double kopia = r.kopia();
    double suma = 0;
    for (auto _ : state) {
        // The pause keeps the restoring out of the time Google Benchmark reports; suma is
        // unaffected by it, since it adds up just what Sredni measures.
        state.PauseTiming();
        r.przywroc();
        // Without this, a second move would meet the Splaty.dta left by the first and would no
        // longer do the same work.
        QFile::remove(r.katalog.path() + QStringLiteral("/FIRMA/dlug/Splaty.dta"));
        state.ResumeTiming();
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(PrzeniesSplaconeDlugi(r.stan, dialogi).zapisano); });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_PrzeniesienieSplaconych)->Unit(benchmark::kMillisecond);

void BM_RozliczenieKlienta(benchmark::State& state) {
    RejestrDlugow& r = Rejestr();
    r.przywroc();
    ZawszeTak dialogi;
    const double odczyt = r.odczyt();
    // RozliczKlienta takes no customer argument, so the customer has to be set in the state before
    // the call. It stays set in the shared register afterwards.
    r.stan.klient.NazwiskoKlienta = QStringLiteral("Nowak 123");
    r.stan.klient.SkrotKlienta = QStringLiteral("KL123");
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] { wierszy = RozliczKlienta(r.stan, dialogi, StopaOdsetekZTekstu(std::nullopt)).wiersze.size(); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_RozliczenieKlienta)->Unit(benchmark::kMillisecond);

}  // namespace
