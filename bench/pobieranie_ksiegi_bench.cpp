// The month-end pull of a firm of three warehouses, each of 3 000 sales invoices of ten lines: the three
// warehouses pulled in turn into one grid, and pulled again into the full grid (nothing added), each against
// reading the same invoice files; and the posting of the month (the month opened, the three pulls, the sort and
// save of the month file with its reload), against reading those bytes and writing the month's bytes.
#include "core/books/pobieranie_ksiegi.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury.h"
#include "faktury_generowane.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kFaktur = 3000, kLinii = 10;
const char* const kMagazyny[] = {"A", "B", "C"};

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    OkresOkna okres;
    std::vector<QString> pliki;
    Firma() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("05-03-2024");
        stan.data.DataListyOdwrocona = QStringLiteral("20240305");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        okres.kontekst = KontekstKsiegiOkresu(stan, QStringLiteral("202403"));
        const QString firma = katalog.path() + QStringLiteral("/FIRMA/");
        QDir().mkpath(firma + QStringLiteral("Magazyny"));
        QDir().mkpath(firma + QStringLiteral("Parametry"));
        QDir().mkpath(firma + QStringLiteral("ksiega"));
        okres.ksiega = KsiegaMiesiecznaDnia(katalog.path() + QStringLiteral("/FIRMA"), stan.data.DataListy,
                                            stan.parametry.OkresZmianyUkladu);
        QByteArray lista, numS;
        for (int m = 1; m <= 12; ++m) numS += QByteArray::number(m) + (m == 3 ? ",1,3000,\"m\"\r\n" : ",0,0,\"m\"\r\n");
        int nr = 1;
        for (const char* symbol : kMagazyny) {
            const QString folder = katalog.path() + QStringLiteral("/MAG") + QString::fromLatin1(symbol);
            QDir().mkpath(folder + QStringLiteral("/Rachunki"));
            QDir().mkpath(folder + QStringLiteral("/Parametry"));
            ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/NumS24.dat"), numS);
            lista += QStringLiteral("\" %1\",\"%2\",\"Sklep\",\"\",\"%3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FIRMA\",\"\"\r\n")
                         .arg(nr++)
                         .arg(QString::fromLatin1(symbol), folder)
                         .toUtf8();
            for (int n = 1; n <= kFaktur; ++n) {
                const QString plik = folder + QStringLiteral("/Rachunki/") + NazwaPlikuFaktury(QDate(2024, 3, 1), n);
                ZapiszPlikTestowy(plik, ZapiszFakture(FakturaGenerowana(QString::fromLatin1(symbol), n, kLinii)));
                pliki.push_back(plik);
            }
        }
        ZapiszPlikTestowy(firma + QStringLiteral("Magazyny/Magazyny.dat"), lista);
    }
    // The month of the three warehouses pulled into `model` in turn.
    void pobierz(ModelKsiegi& model) const {
        int nr = 1;
        for (const char* symbol : kMagazyny) {
            const OknoPobrania okno{QStringLiteral(" %1.%2 - Sklep").arg(nr++).arg(QString::fromLatin1(symbol)),
                                    QStringLiteral("03"), QStringLiteral("2024")};
            DopiszPobrane(model, PobierzSprzedaz(stan, okno, okres, model));
        }
    }
    double odczyt() const {
        return Sredni(3, [&] {
            for (const QString& p : pliki) benchmark::DoNotOptimize(CzytajPlik(Sciezka(p)).size());
        });
    }
};

Firma& Dane() {
    static Firma f;
    return f;
}

void BM_PobranieSprzedazyTrzechMagazynow(benchmark::State& state) {
    Firma& f = Dane();
    const double odczyt = f.odczyt();
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) {
        ModelKsiegi model;
        suma += Sredni(1, [&] { f.pobierz(model); });
        wierszy = model.wiersze.size();
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_PobranieSprzedazyTrzechMagazynow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PonownePobranieDoPelnejSiatki(benchmark::State& state) {
    Firma& f = Dane();
    const double odczyt = f.odczyt();
    ModelKsiegi model;
    f.pobierz(model);
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, [&] { f.pobierz(model); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wierszy"] = static_cast<double>(model.wiersze.size());
}
BENCHMARK(BM_PonownePobranieDoPelnejSiatki)->Unit(benchmark::kMillisecond)->Iterations(3);

// Posting the month: the month file (empty at first) opened into the grid, the three warehouses pulled, and
// the sort writing the month file and reloading it.
void BM_KsiegowanieMiesiaca(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    const Sciezka& miesiac = f.okres.ksiega.plik;
    const auto ksieguj = [&] {
        ZapiszPlikTestowy(miesiac.pelna(), QByteArray());
        ModelKsiegi model;
        OdswiezKsiege(model, f.okres.kontekst, f.okres.ksiega, dialogi);
        f.pobierz(model);
        return CmdSortuj_Click(f.stan, f.okres, model, dialogi);
    };
    if (!ksieguj()) return state.SkipWithError("the month was not posted");
    // The yardstick: the invoice files read and the posted month's bytes written through the safe rewrite.
    const double miara = f.odczyt() + CzasZapisuBajtow(miesiac.pelna());
    double suma = 0;
    std::size_t bajtow = 0;
    for (auto _ : state) {
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(ksieguj()); });
        bajtow = static_cast<std::size_t>(QFileInfo(miesiac.pelna()).size());
    }
    state.counters["x_odczytu_i_zapisu"] = suma / static_cast<double>(state.iterations()) / miara;
    state.counters["bajtow_miesiaca"] = static_cast<double>(bajtow);
}
BENCHMARK(BM_KsiegowanieMiesiaca)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
