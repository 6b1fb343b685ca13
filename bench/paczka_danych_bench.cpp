// The data package at a real firm's size: 5 000 dated document files and a goods file of 100 000 records
// built into the package and unpacked over another installation's folder, each against reading the same
// bytes, beside compressing them as one entry of an archive.
#include "core/common/app_state.h"
#include "core/exchange/paczka_danych.h"
#include "core/exchange/rozpakowanie_paczki.h"
#include "core/formats/plik_danych.h"
#include "core/ports/uslugi.h"
#include "platform/libarchive_archiver.h"
#include "pomiar.h"
#include "support/dialogi_skryptowe.h"
#include "support/uruchamianie_testowe.h"
#include "support/zegar_staly.h"
#include "towary_testowe.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// kPlikow counts the document files: one day file under Utarg and 4 999 numbered ones. With the
// goods file, pliki holds 5 001 paths.
constexpr int kPlikow = 5000, kTowarow = 100000;

// Members are initialised in the order they are declared, so the services must stand before uslugi
// and katalog before folder. uslugi keeps a pointer to archiwizator inside this same object, so a
// copied or moved firm would still point at the old one.
struct FirmaPaczki {
    QTemporaryDir katalog;
    AppState stan;
    LibarchiveArchiver archiwizator;
    DialogiSkryptowe dialogi;
    UruchamianieTestowe launcher;
    ZegarStaly zegar{QDateTime(QDate(2026, 12, 15), QTime(12, 0))};
    Uslugi uslugi{dialogi, launcher, zegar, {}};
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    QStringList pliki;
    FirmaPaczki() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        // The same day as the fixed clock, and the day in the package name that paczka and the
        // unpacking benchmark spell out. Change all of them together.
        stan.data.DataListy = QStringLiteral("15-12-2026");
        uslugi.archiwizator = &archiwizator;
        const char* foldery[] = {"Faktury", "Rachunki", "Utarg", "WZ", "MM"};
        for (const char* f : foldery) QDir(folder).mkpath(QString::fromLatin1(f));
        QDir(folder).mkpath(QStringLiteral("Bazy"));
        pliki << folder + QStringLiteral("/Bazy/Towary.dta");
        ZapiszPlikTestowy(pliki.back(), PlikTowarowTestowy(kTowarow));
        pliki << folder + QStringLiteral("/Utarg/UD15-12-2026.dta");
        ZapiszPlikTestowy(pliki.back(), "\"utarg\"\r\n");
        for (int i = 1; i < kPlikow; ++i) {
            QByteArray t;
            for (int w = 0; w < 8; ++w)
                t += "\"" + QByteArray::number(i) + "\",\"CUKIER BIAŁY KRYSZTAŁ\",\"" + QByteArray::number(w * 17 + i % 90) + ",30\",\"23\"\r\n";
            // The files go round the five folders: number 7 has 7 % 5 = 2 and becomes
            // Utarg/D00007.dta.
            pliki << folder + QStringLiteral("/%1/D%2.dta").arg(QString::fromLatin1(foldery[i % 5])).arg(i, 5, 10, QChar(u'0'));
            ZapiszPlikTestowy(pliki.back(), t);
        }
    }
    // Reads the generated source files listed in pliki, not the package, so both benchmarks divide
    // by the same kind of read.
    double odczyt() const {
        return Sredni(3, [&] {
            qsizetype n = 0;
            for (const QString& p : pliki) n += CzytajPlik(Sciezka(p)).size();
            benchmark::DoNotOptimize(n);
        });
    }
    // The time includes reading and joining the files as well as the compression. It is taken from
    // a single run, so it varies more than the averaged read.
    double jedenWpis() {
        return Sredni(1, [&] {
            QByteArray wszystko;
            for (const QString& p : pliki) wszystko += CzytajPlik(Sciezka(p));
            benchmark::DoNotOptimize(archiwizator.Archiwum7z({{QStringLiteral("wszystko.dta"), wszystko, 0}}).size());
        });
    }
    QString paczka() const { return folder + QStringLiteral("/internet/FI15122026.7z"); }
};

// The firm is local to the call, so its files are generated anew each time; the fixed count of
// three iterations keeps the library from calling the function again to find a count.
void BM_BudowaPaczki(benchmark::State& state) {
    FirmaPaczki f;
    const double odczyt = f.odczyt();
    const double jeden = f.jedenWpis();
    double suma = 0;
    for (auto _ : state) {
        // Takes away the package of the previous iteration, so each build starts without one. On
        // the first pass there is nothing to remove and the call just returns false.
        QFile::remove(f.paczka());
        suma += Sredni(1, [&] {
            benchmark::DoNotOptimize(ZbudujPaczkeDanych(f.stan, f.uslugi, QStringLiteral("01"), QStringLiteral("01"),
                                                        QStringLiteral("2000"), {}).wpisy);
        });
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["x_jednego_wpisu"] = suma / static_cast<double>(state.iterations()) / jeden;
}
BENCHMARK(BM_BudowaPaczki)->Unit(benchmark::kMillisecond)->Iterations(3);

// The package is built once, untimed, and the three iterations unpack that same file with the
// state that built it.
void BM_RozpakowaniePaczki(benchmark::State& state) {
    FirmaPaczki f;
    ZbudujPaczkeDanych(f.stan, f.uslugi, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("2000"), {});
    const double odczyt = f.odczyt();
    const double jeden = f.jedenWpis();
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(RozpakujPaczkeDanych(f.stan, f.uslugi, QStringLiteral("FI15122026.7z")).pliki); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // The divisor is the time of compressing the data as one entry, so this ratio sets unpacking
    // against packing, not against another unpacking.
    state.counters["x_jednego_wpisu"] = suma / static_cast<double>(state.iterations()) / jeden;
}
BENCHMARK(BM_RozpakowaniePaczki)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
