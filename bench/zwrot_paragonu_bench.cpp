// The return of one queued line to stock against a goods file of 100 000 records: the goods file read,
// the line's record changed and the goods file and the queue rewritten as one journalled save, against one
// plain byte copy of the same goods file.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/fiscal/kolejka_paragonu.h"
#include "core/fiscal/paragon_kolejki.h"
#include "core/formats/plik_danych.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QByteArray towary, kolejka;
    QString folder;
    Firma() : towary(PlikTowarowTestowy(100000)) {
        folder = katalog.path() + QStringLiteral("/FIRMA");
        for (const char* f : {"bazy", "paragon"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("05-03-2024");
        for (int nr : {50000, 12, 99999})
            kolejka += DoWindows1250(QStringLiteral("\"%1\",\"TOWAR\",\"10,00\",\"23\",2,\"12,30\",\"2,00\",\"01-03-2024\","
                                                    "\"FZ 1\",\"HURT\",\"Ogolna       00\",0,\"szt\",\"K\",\"\"\r\n")
                                         .arg(nr));
    }
    void odnow() const {
        for (const auto& [nazwa, tresc] : {std::pair{"/bazy/Towary.dta", &towary}, std::pair{"/paragon/Paragon.tym", &kolejka}})
            ZapiszPlikTestowyNaDysku(folder + QString::fromLatin1(nazwa), *tresc);
    }
};

Firma& Dane() {
    static Firma f;
    return f;
}

void BM_ZwrotPozycjiDoMagazynu(benchmark::State& state) {
    Firma& f = Dane();
    f.odnow();
    const Sciezka plik(f.folder + QStringLiteral("/bazy/Towary.dta"));
    // The yardstick: one byte copy of the goods file, read and rewritten the same safe way.
    const double kopia = Sredni(5, [&] {
        ZapisPrzezPlikTymczasowy(Sciezka(f.folder + QStringLiteral("/bazy/kopia.dta")), QStringLiteral("kopiaT.dta"),
                                 CzytajPlik(plik));
    });
    ZawszeTak d;
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.odnow();
        OknoParagonu okno;
        WczytajKolejkeParagonu(okno, f.stan, d);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(WrocPozycjeDoMagazynu(f.stan, d, okno, 1));
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // How many byte copies of the goods file one return costs.
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZwrotPozycjiDoMagazynu)->Unit(benchmark::kMillisecond);

}  // namespace
