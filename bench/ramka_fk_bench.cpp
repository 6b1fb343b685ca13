// The entry frame of the financial ledger over a customer file and a supplier file of 20 000 records each:
// choosing a transaction kind (the counterparty list filled from its file) and the short-name search that finds
// the last record, each against reading the same bytes.
#include "core/ledger/ramka_fk.h"
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "pomiar.h"
#include "support/klienci_testowi.h"
#include "support/kontrahenci_testowi.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Builds one temporary firm on first use and shares it among three benchmarks. Pomiar times plain
// reads of a file first, then the work, and reports the work's mean cost in units of one read.
// Each measured run starts from a new RamkaWpisuFK, sets its combo texts and calls the handler
// directly, so no frame state passes from one run to the next.
constexpr int kStron = 20000;

struct FirmaRamkiFK {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka klienci, dostawcy;
    FirmaRamkiFK() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        const QString f = katalog.path() + QStringLiteral("/FIRMA/");
        QDir().mkpath(f + QStringLiteral("klienci"));
        QDir().mkpath(f + QStringLiteral("kontrah"));
        std::vector<KlientTestowy> k;
        std::vector<KontrahentTestowy> d;
        for (int i = 1; i <= kStron; ++i) {
            // The sum is 64-bit, as 5260000001 for the first customer does not fit a 32-bit int.
            k.push_back({.nazwisko = QStringLiteral("Klient %1").arg(i), .imie = QStringLiteral("Jan"),
                         .nip = QStringLiteral("%1").arg(5260000000LL + i), .skrot = QStringLiteral("KL%1").arg(i)});
            // Short names run from HU1 to HU20000 without repeats, so the last one belongs to a
            // single record, the last in the file.
            d.push_back({.nazwa = QStringLiteral("Hurtownia %1").arg(i), .nip = QStringLiteral("%1").arg(7250000000LL + i),
                         .skrot = QStringLiteral("HU%1").arg(i), .miejscowosc = QStringLiteral("Łódź")});
        }
        klienci = Sciezka(f + QStringLiteral("klienci/klient.dta"));
        dostawcy = Sciezka(f + QStringLiteral("kontrah/kontrah.dta"));
        ZapiszPlikTestowy(klienci.pelna(), BajtyKlientow(k));
        ZapiszPlikTestowy(dostawcy.pelna(), BajtyKontrahentow(d));
    }
};

FirmaRamkiFK& DaneRamkiFK() {
    static FirmaRamkiFK f;
    return f;
}

template <class Praca>
void Pomiar(benchmark::State& state, const Sciezka& plik, Praca praca) {
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(plik).size()); });
    double suma = 0;
    // Each iteration adds one run, so the sum divided by the iterations is the mean run: 0,5 over
    // 10 iterations against a read of 0,01 gives 5.
    for (auto _ : state) suma += Sredni(1, praca);
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}

void BM_RodzajFKKlienci(benchmark::State& state) {
    FirmaRamkiFK& f = DaneRamkiFK();
    ZawszeTak dialogi;
    Pomiar(state, f.klienci, [&] {
        RamkaWpisuFK r;
        r.cmbRodzajTR = QStringLiteral("Przychody");
        cmbRodzajTR_Click(r, f.stan, dialogi);
        benchmark::DoNotOptimize(r.listaFirm.size());
    });
}
BENCHMARK(BM_RodzajFKKlienci)->Unit(benchmark::kMillisecond);

void BM_RodzajFKDostawcy(benchmark::State& state) {
    FirmaRamkiFK& f = DaneRamkiFK();
    ZawszeTak dialogi;
    Pomiar(state, f.dostawcy, [&] {
        RamkaWpisuFK r;
        r.cmbRodzajTR = QStringLiteral("Zakupy");
        cmbRodzajTR_Click(r, f.stan, dialogi);
        benchmark::DoNotOptimize(r.listaFirm.size());
    });
}
BENCHMARK(BM_RodzajFKDostawcy)->Unit(benchmark::kMillisecond);

void BM_SkrotFKOstatni(benchmark::State& state) {
    FirmaRamkiFK& f = DaneRamkiFK();
    Pomiar(state, f.dostawcy, [&] {
        RamkaWpisuFK r;
        r.cmbRodzajTR = QStringLiteral("Zakupy");
        // The typed text is hu20000 while the file holds HU20000, so a match needs a comparison
        // that ignores case. The kind is set without cmbRodzajTR_Click, which keeps that call's
        // list filling out of this time.
        r.cmbFirma = QStringLiteral("hu%1").arg(kStron);
        cmbFirma_KeyDown(r, f.stan, 13);
        benchmark::DoNotOptimize(r.txtNIP.size());
    });
}
BENCHMARK(BM_SkrotFKOstatni)->Unit(benchmark::kMillisecond);
}  // namespace
