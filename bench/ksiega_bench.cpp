// The tax book of a busy month: opening a month of 50 000 entries with its rows and summary, against reading the
// same bytes; and a kind choice that loads a customer file of 20 000 customers into the counterparty list,
// against reading that file; and the sort and save of that month and the save of one changed entry, each against
// one byte copy of its file; and the month closing over that month and two warehouses of 100 000 goods each,
// against reading the same bytes.
#include "core/books/formularz_wpisu.h"
#include "core/books/kontrahent_wpisu.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/books/edycja_wpisu.h"
#include "core/books/zamkniecie_miesiaca.h"
#include "core/common/app_state.h"
#include "core/records/klient.h"
#include "core/formats/plik_danych.h"
#include "miesiac_testowy.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kWpisow = 50000, kKlientow = 20000;

QByteArray KlienciFirmy() {
    std::vector<Klient> klienci(kKlientow);
    for (int i = 0; i < kKlientow; ++i) {
        Klient& k = klienci[static_cast<std::size_t>(i)];
        // Positions count from 1 up to and including LiczbaPozycjiKlienta. Every field gets a
        // filler such as x7 first, and the number, surname and first name are set afterwards; in
        // the other order the filler would overwrite them.
        for (int n = 1; n <= LiczbaPozycjiKlienta; ++n) k.pole(n) = Item::Tekst(QStringLiteral("x%1").arg(n));
        k.Nrkl = Item::Tekst(QString::number(i + 1));
        k.NazwiskoKl = Item::Tekst(QStringLiteral("Wiśniewska Spółka %1").arg(i));
        k.ImieKl = Item::Tekst(QStringLiteral("Jadwiga"));
    }
    return ZapiszKlientow(klienci);
}

// A firm folder for March 2021. The month appears in the state's dates and in the file names
// ksia2021, NumS21, NumZ21, NumerZw202103 and ksie2103, as well as in the benchmarks' "202103", so
// moving to another month means changing them all.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka miesiac, klienci;
    Firma() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("05-03-2021");
        // The same day as DataListy with the year first; the two are set separately and have to
        // agree.
        stan.data.DataListyOdwrocona = QStringLiteral("20210305");
        // Lies before the month under test, 202103, so the book is opened for a period after this
        // change.
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        const QString f = katalog.path() + QStringLiteral("/FIRMA/");
        for (const char* d : {"ksiega", "Parametry", "Magazyny", "Zwroty", "klienci"}) QDir().mkpath(f + QString::fromLatin1(d));
        // The year file is one heading line and then twelve month lines. The value 0,9 is quoted
        // because its decimal comma would otherwise split it into two fields.
        QByteArray rok = "\"F\",\"N\",\"I\",\"US\",\"1\",\"\",0,\"02-01-2021\",0,0,0\r\n";
        for (int m = 1; m <= 12; ++m) rok += QByteArray::number(m) + ",0,0,0,0,0,0,0,0,\"0,9\",0\r\n";
        ZapiszPlikTestowy(f + QStringLiteral("ksiega/ksia2021.dta"), rok);
        QByteArray numS, numZ;
        for (int m = 1; m <= 12; ++m) {
            numS += QByteArray::number(m) + ",1,5,\"m\"\r\n";
            numZ += QByteArray::number(m) + ",1,5\r\n";
        }
        ZapiszPlikTestowy(f + QStringLiteral("Parametry/NumS21.dat"), numS);
        ZapiszPlikTestowy(f + QStringLiteral("Parametry/NumZ21.dat"), numZ);
        // One warehouse only; the month closing swaps in a list of two for its own run and puts
        // this one back.
        ZapiszPlikTestowy(f + QStringLiteral("Magazyny/Magazyny.dat"), "\" 1\",\"A\",\"Centrala\",,,,,,,,,,,\r\n");
        ZapiszPlikTestowy(f + QStringLiteral("Zwroty/NumerZw202103.dta"), "\"0000\"\r\n");
        miesiac = Sciezka(f + QStringLiteral("ksiega/ksie2103.dta"));
        ZapiszPlikTestowy(miesiac.pelna(), MiesiacKsiegiTestowy(kWpisow));
        klienci = Sciezka(f + QStringLiteral("klienci/klient.dta"));
        ZapiszPlikTestowy(klienci.pelna(), KlienciFirmy());
    }
};

// One firm serves all the benchmarks here, so a benchmark that changes the month, the year or the
// warehouse list has to restore it before it returns, or the next one measures other data.
Firma& Dane() {
    static Firma f;
    return f;
}

