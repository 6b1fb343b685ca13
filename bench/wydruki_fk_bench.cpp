// The printouts of the financial ledger window over a busy month journal of 20 000 entries: the journal and
// the sales and purchase VAT registers, every page and the ending, printed into the capturing test printer,
// each against reading the same bytes of the journal (x_odczytu) and against reading and splitting the journal
// into its entries (x_wczytania).
#include "core/ledger/wydruk_dziennika_fk.h"
#include "core/common/app_state.h"
#include "core/documents/dziennik_fk.h"
#include "core/formats/plik_danych.h"
#include "core/ports/uslugi.h"
#include "miesiac_testowy.h"
#include "pomiar.h"
#include "wydruk_benchmarku.h"
#include "support/uruchamianie_testowe.h"
#include "support/zegar_staly.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kWpisow = 20000;

class WszystkieStrony : public ZawszeTak {
public:
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override { return QStringLiteral("W"); }
};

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
        stan.parametry.UlamekVatA = 0.23f, stan.parametry.UlamekVatB = 0.08f, stan.parametry.UlamekVatC = 0.05f;
        const QString k = katalog.path() + QStringLiteral("/FIRMA/ksiega/");
        const QString fk = katalog.path() + QStringLiteral("/FIRMA/Fk/");
        QDir().mkpath(k);
        QDir().mkpath(fk);
        ZapiszPlikTestowy(k + QStringLiteral("ksia2021.dta"), RokKsiegiTestowy());
        dziennik = Sciezka(fk + QStringLiteral("Fk2103.dta"));
        ZapiszPlikTestowy(dziennik.pelna(), MiesiacKsiegiTestowy(kWpisow));
    }
};
FirmaFK& Dane() {
    static FirmaFK f;
    return f;
}

using Wydruk = WynikWydrukuRejestru (*)(const AppState&, Uslugi&, const OknoWydrukuKsiegi&);

void Zmierz(benchmark::State& state, Wydruk wydruk) {
    FirmaFK& f = Dane();
    WszystkieStrony dialogi;
    UruchamianieTestowe launcher;
    ZegarStaly zegar(QDateTime(QDate(2021, 3, 5), QTime(10, 0)));
    WydrukBenchmarku wydruki;
    Uslugi uslugi{dialogi, launcher, zegar, wydruki.fabryka()};
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.dziennik).size()); });
    // The journal read and split into its entries, as every printout starts.
    const PlikiKsiegiMiesiecznej dziennik =
        DziennikFKOkresu(f.stan.firma.SciezkaProgramu + QStringLiteral("/FIRMA"), OkresMiesiaca{3, 2021},
                         f.stan.parametry.OkresZmianyUkladu);
    const double wpisy = Sredni(3, [&] { benchmark::DoNotOptimize(CzytajMiesiacWydruku(dziennik).size()); });
    double suma = 0;
    qsizetype linii = 0;
    for (auto _ : state) {
        suma += Sredni(1, [&] { wydruk(f.stan, uslugi, {QStringLiteral("03"), QStringLiteral("2021")}); });
        linii = wydruki.linii();
        // What the test printer kept of the document is let go outside the measured printout.
        wydruki.ostatni.reset();
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["x_wczytania"] = suma / static_cast<double>(state.iterations()) / wpisy;
    state.counters["linii"] = static_cast<double>(linii);
}

void BM_DrukDziennikaFK(benchmark::State& state) { Zmierz(state, DrukujDziennikFK); }
void BM_DrukSprzedazyFK(benchmark::State& state) { Zmierz(state, DrukujSprzedazFK); }
void BM_DrukZakupowFK(benchmark::State& state) { Zmierz(state, DrukujZakupyFK); }
BENCHMARK(BM_DrukDziennikaFK)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrukSprzedazyFK)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrukZakupowFK)->Unit(benchmark::kMillisecond);
}  // namespace
