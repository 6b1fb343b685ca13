// Opening a saved invoice in the invoice editor of a firm whose goods file holds 100 000 records (the goods
// grid, the group list, the invoice read and valued, the due days), against reading the goods file's bytes.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/sales/otwarcie_edytora.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Creates the missing folders first, because opening a file for writing does not create its
// directory. The file is closed when f goes out of scope, so the bytes are handed over before a
// later read.
void Zapisz(const QString& sciezka, const QByteArray& bajty) {
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(bajty);
}

// An invoice of 40 lines, as the goods invoice writes it.
QByteArray Faktura() {
    // One field of 135 characters, built from pieces of 10, 10, 8, 2, 14 and 91 with the spaces
    // counted in. Changing the length of one piece shifts everything after it.
    const QString kody = QString(10, u' ') + QStringLiteral("PLPLFSV   ") + QString(8, u' ') + QStringLiteral("00") +
                         QStringLiteral("Nie dotyczy   ") + QString(91, u' ');
    QString t = QStringLiteral("4,\"KOWALSKI\",\"JAN\",\"7251234567\",\"90-001\",\"Łódź\",\"Łódź\",\"Piotrkowska\",\"12\",\"3\","
                               "\"KOWAL\",1,\"\",\"0,00\",\"\",\"0000 00000,00\",\"Przelew 14 dni  19-03-2024\",\"00007\","
                               "\"05-03-2024\",\"\",\"") + kody + QStringLiteral("\",\"A\"\r\n");
    // Names and prices follow the line number: i = 40 gives "TOWAR 40" with 50,50 and 53,00. The
    // %1 marker stands twice in the text and one arg fills both places.
    for (int i = 1; i <= 40; ++i)
        t += QStringLiteral("\"TOWAR %1\",\"%2,50\",\"3,00\",\"PLN05-03-20241,000002\",\"23\",\"05-03-2024\",\"szt\",\"8,00\","
                            "\"FS\",\"%3,00\",\"20-10-2026\",\"9,84\",\"\",\"05-03-2024\",\"FV 7\",\"59\",\"HURTPOL\",\"%1\","
                            "\"OGÓLNA       01\"\r\n")
                 .arg(i)
                 .arg(i + 10)
                 .arg(i + 13);
    // The text holds Polish letters such as those of "Łódź", so it is encoded to Windows-1250
    // before it becomes bytes.
    return DoWindows1250(t);
}

// A firm folder with the three files written for the opening: the goods, the invoice and the
// groups. The group name "OGÓLNA" padded with spaces is also the start of the group field in the
// invoice lines.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka towary;
    Firma() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        // Has to be the name under which the invoice is written to Rachunki below, since the
        // benchmark passes the editor no file name of its own.
        stan.dokument.PlikDokumentu = QStringLiteral("Fs240300007.dat");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0"),
                                    QStringLiteral("zw"), QStringLiteral("np"), QStringLiteral("-")};
        stan.parametry.UlamekVatA = 0.23f;
        const QString firma = katalog.path() + QStringLiteral("/FIRMA/");
        towary = Sciezka(firma + QStringLiteral("bazy/Towary.dta"));
        Zapisz(towary.pelna(), PlikTowarowTestowy(100000));
        Zapisz(firma + QStringLiteral("Rachunki/Fs240300007.dat"), Faktura());
        Zapisz(firma + QStringLiteral("Parametry/grupy.dta"), DoWindows1250(QStringLiteral("\"1\",\"OGÓLNA       \",\" 1\"\r\n")));
    }
};

// The goods file is costly to generate, so one firm is built on the first call and reused by both
// benchmarks.
Firma& Dane() {
    static Firma f;
    return f;
}

// Mean of five whole reads in seconds, the same unit as suma, so that their quotient is a plain
// ratio.
double CzasOdczytu() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(CzytajPlik(Dane().towary).size());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 5;
}

void BM_OdczytPlikuTowarow(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CzytajPlik(Dane().towary).size());
}
BENCHMARK(BM_OdczytPlikuTowarow)->Unit(benchmark::kMillisecond);

void BM_OtwarcieFakturyWEdytorze(benchmark::State& state) {
    // Measured ahead of the loop, which also makes sure that the firm exists before the first
    // opening is timed.
    const double odczyt = CzasOdczytu();
    ZawszeTak dialogi;
    double suma = 0;
    for (auto _ : state) {
        // The state is shared by all openings, so the warehouse is set again before each one,
        // ahead of the clock's start, to give them the same starting point.
        Dane().stan.dokument.MagazynDokumentu = QStringLiteral("A");
        const auto start = std::chrono::steady_clock::now();
        OtwarcieEdytora o = OtworzEdytorFaktury(Dane().stan, dialogi);
        benchmark::DoNotOptimize(o.towary.lista.wiersze.size());
        // Added while o is still alive, so the counter leaves out the time of freeing the opened
        // editor and its rows.
        suma += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // How many reads of the goods file's bytes one opening costs.
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}
BENCHMARK(BM_OtwarcieFakturyWEdytorze)->Unit(benchmark::kMillisecond);

}  // namespace
