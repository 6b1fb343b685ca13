// Loading a goods file of 100 000 records into the goods list (rows, derived prices, marks, totals) and into
// the goods invoice's goods list, and one search over the list, against reading the same file and splitting
// it into lines.
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/goods/lista_towarow.h"
#include "core/sales/lista_faktury.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

QByteArray PlikTowarow(int n) {
    const QString nazwy[] = {QStringLiteral("MĄKA ŻYTNIA TYP 720"), QStringLiteral("CUKIER BIAŁY KRYSZTAŁ"),
                             QStringLiteral("ŚRUBA M8x40 OCYNK"), QStringLiteral("FARBA EMULSYJNA ŚNIEŻKA 10L"),
                             QStringLiteral("ŁOŻYSKO KULKOWE 6204"), QStringLiteral("JOGURT NATURALNY 400G")};
    const QString stawki[] = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("zw"), QStringLiteral("5")};
    QByteArray wynik;
    wynik.reserve(n * 170);
    for (int i = 1; i <= n; ++i) {
        const QString linia =
            QStringLiteral("%1,\"%2 %3\",\"HURTPOL\",\"%4,%5\",\"%6\",\"%7,00\",\"%8,99\",\"szt\",\"%9-11-2026\","
                           "\"OGÓLNA       01\",\"%10,20\",\"\",\"10.71.11\",\"\",\"brak\",\"wpis ręczny\",\"KT%11\",\"%12\",\"5\"\r\n")
                .arg(i)
                .arg(nazwy[i % 6])
                .arg(i)
                .arg(i % 900 + 1)
                .arg(i % 100, 2, 10, QChar(u'0'))
                .arg(stawki[i % 4])
                .arg(i % 250)
                .arg(i % 700 + 2)
                .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                .arg(i % 800 + 1)
                .arg(i, 6, 10, QChar(u'0'))
                .arg(i % 50 == 0 ? QStringLiteral("Zam_Nowak") : QString());
        wynik.append(DoWindows1250(linia));
    }
    return wynik;
}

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
    for (auto _ : state) {
        auto t = CzytajTowary(CzytajPlik(Dysk().sciezka)).rekordy;
        benchmark::DoNotOptimize(t.size());
    }
}
BENCHMARK(BM_TylkoKodek)->Unit(benchmark::kMillisecond);

void BM_SzukanieWgNazwy(benchmark::State& state) {
    const ListaTowarow l = WczytajListeTowarow(QByteArray(Plik().constData(), Plik().size()));
    for (auto _ : state) {
        auto trafienia = SzukajWKolumnie(l.wiersze, KolumnaTowaru::Nazwa, QStringLiteral("śnieżka 1"));
        benchmark::DoNotOptimize(trafienia.size());
    }
}
BENCHMARK(BM_SzukanieWgNazwy)->Unit(benchmark::kMillisecond);

void BM_FiltrGrupy(benchmark::State& state) {
    for (auto _ : state) {
        ListaTowarow l = FiltrujGrupe(QByteArray(Plik().constData(), Plik().size()), QStringLiteral("Ogolna"));
        benchmark::DoNotOptimize(l.wiersze.size());
    }
}
BENCHMARK(BM_FiltrGrupy)->Unit(benchmark::kMillisecond);

void BM_SortowanieWgCeny(benchmark::State& state) {
    const ListaTowarow l = WczytajListeTowarow(QByteArray(Plik().constData(), Plik().size()));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<WierszTowaru> w = l.wiersze;
        state.ResumeTiming();
        SortujWiersze(w, false);
        benchmark::DoNotOptimize(w.size());
    }
}
BENCHMARK(BM_SortowanieWgCeny)->Unit(benchmark::kMillisecond);

}  // namespace
