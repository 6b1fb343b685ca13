// The bulk changes of the tax parameters window on a goods file of 100 000 records: the price change by a
// percentage and the VAT rate change with the price following, each one read, the records worked out in
// memory and one rewrite through the temporary file.
#include "core/common/kodowanie.h"
#include "core/firm/podatki_przecena.h"
#include "core/formats/plik_danych.h"
#include "core/records/towar.h"
#include "pomiar.h"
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
    QByteArray bajty;
    Firma() {
        const QString stawki[] = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("zw"), QStringLiteral("5")};
        for (int i = 1; i <= 100000; ++i)
            bajty.append(DoWindows1250(
                QStringLiteral("%1,\"TOWAR %1\",\"HURTPOL\",\"%2,50\",\"%3\",\"%4,00\",\"%5,99\",\"szt\",\"01-11-2026\","
                               "\"OGÓLNA       01\",\"%2,20\",\"%6\",\"10.71.11\",\"\",\"brak\",\"wpis ręczny\",\"KT%1\",\"\",\"5\"\r\n")
                    .arg(i)
                    .arg(i % 900 + 1)
                    .arg(stawki[i % 4])
                    .arg(i % 250)
                    .arg(i % 700 + 2)
                    .arg(i % 7)));
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/bazy"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
    }
    void odnow() const { ZapiszPlikTestowyNaDysku(katalog.path() + QStringLiteral("/FIRMA/bazy/Towary.dta"), bajty); }
};

Firma& Dane() {
    static Firma f;
    return f;
}

// The yardstick: the goods file read and rewritten as it is, the same safe way.
double CzasKopii() {
    Dane().odnow();
    const Sciezka towary(Dane().katalog.path() + QStringLiteral("/FIRMA/bazy/Towary.dta"));
    return Sredni(5, [&] { ZapisPrzezPlikTymczasowy(towary, QStringLiteral("TowaryT.dta"), CzytajPlik(towary)); });
}

// The codec's rewrite of the same file with one price changed, which these changes are measured against too.
double CzasPrzepisania() {
    Dane().odnow();
    const Sciezka towary(Dane().katalog.path() + QStringLiteral("/FIRMA/bazy/Towary.dta"));
    return Sredni(5, [&] {
        auto rekordy = CzytajZbiorNaZadanie<Towar>(CzytajPlik(towary));
        rekordy.zmien(50000).CenaBruttoSprzedazy = Item::Tekst(QStringLiteral("11,00"));
        ZapisPrzezPlikTymczasowy(towary, QStringLiteral("TowaryT.dta"), rekordy.kawalki(Ksztalt::WierszNaRekord));
    });
}

// The time of one run of the work per run of the yardsticks.
template <class Praca>
void Mierz(benchmark::State& state, Praca praca) {
    const double kopia = CzasKopii(), przepisanie = CzasPrzepisania();
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Dane().odnow();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        praca();
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
    state.counters["x_przepisania"] = suma / static_cast<double>(state.iterations()) / przepisanie;
}

void BM_PrzecenaTowarow(benchmark::State& state) {
    ZawszeTak d;
    Mierz(state, [&] { benchmark::DoNotOptimize(PrzecenaTowarow(Dane().stan, QStringLiteral("10"), d).zapisano); });
}
BENCHMARK(BM_PrzecenaTowarow)->Unit(benchmark::kMillisecond);

void BM_ZmianaStawekVatZeZmianaCeny(benchmark::State& state) {
    ZawszeTak d;
    const StawkiFormularza aktualne{"23", "8", "5", "0", "zw", "np"};
    const StawkiFormularza nowe{"22", "7", "5", "0", "zw", "np"};
    Mierz(state, [&] { benchmark::DoNotOptimize(ZmianaStawekVat(Dane().stan, aktualne, nowe, true, d).zapisano); });
}
BENCHMARK(BM_ZmianaStawekVatZeZmianaCeny)->Unit(benchmark::kMillisecond);

}  // namespace
