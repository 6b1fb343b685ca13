// The shop instalment register over a generated register of 20 000 entries: its opening (the listing with
// what is left to pay), against reading the same bytes; one save of an entry and the removal of the settled
// entries (each a rewrite of the whole register), against copying it through the same temporary-file rewrite.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/debts/raty_sklepowe.h"
#include "core/formats/plik_danych.h"
#include "plik_firmy.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kRat = 20000;

// One line an entry as the instalment window writes it; every tenth is settled, every third has repayments.
QByteArray PlikRat() {
    QByteArray wynik;
    wynik.reserve(kRat * 260);
    for (int i = 1; i <= kRat; ++i) {
        const int kwota = i % 3000 + 100;
        const QString splaty = i % 10 == 0   ? QStringLiteral("\"01-03-2024\",\"%1\",").arg(kwota)
                               : i % 3 == 0 ? QStringLiteral("\"01-03-2024\",\"%1,50\",\"05-03-2024\",\"25\",").arg(kwota / 4)
                                             : QString();
        QString reszta;
        const int par = i % 10 == 0 ? 8 : i % 3 == 0 ? 7 : 9;
        for (int p = 0; p < par; ++p) reszta += QStringLiteral("\"\",\"\",");
        const QString linia = QStringLiteral("%1,\"Kowalski %2\",\"Jan\",\"Łódź\",\"Długa\",\"600%2\",,\"5\",\"FV/%1\","
                                             "\"01-02-2024\",\"%3,00\",\"90-001\",")
                                  .arg(i)
                                  .arg(i % 5000)
                                  .arg(kwota) +
                              splaty + reszta +
                              QStringLiteral("\"01-12-2024\",\"Pralka automatyczna\",\"\",,,,,\"12\"\r\n");
        wynik.append(DoWindows1250(linia));
    }
    return wynik;
}

struct RejestrRat : PlikFirmyBenchmarku {
    RejestrRat() : PlikFirmyBenchmarku(QStringLiteral("raty"), QStringLiteral("Raty.dta"), QStringLiteral("RatyT.dta"), PlikRat()) {}
};

RejestrRat& Rejestr() {
    static RejestrRat r;
    return r;
}

void BM_OtwarcieRat(benchmark::State& state) {
    RejestrRat& r = Rejestr();
    r.przywroc();
    ZawszeTak dialogi;
    const double odczyt = r.odczyt();
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) suma += Sredni(1, [&] { wierszy = OtworzRejestrRat(r.stan, dialogi).wiersze.size(); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_OtwarcieRat)->Unit(benchmark::kMillisecond);

void BM_ZapisRaty(benchmark::State& state) {
    RejestrRat& r = Rejestr();
    r.przywroc();
    ZawszeTak dialogi;
    const double kopia = r.kopia();
    WynikWyboruRaty w = WybierzRate(r.stan, dialogi, 10001, QStringLiteral("Kowalski 1"), QStringLiteral("Jan"), {});
    w.panel.txtKwotaSplaty[1] = QStringLiteral("5");
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(ZapiszZmianyRaty(r.stan, dialogi, w.wybrana, w.panel).zapisano); });
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisRaty)->Unit(benchmark::kMillisecond);

void BM_UsuniecieStanowZerowychRat(benchmark::State& state) {
    RejestrRat& r = Rejestr();
    ZawszeTak dialogi;
    r.przywroc();
    const double kopia = r.kopia();
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        r.przywroc();
        state.ResumeTiming();
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(UsunStanyZeroweRat(r.stan, dialogi, {}).zapisano); });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_UsuniecieStanowZerowychRat)->Unit(benchmark::kMillisecond);
}  // namespace
