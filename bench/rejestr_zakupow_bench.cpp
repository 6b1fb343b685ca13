// The purchase register in a firm of a busy month: listing 3 000 purchase invoice files, against reading the
// same files' bytes; and, against a goods file of 100 000 records, deleting a 20-line invoice with its goods
// and adding a line to a saved invoice, each against one byte copy of the goods file through the same rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/tabela_numeracji.h"
#include "core/records/towar.h"
#include "core/purchases/edytor_zakupu.h"
#include "core/purchases/rejestr_zakupow.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Gives each benchmark its own Firma in a new temporary directory, so the files changed by
// deleting or adding never reach another benchmark. Faktura makes the invoice in memory,
// ZapiszFaktureZakupu turns it into bytes, and the helpers of Firma place the numbering table and
// name the invoice files. The yardstick is timed before the loop, and the summed runs are divided
// by it at the end. A run that gives the wrong result is reported as an error instead of a time.
constexpr int kTowarow = 100000, kLinii = 20, kFaktur = 3000;

PlikFakturyZakupu Faktura(int linie) {
    PlikFakturyZakupu f;
    // Fields 1 to 19 are first set to an empty text, so those not named below still hold a text
    // Item. This must come before the assignments, which it would otherwise wipe out.
    for (int i = 1; i <= 19; ++i) PoleRekordu(f.naglowek, i) = Item::Tekst(QString());
    f.naglowek.NazwaKontrahenta = Item::Tekst(QStringLiteral("Hurtpol Sp. z o.o."));
    f.naglowek.SkrotKontrahenta = Item::Tekst(QStringLiteral("HURTPOL"));
    f.naglowek.NumerFaktury = Item::Tekst(QStringLiteral("FV 1/12"));
    f.naglowek.DataZakupu = Item::Tekst(QStringLiteral("15-12-2026"));
    for (int i = 0; i < linie; ++i) {
        PozycjaFakturyZakupu l;
        for (int k = 1; k <= 19; ++k) PoleRekordu(l, k) = Item::Tekst(QString());
        l.Nazwa = Item::Tekst(QStringLiteral("TOWAR %1").arg(i));
        // The amounts agree with each other: 10 net times 5,00 is 50, and with 23 percent VAT that
        // makes 61,5 gross.
        l.CenaNettoZakupu = Item::Tekst(QStringLiteral("10"));
        l.Ilosc = Item::Tekst(QStringLiteral("5,00"));
        l.WartoscNetto = Item::Tekst(QStringLiteral("50"));
        l.StawkaVat = Item::Tekst(QStringLiteral("23"));
        l.WartoscBrutto = Item::Tekst(QStringLiteral("61,5"));
        l.KwalifikacjaKosztow = Item::Tekst(QStringLiteral("Towar"));
        l.NumerFaktury = Item::Tekst(QStringLiteral("FV 1/12"));
        l.Kontrahent = Item::Tekst(QStringLiteral("HURTPOL"));
        // Positions count from one while the names count from zero, so TOWAR 0 carries position 1.
        l.Rozszerzenie = Item::Tekst(RozszerzeniePozycji{QString::number(i + 1), QStringLiteral("23"), true, {}}.Spakuj());
        f.pozycje.push_back(l);
    }
    return f;
}

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    // Default initialisers run in declaration order, so katalog must stay above folder, and folder
    // above towary, because each path is built from the one before.
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Sciezka towary{folder + QStringLiteral("/bazy/Towary.dta")};
    // The goods file of 100 000 records is written only on request; the listing benchmark passes
    // false and is spared it.
    explicit Firma(bool zTowarami) {
        for (const char* f : {"bazy", "zk", "Parametry", "Faktury"}) QDir(folder).mkpath(QString::fromLatin1(f));
        if (zTowarami) ZapiszPlikTestowy(towary.pelna(), PlikTowarowTestowy(kTowarow));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
        stan.kontrahent.SkrotKontrahenta = QStringLiteral("HURTPOL");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0"),
                                    QStringLiteral("zw"), QStringLiteral("np"), QStringLiteral("-")};
    }
    // Starts from a new table each time and sets the final number of December only, so a repeated
    // call replaces the earlier state instead of adding to it.
    void licznik(int koniec) {
        TabelaNumeracji t = NowaTabelaNumeracji(false);
        t.miesiac(12).ustawKoncowy(koniec);
        ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/NumZ26.dat"), ZapiszTabeleNumeracji(t));
    }
    // The number is padded to five digits after year 26 and month 12: 1 gives Fz261200001.dat and
    // 3000 gives Fz261203000.dat.
    QString plik(int n) const { return folder + QStringLiteral("/Faktury/Fz2612%1.dat").arg(n, 5, 10, QChar('0')); }
};

