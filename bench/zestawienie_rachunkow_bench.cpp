// The register of sales invoices: the listing of a month of 3 000 invoice files against reading the same
// files' bytes, and the deletion of a 20-line invoice in a firm of 100 000 goods against one copy of the
// goods file through the rewrite.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"
#include "core/sales/zestawienie_rachunkow.h"
#include "core/records/towar.h"
#include "pomiar.h"
#include "towary_testowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Measures two operations of the sales register in a temporary firm and reports each as a multiple
// of plain file work. The builders make the bytes of an invoice and of the number table, and the
// firm's constructor prepares the folders and the state both benchmarks pass to the program. The
// listing works on files written once, while the deletion consumes its invoice, so that benchmark
// writes the invoice and the table again before every timed call.
constexpr int kFaktur = 3000, kTowarow = 100000, kLinii = 20;

void Zapisz(const QString& sciezka, const QByteArray& bajty) {
    QFile f(sciezka);
    // WriteOnly empties an existing file, which lets the deletion benchmark write over its table
    // on each pass. The folder must already exist, as QFile does not create it.
    f.open(QIODevice::WriteOnly);
    f.write(bajty);
}

// Every question answered OK (the deletion's confirmation), every input box cancelled.
class ZawszeOK : public Dialogs {
public:
    Odpowiedz Komunikat(const QString&, Przyciski, Ikona, const QString&) override { return Odpowiedz::OK; }
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzPlik(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzFolder(const QString&, const QString&) override { return {}; }
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki&) override { return {}; }
};

// An invoice of `linie` lines; with `towary` each line names the goods record it sold (its name, net purchase
// price and number), every `krokTowaru`-th record of the file.
QByteArray Faktura(int numer, int linie, int krokTowaru, const std::vector<Towar>* towary = nullptr) {
    QString t = QStringLiteral("%1,\"NOWAK %1\",\"JAN\",\"725-123-45-67\",\"00-950\",\"Warszawa\",\"Warszawa\",\"Długa\","
                               "\"5\",\"\",\"NOW%1\",1,\"\",\"0,00\",\"\",\"0000000000,00\",\"Gotowka         15-12-2026\","
                               "\"%2\",\"15-12-2026\",\"\",\"\",\"A\"\r\n")
                    .arg(numer)
                    .arg(numer, 5, 10, QChar(u'0'));
    for (int i = 0; i < linie; ++i) {
        // Record numbers start at 1 and the vector at 0, hence nr - 1 below. With 20 lines and a
        // step of 5000 the numbers run 1, 5001 and so on to 95001; when towary is given it must
        // hold at least 1 + (linie - 1) * krokTowaru records.
        const int nr = 1 + i * krokTowaru;
        const Towar* w = towary ? &(*towary)[static_cast<std::size_t>(nr - 1)] : nullptr;
        t += QStringLiteral("\"%1\",\"10,00\",\"1,00\",\"PLN15-12-20261,000002\",\"%2\",\"15-12-2026\",\"szt\","
                            "\"%3\",\"FS\",\"12,30\",\"12-11-2026\",\"\",\"\",\"15-12-2026\",\"FV 1/2026\",\"\",\"HURT\","
                            "\"%4\",\"OGÓLNA       01\"\r\n")
                 .arg(w ? w->Nazwa.tekst() : QStringLiteral("TOWAR %1").arg(nr))
                 .arg(i % 3 ? QStringLiteral("23") : QStringLiteral("8"))
                 .arg(w ? w->CenaNettoZakupu.tekst() : QStringLiteral("8,50"))
                 .arg(nr);
    }
    // The text holds Polish letters, so it is turned into single-byte Windows-1250 before it goes
    // to disk.
    return DoWindows1250(t);
}

