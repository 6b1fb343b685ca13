// The MM window on a goods file of 100 000 records: its opening (the number proposed and the goods list
// loaded), against reading the same goods file and against splitting it into lines (the goods list's
// yardstick); and the save of a 20-line MM (the MM file, the counter and
// one goods rewrite), against a byte copy of the goods file through the same rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/transfers/mm.h"
#include "core/transfers/zapis_mm.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTowarow = 100000, kLinii = 20;
namespace K = KolumnaPozycji;

struct FirmaMM {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Sciezka towary;
    FirmaMM() {
        for (const char* f : {"bazy", "Magazyny", "Parametry", "MM"}) QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(folder + QStringLiteral("/bazy/Towary.dta"), PlikTowarowTestowy(kTowarow));
        ZapiszPlikTestowy(folder + QStringLiteral("/Magazyny/Magazyny.dat"),
                          "\" 1\",\"M\",\"A\",\"B\",\"C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\r\n"
                          "\" 2\",\"W\",\"A\",\"B\",\"C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\r\n");
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        stan.wlasna.SymbolMagazynu = QStringLiteral("M");
        towary = Sciezka(folder + QStringLiteral("/bazy/Towary.dta"));
    }
    std::pair<MMNaEkranie, ListaTowarow> otworz() {
        MMNaEkranie mm = OtworzMM(stan);
        return {std::move(mm), WczytajListyWz(stan).towary};
    }
};

void BM_OtwarcieMM(benchmark::State& state) {
    FirmaMM f;
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.towary).size()); });
    const double podzial = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.towary).split('\n').size()); });
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, [&] { benchmark::DoNotOptimize(f.otworz().second.wiersze.size()); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["x_podzialu"] = suma / static_cast<double>(state.iterations()) / podzial;
}
BENCHMARK(BM_OtwarcieMM)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ZapisMM(benchmark::State& state) {
    FirmaMM f;
    ZawszeTak dialogi;
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(f.towary, NazwaTymczasowaDla(f.towary), CzytajPlik(f.towary)); };
    kopia();
    const double czasKopii = Sredni(3, kopia);
    // The names of the goods the lines take, as the list shows them.
    const ListaTowarow lista = f.otworz().second;
    double suma = 0;
    for (auto _ : state) {
        MMNaEkranie mm = OtworzMM(f.stan);
        mm.cmbMagazyny = QStringLiteral(" 2.W A B C");
        for (int i = 0; i < kLinii; ++i) {
            const WierszTowaru& t = lista.wiersze[static_cast<std::size_t>(i * (kTowarow / kLinii))];
            WierszPozycji w;
            w[K::Nazwa] = t.rekord.Nazwa.tekst();
            w[K::CenaNetto] = QStringLiteral("10");
            w[K::Ilosc] = QStringLiteral("1");
            w[K::WartNetto] = QStringLiteral("10");
            w[K::Vat] = QStringLiteral("23");
            w[K::WartBrutto] = QStringLiteral("12,3");
            w[K::NrTowaru] = t.rekord.Nr.tekst();
            mm.pozycje.push_back(w);
        }
        suma += Sredni(1, [&] {
            if (!ZapiszMM(f.stan, mm, dialogi).zapisano) state.SkipWithError("not saved");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_ZapisMM)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
