// The purchase invoice in a firm of 100 000 goods: the save of a 20-line invoice (the invoice file, the
// counter, the goods records appended and the day's register, as one save of several files), against one byte
// copy of the goods file through the same rewrite; and the goods dictionary the window loads, against reading
// the goods file's bytes.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/records/towar.h"
#include "core/purchases/faktura_zakupu.h"
#include "core/purchases/slownik_towarow_zakupu.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTowarow = 100000, kLinii = 20;
namespace K = KolumnaZakupu;

void Zapisz(const QString& sciezka, const QByteArray& bajty) {
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(bajty);
}

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Sciezka towary{folder + QStringLiteral("/bazy/Towary.dta")};
    Firma() {
        for (const char* f : {"bazy", "zk", "Parametry", "Faktury"}) QDir(folder).mkpath(QString::fromLatin1(f));
        Zapisz(towary.pelna(), PlikTowarowTestowy(kTowarow));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        stan.kontrahent.SkrotKontrahenta = QStringLiteral("HURTPOL");
    }
    DaneFakturyZakupu faktura() const {
        DaneFakturyZakupu f;
        f.kontrahent.nazwa = QStringLiteral("Hurtpol");
        f.kontrahent.nip = QStringLiteral("5260250995");
        f.typ = QStringLiteral("FZV");
        f.numerKolejny = f.numerProponowany = ProponowanyNumerZakupu(stan, stan.data.DataListy);
        f.numerFaktury = QStringLiteral("FV 1/12");
        f.dataZakupu = stan.data.DataListy;
        f.sposob = QStringLiteral("Przelew 14 dni");
        for (int i = 0; i < kLinii; ++i) {
            WierszZakupu w;
            w[K::Lp] = QString::number(i + 1);
            w[K::Nazwa] = QStringLiteral("TOWAR %1").arg(i);
            w[K::CenaNetto] = QStringLiteral("10");
            w[K::Ilosc] = QStringLiteral("5,00");
            w[K::WartoscNetto] = QStringLiteral("50");
            w[K::Vat] = QStringLiteral("23");
            w[K::WartoscBrutto] = QStringLiteral("61,5");
            w[K::CenaBruttoSprzedazy] = QStringLiteral("15,00");
            w[K::KwKoszt] = i % 5 == 4 ? QStringLiteral("KosztyUboczne") : QStringLiteral("Towar");
            w[K::Rozszerzenie] = RozszerzeniePozycji{QString::number(i + 1), QStringLiteral("23"), true, {}}.Spakuj();
            f.wiersze.push_back(w);
        }
        return f;
    }
};

void BM_ZapisFakturyZakupu(benchmark::State& state) {
    Firma f;
    ZawszeTak dialogi;
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(f.towary, NazwaTymczasowaDla(f.towary), CzytajPlik(f.towary)); };
    kopia();
    const double czasKopii = Sredni(3, kopia);
    double suma = 0;
    for (auto _ : state) {
        const DaneFakturyZakupu d = f.faktura();
        suma += Sredni(1, [&] {
            if (!ZapiszFaktureZakupu(f.stan, d, dialogi).zapisano) state.SkipWithError("not saved");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_ZapisFakturyZakupu)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SlownikTowarowZakupu(benchmark::State& state) {
    Firma f;
    const double czasOdczytu = Sredni(3, [&] { benchmark::DoNotOptimize(CzytajPlik(f.towary)); });
    double suma = 0;
    qsizetype wpisy = 0;
    // The window's load: the goods file read and its records indexed; the entries are made as the list shows them.
    for (auto _ : state) suma += Sredni(1, [&] { wpisy = SlownikTowarowZakupu(CzytajPlik(f.towary)).size(); });
    if (wpisy != kTowarow) state.SkipWithError("dictionary incomplete");
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / czasOdczytu;
}
BENCHMARK(BM_SlownikTowarowZakupu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
