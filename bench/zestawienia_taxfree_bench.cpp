// The TAX FREE and excise registers: the filtered TAX FREE listing of a year of 12 x 400 documents of five
// lines, and the excise listing of a month of 2 000 documents, each against reading the same files' bytes.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/excise/zestawienie_akcyzy.h"
#include "core/excise/zestawienie_taxfree.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Writes a firm's documents into a temporary folder and measures how many times longer a listing
// takes than reading the same files raw. Text builders give the bytes of one document, the setup
// code writes them and collects the paths, and a shared template times both the plain read and the
// listing. The setup must be finished before the template runs, since its yardstick reads the
// collected paths.
constexpr int kNaMiesiac = 400, kLinii = 5, kAkcyz = 2000;

QByteArray TaxFree(int numer) {
    QString t = QStringLiteral("4,\"KOWALSKI\",\"JAN\",\"7251234567\",\"90-001\",\"Łódź\",\"Łódź\",\"Piotrkowska\",\"12\",\"3\","
                               "\"KOWAL\",1,\"\",\"0,00\",\"\",\"0000000000,00\",\"Gotowka         05-03-2025\",\"%1\","
                               "\"05-03-2025\",\"\",\"\",\"A\"\r\n")
                    .arg(numer, 5, 10, QChar(u'0'));
    // As kLinii is below 10, numer * 10 + i never repeats within a month: document 12 gets goods
    // 120 to 124.
    for (int i = 0; i < kLinii; ++i)
        t += QStringLiteral("\"TOWAR %1\",\"10,00\",\"2,00\",\"PLN05-03-20251,000002\",\"23\",\"05-03-2025\",\"szt\",\"8,00\","
                            "\"FS\",\"12,30\",\"01-01-2025\",\"\",\"\",\"05-03-2025\",\"FV 1\",\"\",\"HURT\",\"%1\","
                            "\"OGOLNA       00\"\r\n")
                 .arg(numer * 10 + i);
    return DoWindows1250(t);
}

QByteArray Akcyza(int numer) {
    // Odd numbers fill the twelfth field and even ones leave it empty, so the listing meets both
    // forms.
    QString t = QStringLiteral("\"%1\",\"A\",\"NOWAK JAN\",\"FIRMA\",\"Kraków\",\"05-03-2025\",\"\",\"NOWAK JAN\","
                               "\"KOWALSKI JAN\",\"30-001 Kraków Długa 1\",\"00245\",\"%2\",\"80010112345\",0,0\r\n")
                    .arg(numer, 5, 10, QChar(u'0'))
                    .arg(numer % 2 ? QStringLiteral("7251234567") : QString());
    for (int i = 0; i < 3; ++i)
        t += QStringLiteral("\"WEGIEL ORZECH\",\"500,00\",\"2,5\",30,\"8\",\"05-03-2025\",\"t\",\"400,00\",\"FS\",\"540,00\","
                            "\"\",\"\",\"2701\",\"05-03-2025\",\"\",\"\",\"\",\"\",\"OPAL\",30,24,\"27011290\",\"\",\"\",0\r\n");
    return DoWindows1250(t);
}

struct FirmaTaxFree {
    QTemporaryDir katalog;
    AppState stan;
    // Built from katalog.path(), so katalog must stay declared above it.
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    QStringList pliki;
    FirmaTaxFree() {
        for (const char* f : {"TAXFREE", "Parametry", "AKCYZAZ"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2026");
        QByteArray tabela;
        for (int m = 1; m <= 12; ++m) tabela += QByteArray::number(m) + ",1," + QByteArray::number(kNaMiesiac) + ",\"\"\r\n";
        ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/NumTAXFREE25.dat"), tabela);
        for (int m = 1; m <= 12; ++m)
            for (int n = 1; n <= kNaMiesiac; ++n) {
                // Month 3, number 7 gives TAXFREE03-202500007.dat. The content depends on n alone,
                // so the twelve months repeat the same 400 documents under different names.
                pliki << folder + QStringLiteral("/TAXFREE/TAXFREE%1-2025%2.dat").arg(m, 2, 10, QChar(u'0')).arg(n, 5, 10, QChar(u'0'));
                ZapiszPlikTestowy(pliki.back(), TaxFree(n));
            }
    }
};

// Divides the mean time of praca by the mean time of reading pliki: five passes of 2 s in total
// against a read of 0.1 s give 2 / 5 / 0.1 = 4. A failed listing must be reported by praca itself.
template <class Praca>
void Porownaj(benchmark::State& state, const QStringList& pliki, Praca praca) {
    const auto odczyt = [&] {
        qint64 bajty = 0;
        for (const QString& p : pliki) bajty += CzytajPlik(Sciezka(p)).size();
        benchmark::DoNotOptimize(bajty);
    };
    // An untimed first read, so that the yardstick does not carry the cost of a cold file cache.
    odczyt();
    const double czasOdczytu = Sredni(3, odczyt);
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, praca);
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / czasOdczytu;
}

void BM_ZestawienieTaxFreeRoku(benchmark::State& state) {
    FirmaTaxFree f;
    ZawszeTak dialogi;
    Porownaj(state, f.pliki, [&] {
        const std::optional<ZestawienieTaxFree> z =
            ListujTaxFreeFiltr(f.stan, QString(), QStringLiteral("2025"), QStringLiteral("kowal"), QString(), dialogi);
        // The lower-case filter has to find all 12 x 400 = 4800 documents, though their names are
        // in capitals; a shorter list is an error, not a good time.
        if (!z || z->wiersze.size() != 12u * kNaMiesiac) state.SkipWithError("not listed");
    });
}
// The fixed count keeps the library from calling the function again to find one, which would write
// the 4800 files anew.
BENCHMARK(BM_ZestawienieTaxFreeRoku)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ZestawienieAkcyzyMiesiaca(benchmark::State& state) {
    QTemporaryDir katalog;
    AppState stan;
    const QString folder = katalog.path() + QStringLiteral("/FIRMA/AKCYZAZ");
    QDir().mkpath(folder);
    stan.firma.SciezkaProgramu = katalog.path();
    stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
    stan.data.DataListy = QStringLiteral("15-03-2025");
    QStringList pliki;
    for (int n = 1; n <= kAkcyz; ++n) {
        // The name carries year 25 and month 03, the same month the listing is asked for below.
        pliki << folder + QStringLiteral("/AC2503%1.txt").arg(n, 5, 10, QChar(u'0'));
        ZapiszPlikTestowy(pliki.back(), Akcyza(n));
    }
    ZawszeTak dialogi;
    Porownaj(state, pliki, [&] {
        const std::optional<ZestawienieAkcyzy> z = ListujAkcyze(stan, QStringLiteral("03"), QStringLiteral("2025"), dialogi);
        if (!z || z->wiersze.size() != kAkcyz) state.SkipWithError("not listed");
    });
}
BENCHMARK(BM_ZestawienieAkcyzyMiesiaca)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
