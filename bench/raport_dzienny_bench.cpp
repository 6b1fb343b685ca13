// Loading a day of 10 000 takings lines into the daily takings report (rows, loss test and sums), and both
// passes of a storno listing over a tax book month of 50 000 entries, each against reading the same bytes.
#include "core/books/wykaz_storno.h"
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/common/rownolegle.h"
#include "core/fiscal/raport_dzienny.h"
#include "core/formats/plik_danych.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Generates a firm directory once, with one day file and one month file, which two benchmarks then
// load through the same AppState. Each of the two takes its plain-read time before the loop, sums
// its own steady_clock intervals and reports the ratio of the two. The date in the state, the
// names of both files and the paths the benchmarks read must agree, or the ratio would compare
// different bytes. The third benchmark uses no file and relies on the library's timing alone.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder;
    Firma() {
        folder = katalog.path() + QStringLiteral("/FIRMA");
        // mkpath creates missing parents too, so FIRMA itself comes into being with its first
        // subdirectory.
        for (const char* f : {"utarg", "ksiega"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        // This day selects the input: it matches UD15-03-2024.dta, and its year and month match
        // ksie2403.dta. Change all of them together.
        stan.data.DataListy = QStringLiteral("15-03-2024");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
        QByteArray dzien;
        for (int i = 1; i <= 10000; ++i)
            dzien += DoWindows1250(QStringLiteral("\"%1\",\"TOWAR SPOŻYWCZY NR %1\",\"%2,50\",\"23\",%3,\"%4,99\",\"%5,10\","
                                                  "\"01-03-2024\",\"FZ %1/2024\",\"HURTPOL\",\"SPOŻYWCZE     01\",0,\"szt\","
                                                  "\"K%1\",\"\"\r\n")
                                       .arg(i)
                                       .arg(i % 90 + 1)
                                       .arg(i % 7 + 1)
                                       .arg(i % 110 + 2)
                                       .arg(i % 95 + 1));
        ZapiszPlikTestowy(folder + QStringLiteral("/utarg/UD15-03-2024.dta"), dzien);
        QByteArray miesiac;
        for (int i = 1; i <= 50000; ++i) {
            // Entry 1 gets day 02, amount "2,00" and the mark "FP    "; entry 2 gets V and entry 3
            // gets U, so each mark covers about a third of the month. The day is padded to two
            // digits and stays within 01 to 28. The field of 161 spaces alone adds about 8 MB over
            // 50 000 entries.
            QString wpis = QStringLiteral("%1,\"%2\",\"FV/%1/2024\",\"ODBIORCA HURTOWY %1 SPÓŁKA\",\" 90-001 Łódź\","
                                          "\"SprzedFakt\",\"%3,00\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"%2-03-2024\","
                                          "\"PrzychFaktur\",\"%4\",\"7251234567\",\"0\",\"0\",\"%5\",\"0\",\"%3,00\",\"0\","
                                          "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"%6\",\"0\",\"FV/%1/2024\",\"100\",\"0\",\"\","
                                          "\"\",\"Łódź\",\"Piotrkowska\",\"12\",\"3\",,,,\r\n")
                               .arg(i)
                               .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                               .arg(i % 5000 + 1)
                               .arg(QString(161, u' '))
                               .arg(i % 40)
                               .arg(i % 3 == 0 ? QStringLiteral("U") : i % 3 == 1 ? QStringLiteral("FP    ")
                                                                                  : QStringLiteral("V"));
            miesiac += DoWindows1250(wpis);
        }
        ZapiszPlikTestowy(folder + QStringLiteral("/ksiega/ksie2403.dta"), miesiac);
    }
};

// The files are generated at the first call, which both callers make before their timed loops. The
// static object lives until the program ends, and its QTemporaryDir then removes the directory.
Firma& Dane() {
    static Firma f;
    return f;
}

void BM_WczytanieDniaUtargu(benchmark::State& state) {
    Firma& f = Dane();
    const Sciezka plik(f.folder + QStringLiteral("/utarg/UD15-03-2024.dta"));
    const double odczyt = Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(plik).size()); });
    double suma = 0;
    for (auto _ : state) {
        // The window is created before the clock starts and destroyed after it stops, so x_odczytu
        // covers the load alone, while the library's own time includes both.
        OknoRaportuDziennego okno;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(WczytajDzienRaportu(okno, f.stan, f.stan.data.DataListy, PostacWartosci::Liczba));
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // How many plain reads of the day's file one load costs.
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // The resident bytes the loaded day adds per byte of its file, at the peak of the load.
    state.counters["pamiec_na_bajt"] = PamiecNaBajt(static_cast<double>(CzytajPlik(plik).size()), [&] {
        // This load comes after the timed loop, so measuring memory adds nothing to the times
        // above. The row count is read last, which keeps the filled window in use until the load
        // is over.
        OknoRaportuDziennego okno;
        WczytajDzienRaportu(okno, f.stan, f.stan.data.DataListy, PostacWartosci::Liczba);
        benchmark::DoNotOptimize(okno.wiersze.size());
    });
}
BENCHMARK(BM_WczytanieDniaUtargu)->Unit(benchmark::kMillisecond);

void BM_WykazStornoMiesiaca(benchmark::State& state) {
    Firma& f = Dane();
    const Sciezka plik(f.folder + QStringLiteral("/ksiega/ksie2403.dta"));
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(plik).size()); });
    ZawszeTak dialogi;
    double suma = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // No month is passed, so the listing has to find it through the state, where DataListy
        // gives March 2024.
        benchmark::DoNotOptimize(
            WczytajWykazStorno(f.stan, RodzajWykazuStorno::RachunkiUproszczone, dialogi).wykaz.bruttoGrosze);
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // How many plain reads of the month file the two passes cost.
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}
BENCHMARK(BM_WykazStornoMiesiaca)->Unit(benchmark::kMillisecond);

// What sharing work among the threads costs by itself: eight runs that do nothing, handed to the helper threads
// and waited for.
void BM_NaWatkachBezPracy(benchmark::State& state) {
    // The lambda gets the bounds of its share of the eight items; using their sum gives the body
    // something the compiler must keep.
    for (auto _ : state) NaWatkach(8, 1, [](std::size_t od, std::size_t do_) { benchmark::DoNotOptimize(od + do_); });
}
BENCHMARK(BM_NaWatkachBezPracy)->Unit(benchmark::kMicrosecond);

}  // namespace
