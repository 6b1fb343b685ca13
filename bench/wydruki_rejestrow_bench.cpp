// The printouts of the tax book window over a busy month of 20 000 entries: the tax book, the sales and the
// purchase VAT registers, every page and the ending, printed into the capturing test printer, each against
// reading the same bytes of the month file (x_odczytu) and against reading and splitting the month into its
// entries (x_wczytania).
#include "core/books/wydruki_rejestrow.h"
#include "core/common/app_state.h"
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

// Every question answered Yes, every page asked for.
class WszystkieStrony : public ZawszeTak {
public:
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override { return QStringLiteral("W"); }
};

struct FirmaWydrukow {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka miesiac;
    FirmaWydrukow() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("05-03-2021");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        const QString f = katalog.path() + QStringLiteral("/FIRMA/ksiega/");
        QDir().mkpath(f);
        ZapiszPlikTestowy(f + QStringLiteral("ksia2021.dta"), RokKsiegiTestowy());
        miesiac = Sciezka(f + QStringLiteral("ksie2103.dta"));
        ZapiszPlikTestowy(miesiac.pelna(), MiesiacKsiegiTestowy(kWpisow));
    }
};
FirmaWydrukow& Dane() {
    static FirmaWydrukow f;
    return f;
}

using Wydruk = WynikWydrukuRejestru (*)(const AppState&, Uslugi&, const OknoWydrukuKsiegi&);

void Zmierz(benchmark::State& state, Wydruk wydruk) {
    FirmaWydrukow& f = Dane();
    WszystkieStrony dialogi;
    UruchamianieTestowe launcher;
    ZegarStaly zegar(QDateTime(QDate(2021, 3, 5), QTime(10, 0)));
    WydrukBenchmarku wydruki;
    Uslugi uslugi{dialogi, launcher, zegar, wydruki.fabryka()};
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.miesiac).size()); });
    // The month read and split into its entries, as every printout starts.
    const OkresWydruku okres{3, QStringLiteral("03"), QStringLiteral("2021")};
    const double wpisy = Sredni(3, [&] { benchmark::DoNotOptimize(CzytajMiesiacWydruku(f.stan, okres).size()); });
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

void BM_DrukKsiazki(benchmark::State& state) { Zmierz(state, DrukujKsiazke); }
void BM_DrukSprzedazyVat(benchmark::State& state) { Zmierz(state, DrukujSprzedazVat); }
void BM_DrukZakupowVat(benchmark::State& state) { Zmierz(state, DrukujZakupyVat); }
BENCHMARK(BM_DrukKsiazki)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrukSprzedazyVat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrukZakupowVat)->Unit(benchmark::kMillisecond);
}  // namespace
