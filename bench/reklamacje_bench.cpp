// A complaints register of 50 000 complaints: the window's load (the grid rows, the next number and the
// service list), and the save of one changed complaint (a rewrite of the whole file), against reading the same
// bytes and against a copy through the same rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/records/reklamacja.h"
#include "core/office/reklamacje.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Generates a complaints register once, in a temporary firm folder, and times the office code on
// it. Both benchmarks take the same FirmaReklamacji from Dane(): one opens the register, the other
// opens it, starts an edit and saves that edit again and again. The save rewrites the shared file,
// so it puts the generated bytes back before it returns. Results come out as ratios to a plain
// read or copy measured on the same file beforehand.
constexpr int kReklamacji = 50000;

QByteArray PlikReklamacji() {
    QByteArray wynik;
    // A capacity guess of 16 500 000 bytes that spares repeated regrowth; a longer result still
    // fits, since the array grows on demand.
    wynik.reserve(kReklamacji * 330);
    const QString statusy[] = {QStringLiteral("przyjęto do naprawy"), QStringLiteral("w naprawie"),
                               QStringLiteral("po naprawie"), QStringLiteral("odebrano")};
    for (int n = 1; n <= kReklamacji; ++n) {
        Reklamacja r;
        r.NrReklamacji = Item::Tekst(QString::number(n));
        r.NazwiskoImie = Item::Tekst(QStringLiteral("Kowalski Jan %1").arg(n));
        r.Adres = Item::Tekst(QStringLiteral("ul. Piotrkowska 12, Łódź"));
        r.NrTelefonu = Item::Tekst(QStringLiteral("601%1").arg(n, 6, 10, QChar(u'0')));
        r.DataPrzyjecia = Item::Tekst(QStringLiteral("05-06-2024"));
        r.PrognozowanaDataOdbioru = Item::Tekst(QStringLiteral("20-06-2024"));
        r.NazwaSprzetu = Item::Tekst(QStringLiteral("Pralka automatyczna"));
        r.NrKatalogowy = Item::Tekst(QStringLiteral("WA-%1").arg(n % 97));
        // The largest product is 50 000 * 7919 = 395 950 000, which fits an int; past about 271
        // 000 complaints it would overflow.
        r.NrFabryczny = Item::Tekst(QStringLiteral("SN%1").arg(n * 7919));
        r.Kompletacja = Item::Tekst(QStringLiteral("wąż, instrukcja"));
        r.OpisSprzetu = Item::Tekst(QStringLiteral("rysy na obudowie"));
        r.Uwagi = Item::Tekst(QString());
        r.RodzajNaprawy = Item::Tekst(QStringLiteral("Gwarancyjna"));
        r.KtoraNaprawa = Item::Tekst(QStringLiteral("1"));
        r.UstalonyKoszt = Item::Tekst(QStringLiteral("150,00"));
        r.DataOdbioru = Item::Tekst(QString());
        r.OpisUsterki = Item::Tekst(QStringLiteral("nie wiruje"));
        r.StatusNaprawy = Item::Tekst(statusy[n % 4]);
        r.Serwis = Item::Tekst(QStringLiteral(" 7.| Serwis AGD"));
        r.DataZakupu = Item::Tekst(QStringLiteral("01-02-2024"));
        r.EmailKlienta = Item::Tekst(QStringLiteral("klient%1@poczta.pl").arg(n));
        r.PoleZapasowe22 = r.PoleZapasowe23 = r.PoleZapasowe24 = Item::Tekst(QString());
        ZapiszRekord(wynik, r, Ksztalt::PozycjaNaWiersz);
    }
    return wynik;
}

struct FirmaReklamacji {
    QTemporaryDir katalog;
    QString firma;
    // Filled before the constructor body runs, and kept in memory after the file is written so
    // that the save benchmark can restore it.
    QByteArray reklamacje = PlikReklamacji();
    Sciezka plik;
    AppState stan;
    FirmaReklamacji() {
        firma = katalog.path() + QStringLiteral("/FIRMA");
        QDir().mkpath(firma + QStringLiteral("/reklamacje"));
        plik = Sciezka(firma + QStringLiteral("/reklamacje/reklamacje.dta"));
        ZapiszPlikTestowy(plik.pelna(), reklamacje);
        ZapiszPlikTestowy(firma + QStringLiteral("/reklamacje/servis.txt"), "7,\"Serwis AGD\"\r\n12,\"Serwis RTV\"\r\n");
        stan.data.DataListy = QStringLiteral("05-06-2024");
    }
    double odczyt() const {
        return Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(plik).size()); });
    }
};

FirmaReklamacji& Dane() {
    // Built on the first call, outside the timed loops; the library may enter a benchmark function
    // several times while it settles the iteration count, and those entries reuse the same files.
    static FirmaReklamacji f;
    return f;
}

void BM_OtwarcieReklamacji(benchmark::State& state) {
    FirmaReklamacji& f = Dane();
    ZawszeTak dialogi;
    const double odczyt = f.odczyt();
    double czas = 0;
    for (auto _ : state)
        czas += Sredni(1, [&] { benchmark::DoNotOptimize(OtworzReklamacje(f.stan, dialogi, f.firma).wiersze.size()); });
    // A ratio of averages: times adding up to 800 over 40 iterations average 20, and against a
    // read of 4 the counter shows 5.
    state.counters["x_odczytu"] = czas / static_cast<double>(state.iterations()) / odczyt;
}
BENCHMARK(BM_OtwarcieReklamacji)->Unit(benchmark::kMillisecond);

void BM_ZapisZmianyReklamacji(benchmark::State& state) {
    FirmaReklamacji& f = Dane();
    ZawszeTak dialogi;
    const double odczyt = f.odczyt();
    const double kopia = Sredni(5, [&] { ZapisPrzezPlikTymczasowy(f.plik, QStringLiteral("reklamacjeT.dta"), CzytajPlik(f.plik)); });
    StanReklamacji s = OtworzReklamacje(f.stan, dialogi, f.firma);
    // The row has to be chosen before the edit starts, as the edit call learns of it through s.
    s.WybranyWiersz = kReklamacji / 2;
    EdycjaReklamacji(s, f.firma);
    double czas = 0;
    for (auto _ : state) {
        // The fields are filled in anew before each save, so an iteration does not lean on what
        // the last one left in s. This happens outside Sredni and stays out of the counters.
        s.TrybEdycji = 1;
        s.pola[QStringLiteral("txtUwagi")] = QStringLiteral("zmiana %1").arg(state.iterations());
        s.pola[QStringLiteral("txtNrTelefonu")] = QStringLiteral("601234567");
        s.pola[QStringLiteral("txtNazwaSprzetu")] = QStringLiteral("Pralka");
        s.pola[QStringLiteral("txtDataZakupu")] = QStringLiteral("01-02-2024");
        s.pola[QStringLiteral("cmbSerwis")] = QStringLiteral(" 7.| Serwis AGD");
        czas += Sredni(1, [&] { benchmark::DoNotOptimize(ZapiszZmianyReklamacji(s, f.stan, dialogi, f.firma)); });
    }
    ZapiszPlikTestowy(f.plik.pelna(), f.reklamacje);
    state.counters["x_odczytu"] = czas / static_cast<double>(state.iterations()) / odczyt;
    state.counters["x_kopii"] = czas / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisZmianyReklamacji)->Unit(benchmark::kMillisecond);

}  // namespace
