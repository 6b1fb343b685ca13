// The minus correction of a 20-line invoice in a firm of 100 000 goods: the counter, the minus invoice, the
// 20 goods records appended after the file's highest number and the takings line, as one save of several
// files, against one byte copy of the goods file through the same rewrite.
#include "core/common/app_state.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"
#include "core/sales/korekta_minusowa.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTowarow = 100000, kLinii = 20;
namespace K = KolumnaEdytora;

// Every question answered as the user who goes on: Yes, or OK where the question offers OK.
class ZawszeDalej : public ZawszeTak {
public:
    Odpowiedz Komunikat(const QString& t, Przyciski p, Ikona, const QString&) override {
        ostatni = t;
        return p == Przyciski::OKAnuluj || p == Przyciski::OK ? Odpowiedz::OK : Odpowiedz::Tak;
    }
    QString ostatni;
};

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Sciezka towary{folder + QStringLiteral("/bazy/Towary.dta")};
    Firma() {
        for (const char* f : {"bazy", "utarg", "Parametry", "Rachunki"}) QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(towary.pelna(), PlikTowarowTestowy(kTowarow));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        stan.data.DataListyOdwrocona = QStringLiteral("20261215");
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        OtworzTabeleNumeracji(MiejsceNumeruDokumentu(stan, RodzajNumeru::KorektaSprzedazy), stan);
    }
    // A cash invoice of November with 20 lines, as the editor shows it.
    EdytorFaktury faktura() const {
        EdytorFaktury e;
        e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("00012");
        e.txtDataSprzedazy = e.txtDataF = QStringLiteral("20-11-2026");
        e.txtNazwisko = QStringLiteral("KOWALSKI");
        e.txtKod = QStringLiteral("90-001");
        e.txtTerminPlatnosci = QStringLiteral("20-11-2026");
        e.LbMagazyn = QStringLiteral("A");
        for (int i = 0; i < kLinii; ++i) {
            WierszEdytora w;
            w[K::NrKol] = QString::number(i + 1);
            w[K::Nazwa] = QStringLiteral("TOWAR %1").arg(i);
            w[K::CenNetSp] = QStringLiteral("10");
            w[K::Ilosc] = QStringLiteral("5");
            w[K::WarNetto] = QStringLiteral("50");
            w[K::Vat] = QStringLiteral("23");
            w[K::WarBrutto] = QStringLiteral("61,5");
            w[K::CenBrSp] = QStringLiteral("12,3");
            w[K::NrTowaru] = QString::number(i * 4000 + 1);
            e.pozycje.push_back(w);
        }
        return e;
    }
};

void BM_KorektaMinusowa(benchmark::State& state) {
    Firma f;
    ZawszeDalej dialogi;
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(f.towary, NazwaTymczasowaDla(f.towary), CzytajPlik(f.towary)); };
    kopia();
    const double czasKopii = Sredni(3, kopia);
    double suma = 0;
    for (auto _ : state) {
        EdytorFaktury e = f.faktura();
        suma += Sredni(1, [&] {
            if (!WykonajKorekteMinusowa(e, f.stan, dialogi)) state.SkipWithError(("not written: " + dialogi.ostatni).toStdString().c_str());
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_KorektaMinusowa)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
