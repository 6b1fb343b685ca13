// A 20-line order turned into a goods invoice against a goods file of 100 000 records: the one rewrite of
// the goods file (stock and tags) with the invoice, the counter, the order and the takings, against the
// goods file's bytes copied through the same safe rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_zamowienia.h"
#include "core/orders/faktura_z_zamowien.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTowarow = 100000;

// The fixture is built once per benchmark, and przygotuj() puts the order folder back between
// passes. Towary.dta is written in the constructor alone, so a later pass works on the goods file
// as the previous one left it. katalog has to stay declared before folder, whose initialiser reads
// its path.
struct FirmaFaktury {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    QByteArray zamowienie;
    FirmaFaktury() {
        for (const char* f : {"bazy", "Parametry", "ZamowieniaS", "Rachunki", "utarg"}) QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(folder + QStringLiteral("/bazy/Towary.dta"), PlikTowarowTestowy(kTowarow));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        DaneNaglowkaZamowienia d;
        d.nazwisko = QStringLiteral("NOWAK");
        d.numer = 17;
        d.data = QDate(2026, 12, 15);
        d.zaliczka = QStringLiteral("10,00");
        d.formaPlatnosci = QStringLiteral("Przelew 14 dni");
        PlikZamowienia p{NaglowekZamowieniaZDanych(d), {}};
        for (int i = 0; i < 20; ++i) {
            std::array<QString, 20> w;
            w[1] = QStringLiteral("TOWAR %1").arg(i);
            w[2] = QStringLiteral("10,00");
            w[3] = QStringLiteral("2");
            w[5] = QStringLiteral("23");
            w[10] = QStringLiteral("12,30");
            // The goods numbers are spread over the whole file: kTowarow / 20 is 5000, so the
            // lines point at 1, 5001, 10001 and so on up to 95001, which stays within the 100000
            // records.
            w[18] = QString::number(1 + i * (kTowarow / 20));
            // The line's date and marker are derived from the header's date, with the same 17 that
            // d.numer holds. Change the number in both places and in the file name Zs261200017.dat
            // too.
            p.pozycje.push_back(PozycjaZamowieniaZWiersza(w, {}, d.data.toString(QStringLiteral("dd-MM-yyyy")),
                                                          ZnacznikPozycjiZamowienia(d.data, 17)));
        }
        zamowienie = ZapiszPlikZamowienia(p);
    }
    // The order unconverted again and no invoice of the month.
    void przygotuj() {
        ZapiszPlikTestowy(folder + QStringLiteral("/ZamowieniaS/Zs261200017.dat"), zamowienie);
        QFile::remove(folder + QStringLiteral("/Rachunki/Fs261200001.dat"));
        // The counter goes together with the invoice, so that numbering begins again and the next
        // pass does not depend on what the last one counted.
        QFile::remove(folder + QStringLiteral("/Parametry/NumS26.dat"));
    }
};

void BM_FakturaZZamowienia(benchmark::State& state) {
    FirmaFaktury f;
    ZawszeTak dialogi;
    const Sciezka towary(f.folder + QStringLiteral("/bazy/Towary.dta"));
    // The yardstick reads the goods file whole and writes the same bytes back under a temporary
    // name, so it costs the file traffic without any work on the records.
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(towary, NazwaTymczasowaDla(towary), CzytajPlik(towary)); };
    // One copy runs unmeasured, to keep first-access costs out of the average of five that
    // follows.
    kopia();
    const double wzorzec = Sredni(5, kopia);
    double suma = 0;
    for (auto _ : state) {
        // Restoring the folder stands outside Sredni, so it does not enter suma or the x_kopii
        // counter. The library's own time for the loop does include it.
        f.przygotuj();
        ZamianaZamowienNaFakture z;
        z.pliki = {QStringLiteral("Zs261200017.dat")};
        z.zOkna = true;
        suma += Sredni(1, [&] {
            // A conversion that saved nothing is reported as an error, since its short time would
            // otherwise look like a good result.
            if (!ZamienZamowieniaNaFakture(f.stan, z, dialogi).zapisano) state.SkipWithError("not converted");
        });
    }
    // The mean conversion time divided by the time of one copy, so the unit cancels out: a mean of
    // 60 against a copy of 40 gives 1.5.
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / wzorzec;
}
BENCHMARK(BM_FakturaZZamowienia)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
