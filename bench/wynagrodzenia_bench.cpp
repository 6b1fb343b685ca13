// The wages sheet's branch fetch over a generated month of 31 takings files of 5 000 lines and a book year file,
// against reading the same bytes, and its transfer package of 500 rows, against writing the package's and the
// history's bytes once more.
#include "core/common/app_state.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/taxes/dane_oddzialu.h"
#include "core/wages/przelewy_wynagrodzen.h"
#include "pomiar.h"
#include "support/zegar_staly.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times two wage operations and divides each by the cost of plain file work, so the counters come
// out as ratios. The fetch runs over one OddzialBench, whose list of written files feeds the
// yardstick and whose arkusz() gives every pass a new sheet. The transfer benchmark builds its own
// firm and rows, and has to run the package once before its yardstick, which is taken on the two
// files named after that run. Both report "wykonano", so a ratio from a run that did no work can
// be told apart.
constexpr int kLiniiDnia = 5000;
constexpr int kWierszyPrzelewow = 500;

// The temporary folder lives as long as this object and is deleted with it, so stan and pliki are
// of use only while it exists.
struct OddzialBench {
    QTemporaryDir katalog;
    AppState stan;
    std::vector<Sciezka> pliki;  // every file the fetch reads
    QString folder;
    OddzialBench() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        folder = katalog.path() + QStringLiteral("/ODDZ2");
        QDir().mkpath(folder + QStringLiteral("/utarg"));
        QDir().mkpath(folder + QStringLiteral("/ksiega"));
        QDir().mkpath(folder + QStringLiteral("/Magazyny"));
        const QString magazyny = folder + QStringLiteral("/Magazyny/Magazyny.dat");
        // The "01", "B" and "Tarnow" here are the parts of the text "01.B - Tarnow" that arkusz()
        // selects, and "ODDZ2" is the name of the folder made above; change them together.
        ZapiszPlikTestowy(magazyny, "\"01\",\"B\",\"Tarnow\",\"\",\"x\",,,,,,,,\"ODDZ2\",2500\r\n");
        pliki.emplace_back(magazyny);
        // One heading line and twelve month lines, each of 11 fields. Month 3 becomes
        // 3,0,100.5,903.25,0,5000,0,0,0,"",0.
        QByteArray ksiega = "\"Firma\",\"Nowak\",\"Jan\",\"US\",\"123\",\"\",0,\"01-01-2024\",0,0,0\r\n";
        for (int m = 1; m <= 12; ++m)
            ksiega += QByteArray::number(m) + ",0,100.5," + QByteArray::number(900 + m) + ".25,0,5000,0,0,0,\"\",0\r\n";
        const QString plikKsiegi = folder + QStringLiteral("/ksiega/ksia2024.dta");
        ZapiszPlikTestowy(plikKsiegi, ksiega);
        pliki.emplace_back(plikKsiegi);
        for (int d = 1; d <= 31; ++d) {
            QByteArray b;
            for (int n = 0; n < kLiniiDnia; ++n) {
                const std::vector<Item> p = {
                    Item::Tekst(QString::number(n)), Item::Tekst(QStringLiteral("Towar %1").arg(n)),
                    Item::Tekst(QStringLiteral("%1,%2").arg(n % 300).arg(n % 100, 2, 10, QLatin1Char('0'))),
                    Item::Tekst(QStringLiteral("23")), Item::Tekst(QString::number(1 + n % 7)),
                    Item::Tekst(QStringLiteral("0")), Item::Tekst(QStringLiteral("%1.50").arg(n % 200)),
                    Item::Tekst({}), Item::Tekst({}), Item::Tekst({}), Item::Tekst({}), Item::Tekst({}),
                    Item::Tekst(QStringLiteral("szt")), Item::Tekst({}), Item::Tekst({})};
                ZapiszPozycje(b, p, Ksztalt::WierszNaRekord);
            }
            // The day is padded to two digits, UD01-03-2024.dta to UD31-03-2024.dta, and covers
            // the whole of the month and year that arkusz() asks for.
            const QString plik = folder + QStringLiteral("/utarg/UD%1-03-2024.dta").arg(d, 2, 10, QLatin1Char('0'));
            ZapiszPlikTestowy(plik, b);
            pliki.emplace_back(plik);
        }
    }
    // Summing the sizes and handing the sum to DoNotOptimize keeps the compiler from dropping the
    // reads.
    double odczyt() const {
        return Sredni(3, [&] {
            qsizetype n = 0;
            for (const Sciezka& p : pliki) n += CzytajPlik(p).size();
            benchmark::DoNotOptimize(n);
        });
    }
    // The chosen index 1 is the second path of the list, which is the same folder as the text
    // field holds; the two must agree.
    ArkuszWynagrodzen arkusz(int podstawa) const {
        ArkuszWynagrodzen a;
        a.txtRok = QStringLiteral("2024");
        a.cmbMiesiac = QStringLiteral("03");
        a.CmbMagazyny = QStringLiteral("01.B - Tarnow");
        a.cmbSciezkaDoOdzialow = {katalog.path() + QStringLiteral("/FIRMA"), folder, QString()};
        a.cmbSciezkaDoOdzialowTekst = folder;
        a.wybranyOddzial = 1;
        a.podstawa = podstawa;
        return a;
    }
};

