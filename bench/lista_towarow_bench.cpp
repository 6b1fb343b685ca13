// Loading a goods file of 100 000 records into the goods list (rows, derived prices, marks, totals) and into
// the goods invoice's goods list, against reading the same file and splitting it into lines; and one search,
// the group filter and the price sort of the grid over the loaded list.
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/goods/lista_towarow.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "core/sales/lista_faktury.h"
#include "ui/goods/model_towarow.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

QByteArray PlikTowarow(int n) { return PlikTowarowTestowy(n); }

struct PlikNaDysku {
    QTemporaryDir katalog;
    Sciezka sciezka;
    QByteArray bajty;
    PlikNaDysku() {
        bajty = PlikTowarow(100000);
        sciezka = Sciezka(katalog.path() + QStringLiteral("/Towary.dta"));
        QFile f(sciezka.pelna());
        f.open(QIODevice::WriteOnly);
        f.write(bajty);
    }
};

PlikNaDysku& Dysk() {
    static PlikNaDysku p;
    return p;
}
const QByteArray& Plik() { return Dysk().bajty; }

double CzasPodzialu() {
    // The yardstick: the same bytes split into their lines.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {
        const QList<QByteArray> linie = CzytajPlik(Dysk().sciezka).split('\n');
        benchmark::DoNotOptimize(linie.size());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 5;
}

void BM_PodzialNaLinie(benchmark::State& state) {
    Dysk();
    for (auto _ : state) {
        const QList<QByteArray> linie = CzytajPlik(Dysk().sciezka).split('\n');
        benchmark::DoNotOptimize(linie.size());
    }
}
BENCHMARK(BM_PodzialNaLinie)->Unit(benchmark::kMillisecond);

void BM_WczytanieListyTowarow(benchmark::State& state) {
    const double podzial = CzasPodzialu();
    double suma = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ListaTowarow l = WczytajListeTowarow(CzytajPlik(Dysk().sciezka));
        benchmark::DoNotOptimize(l.wiersze.size());
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // How many line splits one load of the list costs.
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
    // The resident bytes the loaded list adds per byte of the goods file, at the peak of the load.
    state.counters["pamiec_na_bajt"] = PamiecNaBajt(static_cast<double>(Plik().size()), [] {
        ListaTowarow l = WczytajListeTowarow(CzytajPlik(Dysk().sciezka));
        benchmark::DoNotOptimize(l.wiersze.size());
    });
}
BENCHMARK(BM_WczytanieListyTowarow)->Unit(benchmark::kMillisecond);

void BM_WczytanieListyFaktury(benchmark::State& state) {
    const double podzial = CzasPodzialu();
    double suma = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ListaTowarow l = WczytajListeFaktury(CzytajPlik(Dysk().sciezka));
        benchmark::DoNotOptimize(l.wiersze.size());
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
}
BENCHMARK(BM_WczytanieListyFaktury)->Unit(benchmark::kMillisecond);

void BM_TylkoKodek(benchmark::State& state) {
    const double podzial = CzasPodzialu();
    double suma = 0;
    for (auto _ : state) {
        suma += Sredni(1, [] {
            auto t = CzytajTowary(CzytajPlik(Dysk().sciezka)).rekordy;
            benchmark::DoNotOptimize(t.size());
        });
    }
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
}
BENCHMARK(BM_TylkoKodek)->Unit(benchmark::kMillisecond);

void BM_SzukanieWgNazwy(benchmark::State& state) {
    const double podzial = CzasPodzialu();
    const ListaTowarow l = WczytajListeTowarow(QByteArray(Plik().constData(), Plik().size()));
    double suma = 0;
    for (auto _ : state) {
        suma += Sredni(1, [&] {
            auto trafienia = SzukajWKolumnie(l.wiersze, KolumnaTowaru::Nazwa, QStringLiteral("śnieżka 1"));
            benchmark::DoNotOptimize(trafienia.size());
        });
    }
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
}
BENCHMARK(BM_SzukanieWgNazwy)->Unit(benchmark::kMillisecond);

// The group filter of the grid over the loaded list: the file read again to see that it is as the list was read,
// and the rows of the group listed as a view over the rows kept in memory (as the grid shows them).
void BM_FiltrGrupy(benchmark::State& state) {
    ListaTowarow l = WczytajListeTowarow(CzytajPlik(Dysk().sciezka));
    if (CzytajPlik(Dysk().sciezka) != l.bajty) state.SkipWithError("the list's bytes differ from the file");
    const auto zachowane = std::make_shared<const std::vector<WierszTowaru>>(std::move(l.wiersze));
    const double podzial = CzasPodzialu();
    ListaTowarow f;
    double suma = 0;
    for (auto _ : state) {
        // The rows of the last round let go while not timed, as the grid lets go of the rows it showed.
        state.PauseTiming();
        f = {};
        state.ResumeTiming();
        suma += Sredni(1, [&] {
            const bool bezZmian = CzytajPlik(Dysk().sciezka) == l.bajty;
            f = bezZmian ? FiltrujGrupeWierszy(zachowane, QStringLiteral("Ogolna"))
                         : FiltrujGrupe(CzytajPlik(Dysk().sciezka), QStringLiteral("Ogolna"));
            benchmark::DoNotOptimize(f.liczbaWierszy());
        });
    }
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
}
BENCHMARK(BM_FiltrGrupy)->Unit(benchmark::kMillisecond);

// The price sort of the goods grid: the grid's model sorts the loaded rows as they are shown.
void BM_SortowanieWgCeny(benchmark::State& state) {
    const double podzial = CzasPodzialu();
    const ListaTowarow l = WczytajListeTowarow(QByteArray(Plik().constData(), Plik().size()));
    ModelTowarow model;
    double suma = 0;
    for (auto _ : state) {
        // The rows as loaded, in file order (the sorted ones of the last round let go while not timed).
        state.PauseTiming();
        model.ustaw(l.wiersze, true);
        state.ResumeTiming();
        suma += Sredni(1, [&] {
            model.sortuj(false);
            benchmark::DoNotOptimize(model.wiersz(0).pozycja);
        });
    }
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
}
BENCHMARK(BM_SortowanieWgCeny)->Unit(benchmark::kMillisecond);

}  // namespace
