// The stock operations window on 100 000 goods: the goods file loaded into the grid's working copy, against
// reading and splitting the same bytes into lines; and the sort by name with its rewrite of the file, against a
// byte copy of the file through the safe rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/goods/operacje_bazowe.h"
#include "core/goods/siatka_bazowa.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The generated bytes stay in memory beside the file, so that odnow can put the unsorted file back
// after a sort has rewritten it.
struct FirmaBazowa {
    QTemporaryDir katalog;
    QByteArray bajty = PlikTowarowTestowy(100000);
    AppState stan;
    Sciezka towary;
    FirmaBazowa() {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/bazy"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        towary = Sciezka(katalog.path() + QStringLiteral("/FIRMA/bazy/Towary.dta"));
        odnow();
    }
    void odnow() const { ZapiszPlikTestowyNaDysku(towary.pelna(), bajty); }
};

// One shared firm, so the 100 000 goods are generated once even when the library calls a benchmark
// several times to settle its iteration count.
FirmaBazowa& Firma() {
    static FirmaBazowa f;
    return f;
}

void BM_WczytanieSiatkiBazowej(benchmark::State& state) {
    const Sciezka& plik = Firma().towary;
    const double podzial = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(plik).split('\n').size()); });
    ZawszeTak dialogi;
    double suma = 0;
    for (auto _ : state) {
        // The clock starts before the file is read because the yardstick includes a read as well.
        // It stops before the grid is destroyed, so freeing the grid is left out of suma.
        const auto start = std::chrono::steady_clock::now();
        SiatkaBazowa s;
        s.wczytaj(WidokBazowy::Towary, {}, plik, CzytajPlik(plik), WariantWczytania::Pierwsze, dialogi);
        benchmark::DoNotOptimize(s.liczbaWierszy());
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
}
BENCHMARK(BM_WczytanieSiatkiBazowej)->Unit(benchmark::kMillisecond);

void BM_SortowanieSiatkiZZapisem(benchmark::State& state) {
    FirmaBazowa& f = Firma();
    // The file is written back with the bytes just read, so the yardstick leaves its content as it
    // was. The read is part of the copy's time.
    const double kopia =
        Sredni(5, [&] { ZapisPrzezPlikTymczasowy(f.towary, QStringLiteral("TowaryT.dta"), CzytajPlik(f.towary)); });
    ZawszeTak dialogi;  // "Tak": by name
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration left the file sorted. Restoring it and loading a new grid gives
        // each sort the same unsorted input, and the pause keeps this work out of the library's
        // own time.
        f.odnow();
        SiatkaBazowa s;
        s.wczytaj(WidokBazowy::Towary, {}, f.towary, CzytajPlik(f.towary), WariantWczytania::Pierwsze, dialogi);
        state.ResumeTiming();
        // A separate clock supplies the seconds for x_kopii; it covers the sort with its rewrite,
        // not the load before it.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SortujSiatke(f.stan, s, dialogi));
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_SortowanieSiatkiZZapisem)->Unit(benchmark::kMillisecond);

}  // namespace
