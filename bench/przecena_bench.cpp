// The bulk changes of the tax parameters window on a goods file of 100 000 records: the price change by a
// percentage and the VAT rate change with the price following, each one read, the records worked out in
// memory and one rewrite through the temporary file.
#include "core/common/kodowanie.h"
#include "core/firm/podatki_przecena.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    void odnow() const {
        QFile f(katalog.path() + QStringLiteral("/FIRMA/bazy/Towary.dta"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bajty);
    }
};

Firma& Dane() {
    static Firma f;
    return f;
}

void BM_PrzecenaTowarow(benchmark::State& state) {
    ZawszeTak d;
    for (auto _ : state) {
        state.PauseTiming();
        Dane().odnow();
        state.ResumeTiming();
        benchmark::DoNotOptimize(PrzecenaTowarow(Dane().stan, QStringLiteral("10"), d).zapisano);
    }
}
BENCHMARK(BM_PrzecenaTowarow)->Unit(benchmark::kMillisecond);

void BM_ZmianaStawekVatZeZmianaCeny(benchmark::State& state) {
    ZawszeTak d;
    const StawkiFormularza aktualne{"23", "8", "5", "0", "zw", "np"};
    const StawkiFormularza nowe{"22", "7", "5", "0", "zw", "np"};
    for (auto _ : state) {
        state.PauseTiming();
        Dane().odnow();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ZmianaStawekVat(Dane().stan, aktualne, nowe, true, d).zapisano);
    }
}
BENCHMARK(BM_ZmianaStawekVatZeZmianaCeny)->Unit(benchmark::kMillisecond);

}  // namespace
