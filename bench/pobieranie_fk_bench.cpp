// The financial ledger's month end: the sales of a firm of three warehouses, each of 3 000 invoices of ten
// lines, pulled in turn into the journal grid and pulled again into the full grid (nothing added), each against
// reading the same invoice files; and the month closing over a journal of 50 000 entries and two warehouses of
// 100 000 goods each, against reading the same bytes.
#include "core/ledger/pobieranie_fk.h"
#include "core/ledger/zamkniecie_fk.h"
#include "core/common/app_state.h"
#include "core/documents/dziennik_fk.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury.h"
#include "faktury_generowane.h"
#include "miesiac_testowy.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Generates one firm with 9 000 invoice files and times three jobs on it: filling an empty journal
// grid, pulling the same sales into a grid that already holds them, and closing the month. `Dane`
// builds the firm once and the benchmarks share it, so one that changes a file the others rely on
// has to put it back. Each job's mean time is divided by the time of reading its input files,
// measured just before in the same run.
constexpr int kFaktur = 3000, kLinii = 10, kWpisow = 50000;
const char* const kMagazyny[] = {"A", "B", "C"};

// Everything is set for March 2024: the period, the list's date, the invoice dates and the row of
// the number table that has a count. Moving the firm to another month means changing them
// together, along with the texts 03 and 2024 in `pobierz`.
struct FirmaFK {
    QTemporaryDir katalog;
    AppState stan;
    OkresMiesiaca okres{3, 2024};
    KontekstDziennikaFK kontekst;
    std::vector<QString> pliki;
    FirmaFK() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("05-03-2024");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        // The fractions below follow the order of these texts: 23 goes with 0.23, 8 with 0.08 and
        // 5 with 0.05.
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        // Worked out from `stan`, so it comes after the fields above have been assigned.
        kontekst = KontekstDziennikaFKStanu(stan, QStringLiteral("2024"), {});
        const QString firma = katalog.path() + QStringLiteral("/FIRMA/");
        for (const char* d : {"Magazyny", "Parametry", "ksiega", "Fk", "bazy"}) QDir().mkpath(firma + QString::fromLatin1(d));
        QByteArray lista, numS;
        // The 3000 is spelled out in the text here, so it has to be changed together with
        // `kFaktur`.
        for (int m = 1; m <= 12; ++m) numS += QByteArray::number(m) + (m == 3 ? ",1,3000,\"m\"\r\n" : ",0,0,\"m\"\r\n");
        int nr = 1;
        for (const char* symbol : kMagazyny) {
            const QString folder = katalog.path() + QStringLiteral("/MAG") + QString::fromLatin1(symbol);
            QDir().mkpath(folder + QStringLiteral("/Rachunki"));
            QDir().mkpath(folder + QStringLiteral("/Parametry"));
            ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/NumS24.dat"), numS);
            // The first call fills %1 and the call with two arguments fills %2 and %3 together.
            // The warehouse's folder, outside the firm's own, thus stands in the fifth field.
            lista += QStringLiteral("\" %1\",\"%2\",\"Sklep\",\"\",\"%3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\r\n")
                         .arg(nr++)
                         .arg(QString::fromLatin1(symbol), folder)
                         .toUtf8();
            for (int n = 1; n <= kFaktur; ++n) {
                const QString plik = folder + QStringLiteral("/Rachunki/") + NazwaPlikuFaktury(QDate(2024, 3, 1), n);
                ZapiszPlikTestowy(plik, ZapiszFakture(FakturaGenerowana(QString::fromLatin1(symbol), n, kLinii)));
                pliki.push_back(plik);
            }
        }
        ZapiszPlikTestowy(firma + QStringLiteral("Magazyny/Magazyny.dat"), lista);
    }
    // The window's text is numbered in the order of `kMagazyny`, just as the warehouse list was,
    // giving " 1.A - Sklep" to " 3.C - Sklep"; the two orders must stay the same. Each pull is
    // handed the grid with the rows of the warehouses before it, and its result is appended only
    // after the pull has returned.
    void pobierz(ModelDziennikaFK& model) const {
        int nr = 1;
        for (const char* symbol : kMagazyny) {
            const OknoPobrania okno{QStringLiteral(" %1.%2 - Sklep").arg(nr++).arg(QString::fromLatin1(symbol)),
                                    QStringLiteral("03"), QStringLiteral("2024")};
            DopiszPobraneFK(model, PobierzSprzedazFK(stan, okno, okres, kontekst, model));
        }
    }
    double odczyt() const {
        return Sredni(3, [&] {
            for (const QString& p : pliki) benchmark::DoNotOptimize(CzytajPlik(Sciezka(p)).size());
        });
    }
};

// Built on the first call and kept until the process ends, so the cost of writing the invoices is
// paid once and falls outside the timed loops.
FirmaFK& Dane() {
    static FirmaFK f;
    return f;
}

