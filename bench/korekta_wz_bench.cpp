// The correction of a delivery note on a goods file of 100 000 records and a debts register of 10 000
// records: its opening (the note, the goods list and the checks), against reading the same goods file; and
// the save of one quantity edit (the note, one rewrite of the goods file and of the register, the takings
// and the receipt queue lines), against a byte copy of both files through the same rewrite.
#include "core/common/app_state.h"
#include "core/records/dlug.h"
#include "core/formats/plik_danych.h"
#include "core/delivery/korekta_wz.h"
#include "core/delivery/zapis_korekty_wz.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTowarow = 100000, kDlugow = 10000;

// Every question Yes, every input box the quantity added.
class IloscDodana : public ZawszeTak {
public:
    // The same text answers whatever prompt and default come in, so every round asks for the same
    // change.
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override { return QStringLiteral("-1"); }
};

// All records share the number 00007 and the date 14-12-2026 of the delivery note; only the one at
// index 5000, with running number 5001, has the surname NOWAK. A search that goes by the surname
// as well has to pass half of the register to reach it.
QByteArray RejestrDlugow() {
    std::vector<Dlug> d(kDlugow);
    for (int i = 0; i < kDlugow; ++i) {
        Dlug& r = d[static_cast<std::size_t>(i)];
        r.NrKolejny = Item::Liczba(i + 1);
        r.Nazwisko = Item::Tekst(i == kDlugow / 2 ? QStringLiteral("NOWAK") : QStringLiteral("KLIENT %1").arg(i));
        r.Imie = Item::Tekst(QStringLiteral("JAN"));
        // These fields get an explicit empty text instead of staying as the record's constructor
        // left them.
        for (Item* p : {&r.Miejscowosc, &r.Ulica, &r.Telefon, &r.Poczta, &r.NrDomu, &r.Kod, &r.TerminSplaty, &r.Uwagi,
                        &r.Lokal, &r.Skrot, &r.Nip})
            *p = Item::Tekst(QString());
        r.NrFaktury = Item::Tekst(QStringLiteral("00007"));
        r.DataZakupu = Item::Tekst(QStringLiteral("14-12-2026"));
        r.KwotaDlugu = Item::Tekst(QStringLiteral("123,00"));
        for (SplataDlugu& s : r.Splaty) s = {Item::Tekst(QString()), Item::Tekst(QString())};
    }
    return ZapiszDlugi(d);
}

// Each benchmark below makes its own firm, so what the save changes on disk does not reach the
// opening benchmark.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    // Initialised from katalog, which must stay declared above it, because members are initialised
    // in the order of their declaration.
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Sciezka towary, dlugi;
    Firma() {
        for (const char* f : {"bazy", "dlug", "Parametry", "WZ", "utarg", "paragon"}) QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(folder + QStringLiteral("/bazy/Towary.dta"), PlikTowarowTestowy(kTowarow));
        ZapiszPlikTestowy(folder + QStringLiteral("/dlug/Dlugi.dta"), RejestrDlugow());
        // Surname, document number and date repeat those of the register's record 5001; change
        // them here and in RejestrDlugow together.
        ZapiszPlikTestowy(folder + QStringLiteral("/WZ/Wz261200007.dat"),
                          "0,\"NOWAK\",\"JAN\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"0\",\"\",,\"Przelew 14 dni  28-12-2026\","
                          "\"00007\",\"14-12-2026\",\"\",\"\",\"\"\r\n"
                          "\"TOWAR\",\"10\",\"5\",\"50,00\",\"23\",\"61,50\",\"szt\",\"8\",\"WZ\",\"12,3\",\"\",\"\",\"\",\"14-12-2026\","
                          "\"\",\"\",\"\",\"50000\",\"\"\r\n");
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
        // The opening receives only the state and the dialogs, so the note to open is named here
        // and must match the file written above.
        stan.dokument.PlikDokumentu = QStringLiteral("Wz261200007.dat");
        towary = Sciezka(folder + QStringLiteral("/bazy/Towary.dta"));
        dlugi = Sciezka(folder + QStringLiteral("/dlug/Dlugi.dta"));
    }
};

void BM_OtwarcieKorektyWz(benchmark::State& state) {
    Firma f;
    ZawszeTak dialogi;
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.towary).size()); });
    double suma = 0;
    // The opened correction is a temporary of the lambda, so releasing its goods list is timed
    // along with the opening.
    for (auto _ : state)
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(OtworzKorekteWz(f.stan, dialogi)->towary.size()); });
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
}
BENCHMARK(BM_OtwarcieKorektyWz)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ZapisKorektyWz(benchmark::State& state) {
    Firma f;
    IloscDodana dialogi;
    // Both files are written back with their own bytes, one after the other, so the yardstick can
    // run any number of times without changing the data.
    const auto kopia = [&] {
        ZapisPrzezPlikTymczasowy(f.towary, NazwaTymczasowaDla(f.towary), CzytajPlik(f.towary));
        ZapisPrzezPlikTymczasowy(f.dlugi, NazwaTymczasowaDla(f.dlugi), CzytajPlik(f.dlugi));
    };
    // One copy outside the measurement, so that the first run's extra cost does not enter the mean
    // of three.
    kopia();
    const double czasKopii = Sredni(3, kopia);
    double suma = 0;
    for (auto _ : state) {
        // The files are not put back between rounds, so each round opens what the save before it
        // left. Opening and editing stay outside Sredni and so out of x_kopii, but the library's
        // own time includes them, as its timer is not paused.
        KorektaWz k = *OtworzKorekteWz(f.stan, dialogi);
        PoprawPozycjeKorektyWz(f.stan, k, 1, KolumnaPozycji::Ilosc, dialogi);
        suma += Sredni(1, [&] {
            // A save that returns false marks the run as failed; otherwise a quick refusal would
            // pass for a quick save.
            if (!ZapiszKorekteWz(f.stan, k, dialogi)) state.SkipWithError("not saved");
        });
    }
    // Five rounds adding up to 0.5 s make 0.1 s a save; against 0.05 s for copying both files the
    // counter shows 2.
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_ZapisKorektyWz)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
