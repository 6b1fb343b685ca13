// The deposits file of 20 000 deposits: the deposit register's load, against reading the same bytes; one entry of
// a deposit in the day's takings (the takings line and a rewrite of the whole deposits file), against copying the
// file through the same temporary-file rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/records/zadatek.h"
#include "core/orders/ewidencja_zaliczek.h"
#include "core/orders/zaliczka.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Measures loading the deposit register and entering one deposit in the takings, both on a single
// firm kept in a temporary folder. The deposits are generated once in memory, and Zbior() shares
// them between the benchmarks. Since an entry changes the files, przywroc() writes them back: once
// before the load is measured, and before every timed entry.
constexpr int kZadatkow = 20000;

// The records differ by their number i: each third one carries a remark, odd ones have the history
// "Z01-03-2024" and even ones a longer history with a second "U01-03-2024" part.
QByteArray PlikZadatkow() {
    std::vector<Zadatek> z;
    z.reserve(kZadatkow);
    for (int i = 1; i <= kZadatkow; ++i) {
        Zadatek r;
        r.NrZaliczki = Item::Tekst(NumerZadatku(i, QStringLiteral("03")));
        r.DataWplaty = Item::Tekst(QStringLiteral("01-03-2024"));
        r.Nazwisko = Item::Tekst(QStringLiteral("Kowalski %1").arg(i));
        r.Adres = Item::Tekst(QStringLiteral("30-001 Kraków Długa %1").arg(i % 200));
        // The same padded number goes into NazwaTowaru, DoDokumentu and KluczDokumentu, so deposit
        // 42 names Zs240300042.dat in all three.
        r.NazwaTowaru = Item::Tekst(QStringLiteral("Wg.Zamowienie Nr Zs2403%1.dat").arg(i, 5, 10, QChar(u'0')));
        r.KwotaZaliczki = Item::Tekst(QStringLiteral("150,00"));
        r.CenaTowaru = Item::Tekst(QStringLiteral("1000,00"));
        r.DoZaplaty = Item::Tekst(QStringLiteral("850,00"));
        r.DataDostawy = Item::Tekst(QStringLiteral("20-04-2024"));
        r.Uwaga = Item::Tekst(i % 3 ? QString() : QStringLiteral("kolor jasny"));
        r.Historia = Item::Tekst(i % 2 ? QStringLiteral("Z01-03-2024") : QStringLiteral("Z01-03-2024U01-03-2024"));
        r.Imie = Item::Tekst(QStringLiteral("Jan"));
        r.DoDokumentu = Item::Tekst(QStringLiteral("Zamowienie Nr Zs2403%1.dat").arg(i, 5, 10, QChar(u'0')));
        r.KluczDokumentu = Item::Tekst(QStringLiteral("Zs2403%1.dat").arg(i, 5, 10, QChar(u'0')));
        r.Rozliczenie = Item::Tekst(QStringLiteral("nie rozliczono"));
        r.Telefon = Item::Tekst(QStringLiteral("600100200"));
        z.push_back(std::move(r));
    }
    return ZapiszZadatki(z);
}

// The bytes are generated while the members are initialised, before the constructor body runs;
// plik must be set before przywroc(), which writes to it.
struct Zadatki {
    QTemporaryDir katalog;
    AppState stan;
    QByteArray bajty = PlikZadatkow();
    Sciezka plik;
    Zadatki() {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/zaliczki"));
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/utarg"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        plik = Sciezka(katalog.path() + QStringLiteral("/FIRMA/zaliczki/zaliczki.dta"));
        przywroc();
    }
    // Restores the two files on disk only. Changes made to stan stay, so a benchmark that depends
    // on a field there has to set it itself.
    void przywroc() const {
        ZapiszPlikTestowyNaDysku(plik.pelna(), bajty);
        ZapiszPlikTestowyNaDysku(katalog.path() + QStringLiteral("/FIRMA/utarg/UD15-03-2024.dta"),
                          "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"10\",\"0\",\"15-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
    }
};

// Built on the first call and kept until the program ends, so repeated calls by the library do not
// generate the 20 000 deposits again.
Zadatki& Zbior() {
    static Zadatki z;
    return z;
}

void BM_EwidencjaZaliczek(benchmark::State& state) {
    Zadatki& z = Zbior();
    z.przywroc();
    ZawszeTak dialogi;
    const double odczyt = Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(z.plik).size()); });
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) suma += Sredni(1, [&] { wierszy = WczytajEwidencjeZaliczek(z.stan, dialogi).ewidencja.wiersze.size(); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // The row count of the last load, which shows that the ratio beside it was not measured on an
    // empty register.
    state.counters["wierszy"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_EwidencjaZaliczek)->Unit(benchmark::kMillisecond);

void BM_WpisZadatkuDoUtargu(benchmark::State& state) {
    Zadatki& z = Zbior();
    z.przywroc();
    ZawszeTak dialogi;
    // The file is read whole before the rewrite starts and gets its own bytes back, so the
    // yardstick leaves the contents as they were.
    const double kopia = Sredni(5, [&] { ZapisPrzezPlikTymczasowy(z.plik, QStringLiteral("zaliczkiT.dta"), CzytajPlik(z.plik)); });
    double suma = 0;
    for (auto _ : state) {
        // Preparation is kept out of the library's time, and its order matters: files first, then
        // the document number, then the window opened on that state. Without the restore each
        // entry would start from what the previous one left.
        state.PauseTiming();
        z.przywroc();
        // This is the document of deposit 10001, an odd number, so its history has no "U" part.
        z.stan.zadatek.NumerDokumentuPowiazanego = QStringLiteral("Zs240310001.dat");  // a deposit half way, not entered
        OknoZaliczki o = OtworzZaliczke(z.stan);
        state.ResumeTiming();
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(WpiszZadatekDoUtargu(z.stan, dialogi, o)); });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_WpisZadatkuDoUtargu)->Unit(benchmark::kMillisecond);

}  // namespace
