// The editor of a saved purchase invoice in a firm of 100 000 goods: a line save (the invoice and its goods
// record) and a minus correction (the counter, the correction file and the goods taken back) of a 20-line
// invoice, each with one rewrite of the goods file, against one byte copy of the goods file through the same
// rewrite.
#include "core/common/app_state.h"
#include "core/common/data_listy.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/purchases/edytor_zakupu.h"
#include "pomiar.h"
#include "towary_testowe.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The generated goods come on top of the invoice's own: the file ends up with 100 020 records.
constexpr int kTowarow = 100000, kLinii = 20;

Item T(const QString& t) { return Item::Tekst(t); }

// Every question answered Yes, every input box the correction's number.
class NumerKorekty : public ZawszeTak {
public:
    // The same number is given for every input box, whatever it asks, so each correction in the
    // loop gets K/1.
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override {
        return QStringLiteral("K/1");
    }
    Odpowiedz Komunikat(const QString& t, Przyciski p, Ikona i, const QString& tytul) override {
        // Prints the messages to stderr when the variable exists, even with an empty value, which
        // helps to see why a save was refused. The answer given to the program stays the same.
        if (getenv("TORVAN_BENCH_KOMUNIKATY")) fprintf(stderr, "%s\n", qPrintable(t));
        return ZawszeTak::Komunikat(t, p, i, tytul);
    }
};

// Members are initialised in the order of declaration, and folder is made from katalog and towary
// from folder, so this order must be kept. The folders on disk are created in the constructor.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Sciezka towary{folder + QStringLiteral("/bazy/Towary.dta")};
    Firma() {
        for (const char* f : {"bazy", "zk", "Parametry", "Faktury"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        // The year and month agree with the names written below, NumZ26.dat and Fz261200001.dat; a
        // change of date means changing those too.
        UstawDateListy(stan, QStringLiteral("15-12-2026"));
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0"),
                                    QStringLiteral("zw"), QStringLiteral("np"), QStringLiteral("-")};
        PlikFakturyZakupu f;
        // Every one of the 19 fields first gets an empty text, so those not named below don't stay
        // as default Items. The lines of the invoice are prepared the same way.
        for (int i = 1; i <= 19; ++i) PoleRekordu(f.naglowek, i) = T(QString());
        f.naglowek.NumerFaktury = T(QStringLiteral("FV 1/12"));
        f.naglowek.DataZakupu = T(QStringLiteral("01-12-2026"));
        QByteArray goods = PlikTowarowTestowy(kTowarow);
        for (int i = 1; i <= kLinii; ++i) {
            PozycjaFakturyZakupu l;
            for (int k = 1; k <= 19; ++k) PoleRekordu(l, k) = T(QString());
            l.Nazwa = T(QStringLiteral("TOWAR %1").arg(i));
            l.CenaNettoZakupu = T(QStringLiteral("10"));
            l.Ilosc = T(QStringLiteral("5,00"));
            // The amounts agree with each other: 5 pieces at 10 make 50 net, and with 23% VAT
            // 61,5. The purchase price 10 becomes 12,3 gross, the sale price 12 becomes 14,76.
            l.WartoscNetto = T(QStringLiteral("50"));
            l.StawkaVat = T(QStringLiteral("23"));
            l.WartoscBrutto = T(QStringLiteral("61,5"));
            l.KwalifikacjaKosztow = T(QStringLiteral("Towar"));
            l.CenaNettoSprzedazy = T(QStringLiteral("12"));
            l.CenaBruttoSprzedazy = T(QStringLiteral("14,76"));
            l.NumerFaktury = T(QStringLiteral("FV 1/12"));
            l.Kontrahent = T(QStringLiteral("HURTPOL"));
            l.CenaBruttoZakupu = T(QStringLiteral("12,3"));
            f.pozycje.push_back(l);
            // Gives the line a goods record with the same name, supplier, quantity, prices and
            // invoice number, so that saving or correcting it has a record to work on. Numbers
            // continue after the generated ones, from 100001 to 100020.
            goods.append(DoWindows1250(QStringLiteral("%1,\"TOWAR %2\",\"HURTPOL\",\"10\",\"23\",\"5,00\",\"14,76\",\"szt\","
                                                      "\"01-12-2026\",\"OGÓLNA       01\",\"12,3\",\"\",\"\",\"\",\" %2\","
                                                      "\"FV 1/12\",\"\",\"\",\"\"\r\n")
                                           .arg(kTowarow + i)
                                           .arg(i)));
        }
        ZapiszPlikTestowy(towary.pelna(), goods);
        QByteArray tabela;
        // December alone gets ones, the month of the single invoice saved below; the other eleven
        // rows hold zeros.
        for (int m = 1; m <= 12; ++m) tabela += QByteArray::number(m) + (m == 12 ? ",1,1\r\n" : ",0,0\r\n");
        ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/NumZ26.dat"), tabela);
        ZapiszPlikTestowy(folder + QStringLiteral("/Faktury/Fz261200001.dat"), ZapiszFaktureZakupu(f));
    }
    // Mean of three rewrites after one untimed run, which keeps the cost of the first access out
    // of the yardstick. The file is replaced with its own bytes, so the content is the same
    // afterwards.
    double czasKopii() {
        const auto kopia = [&] { ZapisPrzezPlikTymczasowy(towary, NazwaTymczasowaDla(towary), CzytajPlik(towary)); };
        kopia();
        return Sredni(3, kopia);
    }
};

