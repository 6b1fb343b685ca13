// A fixed-asset card file of 2 000 cards with 10 year records each: the register load and the year view of
// the last card, against reading the same bytes; one save of the card editor (a rewrite of the whole file),
// against copying the file through the same temporary-file rewrite; the month's write-off against reading
// the file, and one asset removal (both card files in one save) against the copy.
#include "core/assets/edycja_karty.h"
#include "core/assets/rejestr_srodkow.h"
#include "core/assets/zmiany_srodkow.h"
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times the fixed-asset code on one generated card file that the five benchmarks share through
// Dane(). Loading, the year view and the write-off are set against a plain read; the card save and
// the removal, which write, are set against a copy of the file. The save hands the card's own
// fields back as the new ones. The removal changes the files, so it resets them before each
// iteration and once more at the end.
constexpr int kKart = 2000, kLat = 10;

QByteArray PlikKart() {
    QByteArray wynik;
    // Eleven lines a card, one for the card and ten for its years, at a guess of 120 bytes each: 2
    // 640 000 bytes reserved.
    wynik.reserve(kKart * (kLat + 1) * 120);
    for (int i = 1; i <= kKart; ++i) {
        const int wartosc = 5000 + i * 7;
        // One arg call fills all places with the same number, so %1 goes in three times. For card
        // 1 the value is 5000 + 7 = 5007, the monthly amount 5007 * 0.2 / 12 = 83,45 and the last
        // figure 5007 / 5 = 1001 in whole numbers. QString::number writes a point whatever the
        // locale, hence the change to a comma.
        wynik.append(DoWindows1250(
            QStringLiteral("%1,\"Środek trwały nr %1\",\"10-01-2015\",\"FV %1/2015\",\"491\",\"%2\",\"20\",\"%3\","
                           "\"15-03-2015\",\"Amortyzacja liniowa\",%4,\"\",\"\",\"\",\"\",\"1\",\"5\",\"\",\"60\",\"\",\"%5\",\"\",\"\"\r\n")
                .arg(i)
                .arg(wartosc)
                .arg(QString::number(wartosc * 0.2 / 12, 'f', 2).replace(u'.', u','))
                .arg(kLat)
                .arg(wartosc / 5)));
        // The card line states kLat as well, so its number and the year lines that follow stay in
        // step. The years run from 2015 to 2024, the year of DataListy.
        for (int r = 0; r < kLat; ++r)
            wynik.append(DoWindows1250(
                QStringLiteral("\"%1\",\"%2\",\"0\",%3,%2,20,\"%4\",\"%5\",\"\",12,\"\",\"rok %6\",\"12\",\"%4\"\r\n")
                    .arg(2015 + r)
                    .arg(wartosc)
                    .arg(r * wartosc / 5)
                    .arg(wartosc / 5)
                    .arg(QString::number(wartosc * 0.2 / 12, 'f', 2).replace(u'.', u','))
                    .arg(r + 1)));
    }
    return wynik;
}

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QByteArray karty = PlikKart();
    Sciezka plik;
    Firma() {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/SrodkiTrwale"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        // The path is built from stan, so the program folder and the firm's short name have to be
        // set first.
        plik = SciezkaPlikuSrodkow(KatalogFirmy(stan), PlikSrodkow::SrodkiT);
        ZapiszPlikTestowy(plik.pelna(), karty);
    }
};

Firma& Dane() {
    static Firma f;
    return f;
}

void BM_WczytanieRejestruSrodkow(benchmark::State& state) {
    Firma& f = Dane();
    const double odczyt = Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(f.plik).size()); });
    std::size_t wierszy = 0;
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            wierszy = WczytajSrodki(KatalogFirmy(f.stan), f.stan.data.DataListy, WidokSrodkow::Wszystkie).wiersze.size();
        });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["kart"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_WczytanieRejestruSrodkow)->Unit(benchmark::kMillisecond);

void BM_LataSrodka(benchmark::State& state) {
    Firma& f = Dane();
    const double odczyt = Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(f.plik).size()); });
    std::size_t lat = 0;
    double suma = 0;
    // Card 2000 stands last in the file, so a search from the top has the longest way to go.
    for (auto _ : state)
        suma += Sredni(1, [&] { lat = WczytajLataSrodka(KatalogFirmy(f.stan), WidokSrodkow::Wszystkie, kKart).wiersze.size(); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["lat"] = static_cast<double>(lat);
}
BENCHMARK(BM_LataSrodka)->Unit(benchmark::kMillisecond);

void BM_ZapisKartySrodka(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    ZapisaneNaDysku();
    const double kopia =
        Sredni(5, [&] { ZapisPrzezPlikTymczasowy(f.plik, NazwaTymczasowaSrodkow, CzytajPlik(f.plik)); });
    const WczytanaKarta karta = WczytajKarteSrodka(KatalogFirmy(f.stan), kKart / 2, 3, dialogi);
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(ZapiszZmianyKarty(f.stan, karta, karta.pola, dialogi).has_value()); });
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisKartySrodka)->Unit(benchmark::kMillisecond);

void BM_AmortyzacjaMiesiaca(benchmark::State& state) {
    Firma& f = Dane();
    const double odczyt = Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(f.plik).size()); });
    std::int64_t suma = 0;
    double czas = 0;
    for (auto _ : state)
        czas += Sredni(1, [&] {
            // Hides the outer odczyt, the read time, inside the lambda; the division below uses
            // the outer one again. A new object each time carries nothing over from the last
            // iteration.
            OdczytKartSrodkow odczyt;
            suma = AmortyzacjaMiesiacaZPliku(f.plik, f.stan.data.DataListy, odczyt).suma;
        });
    state.counters["x_odczytu"] = czas / static_cast<double>(state.iterations()) / odczyt;
    state.counters["grosze"] = static_cast<double>(suma);
}
BENCHMARK(BM_AmortyzacjaMiesiaca)->Unit(benchmark::kMillisecond);

void BM_UsuniecieSrodka(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    const Sciezka usuniete = SciezkaPlikuSrodkow(KatalogFirmy(f.stan), PlikSrodkow::SrodkiU);
    ZapisaneNaDysku();
    const double kopia =
        Sredni(5, [&] { ZapisPrzezPlikTymczasowy(f.plik, NazwaTymczasowaSrodkow, CzytajPlik(f.plik)); });
    double czas = 0;
    for (auto _ : state) {
        // Card 1000 must be there again for each removal, and the second file gone, or the runs
        // would do different work. This reset is outside Sredni and so not in x_kopii, but it does
        // count in the library's own milliseconds, as the timer is not paused.
        ZapiszPlikTestowyNaDysku(f.plik.pelna(), f.karty);
        QFile::remove(usuniete.pelna());
        f.stan.srodki.NumerWybranejKarty = kKart / 2;
        czas += Sredni(1, [&] { benchmark::DoNotOptimize(UsunSrodek(f.stan, dialogi)); });
    }
    ZapiszPlikTestowy(f.plik.pelna(), f.karty);
    QFile::remove(usuniete.pelna());
    state.counters["x_kopii"] = czas / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_UsuniecieSrodka)->Unit(benchmark::kMillisecond);

}  // namespace
