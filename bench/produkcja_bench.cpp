// The norm cards of a firm over a norm file of 5 000 cards of 20 rows: the save of one card (with its product's
// line of the month's list) against a byte copy of the norm file through the same temporary-file rewrite, and
// the load of the raw-material settlement, which reads every card, against reading the same bytes.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/production/norma.h"
#include "core/production/rozliczenie_surowcow.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray PlikNorm(int karty, int wiersze) {
    QByteArray b;
    b.reserve(static_cast<qsizetype>(karty) * wiersze * 64);
    for (int k = 1; k <= karty; ++k) {
        b += QByteArray::number(k) + "\r\n\"Wyrob " + QByteArray::number(k) +
             "\"\r\n20\r\n1.5\r\n\"01-03-2024\"\r\n\"01-02-2024\"\r\n0\r\n0\r\n0\r\n\"23\"\r\n\"12,40\"\r\n\"12,40\"\r\n0\r\n"
             "\"\"\r\n\"\"\r\n\r\n" + QByteArray::number(wiersze) + "\r\n";
        for (int w = 1; w <= wiersze; ++w)
            b += "\"Surowiec " + QByteArray::number(w) + "\",\"0,5\",\"1,25\",\"0,625\",\"2,40\",\"1,2\",\"\"\r\n";
    }
    return b;
}

struct Normy {
    QTemporaryDir katalog;
    AppState stan;
    QByteArray normy = PlikNorm(5000, 20);
    Sciezka plik;
    Normy() {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/normy"));
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/Produkcja"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        plik = Sciezka(katalog.path() + QStringLiteral("/FIRMA/normy/normy.dta"));
        ZapiszPlikTestowy(plik.pelna(), normy);
        ZapiszPlikTestowy(katalog.path() + QStringLiteral("/FIRMA/Produkcja/APR032024.dat"),
                          "\"Wyrob 2500\",\"20\",\"20\",\"1,5\",\"30\",\"12,40\",\"248\",\"23\",\"P\",\"\",\"\",\"\",\"\",\"\"\r\n");
    }
};

Normy& Firma() {
    static Normy n;
    return n;
}

void BM_ZapisKartyNormy(benchmark::State& state) {
    Normy& n = Firma();
    ZawszeTak dialogi;
    const double kopia =
        Sredni(5, [&] { ZapisPrzezPlikTymczasowy(n.plik, QStringLiteral("normyT.dta"), CzytajPlik(n.plik)); });
    WyrobNormy w;
    w.NazwaWyrobu = QStringLiteral("Wyrob 2500");
    w.LicznikPozycji = 20;
    w.LicznikWierszy = 1;
    w.okres = OkresMiesiaca{3, 2024};
    ModelNormy m = OtworzNorme(n.stan, dialogi, w);
    m.wiersze[0][2] = QStringLiteral("2");
    PrzeliczSumyNormy(m);
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, [&] { benchmark::DoNotOptimize(ZapiszNorme(n.stan, dialogi, m).has_value()); });
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisKartyNormy)->Unit(benchmark::kMillisecond);

void BM_RozliczenieSurowca(benchmark::State& state) {
    Normy& n = Firma();
    ZawszeTak dialogi;
    const double odczyt = Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(n.plik).size()); });
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] { wierszy = OtworzRozliczenie(n.stan, dialogi, QStringLiteral("Surowiec 7")).wiersze.size(); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_RozliczenieSurowca)->Unit(benchmark::kMillisecond);

}  // namespace