// The firm is local, not shared as a static, because both benchmarks here change the goods file
// and each must start from a fresh one.
void BM_ZapisPozycjiEdytoraZakupu(benchmark::State& state) {
    Firma f;
    NumerKorekty dialogi;
    const double kopia = f.czasKopii();
    StanEdytoraZakupu e = WczytajEdytorZakupu(f.stan, QStringLiteral("Fz261200001.dat"), dialogi);
    e.wybrany = 1;
    e.PozycjaWEdycji = 1;
    PolaPozycjiZakupu p;
    p.nazwa = QStringLiteral("TOWAR 1");
    p.cenaNettoZakupu = QStringLiteral("10");
    p.cenaBruttoZakupu = QStringLiteral("12,3");
    p.vatZakupu = p.vatSprzedazy = QStringLiteral("23");
    p.marza = QStringLiteral("20");
    p.cenaNettoSprzedazy = QStringLiteral("12");
    p.cenaBruttoSprzedazy = QStringLiteral("14,76");
    double suma = 0;
    int n = 0;
    for (auto _ : state) {
        // The quantity runs 6, 7, 8, 9, 10 over the five iterations. It starts above the stored
        // 5,00, so each save brings a real change.
        p.ilosc = QString::number(6 + n++);
        suma += Sredni(1, [&] {
            // A refused save would be quick and look like a good result, so it is reported as an
            // error instead of a time.
            if (!ZapiszPozycjeEdytora(f.stan, e, p, {QStringLiteral("01-12-2026"), QStringLiteral("FV 1/12"), QStringLiteral("FZV")},
                                      dialogi))
                state.SkipWithError("not saved");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
// With a fixed iteration count the function is not called again to find one, which would build the
// whole firm anew each time.
BENCHMARK(BM_ZapisPozycjiEdytoraZakupu)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FakturaMinusowaZakupu(benchmark::State& state) {
    Firma f;
    NumerKorekty dialogi;
    const double kopia = f.czasKopii();
    double suma = 0;
    for (auto _ : state) {
        // The invoice is read again for every correction, so none starts from an editor state
        // already used by the one before. The reading stays outside Sredni and so outside the
        // counter.
        StanEdytoraZakupu e = WczytajEdytorZakupu(f.stan, QStringLiteral("Fz261200001.dat"), dialogi);
        suma += Sredni(1, [&] {
            if (!WykonajFaktureMinusowa(f.stan, e, e.naglowek, dialogi)) state.SkipWithError("not corrected");
        });
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / kopia;
}
BENCHMARK(BM_FakturaMinusowaZakupu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