void BM_DaneOddzialuMiesiaca(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the 155 000 takings lines are then written once.
    static OddzialBench f;
    ZawszeTak dialogi;
    const double odczyt = f.odczyt();
    double suma = 0;
    bool wykonano = false;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            ArkuszWynagrodzen a = f.arkusz(2);
            wykonano = PobierzDaneOddzialu(a, f.stan, dialogi);
        });
    // Mean time of one fetch over the time of one read: 4 iterations adding up to 200 against a
    // read of 25 give 2.
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // Holds the outcome of the last fetch alone, unlike the transfer benchmark, where one failure
    // stays visible.
    state.counters["wykonano"] = wykonano ? 1 : 0;
}
BENCHMARK(BM_DaneOddzialuMiesiaca)->Unit(benchmark::kMillisecond);

void BM_PaczkaPrzelewowWynagrodzen(benchmark::State& state) {
    QTemporaryDir katalog;
    AppState stan;
    stan.firma.SciezkaProgramu = katalog.path();
    stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
    stan.wlasna.NazwaFirmy = QStringLiteral("Sklep");
    stan.wlasna.AktywneKonto = QStringLiteral("11112222333344445555666677");
    ArkuszWynagrodzen a;
    a.txtRok = QStringLiteral("2024");
    a.cmbMiesiac = QStringLiteral("03");
    for (int n = 0; n < kWierszyPrzelewow; ++n) {
        WierszWynagrodzen w;
        w[KolumnaWynagrodzen::Nazwisko] = QStringLiteral("Nowak%1").arg(n);
        w[KolumnaWynagrodzen::Imie] = QStringLiteral("Jan");
        w[KolumnaWynagrodzen::ProwizjaNetto] = QStringLiteral("%1,%2").arg(100 + n).arg(n % 100, 2, 10, QLatin1Char('0'));
        // Pads the row number with ones to 26 characters: row 42 gives 24 ones followed by 42.
        w.konto = QStringLiteral("%1").arg(n, 26, 10, QLatin1Char('1'));
        a.wiersze.push_back(w);
    }
    ZawszeTak dialogi;
    ZegarStaly zegar;
    const QString folder = katalog.path() + QStringLiteral("/Przelewy");
    // This untimed run comes before the yardstick, which is measured on the paths of the package
    // and the history.
    bool wykonano = PrzelewyWynagrodzen(a, stan, folder, zegar, dialogi).zapisano;
    const QString paczka = folder + QStringLiteral("/FIRMA/DoECorponet/FIRMAWynagrodzeniaZa202403.TXT");
    const QString historia = folder + QStringLiteral("/FIRMA/FIRMA.dat");
    const double zapis = CzasZapisuBajtow(paczka) + CzasZapisuBajtow(historia);
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(historia);  // every run appends to a history of the same size
        state.ResumeTiming();
        // The call stands before "&& wykonano" on purpose: the other way round, one failed run
        // would short-circuit the rest and they would time nothing.
        suma += Sredni(1, [&] { wykonano = PrzelewyWynagrodzen(a, stan, folder, zegar, dialogi).zapisano && wykonano; });
    }
    state.counters["x_zapisu"] = suma / static_cast<double>(state.iterations()) / zapis;
    state.counters["wykonano"] = wykonano ? 1 : 0;
}
BENCHMARK(BM_PaczkaPrzelewowWynagrodzen)->Unit(benchmark::kMillisecond);

}  // namespace
