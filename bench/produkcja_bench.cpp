// The norm cards of a firm over a norm file of 5 000 cards of 20 rows: the save of one card (with its product's
// line of the month's list) against a byte copy of the norm file through the same temporary-file rewrite, and
// the load of the raw-material settlement, which reads every card, against reading the same bytes. The
// workers' cards of a month for 100 workers and 200 products over a norm file of 200 cards of 15 rows: their
// creation against writing the same bytes, and the save of one worker's card against a byte copy of the file.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/production/karty_produkcji.h"
#include "core/production/norma.h"
#include "core/production/rozliczenie_surowcow.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Generates norm cards as text and times, in two temporary firms, the work that reads or rewrites
// them: saving a card, settling a raw material, creating the workers' cards and saving one of
// those. Each card is a block of header lines ending with its row count, followed by that many
// rows. Every card repeats the names Surowiec 1, 2 and so on, so one material occurs across the
// whole file. `Normy` is built once and shared by the first two benchmarks, while the other two
// each build a `KartyMiesiaca`. Means are reported as multiples of a plain read, write or copy of
// the same file.
QByteArray PlikNorm(int karty, int wiersze) {
    QByteArray b;
    b.reserve(static_cast<qsizetype>(karty) * wiersze * 64);
    for (int k = 1; k <= karty; ++k) {
        b += QByteArray::number(k) + "\r\n\"Wyrob " + QByteArray::number(k) +
             "\"\r\n20\r\n1.5\r\n\"01-03-2024\"\r\n\"01-02-2024\"\r\n0\r\n0\r\n0\r\n\"23\"\r\n\"12,40\"\r\n\"12,40\"\r\n0\r\n"
             "\"\"\r\n\"\"\r\n\r\n" + QByteArray::number(wiersze) + "\r\n";
        for (int w = 1; w <= wiersze; ++w)
            b += "\"Surowiec " + QByteArray::number(w) + "\",\"0,5\",\"1,25\",\"0,625\",\"2,40\",\"1,2\",\"\"\r\n";
    }
    return b;
}

struct Normy {
    QTemporaryDir katalog;
    AppState stan;
    // The default initialiser runs before the constructor's body, so the bytes are ready when the
    // file is written. They hold 5 000 times 20, or 100 000 material rows.
    QByteArray normy = PlikNorm(5000, 20);
    Sciezka plik;
    Normy() {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/normy"));
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/Produkcja"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        plik = Sciezka(katalog.path() + QStringLiteral("/FIRMA/normy/normy.dta"));
        ZapiszPlikTestowy(plik.pelna(), normy);
        // The month's list has one line, for the product whose card is saved below; the names must
        // match. Its figures agree with each other: 20 times 1,5 is 30 and 20 times 12,40 is 248.
        ZapiszPlikTestowy(katalog.path() + QStringLiteral("/FIRMA/Produkcja/APR032024.dat"),
                          "\"Wyrob 2500\",\"20\",\"20\",\"1,5\",\"30\",\"12,40\",\"248\",\"23\",\"P\",\"\",\"\",\"\",\"\",\"\"\r\n");
    }
};

// Made at the first call and kept to the end of the process, so repeated calls of a benchmark do
// not generate the cards again.
Normy& Firma() {
    static Normy n;
    return n;
}

void BM_ZapisKartyNormy(benchmark::State& state) {
    Normy& n = Firma();
    ZawszeTak dialogi;
    const double kopia =
        Sredni(5, [&] { ZapisPrzezPlikTymczasowy(n.plik, QStringLiteral("normyT.dta"), CzytajPlik(n.plik)); });
    WyrobNormy w;
    // A card from the middle of the 5 000, so that about half of the file lies on either side of
    // the one replaced.
    w.NazwaWyrobu = QStringLiteral("Wyrob 2500");
    // Equals the number of rows `PlikNorm` was asked to give each card.
    w.LicznikPozycji = 20;
    w.LicznikWierszy = 1;
    w.okres = OkresMiesiaca{3, 2024};
    ModelNormy m = OtworzNorme(n.stan, dialogi, w);
    m.wiersze[0][2] = QStringLiteral("2");
    // Comes after the edit and before the loop, so that the sums saved are those of the changed
    // row and their recalculation is not timed.
    PrzeliczSumyNormy(m);
    double suma = 0;
    // The same model is saved on each iteration; opening the card and editing it stay outside the
    // measure.
    for (auto _ : state) suma += Sredni(1, [&] { benchmark::DoNotOptimize(ZapiszNorme(n.stan, dialogi, m).has_value()); });
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisKartyNormy)->Unit(benchmark::kMillisecond);

