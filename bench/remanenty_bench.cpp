// The stocktaking window's two long works, each against reading the bytes it must read: the stocktaking run
// over a goods file of 100 000 records (also against that read and writing its stocktaking file), and the flow of goods over a year of 365 takings files and 365
// purchase registers, 2 000 MM and 2 000 PM documents and two stocktakings of 20 000 lines.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"
#include "core/goods/remanenty.h"
#include "core/transfers/przeplywy_towaru.h"
#include "pomiar.h"
#include "towary_testowe.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Sets up a small firm in a temporary folder and times the two works, each on a firm of its own,
// so neither sees files the other wrote. Files go in through zapisz, which also lists them, and
// czasOdczytu reads that list to give the yardstick; it therefore has to be called after the last
// file is written. The generators share Nazwa, which makes the lines of stocktakings, daily files
// and documents meet on the same goods.
constexpr int kTowarow = 100000, kLiniiRemanentu = 20000, kDokumentow = 2000;

// Every box answered OK.
class ZawszeOK : public Dialogs {
public:
    Odpowiedz Komunikat(const QString&, Przyciski, Ikona, const QString&) override { return Odpowiedz::OK; }
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzPlik(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzFolder(const QString&, const QString&) override { return {}; }
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki&) override { return {}; }
};

struct FirmaRemanentow {
    QTemporaryDir katalog;
    AppState stan;
    // Uses katalog, so it must stay declared after it: members are initialised in the order of
    // declaration.
    QString folder = katalog.path() + QStringLiteral("/GRAND");
    QStringList pliki;  // every file the flow reads
    FirmaRemanentow() {
        for (const char* f : {"bazy", "Magazyny", "Parametry", "MM", "PM", "Remanenty", "utarg", "zk"})
            QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(folder + QStringLiteral("/Magazyny/Magazyny.dat"),
                          "\" 1\",\"A\",\"A\",\"B\",\"C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\r\n"
                          "\" 2\",\"B\",\"A\",\"B\",\"C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\r\n"
                          "\" 3\",\"C\",\"A\",\"B\",\"C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\r\n");
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("GRAND");
        stan.data.DataListy = QStringLiteral("31-12-2026");
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
    }
    // The warehouse list and the numbering table are written past this method, straight through
    // ZapiszPlikTestowy, so their bytes are not counted in the read yardstick.
    void zapisz(const QString& sciezka, const QByteArray& bajty) {
        ZapiszPlikTestowy(folder + u'/' + sciezka, bajty);
        pliki << folder + u'/' + sciezka;
    }
    double czasOdczytu() const {
        return Sredni(3, [&] {
            qsizetype n = 0;
            for (const QString& p : pliki) n += CzytajPlik(Sciezka(p)).size();
            benchmark::DoNotOptimize(n);
        });
    }
};

QByteArray Nazwa(int i) { return "TOWAR NR " + QByteArray::number(i % kLiniiRemanentu); }
QByteArray Cena(int i) { return QByteArray::number(i % 90 + 1) + ',' + QByteArray::number(i % 10) + '0'; }

// The shift moves every quantity alike: with 5 the lines hold 5 to 44, with 3 they hold 3 to 42,
// so each good ends the year two pieces lower.
QByteArray Remanent(int przesuniecie) {
    QByteArray r;
    for (int i = 0; i < kLiniiRemanentu; ++i)
        r += "\"HURT\",\"" + Nazwa(i) + "\",\"" + Cena(i) + "\"," + QByteArray::number(i % 40 + przesuniecie) +
             ",\"01-01-2026\",\"OGOLNA       01\"\r\n";
    return r;
}
QByteArray LiniaDnia(int i) {
    return "\"1\",\"" + Nazwa(i) + "\",\"12,00\",\"23\",\"" + QByteArray::number(i % 3 + 1) + "\",\"14,76\",\"" + Cena(i) +
           "\",\"01-01-2026\",\"FV 1\",\"HURT\",\"OGOLNA       01\",\"0\",\"szt\",\"\",\"\"\r\n";
}
// A header line and five goods starting at number od. Called with n * 5, documents 1 and 2 cover 5
// to 9 and 10 to 14 without overlap; with n * 7 they cover 7 to 11 and 14 to 18.
QByteArray Dokument(int nr, const QString& data, int od) {
    QByteArray d = "\"" + QByteArray::number(nr).rightJustified(5, '0') + "\",\"X\",\"Nowak Jan\",\" 2\",\"Krakow\",\"" +
                   data.toLatin1() + "\",,\r\n";
    for (int i = od; i < od + 5; ++i)
        d += "\"" + Nazwa(i) + "\",\"15\",\"1\",\"15\",\"23\",\"18,45\",\"szt\",\"" + Cena(i) +
             "\",\"\",\"18,45\",\"01-01-2026\",\"\",\"\",\"" + data.toLatin1() + "\",\"FV 1\",\"\",\"HURT\",\"1\",\"OGOLNA       01\"\r\n";
    return d;
}