void BM_ZestawienieMiesiacaZakupow(benchmark::State& state) {
    Firma f(false);
    f.licznik(kFaktur);
    const QByteArray bajty = ZapiszFaktureZakupu(Faktura(5));
    for (int n = 1; n <= kFaktur; ++n) ZapiszPlikTestowy(f.plik(n), bajty);
    const double czasOdczytu = Sredni(3, [&] {
        for (int n = 1; n <= kFaktur; ++n) benchmark::DoNotOptimize(CzytajPlik(Sciezka(f.plik(n))));
    });
    ZawszeTak dialogi;
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] {
            wierszy = ZbudujRejestrZakupow(f.stan, {2026, 12}, BudowaRejestru::NowyMiesiac, {}, dialogi).wiersze.size();
        });
    // A list that lost rows would look faster than it is, so a count other than 3 000 in the last
    // iteration turns the result into an error.
    if (wierszy != kFaktur) state.SkipWithError("list incomplete");
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / czasOdczytu;
}
// With a fixed count the library does not rerun the function to find one, so the 3 000 files are
// not written again for that purpose.
BENCHMARK(BM_ZestawienieMiesiacaZakupow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UsuniecieFakturyZakupu(benchmark::State& state) {
    Firma f(true);
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(f.towary, NazwaTymczasowaDla(f.towary), CzytajPlik(f.towary)); };
    // One untimed copy goes first, so the first pass over the new file stays out of the yardstick.
    // The copy writes back the bytes it read, so repeating it leaves the content unchanged.
    kopia();
    const double czasKopii = Sredni(3, kopia);
    const QByteArray bajty = ZapiszFaktureZakupu(Faktura(kLinii));
    ZawszeTak dialogi;
    WierszRejestruZakupow w;
    // The row must describe the file that plik(1) names: rr 26, month 12 and number 1 together
    // form Fz261200001.dat.
    w.plik = QStringLiteral("Fz261200001.dat");
    w.numer = 1;
    w.miesiac = 12;
    w.rr = QStringLiteral("26");
    double suma = 0;
    for (auto _ : state) {
        // Deletion uses up the invoice, so the counter and the file are put back before each run.
        // This happens outside Sredni and therefore does not count in x_kopii.
        f.licznik(1);
        ZapiszPlikTestowyNaDysku(f.plik(1), bajty);
        suma += Sredni(1, [&] {
            if (!UsunFaktureZakupu(f.stan, w, dialogi)) state.SkipWithError("not deleted");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_UsuniecieFakturyZakupu)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DodaniePozycjiZakupu(benchmark::State& state) {
    Firma f(true);
    const auto kopia = [&] { ZapisPrzezPlikTymczasowy(f.towary, NazwaTymczasowaDla(f.towary), CzytajPlik(f.towary)); };
    kopia();
    const double czasKopii = Sredni(3, kopia);
    ZapiszPlikTestowy(f.plik(1), ZapiszFaktureZakupu(Faktura(kLinii)));
    ZawszeTak dialogi;
    // The editor is loaded once and kept through the loop, so each addition starts from the state
    // the previous one left.
    StanEdytoraZakupu e = WczytajEdytorZakupu(f.stan, QStringLiteral("Fz261200001.dat"), dialogi);
    double suma = 0;
    for (auto _ : state) {
        PolaPozycjiZakupu p;
        p.nazwa = QStringLiteral("cukier");
        p.ilosc = QStringLiteral("2");
        // The prices follow from each other: 10 net is 12,3 gross at 23 percent; a margin of 20
        // percent gives 12 net for sale, which is 14,76 gross.
        p.cenaNettoZakupu = QStringLiteral("10");
        p.cenaBruttoZakupu = QStringLiteral("12,3");
        p.marza = QStringLiteral("20");
        p.cenaNettoSprzedazy = QStringLiteral("12");
        p.cenaBruttoSprzedazy = QStringLiteral("14,76");
        suma += Sredni(1, [&] {
            if (!DodajPozycjeEdytora(f.stan, e, p, {QStringLiteral("15-12-2026"), QStringLiteral("FV 1/12"), QStringLiteral("FZV")},
                                     dialogi))
                state.SkipWithError("not added");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
}
BENCHMARK(BM_DodaniePozycjiZakupu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
