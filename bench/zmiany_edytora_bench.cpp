// The invoice editor's save after one sale from the goods grid, in a firm of 100 000 goods and 10 000 debts:
// the invoice, the goods file rewritten once, the takings and the debts register with the invoice's debt
// raised, as one save; against a byte copy of the goods file and the debts register through the same rewrite.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/records/towar.h"
#include "core/sales/towary_edytora.h"
#include "core/sales/zapis_edytora.h"
#include "core/sales/zmiany_edytora.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTowarow = 100000, kDlugow = 10000;
namespace K = KolumnaEdytora;

// Debts of other invoices, and the record of invoice 00012 of December last.
QByteArray Dlugi() {
    QByteArray wynik;
    wynik.reserve(kDlugow * 230);
    for (int i = 1; i <= kDlugow; ++i) {
        const bool nasza = i == kDlugow;
        wynik.append(DoWindows1250(
            QStringLiteral("%1,\"Nowak %2\",\"Jan\",\"Warszawa\",\"Długa 5\",\"22 %2\",\"Warszawa\",\"5\",\"%3\","
                           "\"%4-12-2026\",\"%5,50\",\"00-950\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                           "\"\",\"\",\"\",\"\",\"\",\"\",\"%4-12-2026\",\"Fs2612%3.dat\",\"\",\"NOW%2\",\"\",\"\",\"\",\"\"\r\n")
                .arg(i)
                .arg(i % 2000)
                .arg(nasza ? 12 : i % 99999 + 1, 5, 10, QChar(u'0'))
                .arg(nasza ? 15 : i % 28 + 1, 2, 10, QChar(u'0'))
                .arg(i % 5000 + 10)));
    }
    return wynik;
}

// Answers the sale's quantity box with 1 and every question with Yes.
class Sprzedaz : public ZawszeTak {
public:
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override {
        return QStringLiteral("1");
    }
};

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    std::vector<WierszTowaru> towary;
    Firma() {
        for (const char* f : {"bazy", "dlug", "utarg", "Parametry", "Rachunki", "paragon"})
            QDir(folder).mkpath(QString::fromLatin1(f));
        const QByteArray plik = PlikTowarowTestowy(kTowarow);
        ZapiszPlikTestowy(folder + QStringLiteral("/bazy/Towary.dta"), plik);
        ZapiszPlikTestowy(folder + QStringLiteral("/dlug/Dlugi.dta"), Dlugi());
        ZapiszPlikTestowy(folder + QStringLiteral("/utarg/UD15-12-2026.dta"),
               "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"150\",\"\",\"15-12-2026\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        // The goods grid holds a few rows; the save reads the whole file.
        const auto rekordy = CzytajTowary(plik).rekordy;
        for (std::size_t i = 0; i < 10; ++i) towary.push_back(DodajWierszTowaru(rekordy[i * 9999], RodzajWiersza::Wczytanie));
    }
    // Invoice 00012 of 15-12-2026 paid by transfer, one line, as the editor holds it.
    EdytorFaktury faktura() const {
        EdytorFaktury e;
        e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("00012");
        e.txtDataSprzedazy = e.txtDataF = QStringLiteral("15-12-2026");
        e.txtNazwisko = QStringLiteral("Nowak 0");
        e.txtImie = QStringLiteral("Jan");
        e.txtKod = QStringLiteral("00-950");
        e.CmbSposobPlatnosci = QStringLiteral("Przelew 14 dni");
        e.txtTerminPlatnosci = QStringLiteral("29-12-2026");
        e.odwrocona = true;
        WierszEdytora w;
        w[K::Nazwa] = QStringLiteral("TOWAR");
        w[K::CenNetSp] = QStringLiteral("10");
        w[K::Ilosc] = QStringLiteral("1");
        w[K::WarNetto] = QStringLiteral("10,00");
        w[K::Vat] = QStringLiteral("23");
        w[K::WarBrutto] = QStringLiteral("12,30");
        w[K::CenBrSp] = QStringLiteral("12,3");
        w[K::NrTowaru] = QStringLiteral("5");
        e.pozycje.push_back(w);
        e.lbNetto = QStringLiteral("10,00");
        e.lbVAT = QStringLiteral("2,30");
        e.LbWartoscBrSprz = QStringLiteral("12,30");
        e.plikFaktury = ZnajdzSciezke(folder, u"Rachunki\\Fs261200012.dat");
        return e;
    }
};

void BM_ZapisEdytoraPoSprzedazy(benchmark::State& state) {
    Firma f;
    Sprzedaz dialogi;
    const Sciezka towary(f.folder + QStringLiteral("/bazy/Towary.dta"));
    const Sciezka dlugi(f.folder + QStringLiteral("/dlug/Dlugi.dta"));
    // The yardstick: the two large files the save rewrites, copied whole through the same rewrite.
    const auto kopia = [&] {
        for (const Sciezka& p : {towary, dlugi}) ZapisPrzezPlikTymczasowy(p, NazwaTymczasowaDla(p), CzytajPlik(p));
    };
    kopia();
    // The copy and the save take turns, so that both meet the same load of the machine.
    double suma = 0, sumaKopii = 0;
    for (auto _ : state) {
        EdytorFaktury e = f.faktura();
        f.stan.siatka.WierszSiatki = 3;
        f.stan.siatka.KolumnaSiatki = KolumnaTowaruEdytora::Ilosc;
        if (!KliknijTowarEdytora(e, f.stan, {f.towary, PlikTowarowy::Towary}, dialogi).zmieniono)
            state.SkipWithError("not sold");
        sumaKopii += Sredni(1, kopia);
        suma += Sredni(1, [&] {
            if (!ZapiszFaktureEdytora(e, f.stan, dialogi)) state.SkipWithError("not saved");
        });
    }
    state.counters["x_kopii"] = suma / sumaKopii;
    state.counters["ms_kopii"] = sumaKopii * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ZapisEdytoraPoSprzedazy)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