void BM_OtwarcieKsiegiMiesiaca(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.miesiac).size()); });
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) {
        suma += Sredni(1, [&] {
            // The result lives only inside the lambda, so its release is timed too; just the row
            // count is carried out for the counter.
            const WynikOtwarciaKsiegi w = OtworzKsiege(f.stan, dialogi);
            wierszy = w.model.wiersze.size();
        });
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["wpisow"] = static_cast<double>(wierszy);
    // The resident bytes the opened month adds per byte of its file, at the peak of the opening.
    state.counters["pamiec_na_bajt"] = PamiecNaBajt(static_cast<double>(CzytajPlik(f.miesiac).size()), [&] {
        // A further opening after the timed loop, so measuring the memory adds nothing to the
        // times.
        const WynikOtwarciaKsiegi w = OtworzKsiege(f.stan, dialogi);
        benchmark::DoNotOptimize(w.model.wiersze.size());
    });
}
BENCHMARK(BM_OtwarcieKsiegiMiesiaca)->Unit(benchmark::kMillisecond);

// The sort of the whole month, with its reload: read again under the hold, sorted, written, reloaded.
void BM_SortowanieKsiegiMiesiaca(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    // Taken before anything writes to the month; each round starts from these bytes and the file
    // ends with them.
    const QByteArray pierwotny = CzytajPlik(f.miesiac);
    const double kopia = Sredni(3, [&] {
        ZapisPrzezPlikTymczasowy(f.miesiac, QStringLiteral("kopiaT.dta"), CzytajPlik(f.miesiac));
    });
    OkresOkna okres;
    // The period is given here as text, while the book below comes from DataListy, 05-03-2021;
    // both must mean the same month, or the sort would get the context of one month and the file
    // of another.
    okres.kontekst = KontekstKsiegiOkresu(f.stan, QStringLiteral("202103"));
    okres.ksiega = KsiegaMiesiecznaDnia(f.stan.firma.SciezkaProgramu + QStringLiteral("/FIRMA"), f.stan.data.DataListy,
                                        f.stan.parametry.OkresZmianyUkladu);
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The round before left the month sorted. The original goes back first and the model is
        // loaded from it afterwards, so the model and the file agree when the sort begins.
        ZapiszPlikTestowyNaDysku(f.miesiac.pelna(), pierwotny);
        // Destroyed at the end of the round with the library's timer running again, so its release
        // counts in the reported time but not in x_kopii.
        ModelKsiegi model;
        OdswiezKsiege(model, okres.kontekst, okres.ksiega, dialogi);
        state.ResumeTiming();
        suma += Sredni(1, [&] { benchmark::DoNotOptimize(CmdSortuj_Click(f.stan, okres, model, dialogi)); });
    }
    // The last round leaves its sorted month on disk, and the later benchmarks use the same file.
    ZapiszPlikTestowy(f.miesiac.pelna(), pierwotny);
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
// A fixed count, as each round also restores and reloads 50 000 entries untimed, which the library
// does not weigh when it picks a count itself.
BENCHMARK(BM_SortowanieKsiegiMiesiaca)->Unit(benchmark::kMillisecond)->Iterations(3);

// One entry loaded into the form, its document number changed and saved: the month re-read under its hold,
// every record normalised, written, reloaded.
void BM_ZapisZmianyWpisu(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    const QByteArray pierwotny = CzytajPlik(f.miesiac);
    const double kopia = Sredni(3, [&] {
        ZapisPrzezPlikTymczasowy(f.miesiac, QStringLiteral("kopiaT.dta"), CzytajPlik(f.miesiac));
    });
    OkresOkna okres;
    okres.kontekst = KontekstKsiegiOkresu(f.stan, QStringLiteral("202103"));
    okres.ksiega = KsiegaMiesiecznaDnia(f.stan.firma.SciezkaProgramu + QStringLiteral("/FIRMA"), f.stan.data.DataListy,
                                        f.stan.parametry.OkresZmianyUkladu);
    double suma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every round has to save into the unchanged month, so the file, the model and the form
        // are all prepared anew while the timer is paused.
        ZapiszPlikTestowyNaDysku(f.miesiac.pelna(), pierwotny);
        ModelKsiegi model;
        OdswiezKsiege(model, okres.kontekst, okres.ksiega, dialogi);
        FormularzWpisu form;
        // Takes an entry from about the middle of the 50 000. The returned value goes to the save
        // together with the form, so both must come from this same load.
        auto wczytany = CmdEdytujPozycje_Click(form, f.stan, model, 25000, dialogi);
        // Set after the load, which fills the same form and could overwrite an earlier value; this
        // is the one change that the save has to write.
        form.txtNRFaktury = QStringLiteral("FV/zmieniona");
        state.ResumeTiming();
        suma += Sredni(1, [&] {
            benchmark::DoNotOptimize(CmdZapiszZmiany_Click(form, f.stan, okres, model, wczytany, dialogi));
        });
    }
    ZapiszPlikTestowy(f.miesiac.pelna(), pierwotny);
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_ZapisZmianyWpisu)->Unit(benchmark::kMillisecond)->Iterations(3);

