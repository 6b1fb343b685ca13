// Reading a goods file of 100 000 records, changing one item of one record and rewriting it through the
// codec (the records found by one pass, the changed one split, the others written from the bytes read), against a
// plain byte copy of the same file; and the read of every record split.
#include "core/common/kodowanie.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct TowarB {
    Item f[19];
    TORVAN_POLA(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15],
                f[16], f[17], f[18])
};

QByteArray GenerujTowary(int n) {
    const QString nazwy[] = {QStringLiteral("MĄKA ŻYTNIA TYP 720"), QStringLiteral("CUKIER BIAŁY KRYSZTAŁ"),
                             QStringLiteral("ŚRUBA M8x40 OCYNK"), QStringLiteral("FARBA EMULSYJNA ŚNIEŻKA 10L"),
                             QStringLiteral("ŁOŻYSKO KULKOWE 6204"), QStringLiteral("JOGURT NATURALNY 400G")};
    QByteArray wynik;
    wynik.reserve(n * 170);
    for (int i = 1; i <= n; ++i) {
        const QString linia = QStringLiteral("%1,\"%2 %3\",\"HURTPOL\",\"%4,%5\",\"23\",\"%6,00\",\"%7,99\",\"szt\","
                                             "\"%8-11-2026\",\"OGÓLNA       01\",\"%9,20\",\"\",\"10.71.11\",\"\","
                                             "\"brak\",\"wpis ręczny\",\"KT%10\",\"\",\"5\"\r\n")
                                  .arg(i)
                                  .arg(nazwy[i % 6])
                                  .arg(i)
                                  .arg(i % 900 + 1)
                                  .arg(i % 100, 2, 10, QChar(u'0'))
                                  .arg(i % 250)
                                  .arg(i % 700 + 2)
                                  .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                                  .arg(i % 800 + 1)
                                  .arg(i, 6, 10, QChar(u'0'));
        wynik.append(DoWindows1250(linia));
    }
    return wynik;
}

struct Pliki {
    QTemporaryDir dir;
    Sciezka towary;
    Pliki() {
        towary = Sciezka(dir.path() + QStringLiteral("/Towary.dta"));
        QFile f(towary.pelna());
        f.open(QIODevice::WriteOnly);
        f.write(GenerujTowary(100000));
    }
};

Pliki& Dane() {
    static Pliki p;
    return p;
}

void BM_KopiaBajtow(benchmark::State& state) {
    auto& p = Dane();
    for (auto _ : state) {
        const QByteArray b = CzytajPlik(p.towary);
        ZapisPrzezPlikTymczasowy(Sciezka(p.towary.folder() + QStringLiteral("/kopia.dta")), QStringLiteral("kopiaT.dta"), b);
        benchmark::DoNotOptimize(b.size());
    }
}
BENCHMARK(BM_KopiaBajtow)->Unit(benchmark::kMillisecond);

double CzasKopii(Pliki& p) {
    // The plain byte copy of the same file, read and rewritten the same safe way, as the yardstick.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        ZapisPrzezPlikTymczasowy(Sciezka(p.towary.folder() + QStringLiteral("/kopia.dta")), QStringLiteral("kopiaT.dta"),
                                 CzytajPlik(p.towary));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 5;
}

void BM_PrzepisanieKodekiem(benchmark::State& state) {
    auto& p = Dane();
    const double kopia = CzasKopii(p);
    double suma = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto rekordy = CzytajZbiorNaZadanie<TowarB>(CzytajPlik(p.towary));
        rekordy.zmien(50000).f[5] = Item::Tekst(QStringLiteral("11,00"));
        ZapisPrzezPlikTymczasowy(p.towary, QStringLiteral("TowaryT.dta"), rekordy.kawalki(Ksztalt::WierszNaRekord));
        benchmark::DoNotOptimize(rekordy.size());
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // How many byte copies one codec rewrite costs.
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_PrzepisanieKodekiem)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void BM_TylkoCzytanie(benchmark::State& state) {
    auto& p = Dane();
    for (auto _ : state) {
        auto rekordy = CzytajRekordy<TowarB>(CzytajPlik(p.towary)).rekordy;
        benchmark::DoNotOptimize(rekordy.size());
    }
}
BENCHMARK(BM_TylkoCzytanie)->Unit(benchmark::kMillisecond);
}  // namespace
