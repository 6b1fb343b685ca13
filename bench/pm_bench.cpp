// The transfers of a month, 2 000 MM documents sent and 2 000 PM documents taken in: the MM register's and the
// PM register's listings, against reading the same files' bytes; and the take-in of a PM of 200 lines into a
// goods file of 100 000 records (the lines appended and the document renamed in one save), against one byte
// copy of the goods file through the rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/transfers/przyjecie_pm.h"
#include "core/transfers/zestawienie_mm.h"
#include "core/transfers/zestawienie_pm.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds a firm of three warehouses in a temporary folder, fills it with generated transfer
// documents or a goods file, and times the listing and take-in calls on it. Both benchmarks first
// time a yardstick on the same bytes, then add up the timed calls by hand in `suma` and report
// their mean as a multiple of that yardstick. Each one makes its own firm, so neither sees the
// other's files. The own warehouse is B throughout, and the file names, document headers and
// number table are written to match one another.
constexpr int kDokumentow = 2000, kTowarow = 100000, kLiniiPM = 200;

QByteArray Linia(int i) {
    return "\"TOWAR " + QByteArray::number(i) +
           "\",\"10,5\",\"2\",\"21\",\"23\",\"25,83\",\"szt\",\"8\",\" 31,25\",\"12,92\",\"01-02-2026\",\"9,84\",\"\",\"15-03-2026\","
           "\"FV 7/2026\",\"K1\",\"HURT\",\"" + QByteArray::number(i) + "\",\"SPOZYWCZE    01\"\r\n";
}
// The number is padded to five digits as in the file names: 12 gives 00012, as in PGAB260300012.
// Lines are numbered from 1, and `linie` of 0 would leave the header alone.
QByteArray Dokument(int nr, char symbol, int linie) {
    QByteArray d = "\"" + QByteArray::number(nr).rightJustified(5, '0') + "\",\"" + symbol +
                   "\",\"Nowak Jan\",\" 2\",\"Krakow\",\"15-03-2026\",,\r\n";
    for (int i = 1; i <= linie; ++i) d += Linia(i);
    return d;
}

// `katalog` must stay declared before `folder`, whose initialiser reads its path. Being first, it
// is also destroyed last, and takes the generated files with it.
struct FirmaPM {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/GRAND");
    FirmaPM() {
        for (const char* f : {"bazy", "Magazyny", "Parametry", "MM", "PM", "Internet/Przeniesienia/DoPrzyjecia"})
            QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(folder + QStringLiteral("/Magazyny/Magazyny.dat"),
                          "\" 1\",\"A\",\"A\",\"B\",\"C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\r\n"
                          "\" 2\",\"B\",\"A\",\"B\",\"C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\r\n"
                          "\" 3\",\"C\",\"A\",\"B\",\"C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\r\n");
        stan.firma.SciezkaProgramu = katalog.path();
        // Must equal the last part of `folder`, where the files are written.
        stan.firma.SkrotFirmy = QStringLiteral("GRAND");
        stan.data.DataListy = QStringLiteral("20-03-2026");
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
    }
};

void BM_ListaMiesiacaMMPM(benchmark::State& state) {
    FirmaPM f;
    QByteArray tabela;
    // Only March carries a count: its row is 3,1,2000,"m" while January's is 1,0,0,"m". The count
    // comes from `kDokumentow`, so it keeps in step with the files written below.
    for (int m = 1; m <= 12; ++m)
        tabela += QByteArray::number(m) + (m == 3 ? ",1," + QByteArray::number(kDokumentow) : QByteArray(",0,0")) + ",\"m\"\r\n";
    ZapiszPlikTestowy(f.folder + QStringLiteral("/Parametry/NumM26.dat"), tabela);
    QStringList pliki;
    for (int n = 1; n <= kDokumentow; ++n) {
        const QString nr = QString::number(n).rightJustified(5, u'0');
        // Sent to C (the second warehouse tried after A), and received from A.
        pliki << f.folder + QStringLiteral("/MM/MMGBC2603") + nr + QStringLiteral(".mmm")
              << f.folder + QStringLiteral("/PM/PGAB2603") + nr + QStringLiteral(".pmr");
        // Each turn has just appended two paths, so the last but one is the MM document and the
        // last is the PM one.
        ZapiszPlikTestowy(pliki[pliki.size() - 2], Dokument(n, 'C', 5));
        ZapiszPlikTestowy(pliki.back(), Dokument(n, 'B', 5));
    }
    ZawszeTak dialogi;
    const double odczyt = Sredni(3, [&] {
        qsizetype n = 0;
        for (const QString& p : pliki) n += CzytajPlik(Sciezka(p)).size();
        benchmark::DoNotOptimize(n);
    });
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            const auto mm = ListujMM(f.stan, QStringLiteral("03"), QStringLiteral("2026"), nullptr, dialogi);
            const auto pm = ListujPM(f.stan, QStringLiteral("03"), QStringLiteral("2026"), dialogi);
            // The row counts are checked because a listing that found too few documents would
            // finish early and report a ratio that is too good.
            if (!mm || !pm || mm->wiersze.size() != kDokumentow || pm->wiersze.size() != kDokumentow) state.SkipWithError("listing");
        });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}
BENCHMARK(BM_ListaMiesiacaMMPM)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RozpakowaniePM(benchmark::State& state) {
    FirmaPM f;
    const QString sciezkaTowarow = f.folder + QStringLiteral("/bazy/Towary.dta");
    const QByteArray towary = PlikTowarowTestowy(kTowarow);
    ZapiszPlikTestowy(sciezkaTowarow, towary);
    const Sciezka plikTowarow(sciezkaTowarow);
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(plikTowarow, NazwaTymczasowaDla(plikTowarow), CzytajPlik(plikTowarow)); };
    // One untimed run first, so that the costs of a first rewrite do not fall into the mean of the
    // three timed ones.
    kopia();
    const double czasKopii = Sredni(3, kopia);
    const QString oczekujacy = f.folder + QStringLiteral("/PM/PGAB260300012.pmm");
    const QString przyjety = f.folder + QStringLiteral("/PM/PGAB260300012.pmr");
    const QByteArray dokument = Dokument(12, 'B', kLiniiPM);
    ZawszeTak dialogi;
    double suma = 0;
    for (auto _ : state) {
        // The goods file and the waiting document as they were before each take-in.
        ZapiszPlikTestowyNaDysku(sciezkaTowarow, towary);
        QFile::remove(przyjety);
        ZapiszPlikTestowyNaDysku(oczekujacy, dokument);
        // The preview is made outside `suma`, so x_kopii covers `RozpakujPM` alone. The library's
        // own milliseconds cover the whole loop body, the files put back included, as the timer is
        // not paused here.
        const std::optional<PodgladPM> v = PokazDokumentPM(f.stan, QStringLiteral("PGAB260300012.pmm"), true, dialogi);
        suma += Sredni(1, [&] {
            // The test of `v` has to come first: `&*v` may be evaluated only when the preview
            // holds a value.
            if (!v || !RozpakujPM(f.stan, &*v, dialogi)) state.SkipWithError("take-in");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_RozpakowaniePM)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
