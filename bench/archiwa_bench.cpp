// The full backup of a firm folder of 20 000 files over five years and the receipts archive of 50 000
// receipt files, each against a byte copy of the same files (read whole and written into a new folder).
#include "core/common/app_state.h"
#include "core/exchange/archiwa.h"
#include "core/formats/utrwalenie.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Yes to every question, the given text to every input box.
class TakIWpis : public ZawszeTak {
public:
    explicit TakIWpis(QString wpis) : wpis_(std::move(wpis)) {}
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override { return wpis_; }

private:
    QString wpis_;
};

QByteArray Tresc(int n, int rozmiar) {
    QByteArray b = "\"" + QByteArray::number(n) + "\",\"dokument\",\"12,50\"\r\n";
    return b.repeated(std::max(1, rozmiar / static_cast<int>(b.size())));
}

// The files under `zrodlo` read whole and written under `cel` with their relative paths: the yardstick.
double KopiaBajtow(const QString& zrodlo, const QString& cel) {
    return Sredni(1, [&] {
        QDirIterator it(zrodlo, QDir::Files, QDirIterator::Subdirectories);
        const QDir z(zrodlo);
        while (it.hasNext()) {
            const QString p = it.next();
            const QString docelowy = cel + u'/' + z.relativeFilePath(p);
            QDir().mkpath(QFileInfo(docelowy).path());
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            ZapiszPlikTestowy(docelowy, f.readAll());
        }
    });
}

struct FirmaArchiwum {
    QTemporaryDir katalog;
    AppState stan;
    QString firma;
    FirmaArchiwum() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        firma = katalog.path() + QStringLiteral("/FIRMA");
        ZapiszPlikTestowy(katalog.path() + QStringLiteral("/instalka.dat"), "instalka");
        ZapiszPlikTestowy(katalog.path() + QStringLiteral("/MojaFirma.txt"), "firmy");
    }
};

void BM_ArchiwizacjaCalkowita(benchmark::State& state) {
    FirmaArchiwum f;
    // 20 000 files over five years spread over the folders of the backup, most of them documents.
    const QStringList foldery = FolderyArchiwumCalkowitego();
    int n = 0;
    for (int rok = 2020; rok <= 2024; ++rok)
        for (int i = 0; i < 4000; ++i, ++n) {
            const QString folder = foldery[i % 10 < 6 ? 7 + i % 3 : i % foldery.size()];
            QDir().mkpath(f.firma + u'/' + folder);
            ZapiszPlikTestowy(f.firma + u'/' + folder + QStringLiteral("/D%1-%2.dta").arg(rok).arg(i),
                              Tresc(n, 600 + (i % 7) * 300));
        }
    TakIWpis dialogi{QString()};
    const QString cel = f.firma + QStringLiteral("/archiwum");
    const QString yardstick = f.katalog.path() + QStringLiteral("/kopia");
    const double kopia = KopiaBajtow(f.firma, yardstick);
    QDir(yardstick).removeRecursively();
    double czas = 0;
    for (auto _ : state) {
        QDir(cel).removeRecursively();
        czas += Sredni(1, [&] { benchmark::DoNotOptimize(ArchiwizacjaCalkowita(f.stan, dialogi).skopiowane); });
    }
    state.counters["x_kopii_bajtow"] = czas / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ArchiwizacjaCalkowita)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ArchiwumParagonow(benchmark::State& state) {
    FirmaArchiwum f;
    const QString paragon = f.firma + QStringLiteral("/Paragon");
    const auto zapiszParagony = [&] {
        QDir().mkpath(paragon);
        for (int i = 0; i < 50000; ++i) {
            const int rok = 2022 + i % 3, dzien = 1 + i % 28, miesiac = 1 + (i / 28) % 12;
            ZapiszPlikTestowy(paragon + QStringLiteral("/p%1-%2-%3%4.par")
                                            .arg(dzien, 2, 10, QChar(u'0'))
                                            .arg(miesiac, 2, 10, QChar(u'0'))
                                            .arg(rok)
                                            .arg(i, 4, 10, QChar(u'0')),
                              Tresc(i, 400));
        }
        // On the disk before the timed archive starts, whose one flush of everything would wait for them.
        UtrwalWszystkoPod(paragon);
    };
    zapiszParagony();
    TakIWpis dialogi{QStringLiteral("2022")};
    const QString yardstick = f.katalog.path() + QStringLiteral("/kopia");
    const double kopia = KopiaBajtow(paragon, yardstick);
    QDir(yardstick).removeRecursively();
    double czas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(f.firma + QStringLiteral("/Archiwum")).removeRecursively();
        QDir(paragon).removeRecursively();
        zapiszParagony();
        state.ResumeTiming();
        czas += Sredni(1, [&] {
            benchmark::DoNotOptimize(ArchiwizujRok(f.stan, RodzajArchiwum::Paragony, dialogi).skopiowane);
        });
    }
    state.counters["x_kopii_bajtow"] = czas / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ArchiwumParagonow)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
