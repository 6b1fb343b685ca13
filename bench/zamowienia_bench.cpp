// The order register and the order save at a real firm's size: a month of 3 000 order files listed and
// valued, against reading the same files; a 20-line order saved against a goods file of 100 000 records
// (one rewrite of it carrying the tags), against a byte copy of that goods file through the same safe rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_zamowienia.h"
#include "core/orders/zamowienie.h"
#include "core/orders/zapis_zamowienia.h"
#include "core/orders/zestawienie_zamowien.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Measures the listing of one month of orders and the saving of new ones, each in a firm of its
// own built by FirmaRejestru. The first benchmark writes 3 000 order files, with the numbering
// table set to match, and lists their month. The second starts from an empty numbering and a large
// goods file, and saves orders numbered from 1 upwards. Wiersz() supplies the order lines to both.
constexpr int kZamowien = 3000, kTowarow = 100000, kLinii = 20;

struct FirmaRejestru {
    QTemporaryDir katalog;
    AppState stan;
    // Initialised from katalog, so it has to stay declared after it.
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    FirmaRejestru() {
        for (const char* f : {"bazy", "Parametry", "ZamowieniaS"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
    }
    void tabela(int ostatni) {
        QByteArray t;
        for (int m = 1; m <= 12; ++m)
            t += QByteArray::number(m) + (m == 12 ? "," + QByteArray::number(ostatni > 0 ? 1 : 0) + "," + QByteArray::number(ostatni) : ",0,0") +
                 ",\"m\"\r\n";
        ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/NumZs26.dat"), t);
    }
};

// Cells not set here stay empty strings; the indexes are the columns of an order line.
std::array<QString, 20> Wiersz(int i) {
    std::array<QString, 20> w;
    w[1] = QStringLiteral("CUKIER BIAŁY KRYSZTAŁ %1").arg(i);
    w[2] = QStringLiteral("10");
    w[3] = QString::number(i % 7 + 1);
    w[5] = QStringLiteral("23");
    w[7] = QStringLiteral("szt");
    w[10] = QStringLiteral("12,30");
    // Spreads the lines over the goods file and stays within 1 to kTowarow: i = 3 gives record
    // 14998, i = 20 gives 99981 and i = 21 wraps round to 4980. As 4999 shares no factor with 100
    // 000, neighbouring lines do not fall on the same record.
    w[18] = QString::number(i * 4999 % kTowarow + 1);
    return w;
}

void BM_RejestrMiesiacaZamowien(benchmark::State& state) {
    FirmaRejestru f;
    f.tabela(kZamowien);
    DaneNaglowkaZamowienia d;
    d.nazwisko = QStringLiteral("HURTOWNIA ŚWIT SP. Z O.O.");
    // Has to lie in the month and year passed to ListujZamowienia below, and in the year of the
    // table written by tabela().
    d.data = QDate(2026, 12, 15);
    std::vector<QString> pliki;
    for (int n = 1; n <= kZamowien; ++n) {
        // The heading data is reused for all the orders; just the number and the status that is
        // made from it change.
        d.numer = n;
        d.status = StatusZamowienia::Kompletowane(n, f.stan.data.DataListy);
        PlikZamowienia p{NaglowekZamowieniaZDanych(d), {}};
        for (int i = 0; i < 5; ++i)
            p.pozycje.push_back(PozycjaZamowieniaZWiersza(Wiersz(n + i), {}, f.stan.data.DataListy, ZnacznikPozycjiZamowienia(d.data, n)));
        // The name comes from the order code's own function, and the path is kept so that the
        // yardstick reads exactly the files written here.
        pliki.push_back(f.folder + QStringLiteral("/ZamowieniaS/") + NazwaPlikuZamowienia(d.data, n));
        ZapiszPlikTestowy(pliki.back(), ZapiszPlikZamowienia(p));
    }
    const double odczyt = Sredni(3, [&] {
        qsizetype n = 0;
        for (const QString& p : pliki) n += CzytajPlik(Sciezka(p)).size();
        benchmark::DoNotOptimize(n);
    });
    ZawszeTak dialogi;
    double suma = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            benchmark::DoNotOptimize(ListujZamowienia(f.stan, ListaZamowien::Otwarcie, QStringLiteral("12"), QStringLiteral("2026"), {},
                                                      dialogi)
                                         ->wiersze.size());
        });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}
BENCHMARK(BM_RejestrMiesiacaZamowien)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ZapisZamowienia20Linii(benchmark::State& state) {
    FirmaRejestru f;
    // No order has been issued yet, which agrees with numer starting at 0 and the first save
    // taking number 1.
    f.tabela(0);
    const QString towary = f.folder + QStringLiteral("/bazy/Towary.dta");
    ZapiszPlikTestowy(towary, PlikTowarowTestowy(kTowarow));
    // The yardstick of every save: the goods file read and written again through the same safe rewrite.
    const Sciezka plik(towary);
    const auto przepisz = [&] { ZapisPrzezPlikTymczasowy(plik, NazwaTymczasowaDla(plik), CzytajPlik(plik)); };
    // One copy is made outside the measurement, so the costs of a first run stay out of the
    // yardstick.
    przepisz();
    const double kopia = Sredni(3, przepisz);
    ZawszeTak dialogi;
    int numer = 0;
    double suma = 0;
    for (auto _ : state) {
        // The order is put together outside Sredni, so it does not count in x_kopii, though it
        // does in the time the library prints.
        ZamowienieNaEkranie z;
        z.txtNumerKolejnyZamowienia = QString::number(++numer);
        z.txtDataSprzedazy = f.stan.data.DataListy;
        z.txtNazwisko = QStringLiteral("HURTOWNIA ŚWIT");
        z.txtTelefon = QStringLiteral("600100200");
        for (int i = 0; i < kLinii; ++i) z.pozycje.push_back(Wiersz(i + numer));
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(ZapiszZamowienie(f.stan, z, dialogi).zapisano); });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisZamowienia20Linii)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