void BM_RozliczenieSurowca(benchmark::State& state) {
    Normy& n = Firma();
    ZawszeTak dialogi;
    const double odczyt = Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(n.plik).size()); });
    double suma = 0;
    std::size_t wierszy = 0;
    // Each card has twenty rows, so Surowiec 7 stands in every one of the 5 000. The settlement is
    // a temporary within the timed call, so freeing it counts too.
    for (auto _ : state)
        suma += Sredni(1, [&] { wierszy = OtworzRozliczenie(n.stan, dialogi, QStringLiteral("Surowiec 7")).wiersze.size(); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_RozliczenieSurowca)->Unit(benchmark::kMillisecond);

// Each benchmark makes its own object, so the cards created or changed by one are not seen by the
// other. The constructor writes the norms, the workers and the month's list but not the file of
// `plik`, which `TworzKartyProdukcji` creates.
struct KartyMiesiaca {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka plik;
    KartyMiesiaca() {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/normy"));
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/Produkcja"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        ZapiszPlikTestowy(katalog.path() + QStringLiteral("/FIRMA/normy/normy.dta"), PlikNorm(200, 15));
        QByteArray ludzie, lista;
        // The fourth field is 80010100000 plus the worker's number, so worker 50 has 80010100050.
        // The sum does not fit in 32 bits, hence the LL.
        for (int i = 1; i <= 100; ++i)
            ludzie += QByteArray::number(i) + ",\"Nazwisko " + QByteArray::number(i) + "\",\"Imie\",\"" +
                      QByteArray::number(80010100000LL + i) + "\",\"01-03-2024\",\"\",\r\n";
        // The names run from Wyrob 1 to Wyrob 200, the same as the 200 norm cards. The third
        // field, 15, equals the rows of each card, so it changes together with the call of
        // `PlikNorm` above.
        for (int i = 1; i <= 200; ++i)
            lista += "\"Wyrob " + QByteArray::number(i) +
                     "\",\"20\",\"15\",\"1,5\",\"30\",\"12,40\",\"248\",\"23\",\"P\",\"\",\"\",\"\",\"\",\"\"\r\n";
        ZapiszPlikTestowy(katalog.path() + QStringLiteral("/FIRMA/normy/Ludzie.dta"), ludzie);
        ZapiszPlikTestowy(katalog.path() + QStringLiteral("/FIRMA/Produkcja/APR032024.dat"), lista);
        plik = Sciezka(katalog.path() + QStringLiteral("/FIRMA/Produkcja/AKR032024.dta"));
    }
};

void BM_TworzenieKartProdukcji(benchmark::State& state) {
    KartyMiesiaca k;
    ZawszeTak dialogi;
    // An untimed first creation, which supplies the exact bytes the yardstick writes.
    TworzKartyProdukcji(k.stan, dialogi, QStringLiteral("03"), QStringLiteral("2024"));
    const QByteArray bajty = CzytajPlik(k.plik);
    const double zapis = Sredni(3, [&] {
        // The yardstick, like the creation below, thus starts with no file in place.
        QFile::remove(k.plik.pelna());
        ZapisPrzezPlikTymczasowy(k.plik, QStringLiteral("AKR032024T.dta"), bajty);
    });
    double suma = 0;
    for (auto _ : state) {
        // Removed before the timed part, so that each iteration creates the month's cards from
        // nothing and does not meet those of the previous one.
        QFile::remove(k.plik.pelna());
        suma += Sredni(1, [&] { TworzKartyProdukcji(k.stan, dialogi, QStringLiteral("03"), QStringLiteral("2024")); });
    }
    state.counters["x_zapisu"] = suma / static_cast<double>(state.iterations()) / zapis;
    // Millions of bytes, not units of 1 048 576.
    state.counters["MB"] = static_cast<double>(bajty.size()) / 1e6;
}
BENCHMARK(BM_TworzenieKartProdukcji)->Unit(benchmark::kMillisecond);

void BM_ZapisKartyPracownika(benchmark::State& state) {
    KartyMiesiaca k;
    ZawszeTak dialogi;
    // The cards have to exist before the yardstick can copy their file and before one of them can
    // be shown.
    TworzKartyProdukcji(k.stan, dialogi, QStringLiteral("03"), QStringLiteral("2024"));
    const double kopia =
        Sredni(3, [&] { ZapisPrzezPlikTymczasowy(k.plik, QStringLiteral("AKR032024T.dta"), CzytajPlik(k.plik)); });
    Pracownik p;
    p.Nr = Item::Liczba(50);
    p.Nazwisko = Item::Tekst(QStringLiteral("Nazwisko 50"));
    p.Imie = Item::Tekst(QStringLiteral("Imie"));
    p.PESEL = Item::Tekst(QStringLiteral("80010100050"));
    KartaNaEkranie karta = PokazKartePracownika(k.stan, dialogi, QStringLiteral("03"), QStringLiteral("2024"), p, 1);
    // Index 1 needs a card of at least two rows. The edit is made once, so the loop saves the same
    // changed card each time.
    karta.wiersze[1].k[2] = QStringLiteral("3");
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            benchmark::DoNotOptimize(
                ZapiszKartePracownika(k.stan, dialogi, karta, QStringLiteral("03"), QStringLiteral("2024")));
        });
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
    state.counters["wierszy"] = static_cast<double>(karta.wiersze.size());
}
BENCHMARK(BM_ZapisKartyPracownika)->Unit(benchmark::kMillisecond);

}  // namespace
