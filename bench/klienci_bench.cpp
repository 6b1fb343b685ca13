// A customer file of 20 000 customers and a debts file of 50 000 debts: loading the customers into the
// customer list's grid model, against reading the same bytes; one save of the customer card (a rewrite of the
// whole file), against copying the file through the same temporary-file rewrite; and the debt scan of one
// customer, against reading the debts file.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/parties/karta_klienta.h"
#include "core/parties/lista_klientow.h"
#include "core/parties/zadluzenie_klienta.h"
#include "dlugi_generowane.h"
#include "pomiar.h"
#include "ui/parties/model_klientow.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {


// Writes the customers one after another, a field per line, with no separator between them. The 38
// entries of p therefore make up the record, and adding or dropping one would shift the fields of
// the customers that follow.
QByteArray PlikKlientowFirmy() {
    const QString miasta[] = {QStringLiteral("Warszawa"), QStringLiteral("Łódź"), QStringLiteral("Kraków"),
                              QStringLiteral("Gdańsk"), QStringLiteral("Poznań")};
    QByteArray wynik;
    // Room for 400 bytes a customer is set aside at once to avoid repeated growth. It is an
    // estimate, and longer records would just make the array grow.
    wynik.reserve(kKlientow * 400);
    for (int i = 1; i <= kKlientow; ++i) {
        // The numbering starts at 1, so the first customer is from Łódź and the fifth from
        // Warszawa. The same city fills two fields of the record.
        const QString m = miasta[i % 5];
        // An empty QString() gives a blank line, while the escaped pair of quotes gives a quoted
        // empty text. The two are different bytes in the file and are not interchangeable here.
        QStringList p = {QStringLiteral("\"%1\"").arg(i), QStringLiteral("\"%1 %2\"").arg(kNazwy[i % 6]).arg(i),
                         QStringLiteral("\"Jan\""), u'"' + m + u'"', QStringLiteral("\"Długa %1\"").arg(i % 90),
                         QStringLiteral("\"22 %1\"").arg(i), QStringLiteral("\"00-%1\"").arg(i % 900 + 100, 3),
                         QStringLiteral("\"%1\"").arg(5260000000LL + i), QStringLiteral("\"V\""), u'"' + m + u'"',
                         QStringLiteral("\"%1\"").arg(i % 40 + 1), QStringLiteral("\"mazowieckie\""), QString(),
                         QStringLiteral("\"12105000997603123456%1\"").arg(i % 1000000, 6, 10, QChar(u'0')),
                         QStringLiteral("\"\""), QStringLiteral("\"KL%1\"").arg(i), QString(), QStringLiteral("\"\""),
                         QStringLiteral("\"\""), QStringLiteral("\"601 %1\"").arg(i), QStringLiteral("\"k%1@example.pl\"").arg(i),
                         QStringLiteral("\"\""), QStringLiteral("\"warszawski\""), QStringLiteral("\"Warszawa\""),
                         QStringLiteral("\"\""), QString(), QStringLiteral("\"2\""), QStringLiteral("\"\""),
                         QStringLiteral("\"0\""), QStringLiteral("\"PL\""), QStringLiteral("\"PL\""),
                         QStringLiteral("\"POLSKA\""), QStringLiteral("\"\""), QStringLiteral("\"\""), QString(),
                         QStringLiteral("\"\""), QStringLiteral("\"PLN\""), QStringLiteral("\"201-%1\"").arg(i)};
        // join() leaves the last field without a line end, so CRLF is added before the next
        // customer begins. In Windows-1250 a Polish letter takes one byte, so the file is smaller
        // than the same text in UTF-8.
        wynik.append(DoWindows1250(p.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    return wynik;
}

// Both files' contents are generated by the member initialisers, before the constructor body
// creates the folders and writes them out.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QByteArray klienci = PlikKlientowFirmy();
    QByteArray dlugi = PlikDlugowFirmy(kKlientow);
    Sciezka plik;
    Sciezka plikDlugow;
    Firma() {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/klienci"));
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/dlug"));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-03-2024");
        // PlikKlientow is given stan, so the program path and the firm's short name are set before
        // this call.
        plik = PlikKlientow(stan);
        plikDlugow = Sciezka(katalog.path() + QStringLiteral("/FIRMA/dlug/Dlugi.dta"));
        // f and d are closed by their destructors when the constructor ends, so the buffered bytes
        // are on disk before a benchmark reads them.
        QFile f(plik.pelna());
        f.open(QIODevice::WriteOnly);
        f.write(klienci);
        QFile d(plikDlugow.pelna());
        d.open(QIODevice::WriteOnly);
        d.write(dlugi);
    }
};

// One firm shared by the three benchmarks and built at the first call. What one of them changes
// stays for the next: the card benchmark rewrites the customer file and sets TrybWyboru in the
// shared stan.
Firma& Dane() {
    static Firma f;
    return f;
}

void BM_WczytanieListyKlientow(benchmark::State& state) {
    // Called for its effect: it builds the firm now, so that the generation of the files does not
    // fall into the yardstick below, whose lambda calls Dane() as well.
    Dane();
    // The yardstick: the same bytes read from the file.
    const double odczyt = Sredni(10, [] { benchmark::DoNotOptimize(CzytajPlik(Dane().plik).size()); });
    ModelKlientow model;
    double suma = 0;
    for (auto _ : state) {
        // The timed part covers both reading the customers from disk and handing them to the
        // model.
        suma += Sredni(1, [&] { model.ustaw(WczytajListeKlientow(Dane().stan)); });
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["klientow"] = model.rowCount();
    // The resident bytes the loaded list adds per byte of the customer file, at the peak of the load.
    state.counters["pamiec_na_bajt"] = PamiecNaBajt(static_cast<double>(CzytajPlik(Dane().plik).size()), [] {
        // A model of its own is loaded here, because the outer one already holds its rows and
        // would hide part of the memory the list takes.
        ModelKlientow m;
        m.ustaw(WczytajListeKlientow(Dane().stan));
        benchmark::DoNotOptimize(m.rowCount());
    });
}
// No iteration count is given, so the library picks one and may enter the function several times
// while doing so. The code before the loop is then repeated, which the shared firm keeps
// affordable.
BENCHMARK(BM_WczytanieListyKlientow)->Unit(benchmark::kMillisecond);

void BM_ZapisKartyKlienta(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    // The yardstick: the file read and written back whole through the same rewrite.
    const double kopia = Sredni(5, [&] { ZapisPrzezPlikTymczasowy(f.plik, QStringLiteral("tymczK.dta"), CzytajPlik(f.plik)); });
    // The index counts from zero and the customers from 1, so 9999 is customer 10000, the number
    // passed to EdytujKlienta below. It lies in the middle of the 20 000.
    const Klient wiersz = CzytajKlientow(f.plik).rekordy.at(9999);
    f.stan.tryby.TrybWyboru = 1;
    const KluczKartyKlienta klucz = EdytujKlienta(f.stan, 10000, &wiersz);
    // The card is loaded once, outside the timing, so x_kopii measures the save without the
    // opening of the card.
    const ZaladowanieKartyKlienta karta = ZaladujKarteKlienta(f.stan, dialogi, klucz);
    double suma = 0;
    for (auto _ : state) {
        // Fresh copies for each pass, because the save is handed these objects themselves.
        // Whatever it does to them, the next pass starts again from the card as loaded, and the
        // copying stays outside the timed part.
        PolaKartyKlienta pola = karta.pola;
        PrzyciskiKarty przyciski = karta.przyciski;
        suma += Sredni(1, [&] {
            benchmark::DoNotOptimize(ZapiszZmianyKlienta(f.stan, dialogi, pola, przyciski, klucz).zapisano);
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisKartyKlienta)->Unit(benchmark::kMillisecond);

void BM_ZadluzenieKlienta(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    const double odczyt = Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(f.plikDlugow).size()); });
    // Index 122 is customer 123. The customer is looked up once before the loop, so the timed part
    // is the debt check alone.
    const Klient klient = CzytajKlientow(f.plik).rekordy.at(122);
    double suma = 0;
    std::size_t dlugow = 0;
    for (auto _ : state) {
        suma += Sredni(1, [&] { dlugow = SprawdzZadluzenieKlienta(f.stan, dialogi, &klient).wiersze.size(); });
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // The number of rows the last pass found, shown so that a fast time from an empty result would
    // be noticed.
    state.counters["przeterminowanych"] = static_cast<double>(dlugow);
}
BENCHMARK(BM_ZadluzenieKlienta)->Unit(benchmark::kMillisecond);

}  // namespace
