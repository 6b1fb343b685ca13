// The book search of one counterparty and the annual summary printout over a generated year of twelve month
// files of 20 000 entries each, each against reading the same bytes of the twelve files (x_odczytu).
#include "core/books/analiza_roczna.h"
#include "core/books/szukanie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/ports/uslugi.h"
#include "miesiac_testowy.h"
#include "pomiar.h"
#include "support/drukarka_testowa.h"
#include "support/uruchamianie_testowe.h"
#include "support/zegar_staly.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// The count is per month file, so the twelve files of the year hold 240 000 entries together.
constexpr int kWpisow = 20000;

// Every question answered OK.
class ZawszeOK : public ZawszeTak {
public:
    Odpowiedz Komunikat(const QString&, Przyciski, Ikona, const QString&) override { return Odpowiedz::OK; }
};

// The temporary directory is a member, so the generated files live exactly as long as this object.
// The paths kept in stan and miesiace point into it and must not outlive it.
struct RokAnaliz {
    QTemporaryDir katalog;
    AppState stan;
    std::vector<Sciezka> miesiace;
    RokAnaliz() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("20-12-2021");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        const QString f = katalog.path() + QStringLiteral("/FIRMA/ksiega/");
        QDir().mkpath(f);
        ZapiszPlikTestowy(f + QStringLiteral("ksia2021.dta"), RokKsiegiTestowy());
        // Generated once and written twelve times, so the month files are byte for byte alike.
        const QByteArray miesiac = MiesiacKsiegiTestowy(kWpisow);
        for (int m = 1; m <= 12; ++m) {
            // The month is padded to two digits: m = 3 gives ksie2103.dta and m = 12 gives
            // ksie2112.dta.
            miesiace.emplace_back(f + QStringLiteral("ksie21%1.dta").arg(m, 2, 10, QChar(u'0')));
            ZapiszPlikTestowy(miesiace.back().pelna(), miesiac);
        }
    }
    // One measured pass goes through all twelve files, so the result stands for the whole year,
    // not for a month.
    double odczyt() const {
        return Sredni(5, [&] {
            for (const Sciezka& p : miesiace) benchmark::DoNotOptimize(CzytajPlik(p).size());
        });
    }
};
// Built on the first call and then shared. Google Benchmark may call a benchmark function several
// times while it settles the iteration count, and the static keeps the year from being written
// again each time.
RokAnaliz& Dane() {
    static RokAnaliz r;
    return r;
}

void BM_SzukanieKsiegiRoku(benchmark::State& state) {
    RokAnaliz& r = Dane();
    ZawszeOK dialogi;
    const double odczyt = r.odczyt();
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            wierszy = SzukajWpisowKsiegi(r.stan, {QStringLiteral("hurtownia spożywcza 7"), QStringLiteral("725-100-0001"),
                                                  QStringLiteral("01-01-2021")},
                                         dialogi)
                          .wiersze.size();
        });
    // The mean time of one search divided by the time of one read of the year: 0.6 s over 3
    // iterations against a read of 0.05 s gives 4.
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // Row count of the last search; a zero here would show that the time was spent on a search
    // with no matches.
    state.counters["wierszy"] = static_cast<double>(wierszy);
}

void BM_ZestawienieAnalizyRoku(benchmark::State& state) {
    RokAnaliz& r = Dane();
    ZawszeOK dialogi;
    UruchamianieTestowe launcher;
    // The same day as DataListy in RokAnaliz, so the clock and the program state agree on the
    // date.
    ZegarStaly zegar(QDateTime(QDate(2021, 12, 20), QTime(10, 0)));
    Uslugi uslugi{dialogi, launcher, zegar, [] { return std::make_unique<DrukarkaTestowa>(); }};
    // Opened once before the loop, so the counter covers the printout without the cost of opening
    // the analysis.
    const ModelAnalizy m = OtworzAnalize(r.stan, dialogi);
    const PolaAnalizy pola{m.txtRemanentPoczatkowyR, m.txtDataRemanentuPoczatkowego, m.txtWskaznikProporcji, QStringLiteral("12")};
    const double odczyt = r.odczyt();
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, [&] { benchmark::DoNotOptimize(DrukujZestawienieAnalizy(r.stan, uslugi, m, pola)); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}

BENCHMARK(BM_SzukanieKsiegiRoku)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZestawienieAnalizyRoku)->Unit(benchmark::kMillisecond);
}  // namespace
