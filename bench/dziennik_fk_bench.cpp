// The financial ledger of a busy month: opening the window's month of 50 000 entries with its rows and summary,
// and a reload of it, each against reading the same bytes; its sort and save, and the save of one changed
// entry, each against one byte copy of the month file through the same temporary-file rewrite.
#include "core/ledger/dziennik_fk.h"
#include "core/ledger/otwarcie_fk.h"
#include "core/ledger/wpisy_fk.h"
#include "core/common/app_state.h"
#include "core/documents/dziennik_fk.h"
#include "core/formats/plik_danych.h"
#include "miesiac_testowy.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <optional>

namespace {
constexpr int kWpisowFK = 50000;

struct FirmaFK {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka dziennik;
    FirmaFK() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("05-03-2021");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        const QString f = katalog.path() + QStringLiteral("/FIRMA/");
        for (const char* d : {"ksiega", "Parametry", "Magazyny", "Fk"}) QDir().mkpath(f + QString::fromLatin1(d));
        ZapiszPlikTestowy(f + QStringLiteral("ksiega/ksia2021.dta"), RokKsiegiTestowy());
        QByteArray numS, numZ;
        for (int m = 1; m <= 12; ++m) {
            numS += QByteArray::number(m) + ",1,5,\"m\"\r\n";
            numZ += QByteArray::number(m) + ",1,5\r\n";
        }
        ZapiszPlikTestowy(f + QStringLiteral("Parametry/NumS21.dat"), numS);
        ZapiszPlikTestowy(f + QStringLiteral("Parametry/NumZ21.dat"), numZ);
        ZapiszPlikTestowy(f + QStringLiteral("Magazyny/Magazyny.dat"), "\" 1\",\"A\",\"Centrala\",,,,,,,,,,,\r\n");
        ZapiszPlikTestowy(f + QStringLiteral("Fk/PlanKont.txt"),
                          "1,\"0\",\"010\",\"1\",\"Srodki\",\"S\",\"D\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\","
                          "\"On\",\"\",\"\",\"\",\"\"\r\n");
        dziennik = Sciezka(f + QStringLiteral("Fk/Fk2103.dta"));
        ZapiszPlikTestowy(dziennik.pelna(), MiesiacKsiegiTestowy(kWpisowFK));
    }
};

FirmaFK& DaneFK() {
    static FirmaFK f;
    return f;
}

void BM_OtwarcieDziennikaFK(benchmark::State& state) {
    FirmaFK& f = DaneFK();
    ZawszeTak dialogi;
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.dziennik).size()); });
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) {
        suma += Sredni(1, [&] {
            const WynikOtwarciaFK w = OtworzDziennikFK(f.stan, dialogi);
            wierszy = w.model.wiersze.size();
        });
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wpisow"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_OtwarcieDziennikaFK)->Unit(benchmark::kMillisecond);

void BM_PrzeladowanieDziennikaFK(benchmark::State& state) {
    FirmaFK& f = DaneFK();
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.dziennik).size()); });
    const auto d = DziennikFKOkresu(f.katalog.path() + QStringLiteral("/FIRMA"), *OkresMiesiacaZPol("03", "2021"),
                                    f.stan.parametry.OkresZmianyUkladu);
    const auto k = KontekstDziennikaFKStanu(f.stan, QStringLiteral("2021"), QStringLiteral("0,9"));
    ModelDziennikaFK model;
    WczytajDziennikFK(model, d, k);
    double suma = 0;
    for (auto _ : state) suma += Sredni(1, [&] { WczytajDziennikFK(model, d, k); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wpisow"] = static_cast<double>(model.wiersze.size());
}
BENCHMARK(BM_PrzeladowanieDziennikaFK)->Unit(benchmark::kMillisecond);

// A writer timed on the month as first written and opened: `przygotuj` readies it on the opened month
// (untimed) and gives the work to time, which says whether the month was written.
template <class Przygotuj>
void PomiarZapisuFK(benchmark::State& state, Przygotuj przygotuj) {
    FirmaFK& f = DaneFK();
    ZawszeTak dialogi;
    const QByteArray pierwotny = CzytajPlik(f.dziennik);
    ZapisaneNaDysku();
    const double kopia = Sredni(3, [&] {
        ZapisPrzezPlikTymczasowy(f.dziennik, QStringLiteral("kopiaT.dta"), CzytajPlik(f.dziennik));
    });
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ZapiszPlikTestowyNaDysku(f.dziennik.pelna(), pierwotny);
        WynikOtwarciaFK w = OtworzDziennikFK(f.stan, dialogi);
        const MiesiacFK m{w.okres, w.dziennik, w.kontekst, QStringLiteral("03"), QStringLiteral("2021")};
        std::function<bool()> praca = przygotuj(f.stan, w, m, dialogi);
        state.ResumeTiming();
        bool zapisano = false;
        suma += Sredni(1, [&] { zapisano = praca(); });
        if (!zapisano) state.SkipWithError("the month was not written");
    }
    ZapiszPlikTestowy(f.dziennik.pelna(), pierwotny);
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}

// The sort and save of the whole month: read again under the hold, merged, sorted, written, reloaded.
void BM_SortowanieDziennikaFK(benchmark::State& state) {
    PomiarZapisuFK(state, [](AppState& stan, WynikOtwarciaFK& w, const MiesiacFK& m, Dialogs& dialogi) {
        return std::function<bool()>([&stan, &w, m, &dialogi] { return CmdSortuj_Click(stan, m, w.model, dialogi); });
    });
}
BENCHMARK(BM_SortowanieDziennikaFK)->Unit(benchmark::kMillisecond)->Iterations(3);

// One entry loaded into the frame, its invoice number changed and saved: the month re-read under its hold,
// the record compared, written, reloaded.
void BM_ZapisZmianyWpisuFK(benchmark::State& state) {
    RamkaWpisuFK ramka;
    std::optional<WpisWEdycjiFK> wczytany;
    PomiarZapisuFK(state, [&](AppState& stan, WynikOtwarciaFK& w, const MiesiacFK& m, Dialogs& dialogi) {
        ramka = RamkaWpisuFK{};
        wczytany = CmdEdytujPozycje_Click(ramka, w.model, 25000, w.kontekst, dialogi);
        ramka.txtNrFaktury = QStringLiteral("FV/zmieniona");
        return std::function<bool()>([&, m] {
            return CmdZapiszZmiany_Click(ramka, stan, m, w.model, wczytany, dialogi);
        });
    });
}
BENCHMARK(BM_ZapisZmianyWpisuFK)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
