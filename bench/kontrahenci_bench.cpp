// A supplier file of 20 000 suppliers: loading it into the supplier list's grid model, against reading the
// same bytes; and the sort by name with its one rewrite, against copying the file through the same
// temporary-file rewrite.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/obsluga_kontrahentow.h"
#include "core/ports/dialogs.h"
#include "ui/parties/model_kontrahentow.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Serves as record count, as factor of the reserve and as modulus of the name numbers. 7919 is
// prime and does not divide it, so i * 7919 % 20000 gives each number from 0 to 19999 once; a new
// count that is a multiple of 7919 would break that. The largest product, 158 380 000, fits in an
// int.
constexpr int kDostawcow = 20000;


QByteArray PlikDostawcow() {
    const QString nazwy[] = {QStringLiteral("Hurtownia Spożywcza"), QStringLiteral("Zakład Mięsny"),
                             QStringLiteral("Łódzkie Młyny"),       QStringLiteral("Żwirownia"),
                             QStringLiteral("Przedsiębiorstwo Handlowe"), QStringLiteral("Ćwiklińska")};
    const QString miasta[] = {QStringLiteral("WARSZAWA"), QStringLiteral("ŁÓDŹ"), QStringLiteral("KRAKÓW"),
                              QStringLiteral("GDAŃSK"), QStringLiteral("POZNAŃ")};
    QByteArray wynik;
    // A starting capacity of 8.4 million bytes that spares most regrowth; longer records would
    // still fit, as the array grows when it must.
    wynik.reserve(kDostawcow * 420);
    for (int i = 1; i <= kDostawcow; ++i) {
        // Numbers out of name order, so that the sort has work to do.
        const int n = (i * 7919) % kDostawcow;
        const QString miasto = miasta[i % 5];
        // Each arg() fills every occurrence of the lowest marker left, so the order of the calls
        // below is the numbering, and no inserted text may hold a percent sign with a digit.
        // Record 1 has n = 7919, and 7919 % 6 = 5, so it becomes "Ćwiklińska 7919" in ŁÓDŹ,
        // Marszałkowska 2, postcode 11-101.
        const QString rekord =
            QStringLiteral("%1\r\n\"%2 %3\"\r\n\"Sp. z o.o.\"\r\n\"%4\"\r\n\"Marszałkowska %5\"\r\n\"22 %6\"\r\n"
                           "\"%7-%8\"\r\n\"%9\"\r\n\"V\"\r\n\"%4\"\r\n\"%5\"\r\n\"mazowieckie\"\r\n\"K%3\"\r\n"
                           "\"12105000997603123456%10\"\r\n\"\"\r\n\"DOST%3\"\r\n\"POLSKA      PLPLVAT  \"\r\n\"\"\r\n"
                           "\"\"\r\n\"601 %6\"\r\n\"biuro%3@example.pl\"\r\n\"\"\r\n\"%4\"\r\n\"%4\"\r\n\"\"\r\n"
                           "\"%11\"\r\n\"\"\r\n\"05-03-2021\"\r\n\"PLN\"\r\n")
                .arg(i)
                .arg(nazwy[n % 6])
                .arg(n)
                .arg(miasto)
                .arg(i % 200 + 1)
                .arg(i * 13 % 1000000, 6, 10, QChar(u'0'))
                .arg(i % 90 + 10)
                .arg(i % 900 + 100)
                .arg(5260000000LL + i)
                .arg(i % 1000000, 6, 10, QChar(u'0'))
                .arg(100000000 + i);
        wynik.append(DoWindows1250(rekord));
    }
    return wynik;
}

// The file's bytes stay in memory beside the folder, so the unsorted state can be put back without
// building it again.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QByteArray bajty;
    Sciezka plik;
    Firma() : bajty(PlikDostawcow()) {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/kontrah"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        // The path is worked out from stan, so the program folder and the firm's short name have
        // to be set first, and the folder must exist before odnow() writes into it.
        plik = PlikKontrahentow(stan);
        odnow();
    }
    void odnow() const { ZapiszPlikTestowyNaDysku(plik.pelna(), bajty); }
};

// Built on the first call and shared by both benchmarks; the sort leaves its result in this file
// after its last round.
Firma& Dane() {
    static Firma f;
    return f;
}

void BM_WczytanieListyKontrahentow(benchmark::State& state) {
    // Builds the data now; otherwise the first call inside the yardstick below would count the
    // building of 20 000 records as reading.
    Dane();
    // The yardstick: the same bytes read from the file.
    const double odczyt = Sredni(10, [] { benchmark::DoNotOptimize(CzytajPlik(Dane().plik).size()); });
    // One model takes the list of every round, so whatever ustaw does with the rows of the round
    // before falls inside the timed span.
    ModelKontrahentow model;
    double suma = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        model.ustaw(WczytajListeKontrahentow(Dane().stan));
        benchmark::DoNotOptimize(model.rowCount());
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Seconds per round from the sum kept by hand, in the same unit as the yardstick: a load of 30
    // ms against a read of 3 ms gives x_odczytu = 10.
    const double czas = suma / static_cast<double>(state.iterations());
    state.counters["x_odczytu"] = czas / odczyt;
    state.counters["dostawcow"] = model.rowCount();
}
BENCHMARK(BM_WczytanieListyKontrahentow)->Unit(benchmark::kMillisecond);

void BM_SortowanieKontrahentow(benchmark::State& state) {
    Dane();
    ZawszeTak dialogi;
    // The yardstick: the file read and written back whole through the same rewrite.
    const double kopia = Sredni(5, [] {
        // The file gets its own bytes back, so the yardstick leaves its content as it was.
        ZapisPrzezPlikTymczasowy(Dane().plik, QStringLiteral("kontrahTM.dta"), CzytajPlik(Dane().plik));
    });
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The sort rewrites the file, so without this every round after the first would sort a
        // file already in order. Both the library's timer and the clock started below leave the
        // restoring out.
        Dane().odnow();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SortujKontrahentow(Dane().stan, dialogi));
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_SortowanieKontrahentow)->Unit(benchmark::kMillisecond);

}  // namespace
