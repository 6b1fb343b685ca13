// The financial ledger of a busy month: opening the window's month of 50 000 entries with its rows and summary,
// and a reload of it, each against reading the same bytes.
#include "core/books/dziennik_fk.h"
#include "core/books/otwarcie_fk.h"
#include "core/common/app_state.h"
#include "core/formats/dziennik_fk.h"
#include "core/formats/plik_danych.h"
#include "miesiac_testowy.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kWpisowFK = 50000;

struct FirmaFK {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka dziennik;
    FirmaFK() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("05-03-2021");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        const QString f = katalog.path() + QStringLiteral("/FIRMA/");
        for (const char* d : {"ksiega", "Parametry", "Magazyny", "Fk"}) QDir().mkpath(f + QString::fromLatin1(d));
        ZapiszPlikTestowy(f + QStringLiteral("ksiega/ksia2021.dta"), RokKsiegiTestowy());
        QByteArray numS, numZ;
        for (int m = 1; m <= 12; ++m) {
            numS += QByteArray::number(m) + ",1,5,\"m\"\r\n";
            numZ += QByteArray::number(m) + ",1,5\r\n";
        }
        ZapiszPlikTestowy(f + QStringLiteral("Parametry/NumS21.dat"), numS);
        ZapiszPlikTestowy(f + QStringLiteral("Parametry/NumZ21.dat"), numZ);
        ZapiszPlikTestowy(f + QStringLiteral("Magazyny/Magazyny.dat"), "\" 1\",\"A\",\"Centrala\",,,,,,,,,,,\r\n");
        ZapiszPlikTestowy(f + QStringLiteral("Fk/PlanKont.txt"),
                          "1,\"0\",\"010\",\"1\",\"Srodki\",\"S\",\"D\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
                          "\"On\",\"\",\"\",\"\",\"\"\r\n");
        dziennik = Sciezka(f + QStringLiteral("Fk/Fk2103.dta"));
        ZapiszPlikTestowy(dziennik.pelna(), MiesiacKsiegiTestowy(kWpisowFK));
    }
};

FirmaFK& DaneFK() {
    static FirmaFK f;
    return f;
}

void BM_OtwarcieDziennikaFK(benchmark::State& state) {
    FirmaFK& f = DaneFK();
    ZawszeTak dialogi;
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.dziennik).size()); });
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) {
        suma += Sredni(1, [&] {
            const WynikOtwarciaFK w = OtworzDziennikFK(f.stan, dialogi);
            wierszy = w.model.wiersze.size();
        });
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wpisow"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_OtwarcieDziennikaFK)->Unit(benchmark::kMillisecond);

void BM_PrzeladowanieDziennikaFK(benchmark::State& state) {
    FirmaFK& f = DaneFK();
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.dziennik).size()); });
    const auto d = DziennikFKOkresu(f.katalog.path() + QStringLiteral("/FIRMA"), *OkresMiesiacaZPol("03", "2021"),
                                    f.stan.parametry.OkresZmianyUkladu);
    const auto k = KontekstDziennikaFKStanu(f.stan, QStringLiteral("2021"), QStringLiteral("0,9"));
    ModelDziennikaFK model;
    WczytajDziennikFK(model, d, k);
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, [&] { WczytajDziennikFK(model, d, k); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wpisow"] = static_cast<double>(model.wiersze.size());
}
BENCHMARK(BM_PrzeladowanieDziennikaFK)->Unit(benchmark::kMillisecond);
}  // namespace
