// The VAT-7 collection over a busy month of 50 000 book entries (sales, purchases, expenses with cars and shared
// costs), against reading the same bytes.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/taxes/pobranie_vat7.h"
#include "miesiac_testowy.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Creates a firm folder with a year file of twelve month rows and a month file of 50 000 entries,
// then times collecting the declaration from it. The benchmark asks for month 03 of 2021, which
// matches ksie2103.dta, so the file name and the two text fields have to change together. The read
// yardstick covers the month file alone, not the year file.
struct FirmaVat {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka miesiac;
    FirmaVat() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("10-04-2021");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        const QString f = katalog.path() + QStringLiteral("/FIRMA/ksiega/");
        QDir().mkpath(f);
        QByteArray rok = "\"F\",\"N\",\"I\",\"US\",\"1\",\"\",0,\"02-01-2021\",0,0,0\r\n";
        for (int m = 1; m <= 12; ++m) rok += QByteArray::number(m) + ",0,0,0,0,0,0,0,0,\"0,9\",0\r\n";
        ZapiszPlikTestowy(f + QStringLiteral("ksia2021.dta"), rok);
        miesiac = Sciezka(f + QStringLiteral("ksie2103.dta"));
        ZapiszPlikTestowy(miesiac.pelna(), MiesiacKsiegiTestowy(50000));
    }
};

void BM_PobranieVAT7ZKsiegi(benchmark::State& state) {
    // Static, so the entries are generated once even when the library enters the function again.
    static FirmaVat f;
    ZawszeTak dialogi;
    DeklaracjaVAT7 d;
    d.txtMM = QStringLiteral("03");
    d.txtRRRR = QStringLiteral("2021");
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.miesiac).size()); });
    double suma = 0;
    bool wykonano = false;
    for (auto _ : state) suma += Sredni(1, [&] { wykonano = PobierzDaneZKsiazki(d, f.stan, dialogi).wykonano; });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // Taken from the last iteration: a refused collection could be quick, and 0 here tells it from
    // a fast one.
    state.counters["wykonano"] = wykonano ? 1 : 0;
}
BENCHMARK(BM_PobranieVAT7ZKsiegi)->Unit(benchmark::kMillisecond);

}  // namespace