QByteArray Tabela(int miesiac, int pierwszy, int ostatni) {
    QByteArray t;
    // Always twelve rows: Tabela(12, 1, 7) gives 12,1,7 for December and zeros for the other
    // months.
    for (int m = 1; m <= 12; ++m)
        t += m == miesiac ? QByteArray::number(m) + ',' + QByteArray::number(pierwszy) + ',' + QByteArray::number(ostatni) + ",\"m\"\r\n"
                          : QByteArray::number(m) + ",0,0,\"m\"\r\n";
    return t;
}

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Firma() {
        for (const char* f : {"bazy", "Parametry", "Rachunki"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0"),
                                    QStringLiteral("zw"), QStringLiteral("np"), QStringLiteral("-")};
        // The three fractions follow the first three entries of StawkiVat, 23, 8 and 5; a change
        // to one list needs the same change in the other. The test invoices use the first two.
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
    }
    // Number 7 gives Fs261200007.dat, in year 26 and month 12 like the table NumS26.dat and its
    // December row.
    QString plikFaktury(int n) const { return folder + QStringLiteral("/Rachunki/Fs2612%1.dat").arg(n, 5, 10, QChar(u'0')); }
};

void BM_ListaMiesiaca(benchmark::State& state) {
    Firma f;
    Zapisz(f.folder + QStringLiteral("/Parametry/NumS26.dat"), Tabela(12, 1, kFaktur));
    for (int n = 1; n <= kFaktur; ++n) Zapisz(f.plikFaktury(n), Faktura(n, 5, 97));
    ZawszeOK dialogi;
    // The yardstick: the same invoice files read whole, one after another.
    const auto odczyt = [&] {
        qint64 bajty = 0;
        for (int n = 1; n <= kFaktur; ++n) bajty += CzytajPlik(Sciezka(f.plikFaktury(n))).size();
        benchmark::DoNotOptimize(bajty);
    };
    odczyt();
    const double czasOdczytu = Sredni(3, odczyt);
    double suma = 0;
    for (auto _ : state) {
        // A new object for each pass, so no rows from the previous listing can satisfy the size
        // check.
        Zestawienie z;
        suma += Sredni(1, [&] {
            if (!PokazZmianyZestawienia(f.stan, {QStringLiteral("12"), QStringLiteral("2026"), {}, {}}, z, dialogi) ||
                z.wiersze.size() != kFaktur)
                state.SkipWithError("not listed");
        });
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / czasOdczytu;
}
BENCHMARK(BM_ListaMiesiaca)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UsuniecieFaktury(benchmark::State& state) {
    Firma f;
    const Sciezka towary(f.folder + QStringLiteral("/bazy/Towary.dta"));
    Zapisz(towary.pelna(), PlikTowarowTestowy(kTowarow));
    // Read once, before any deletion, so the invoice lines carry the names and prices of the goods
    // file as it was first written.
    const std::vector<Towar> rekordy = CzytajTowary(towary);
    ZawszeOK dialogi;
    // Writes the file's own bytes back to it, so the yardstick leaves the goods as they were for
    // the deletion that follows.
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(towary, NazwaTymczasowaDla(towary), CzytajPlik(towary)); };
    kopia();
    const double czasKopii = Sredni(3, kopia);
    double suma = 0;
    for (auto _ : state) {
        // The deletion takes the invoice away, so the table and the file are restored on each
        // pass, outside the lambda that x_kopii is based on. The library's own time does include
        // this work. The goods file is not restored: each pass starts from what the last one left.
        Zapisz(f.folder + QStringLiteral("/Parametry/NumS26.dat"), Tabela(12, 1, 7));
        Zapisz(f.plikFaktury(7), Faktura(7, kLinii, kTowarow / kLinii, &rekordy));
        suma += Sredni(1, [&] {
            // 00007/12 has to agree with the invoice file 7 and with the December row ending at 7
            // written just above.
            if (!UsunFaktureZZestawienia(f.stan, QStringLiteral("2026"), QStringLiteral("00007/12"), dialogi).usunieto)
                state.SkipWithError("not deleted");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_UsuniecieFaktury)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
