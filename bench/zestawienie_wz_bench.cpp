// The delivery note register: the listing of a month of 3 000 note files against reading the same files'
// bytes, and the invoice made from 100 marked notes against reading those notes and writing them, the
// invoice of their lines and the day's takings through the same safe rewrite.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/delivery/faktura_z_wz.h"
#include "core/delivery/zestawienie_wz.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Measures the delivery note register on a temporary firm with a full December of notes: first the
// listing, then the conversion of marked notes into one invoice. Both compare the program's call
// with a yardstick doing similar file work by hand, and report the ratio as a counter. The
// conversion changes the files it works on, and so does its yardstick, so every pass restores
// them, lists the notes again and marks the rows before the clock starts.
constexpr int kNot = 3000, kZamienianych = 100, kLinii = 5;

QByteArray Nota(int numer) {
    QString t = QStringLiteral("2,\"NOWAK SP. Z O.O.\",\"HURTOWNIA\",\"6761234567\",\"30-001\",\"Kraków\",\"Kraków\",\"Długa\","
                               "\"5\",\"2\",\"NOWAK\",1,\"123456789\",\"0\",\"\",,\"Przelew 14 dni  28-12-2026\",\"%1\","
                               "\"15-12-2026\",\"Jan Odbiorca\",\"KR 1\",\"M\"\r\n")
                    .arg(numer, 5, 10, QChar(u'0'));
    // Note 12 gets goods 120 to 124, so no two notes share an item. The amounts in a line agree: 2
    // x 10,00 is 20,00, and with 23% added 24,60.
    for (int i = 0; i < kLinii; ++i)
        t += QStringLiteral("\"TOWAR %1\",\"10,00\",\"2\",\"20,00\",\"23\",\"24,60\",\"szt\",\"8,00\",\"WZ\",\"12,30\","
                            "\"01-12-2026\",\"9,84\",\"\",\"15-12-2026\",\"FV 1/2026\",\"K%1\",\"HURTPOL\",\"%1\","
                            "\"Ogolna       00\"\r\n")
                 .arg(numer * 10 + i);
    return DoWindows1250(t);
}

QByteArray Tabela(int ostatni) {
    QByteArray t;
    // December always starts at 1. Tabela(3000) covers the whole month of notes, while Tabela(0)
    // gives 12,1,0, a range with nothing in it, used for a sales table before its first invoice.
    for (int m = 1; m <= 12; ++m)
        t += m == 12 ? "12,1," + QByteArray::number(ostatni) + ",\"m\"\r\n" : QByteArray::number(m) + ",0,0,\"m\"\r\n";
    return t;
}

struct FirmaWz {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    FirmaWz() {
        for (const char* f : {"WZ", "Parametry", "Rachunki", "utarg", "paragon"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/NumW26.dat"), Tabela(kNot));
        ZapiszPlikTestowy(folder + QStringLiteral("/utarg/UD15-12-2026.dta"), QByteArray());
        // All 3000 notes are written for the conversion too, so its 100 marked notes sit in a full
        // month.
        for (int n = 1; n <= kNot; ++n) ZapiszPlikTestowy(plikWz(n), Nota(n));
    }
    QString plikWz(int n) const { return folder + QStringLiteral("/WZ/Wz2612%1.dat").arg(n, 5, 10, QChar(u'0')); }
};

void BM_ListaMiesiacaWz(benchmark::State& state) {
    FirmaWz f;
    ZawszeTak dialogi;
    const auto odczyt = [&] {
        qint64 bajty = 0;
        for (int n = 1; n <= kNot; ++n) bajty += CzytajPlik(Sciezka(f.plikWz(n))).size();
        benchmark::DoNotOptimize(bajty);
    };
    // Run once without timing, so that the measured reads find the files already in the system's
    // cache.
    odczyt();
    const double czasOdczytu = Sredni(3, odczyt);
    double suma = 0;
    for (auto _ : state) {
        suma += Sredni(1, [&] {
            const std::optional<ZestawienieWz> z =
                ListujWz(f.stan, QStringLiteral("12"), QStringLiteral("2026"), {}, ListowanieWz::Zaladowanie, dialogi);
            // One row is expected for each note, so an incomplete listing is reported as an error
            // and not as a short time.
            if (!z || z->wiersze.size() != kNot) state.SkipWithError("not listed");
        });
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / czasOdczytu;
}
BENCHMARK(BM_ListaMiesiacaWz)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FakturaZWybranychWz(benchmark::State& state) {
    FirmaWz f;
    ZawszeTak dialogi;
    const QString tabelaS = f.folder + QStringLiteral("/Parametry/NumS26.dat");
    const Sciezka utarg(f.folder + QStringLiteral("/utarg/UD15-12-2026.dta"));
    // The yardstick: the marked notes read and rewritten, the invoice of their lines, the counter and the
    // takings written, each through the safe rewrite.
    const auto kopia = [&] {
        QByteArray faktura;
        for (int n = 1; n <= kZamienianych; ++n) {
            const Sciezka p(f.plikWz(n));
            const QByteArray b = CzytajPlik(p);
            faktura += b;
            ZapisPrzezPlikTymczasowy(p, NazwaTymczasowaDla(p), b);
        }
        // A name of its own keeps this copy apart from Fs261200001.dat, the invoice file cleared
        // before each pass.
        const Sciezka fs(f.folder + QStringLiteral("/Rachunki/Kopia.dat"));
        ZapisPrzezPlikTymczasowy(fs, NazwaTymczasowaDla(fs), faktura);
        ZapisPrzezPlikTymczasowy(utarg, NazwaTymczasowaDla(utarg), faktura);
        ZapisPrzezPlikTymczasowy(Sciezka(tabelaS), NazwaTymczasowaDla(Sciezka(tabelaS)), Tabela(0));
    };
    kopia();
    const double czasKopii = Sredni(3, kopia);
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Needed before the first pass as well, because the yardstick has just filled the takings
        // file with the bytes of the notes. The timing is paused, so restoring and listing count
        // in neither the library's time nor suma.
        for (int n = 1; n <= kZamienianych; ++n) ZapiszPlikTestowyNaDysku(f.plikWz(n), Nota(n));
        ZapiszPlikTestowyNaDysku(tabelaS, Tabela(0));
        ZapiszPlikTestowyNaDysku(utarg.pelna(), QByteArray());
        // Clears the invoice left by the previous pass, so each conversion starts with number 1
        // free. On the first pass there is nothing to remove and the call just returns false.
        QFile::remove(f.folder + QStringLiteral("/Rachunki/Fs261200001.dat"));
        std::optional<ZestawienieWz> z =
            ListujWz(f.stan, QStringLiteral("12"), QStringLiteral("2026"), {}, ListowanieWz::Zaladowanie, dialogi);
        // Marks the first 100 rows of the list. The restoring above covers notes 1 to 100, so the
        // two agree as long as row r holds note r + 1; a change in the list's order would have to
        // be followed there.
        for (int r = 0; r < kZamienianych; ++r) z->wiersze[static_cast<std::size_t>(r)].komorki[KolumnaZestawieniaWz::DoFaktury] =
                QString::fromUtf16(kDoFakturyWz);
        QString lb;
        state.ResumeTiming();
        suma += Sredni(1, [&] {
            if (!FakturaZWybranychWz(f.stan, *z, 1, false, lb, dialogi).zapisano) state.SkipWithError("not converted");
        });
    }
    // The yardstick covers 100 notes and three other files, so a value of 1 means the conversion
    // costs as much as rewriting all of them once.
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_FakturaZWybranychWz)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
