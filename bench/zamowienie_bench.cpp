// The order window on a goods file of 100 000 records: its opening (the VAT fractions, the goods list loaded,
// the number previewed and the customer found) and one group filter of the whole file, each against reading
// the same goods file and splitting it into lines, the goods list's yardstick.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/orders/zamowienie.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTowarow = 100000;

struct FirmaZamowien {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Sciezka towary;
    FirmaZamowien() {
        for (const char* f : {"bazy", "klienci", "Parametry"}) QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(folder + QStringLiteral("/bazy/Towary.dta"), PlikTowarowTestowy(kTowarow));
        ZapiszPlikTestowy(folder + QStringLiteral("/klienci/klient.dta"), QByteArray());
        ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/grupy.dta"), "1,\"OGÓLNA       \",\"01\"\r\n");
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
        towary = Sciezka(folder + QStringLiteral("/bazy/Towary.dta"));
    }
};

template <class Praca>
void Pomiar(benchmark::State& state, FirmaZamowien& f, Praca praca) {
    const double podzial = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.towary).split('\n').size()); });
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, praca);
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
}

void BM_OtwarcieZamowienia(benchmark::State& state) {
    FirmaZamowien f;
    ZawszeTak dialogi;
    Pomiar(state, f, [&] { benchmark::DoNotOptimize(OtworzZamowienie(f.stan, dialogi).towary.wiersze.size()); });
}
BENCHMARK(BM_OtwarcieZamowienia)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FiltrGrupyZamowienia(benchmark::State& state) {
    FirmaZamowien f;
    ZawszeTak dialogi;
    Pomiar(state, f, [&] {
        benchmark::DoNotOptimize(
            FiltrujTowaryZamowienia(f.stan, FiltrListyZamowienia::Grupa, QStringLiteral("OGÓLNA       01"), dialogi)
                ->wiersze.size());
    });
}
BENCHMARK(BM_FiltrGrupyZamowienia)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