void BM_WykonanieRemanentu(benchmark::State& state) {
    FirmaRemanentow f;
    f.zapisz(QStringLiteral("bazy/Towary.dta"), PlikTowarowTestowy(kTowarow));
    const double odczyt = f.czasOdczytu();
    ZawszeOK dialogi;
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            OknoRemanentow okno;
            if (!WykonajRemanent(f.stan, okno, dialogi) || okno.wiersze.empty()) state.SkipWithError("run");
        });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // The run also writes the stocktaking file (about half the goods file's bytes, but flushed to the disk) through
    // the safe rewrite: the second yardstick is the goods file read and those bytes written once more the same way.
    const double zapis = CzasZapisuBajtow(f.folder + QStringLiteral("/Remanenty/Re31-12-2026.REM"));
    // The file name above carries the date set as DataListy in the constructor, so the two have to
    // change together. The file comes from the run itself, hence its timing after the loop.
    state.counters["x_odczytu_i_zapisu"] = suma / static_cast<double>(state.iterations()) / (odczyt + zapis);
}
// With the count fixed the library makes no trial rounds, which would each build the 100 000
// records again.
BENCHMARK(BM_WykonanieRemanentu)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PrzeplywyTowaru(benchmark::State& state) {
    FirmaRemanentow f;
    f.zapisz(QStringLiteral("Remanenty/Re01-01-2026.REM"), Remanent(5));
    f.zapisz(QStringLiteral("Remanenty/Re31-12-2026.REM"), Remanent(3));
    // Not reset between days: day one uses 0 to 79, day two 80 to 159, and the year ends at 29
    // 199, past the point where names start to repeat.
    int linia = 0;
    for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1)) {
        QByteArray utarg, zakupy;
        for (int i = 0; i < 60; ++i) utarg += LiniaDnia(linia++);
        for (int i = 0; i < 20; ++i) zakupy += LiniaDnia(linia++);
        f.zapisz(QStringLiteral("utarg/UD") + d.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".dta"), utarg);
        f.zapisz(QStringLiteral("zk/ZK") + d.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".dta"), zakupy);
    }
    // The documents spread over the months: 167 numbers a month in the MM numbering table, the last month the rest.
    QByteArray tabela;
    // 2000 / 12 + 1 = 167, so month 12 would run from 1838 to 2004; std::min cuts it at 2000.
    const int naMiesiac = kDokumentow / 12 + 1;
    for (int m = 1; m <= 12; ++m)
        tabela += QByteArray::number(m) + ',' + QByteArray::number((m - 1) * naMiesiac + 1) + ',' +
                  QByteArray::number(std::min(m * naMiesiac, kDokumentow)) + ",\"m\"\r\n";
    ZapiszPlikTestowy(f.folder + QStringLiteral("/Parametry/NumM26.dat"), tabela);
    for (int n = 1; n <= kDokumentow; ++n) {
        // The inverse of the table above and bound to agree with it: number 167 gives month 1, 168
        // gives month 2 and 2000 gives month 12.
        const int m = (n - 1) / naMiesiac + 1;
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        const QString nr = QString::number(n).rightJustified(5, u'0');
        const QString data = QStringLiteral("15-") + mm + QStringLiteral("-2026");
        f.zapisz(QStringLiteral("MM/MMGBC26") + mm + nr + QStringLiteral(".mmm"), Dokument(n, data, n * 5));
        f.zapisz(QStringLiteral("PM/PGAB26") + mm + nr + QStringLiteral(".pmr"), Dokument(n, data, n * 7));
    }
    // 4 732 files are listed by now, so the yardstick holds the cost of opening many small files
    // as well as of reading their bytes.
    const double odczyt = f.czasOdczytu();
    ZawszeOK dialogi;
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            OknoRemanentow okno;
            okno.txtDataOd = QStringLiteral("01-01-2026");
            okno.txtDataKoncowa = QStringLiteral("31-12-2026");
            if (!WyliczPrzeplywy(f.stan, okno, dialogi) || okno.wiersze.empty()) state.SkipWithError("flow");
        });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}
BENCHMARK(BM_PrzeplywyTowaru)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
