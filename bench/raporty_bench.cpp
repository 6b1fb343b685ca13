// The statistics reports over a generated year: the annual report over 365 takings files of 200 lines and a
// goods file of 100 000 records, the monthly report over a month of them, and the takings against deposits
// over the year, each against reading the same bytes.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/reports/raport_miesieczny.h"
#include "core/reports/raport_roku.h"
#include "core/reports/wplaty_mw.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

struct RokFirmy {
    QTemporaryDir katalog;
    AppState stan;
    QString folder;
    std::vector<Sciezka> utargi;  // every takings file of the year
    Sciezka towary;
    RokFirmy() {
        folder = katalog.path() + QStringLiteral("/FIRMA");
        for (const char* f : {"utarg", "bazy", "zk"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-06-2024");
        stan.parametry.PoziomKosztow = 2600;
        towary = Sciezka(folder + QStringLiteral("/bazy/Towary.dta"));
        ZapiszPlikTestowy(towary.pelna(), PlikTowarowTestowy(100000));
        for (QDate d(2024, 1, 1); d.year() == 2024 && utargi.size() < 365; d = d.addDays(1)) {
            QByteArray dzien;
            for (int i = 1; i <= 200; ++i)
                dzien += DoWindows1250(
                    QStringLiteral("\"%1\",\"%2 TOWAR SPOŻYWCZY NR %1\",\"%3,50\",\"23\",%4,\"%5,99\",\"%6,10\","
                                   "\"01-03-2024\",\"FZ %1/2024\",\"HURTPOL\",\"SPOŻYWCZE     01\",0,\"szt\",\"K%1\",\"\"\r\n")
                        .arg(i)
                        .arg(i % 40 == 0 ? QStringLiteral("Wpłata") : QString())
                        .arg(i % 90 + 1)
                        .arg(i % 7 + 1)
                        .arg(i % 110 + 2)
                        .arg(i % 95 + 1));
            const QString nazwa = folder + QStringLiteral("/utarg/UD") + d.toString(QStringLiteral("dd-MM-yyyy")) +
                                  QStringLiteral(".dta");
            ZapiszPlikTestowy(nazwa, dzien);
            utargi.emplace_back(nazwa);
        }
    }
};

RokFirmy& Dane() {
    static RokFirmy f;
    return f;
}

// The plain read of the goods file and of the takings files (all, or those of month `miesiac`); with
// `rekordy` each read into its records as well.
double Odczyt(const RokFirmy& f, bool zTowarami, const QString& miesiac = {}, bool rekordy = false) {
    return Sredni(3, [&] {
        qsizetype n = 0;
        if (zTowarami) n += rekordy ? CzytajRekordy<Towar>(CzytajPlik(f.towary)).rekordy.size() : CzytajPlik(f.towary).size();
        for (const Sciezka& s : f.utargi)
            if (miesiac.isEmpty() || s.nazwa().mid(5, 2) == miesiac)
                n += rekordy ? CzytajRekordy<PozycjaUtargu>(CzytajPlik(s)).rekordy.size() : CzytajPlik(s).size();
        benchmark::DoNotOptimize(n);
    });
}

template <class Praca>
void Zmierz(benchmark::State& state, double odczyt, double wczytanie, Praca praca) {
    double suma = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        praca();
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // How many plain reads of the same bytes one computation costs.
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // And of reading them into their records.
    state.counters["x_wczytania"] = suma / static_cast<double>(state.iterations()) / wczytanie;
}

void BM_RaportRoku(benchmark::State& state) {
    RokFirmy& f = Dane();
    ZawszeTak dialogi;
    Zmierz(state, Odczyt(f, true), Odczyt(f, true, {}, true), [&] {
        Wykres w = ProjektRaportuRoku();
        benchmark::DoNotOptimize(PrzeliczRaportRoku(f.stan, {.txtRRRR = "2024", .txtSkala = "1", .txtHaslo = "x"}, w, dialogi));
    });
}
BENCHMARK(BM_RaportRoku)->Unit(benchmark::kMillisecond);

void BM_RaportMiesieczny(benchmark::State& state) {
    RokFirmy& f = Dane();
    ZawszeTak dialogi;
    Zmierz(state, Odczyt(f, true, QStringLiteral("03")), Odczyt(f, true, QStringLiteral("03"), true), [&] {
        Wykres w = ProjektRaportuMiesiecznego();
        benchmark::DoNotOptimize(PrzeliczRaportMiesieczny(
            f.stan, {.txtmm = "03", .TxtRRRR = "2024", .txtSkala = "1", .txtPoziomKosztow = "2600", .txtHaslo = "x"}, w,
            dialogi));
    });
}
BENCHMARK(BM_RaportMiesieczny)->Unit(benchmark::kMillisecond);

void BM_WplatyMW(benchmark::State& state) {
    RokFirmy& f = Dane();
    Zmierz(state, Odczyt(f, false), Odczyt(f, false, {}, true), [&] { benchmark::DoNotOptimize(WyliczWplatyMW(f.folder, QStringLiteral("2024"))); });
}
BENCHMARK(BM_WplatyMW)->Unit(benchmark::kMillisecond);

}  // namespace
