// The delivery note window on a goods file of 100 000 records: its opening (the number proposed, the
// customer found and the goods list loaded), against reading the same goods file; and the save of a 20-line
// note paid by transfer (one goods rewrite, the note, the counter and the debt), against a byte copy of the
// goods file through the same rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/delivery/wz.h"
#include "core/delivery/zapis_wz.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTowarow = 100000, kLinii = 20;
namespace K = KolumnaPozycji;

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Sciezka towary;
    Firma() {
        for (const char* f : {"bazy", "dlug", "klienci", "Parametry", "WZ"}) QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(folder + QStringLiteral("/bazy/Towary.dta"), PlikTowarowTestowy(kTowarow));
        ZapiszPlikTestowy(folder + QStringLiteral("/klienci/klient.dta"), QByteArray());
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        towary = Sciezka(folder + QStringLiteral("/bazy/Towary.dta"));
    }
    // The opening's work without its window: the head, the goods list of the whole file and the groups.
    std::pair<WzNaEkranie, ListaTowarow> otworz() {
        WzNaEkranie wz = OtworzWz(stan);
        return {std::move(wz), WczytajListyWz(stan).towary};
    }
};

void BM_OtwarcieWz(benchmark::State& state) {
    Firma f;
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.towary).size()); });
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, [&] { benchmark::DoNotOptimize(f.otworz().second.wiersze.size()); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}
BENCHMARK(BM_OtwarcieWz)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ZapisWz(benchmark::State& state) {
    Firma f;
    ZawszeTak dialogi;
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(f.towary, NazwaTymczasowaDla(f.towary), CzytajPlik(f.towary)); };
    kopia();
    const double czasKopii = Sredni(3, kopia);
    double suma = 0;
    for (auto _ : state) {
        WzNaEkranie wz = OtworzWz(f.stan);
        wz.txtTelefon = QStringLiteral("221234567");
        wz.CmbSposobPlatnosci = QStringLiteral("Przelew 14 dni");
        for (int i = 0; i < kLinii; ++i) {
            WierszPozycji w;
            w[K::Nazwa] = QStringLiteral("TOWAR %1").arg(i);
            w[K::CenaNetto] = QStringLiteral("10");
            w[K::Ilosc] = QStringLiteral("1");
            w[K::WartNetto] = QStringLiteral("10,00");
            w[K::Vat] = QStringLiteral("23");
            w[K::WartBrutto] = QStringLiteral("12,30");
            w[K::NrTowaru] = QString::number(1 + i * (kTowarow / kLinii));
            wz.pozycje.push_back(w);
        }
        suma += Sredni(1, [&] {
            if (!ZapiszWz(f.stan, wz, dialogi).zapisano) state.SkipWithError("not saved");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_ZapisWz)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