void BM_PobranieSprzedazyFKTrzechMagazynow(benchmark::State& state) {
    FirmaFK& f = Dane();
    const double odczyt = f.odczyt();
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) {
        // A new grid for each iteration; one kept across them would turn every run after the first
        // into the repeated pull measured below.
        ModelDziennikaFK model;
        suma += Sredni(1, [&] { f.pobierz(model); });
        wierszy = model.wiersze.size();
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_PobranieSprzedazyFKTrzechMagazynow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PonownePobranieFKDoPelnejSiatki(benchmark::State& state) {
    FirmaFK& f = Dane();
    const double odczyt = f.odczyt();
    ModelDziennikaFK model;
    // Fills the grid before timing starts. If the repeated pulls add nothing, the wierszy counter
    // equals the one of the benchmark above.
    f.pobierz(model);
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, [&] { f.pobierz(model); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(model.wiersze.size());
}
BENCHMARK(BM_PonownePobranieFKDoPelnejSiatki)->Unit(benchmark::kMillisecond)->Iterations(3);

// The closing over the month's journal and two warehouses, the storno of a fiscal device included.
void BM_ZamkniecieMiesiacaFK(benchmark::State& state) {
    FirmaFK& f = Dane();
    ZawszeTak dialogi;
    const QString katalog = f.stan.firma.SciezkaProgramu + QStringLiteral("/FIRMA");
    const Sciezka lista(katalog + QStringLiteral("/Magazyny/Magazyny.dat"));
    // The shared firm's list is kept here, as the closing runs on a shorter list of two
    // warehouses.
    const QByteArray pierwotnaLista = CzytajPlik(lista);
    // The fifth field is empty for A and FILIA for B, which agrees with where the two goods files
    // go: the firm's own bazy folder and FILIA/bazy under the program's folder.
    ZapiszPlikTestowy(lista.pelna(), "\" 1\",\"A\",\"Centrala\",,,,,,,,,,,\r\n\" 2\",\"B\",\"Filia\",,\"FILIA\",,,,,,,,,\r\n");
    const Sciezka towary1(katalog + QStringLiteral("/bazy/Towary.dta"));
    const Sciezka towary2(f.stan.firma.SciezkaProgramu + QStringLiteral("/FILIA/bazy/Towary.dta"));
    QDir().mkpath(f.stan.firma.SciezkaProgramu + QStringLiteral("/FILIA/bazy"));
    ZapiszPlikTestowy(towary1.pelna(), PlikTowarowTestowy(100000));
    ZapiszPlikTestowy(towary2.pelna(), PlikTowarowTestowy(100000));
    const PlikiKsiegiMiesiecznej dziennik = DziennikFKOkresu(katalog, f.okres, f.stan.parametry.OkresZmianyUkladu);
    ZapiszPlikTestowy(dziennik.plik.pelna(), MiesiacKsiegiTestowy(kWpisow));
    const Sciezka rok(katalog + QStringLiteral("/ksiega/ksia2024.dta"));
    ZapiszPlikTestowy(rok.pelna(), RokKsiegiTestowy());
    // Copies of both book files before any closing, from which each iteration starts again.
    const QByteArray pierwotny = CzytajPlik(dziennik.plik), pierwotnyRok = CzytajPlik(rok);
    const double odczyt = Sredni(5, [&] {
        // The list holds pointers so that the paths are not copied within the timed read.
        for (const Sciezka* p : std::initializer_list<const Sciezka*>{&dziennik.plik, &towary1, &towary2, &rok})
            benchmark::DoNotOptimize(CzytajPlik(*p).size());
    });
    // A copy, so that the fiscal device's port is set for this benchmark alone and not in the
    // shared firm.
    AppState stan = f.stan;
    stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    const DaneZamknieciaFK dane = DaneZamknieciaFKOkna(stan, f.okres, dziennik, QStringLiteral("03"), QStringLiteral("2024"));
    double suma = 0;
    long long remanent = 0;
    for (auto _ : state) {
        // Putting the files back is kept out of the library's time by the pause and out of `suma`
        // by standing before `Sredni`. Without it the second iteration would start from the files
        // the first closing left.
        state.PauseTiming();
        ZapiszPlikTestowyNaDysku(dziennik.plik.pelna(), pierwotny);
        ZapiszPlikTestowyNaDysku(rok.pelna(), pierwotnyRok);
        state.ResumeTiming();
        suma += Sredni(1, [&] { remanent = ZamknijMiesiacFK(dane, dialogi).remanent; });
    }
    // Gives the shared firm its three warehouses back; a benchmark run later would otherwise start
    // from the list of two.
    ZapiszPlikTestowy(lista.pelna(), pierwotnaLista);
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["remanent"] = static_cast<double>(remanent);
}
BENCHMARK(BM_ZamkniecieMiesiacaFK)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
