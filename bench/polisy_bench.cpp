// A policy file of 20 000 policies: the search that loads the last one, and the save that replaces it (a
// rewrite of the whole file), against reading the same bytes and against a copy through the same rewrite.
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/records/polisa.h"
#include "core/office/okno_polisy.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Generates a file of policies that differ in their number, surname, identifiers and 0/1 fields,
// then times a search and a replacing save on its last policy. `PlikPolis` makes the bytes,
// `FirmaPolis` writes them into a temporary firm and keeps them in memory, and `Dane` shares that
// firm between the two benchmarks. The search only reads the file; the save rewrites it, so that
// benchmark ends by writing the kept bytes back.
constexpr int kPolis = 20000;

QByteArray PlikPolis() {
    QByteArray wynik;
    // 20 000 times 1 100 is 22 000 000 bytes, set aside at once so that the buffer is not regrown
    // and copied while it fills.
    wynik.reserve(kPolis * 1100);
    for (int n = 1; n <= kPolis; ++n) {
        Polisa p;
        // Positions count from 1. Every one gets an empty text first and the lines below overwrite
        // some, so this loop has to stay ahead of them.
        for (int i = 1; i <= Polisa::kLiczbaPozycji; ++i) p[i] = Item::Tekst(QString());
        p[1] = Item::Tekst(QString::number(n));
        p[2] = Item::Tekst(QStringLiteral("Kowalski%1").arg(n));
        p[3] = Item::Tekst(QStringLiteral("Jan"));
        // Padded to five digits to keep eleven in all: policy 42 gets 80010100042.
        p[4] = Item::Tekst(QStringLiteral("800101%1").arg(n, 5, 10, QChar(u'0')));
        p[7] = Item::Tekst(QStringLiteral("Łódź"));
        p[8] = Item::Tekst(QStringLiteral("Piotrkowska"));
        p[18] = Item::Tekst(QStringLiteral("OC,KR"));
        p[27] = Item::Tekst(QStringLiteral("Fiat"));
        // The text both benchmarks search by; policy 42 gets SAM/42.
        p[42] = Item::Tekst(QStringLiteral("SAM/%1").arg(n));
        for (int i : {43, 44, 45, 47, 48, 49, 50, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 68, 70, 75, 76, 78, 81, 84, 87, 110})
            p[i] = Item::Liczba(n % 2);
        p[53] = PrawdaPolisy(true);
        p[54] = PrawdaPolisy(false);
        p[46] = Item();
        for (int i = 91; i <= 104; ++i) p[i] = Item();
        p[71] = Item::Tekst(QStringLiteral("15-03-2024"));
        p[72] = Item::Tekst(QStringLiteral("14-03-2025"));
        p[74] = Item::Tekst(QStringLiteral("1234,56"));
        p[105] = Item::Tekst(QStringLiteral("SAMOPOMOC"));
        p[106] = Item::Liczba(1);
        p[107] = Item::Tekst(QStringLiteral("0"));
        p[118] = Item::Tekst(QStringLiteral("koniec"));
        ZapiszPolise(wynik, p);
    }
    return wynik;
}

struct FirmaPolis {
    QTemporaryDir katalog;
    QString firma;
    // Made before the constructor's body runs, and kept because the file must later be restored
    // from it.
    QByteArray polisy = PlikPolis();
    Sciezka plik;
    FirmaPolis() {
        firma = katalog.path() + QStringLiteral("/FIRMA");
        QDir().mkpath(firma + QStringLiteral("/Ubezpieczenia"));
        plik = Sciezka(firma + QStringLiteral("/Ubezpieczenia/klientU.dta"));
        ZapiszPlikTestowy(plik.pelna(), polisy);
    }
    double odczyt() const {
        return Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(plik).size()); });
    }
};

FirmaPolis& Dane() {
    static FirmaPolis f;
    return f;
}

void BM_WyszukaniePolisy(benchmark::State& state) {
    FirmaPolis& f = Dane();
    ZawszeTak dialogi;
    const double odczyt = f.odczyt();
    StanPolisy s = OtworzPolisy(f.firma);
    // Gives SAM/20000, position 42 of the last policy in the file.
    s.cmbWyszukaj = QStringLiteral("SAM/%1").arg(kPolis);
    double czas = 0;
    for (auto _ : state)
        czas += Sredni(1, [&] { benchmark::DoNotOptimize(WczytajPolise(s, f.firma, QStringLiteral("01-03-2024"), dialogi)); });
    state.counters["x_odczytu"] = czas / static_cast<double>(state.iterations()) / odczyt;
}
// With no fixed number of iterations the library may call the function several times with growing
// counts. The yardstick and the opening are then repeated, while the firm from `Dane` is not.
BENCHMARK(BM_WyszukaniePolisy)->Unit(benchmark::kMillisecond);

void BM_ZamianaPolisy(benchmark::State& state) {
    FirmaPolis& f = Dane();
    ZawszeTak dialogi;
    const double odczyt = f.odczyt();
    const double kopia = Sredni(5, [&] { ZapisPrzezPlikTymczasowy(f.plik, QStringLiteral("klientUT.dta"), CzytajPlik(f.plik)); });
    StanPolisy s = OtworzPolisy(f.firma);
    s.cmbWyszukaj = QStringLiteral("SAM/%1").arg(kPolis);
    // Loads the policy before the loop, so the timed part is the save without the search.
    WczytajPolise(s, f.firma, QStringLiteral("01-03-2024"), dialogi);
    double czas = 0;
    for (auto _ : state) {
        UstawTekstPolisy(s, QStringLiteral("txtMarka"), QStringLiteral("Opel %1").arg(state.iterations()));
        czas += Sredni(1, [&] { benchmark::DoNotOptimize(ZapiszPolise(s, f.firma, dialogi)); });
    }
    // The yardstick and the saves have both rewritten the shared file; this returns it to the
    // generated bytes.
    ZapiszPlikTestowy(f.plik.pelna(), f.polisy);
    state.counters["x_odczytu"] = czas / static_cast<double>(state.iterations()) / odczyt;
    state.counters["x_kopii"] = czas / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZamianaPolisy)->Unit(benchmark::kMillisecond);

}  // namespace