// The closing: both warehouses valued, the month read with its summary, its VAT correction appended, the month
// file and the year file replaced together.
void BM_ZamkniecieMiesiaca(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    const QString katalog = f.stan.firma.SciezkaProgramu + QStringLiteral("/FIRMA");
    const Sciezka lista(katalog + QStringLiteral("/Magazyny/Magazyny.dat"));
    // Kept because the list is shared; the last lines of the function write it back.
    const QByteArray pierwotnaLista = CzytajPlik(lista);
    // The second warehouse carries FILIA in its fifth field, the name of the folder beside FIRMA
    // where its goods file is written below; the first leaves that field empty and has its goods
    // in the firm's own folder.
    ZapiszPlikTestowy(lista.pelna(), "\" 1\",\"A\",\"Centrala\",,,,,,,,,,,\r\n\" 2\",\"B\",\"Filia\",,\"FILIA\",,,,,,,,,\r\n");
    const Sciezka towary1(katalog + QStringLiteral("/bazy/Towary.dta"));
    const Sciezka towary2(f.stan.firma.SciezkaProgramu + QStringLiteral("/FILIA/bazy/Towary.dta"));
    // The shared firm is made without goods folders, so both must be created before the files can
    // be written.
    QDir().mkpath(katalog + QStringLiteral("/bazy"));
    QDir().mkpath(f.stan.firma.SciezkaProgramu + QStringLiteral("/FILIA/bazy"));
    ZapiszPlikTestowy(towary1.pelna(), PlikTowarowTestowy(100000));
    ZapiszPlikTestowy(towary2.pelna(), PlikTowarowTestowy(100000));
    const Sciezka rok(katalog + QStringLiteral("/ksiega/ksia2021.dta"));
    // The closing replaces both files, so both originals are read before the first round.
    const QByteArray pierwotny = CzytajPlik(f.miesiac), pierwotnyRok = CzytajPlik(rok);
    const double odczyt = Sredni(5, [&] {
        // The list holds pointers, so no path is copied. The yardstick covers the month, both
        // goods files and the year file, but not the short warehouse list.
        for (const Sciezka* p : std::initializer_list<const Sciezka*>{&f.miesiac, &towary1, &towary2, &rok}) benchmark::DoNotOptimize(CzytajPlik(*p).size());
    });
    OkresOkna okres;
    okres.kontekst = KontekstKsiegiOkresu(f.stan, QStringLiteral("202103"));
    okres.ksiega = KsiegaMiesiecznaDnia(katalog, f.stan.data.DataListy, f.stan.parametry.OkresZmianyUkladu);
    // Built once and used in every round; the month and the year on disk are what has to be fresh
    // each time.
    const DaneZamkniecia dane = DaneZamknieciaOkna(f.stan, okres, QStringLiteral("03"), QStringLiteral("2021"),
                                                   QStringLiteral("0,9"));
    double suma = 0;
    long long remanent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The month and the year go back together. With the month left as it was, the next round
        // would read the correction appended by the last one; with only the month restored, the
        // year would already hold the result of a closing.
        ZapiszPlikTestowyNaDysku(f.miesiac.pelna(), pierwotny);
        ZapiszPlikTestowyNaDysku(rok.pelna(), pierwotnyRok);
        state.ResumeTiming();
        // Taking remanent out of the result lets it be shown as a counter; as the goods files do
        // not change between runs, a different figure points to a change in the valuation and not
        // in the data.
        suma += Sredni(1, [&] { remanent = ZamknijMiesiac(dane, dialogi).remanent; });
    }
    ZapiszPlikTestowy(f.miesiac.pelna(), pierwotny);
    ZapiszPlikTestowy(rok.pelna(), pierwotnyRok);
    // With this the three shared files are as they were found; the two goods files stay until the
    // temporary folder is removed.
    ZapiszPlikTestowy(lista.pelna(), pierwotnaLista);
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["remanent"] = static_cast<double>(remanent);
}
BENCHMARK(BM_ZamkniecieMiesiaca)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WyborRodzajuZListaKlientow(benchmark::State& state) {
    Firma& f = Dane();
    ZawszeTak dialogi;
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.klienci).size()); });
    double suma = 0;
    qsizetype firm = 0;
    for (auto _ : state) {
        // A new form each round, so the company list is filled from empty and the count below
        // belongs to this round alone.
        FormularzWpisu formularz;
        // The handler gets its choice through the form, so the kind has to be set before the call.
        formularz.cmbRodzajTR = QStringLiteral("SprzedFakt");
        suma += Sredni(1, [&] { cmbRodzajTR_Click(formularz, f.stan, dialogi); });
        // Read after the timed call; the counter can be held against kKlientow to see that the
        // whole customer file was loaded.
        firm = formularz.listaFirm.size();
    }
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    state.counters["klientow"] = static_cast<double>(firm);
}
BENCHMARK(BM_WyborRodzajuZListaKlientow)->Unit(benchmark::kMillisecond);
}  // namespace
