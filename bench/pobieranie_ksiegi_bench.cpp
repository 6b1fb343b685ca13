// The month-end pull of a firm of three warehouses, each of 3 000 sales invoices of ten lines: the three
// warehouses pulled in turn into one grid, and pulled again into the full grid (nothing added), each against
// reading the same invoice files.
#include "core/books/pobieranie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_faktury.h"
#include "pomiar.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kFaktur = 3000, kLinii = 10;
const char* const kMagazyny[] = {"A", "B", "C"};

QByteArray Faktura(const QString& symbol, int numer) {
    PlikFaktury f;
    NaglowekFaktury& h = f.naglowek;
    h.NrRekorduKlienta = Item::Liczba(numer % 500 + 1);
    h.Nazwisko = Item::Tekst(QStringLiteral("Łódzka Hurtownia Spożywcza %1").arg(numer % 700));
    h.Imie = Item::Tekst(QStringLiteral("Spółka z o.o."));
    h.Nip = Item::Tekst(QStringLiteral("725-100-%1").arg(numer % 10000, 4, 10, QChar(u'0')));
    h.KodPocztowy = Item::Tekst(QStringLiteral("90-001"));
    h.Poczta = Item::Tekst(QStringLiteral("Łódź").leftJustified(20));
    h.Miejscowosc = Item::Tekst(QStringLiteral("Łódź").leftJustified(20));
    h.Ulica = Item::Tekst(QStringLiteral("Piotrkowska").leftJustified(20));
    h.NrDomu = Item::Tekst(QStringLiteral("12  "));
    h.NrLokalu = Item::Tekst(QStringLiteral("3   "));
    h.Skrot = Item::Tekst(QStringLiteral("HURT"));
    h.RodzajDokumentu = Item::Liczba(1);
    h.ZnacznikiFaktury = Item::Tekst(QStringLiteral("0000000000,00"));
    h.PlatnoscITermin = Item::Tekst(QStringLiteral("Przelew 14 dni  19-03-2024"));
    h.NumerFaktury = Item::Tekst(QStringLiteral("%1").arg(numer, 5, 10, QChar(u'0')));
    h.DataSprzedazy = Item::Tekst(QStringLiteral("%1-03-2024").arg(numer % 28 + 1, 2, 10, QChar(u'0')));
    h.KodyJpk = Item::Tekst((QStringLiteral("          PLPLFSV           00nie dotyczy   ")).leftJustified(135));
    h.MagazynFaktury = Item::Tekst(symbol);
    const char* stawki[] = {"23", "8", "5", "0", "zw"};
    for (int l = 0; l < kLinii; ++l) {
        PozycjaFaktury p;
        for (int n = 1; n <= 19; ++n) PoleRekordu(p, n) = Item::Tekst(QString());
        p.Nazwa = Item::Tekst(QStringLiteral("TOWAR %1").arg(l));
        p.CenaNetto = Item::Tekst(QStringLiteral("%1,%2").arg(numer % 90 + l + 1).arg(l * 7 % 100, 2, 10, QChar(u'0')));
        p.Ilosc = Item::Tekst(QStringLiteral("%1,00").arg(l % 4 + 1));
        p.BlokWaluty = Item::Tekst(QStringLiteral("PLN05-03-20241,000002"));
        p.StawkaVat = Item::Tekst(QString::fromLatin1(stawki[l % 5]));
        p.DataWystawienia = h.DataSprzedazy;
        p.JednostkaMiary = Item::Tekst(QStringLiteral("szt"));
        p.ZnacznikPozycji = Item::Tekst(l == 9 ? QStringLiteral("FP") : QStringLiteral("FS"));
        p.CenaBrutto = Item::Tekst(QStringLiteral("12,30"));
        p.Grupa = Item::Tekst(QStringLiteral("OGOLNA       00"));
        f.pozycje.push_back(std::move(p));
    }
    return ZapiszFakture(f);
}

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
                ZapiszPlikTestowy(plik, Faktura(QString::fromLatin1(symbol), n));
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
}  // namespace
