// The payroll fetch of the PIT-4 window and the payments sheet's payroll import over a payroll folder of 2 000
// employees with a month's card each, and twelve months of such cards imported in turn, against reading the
// same bytes.
#include "core/common/app_state.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/taxes/arkusz_wplat.h"
#include "core/taxes/pit4.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// With twelve months each this makes 24 000 card files, of which one month's 2 000 count towards
// the plain read.
constexpr int kPracownikow = 2000;

// Builds one card as a single record of 177 fields. The month is not a parameter, so an employee's
// twelve cards have the same content.
QByteArray Karta(int nr, bool wlasciciel) {
    std::vector<Item> p;
    p.reserve(177);
    // Fields are numbered from 1. Field 5 is tested first, so the next branch's i <= 5 covers only
    // 1 to 4. The remaining amounts run from 0.00 to 49.99: employee 2, field 10 gets (14 + 10) /
    // 100 = 0.24.
    for (int i = 1; i <= 177; ++i) {
        if (i == 5) p.push_back(Item::Tekst(wlasciciel ? QStringLiteral("051") : QStringLiteral("010")));
        else if (i <= 5 || i == 147 || i == 177) p.push_back(Item::Tekst(QStringLiteral("Nowak %1").arg(nr)));
        else if (i == 145 || i == 150) p.push_back(Item::Liczba(1));
        else p.push_back(Item::Liczba(static_cast<double>((nr * 7 + i) % 5000) / 100.0));
    }
    QByteArray b;
    ZapiszPozycje(b, p, Ksztalt::WierszNaRekord);
    return b;
}

// The payroll files lie under SciezkaPlac, apart from the firm's own folder in the same temporary
// directory. Both have a FIRMA subfolder, so the two paths are easy to mix up.
struct FolderPlacBench {
    QTemporaryDir katalog;
    AppState stan;
    std::vector<Sciezka> pliki;  // every file the imports read
    FolderPlacBench() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-04-2024");
        stan.parametry.SciezkaPlac = katalog.path() + QStringLiteral("/Lurvek");
        QDir().mkpath(katalog.path() + QStringLiteral("/FIRMA/Pit5"));
        const QString firma = stan.parametry.SciezkaPlac + QStringLiteral("/FIRMA/");
        QDir().mkpath(firma + QStringLiteral("karta"));
        QByteArray lista;
        for (int n = 0; n < kPracownikow; ++n) {
            const QString kod = QStringLiteral("P%1").arg(n, 5, 10, QLatin1Char('0'));
            // The second field is the employee's code, which also begins the names of the cards:
            // P00012 for March 2024 has the card P000122403.dta. A change to the code's form has
            // to reach both.
            const std::vector<Item> r = {Item::Tekst(QStringLiteral("Nowak")), Item::Tekst(kod), Item::Tekst({}),
                                         Item::Tekst(QStringLiteral("P")), Item::Tekst({}), Item::Tekst({}),
                                         Item::Tekst({}), Item::Tekst({}), Item::Liczba(0)};
            ZapiszPozycje(lista, r, Ksztalt::WierszNaRekord);
            for (int m = 1; m <= 12; ++m) {
                const QString plik = firma + QStringLiteral("karta/") + kod + QStringLiteral("24%1.dta").arg(m, 2, 10, QLatin1Char('0'));
                // Only employee 0 gets the owner's card, with "051" in field 5 where the others
                // have "010".
                ZapiszPlikTestowy(plik, Karta(n, n == 0));
                // Only March is listed because the single-month benchmarks import month 3. The
                // cards of the other months are written for the yearly import.
                if (m == 3) pliki.emplace_back(plik);
            }
        }
        ZapiszPlikTestowy(firma + QStringLiteral("instal.dat"), lista);
        pliki.emplace_back(firma + QStringLiteral("instal.dat"));
    }
    double odczyt() const {
        return Sredni(3, [&] {
            qsizetype n = 0;
            for (const Sciezka& p : pliki) n += CzytajPlik(p).size();
            benchmark::DoNotOptimize(n);
        });
    }
};

// Shared by the three benchmarks, so the thousands of cards are written to disk once.
FolderPlacBench& Folder() {
    static FolderPlacBench f;
    return f;
}

// Asks for March 2024, the month whose cards are in pliki, so the import and the plain read
// concern the same files.
void BM_PobierzZKartotekPIT4(benchmark::State& state) {
    FolderPlacBench& f = Folder();
    ZawszeTak dialogi;
    OknoPIT4 o;
    o.txtMM = QStringLiteral("03");
    o.txtRRRR = QStringLiteral("2024");
    const double odczyt = f.odczyt();
    double suma = 0;
    bool wykonano = false;
    for (auto _ : state) suma += Sredni(1, [&] { wykonano = PobierzZKartotekPIT4(o, f.stan, dialogi).wykonano; });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // Reports the last iteration's outcome. A 0 means the fetch was not carried out, and the time
    // ratio then says nothing about a full fetch.
    state.counters["wykonano"] = wykonano ? 1 : 0;
}
BENCHMARK(BM_PobierzZKartotekPIT4)->Unit(benchmark::kMillisecond);

void BM_ImportujPlaceDoArkusza(benchmark::State& state) {
    FolderPlacBench& f = Folder();
    ZawszeTak dialogi;
    // Loaded once outside the timing and held const, so each iteration imports March into the same
    // starting sheet.
    const ArkuszWplat a = WczytajArkuszWplat(f.stan, 2024, 3, dialogi).arkusz;
    const double odczyt = f.odczyt();
    double suma = 0;
    bool wykonano = false;
    for (auto _ : state) suma += Sredni(1, [&] { wykonano = ImportujPlaceDoArkusza(a, 3, f.stan, dialogi).wykonano; });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wykonano"] = wykonano ? 1 : 0;
}
BENCHMARK(BM_ImportujPlaceDoArkusza)->Unit(benchmark::kMillisecond);

// Twelve months imported one after another into the sheet, against reading the twelve months' bytes.
void BM_ImportujPlaceRokDoArkusza(benchmark::State& state) {
    FolderPlacBench& f = Folder();
    ZawszeTak dialogi;
    const ArkuszWplat pusty = WczytajArkuszWplat(f.stan, 2024, 1, dialogi).arkusz;
    // Twelve times March stands for the year because a card's content does not depend on its
    // month. The employee list is thereby counted twelve times too, once for each import.
    const double odczyt = 12 * f.odczyt();
    double suma = 0;
    // Starts as true and is only ever combined with &&, so one month that fails in any iteration
    // leaves the counter at 0.
    bool wykonano = true;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            // Each iteration starts again from the sheet loaded before the loop; otherwise the
            // second would import over months already filled. The copy is part of the measured
            // time.
            ArkuszWplat a = pusty;
            for (int m = 1; m <= 12; ++m) {
                WynikArkuszaWplat w = ImportujPlaceDoArkusza(a, m, f.stan, dialogi);
                wykonano = wykonano && w.wykonano;
                // The sheet returned for one month is the input for the next, so the months build
                // up in order.
                a = w.arkusz;
            }
        });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wykonano"] = wykonano ? 1 : 0;
}
BENCHMARK(BM_ImportujPlaceRokDoArkusza)->Unit(benchmark::kMillisecond);

}  // namespace
