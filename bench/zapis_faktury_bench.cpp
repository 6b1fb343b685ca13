// The save of a 20-line goods invoice paid by transfer in a firm of 100 000 goods and 50 000 debts: one save
// of several files (the invoice, the numbering table, the goods file rewritten, the takings and the debts
// register as copies with their lines), against copying the same goods file, debts register and takings file
// through the same rewrite.
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"
#include "core/sales/zapis_faktury.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Saves the same kind of invoice several times over in one firm and divides the mean time by that
// of copying the files involved. Towary() and Dlugi() generate the two large files as Windows-1250
// text, Firma writes them out with a takings file for the day, and faktura() fills in an invoice
// under the next number. The firm is not reset between saves, so each works on what the previous
// one left, and the yardstick is therefore taken before the first.
constexpr int kTowarow = 100000, kDlugow = 50000, kLinii = 20;
namespace K = KolumnaPozycji;

// Each row is filled from its number: row 1 is "CUKIER BIAŁY KRYSZTAŁ 1" with the values "2,50",
// "1001,00", "3,99" and "2,20". A repeated %1 is replaced everywhere by the first arg, so the
// name, the "FV" number and the "KT" code of a row share i.
QByteArray Towary() {
    const QString nazwy[] = {QStringLiteral("MĄKA ŻYTNIA TYP 720"), QStringLiteral("CUKIER BIAŁY KRYSZTAŁ"),
                             QStringLiteral("ŚRUBA M8x40 OCYNK"), QStringLiteral("FARBA EMULSYJNA ŚNIEŻKA 10L")};
    QByteArray wynik;
    // An estimate of 170 bytes a row, 17 MB in all, to spare the array repeated growth; a longer
    // row would still fit.
    wynik.reserve(kTowarow * 170);
    for (int i = 1; i <= kTowarow; ++i)
        wynik.append(DoWindows1250(
            QStringLiteral("%1,\"%2 %1\",\"HURTPOL\",\"%3,50\",\"23\",\"%4,00\",\"%5,99\",\"szt\",\"12-11-2026\","
                           "\"OGÓLNA       01\",\"%6,20\",\"\",\"10.71.11\",\"\",\"brak\",\"FV %1/2026\",\"KT%1\",\"\",\"5\"\r\n")
                .arg(i)
                .arg(nazwy[i % 4])
                .arg(i % 900 + 1)
                .arg(i % 250 + 1000)
                .arg(i % 700 + 2)
                .arg(i % 800 + 1)));
    return wynik;
}

// Names repeat after 20 000 rows, so each customer has two or three debts: rows 1, 20001 and 40001
// are all "Nowak 1" with 5260000001, under different document numbers. The day is held to 1 to 28,
// valid in both the November and the December date it is put into.
QByteArray Dlugi() {
    QByteArray wynik;
    wynik.reserve(kDlugow * 230);
    for (int i = 1; i <= kDlugow; ++i)
        wynik.append(DoWindows1250(
            QStringLiteral("%1,\"Nowak %2\",\"Jan\",\"Warszawa\",\"Długa 5\",\"22 %2\",\"Warszawa\",\"5\",\"%3\","
                           "\"%4-11-2026\",\"%5,50\",\"00-950\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                           "\"\",\"\",\"\",\"\",\"\",\"\",\"%4-12-2026\",\"Fs2611%3.dat\",\"\",\"NOW%2\",\"%6\",\"\",\"\",\"\"\r\n")
                .arg(i)
                .arg(i % 20000)
                .arg(i % 99999 + 1, 5, 10, QChar(u'0'))
                .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                .arg(i % 5000 + 10)
                .arg(5260000000LL + i % 20000)));
    return wynik;
}

// Members are initialised in the order declared, so katalog must come before folder, which is
// built from its path.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    Firma() {
        for (const char* f : {"bazy", "dlug", "utarg", "Parametry", "Rachunki", "paragon"})
            QDir(folder).mkpath(QString::fromLatin1(f));
        ZapiszPlikTestowy(folder + QStringLiteral("/bazy/Towary.dta"), Towary());
        ZapiszPlikTestowy(folder + QStringLiteral("/dlug/Dlugi.dta"), Dlugi());
        // The date in the name and in the line is the one set in DataListy below; the benchmark
        // copies this file too as part of its yardstick.
        ZapiszPlikTestowy(folder + QStringLiteral("/utarg/UD15-12-2026.dta"),
               "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"150\",\"\",\"15-12-2026\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2026");
    }
    // A 20-line invoice of goods spread over the file, paid by transfer, under the number the window shows.
    DaneFaktury faktura() const {
        DaneFaktury f;
        // The number is asked for anew on every call, so an invoice must be built after the
        // previous save and not in advance. Both fields get the same value, as when the user
        // leaves the proposal alone.
        f.numer = f.numerProponowany = QString::number(PobierzNastepnyNumer(stan, RodzajNumeru::FakturaSprzedazy,
                                                                            FormaNumeru::Propozycja, stan.data.DataListy));
        f.nazwisko = QStringLiteral("NOWAK");
        f.poczta = QStringLiteral("Warszawa");
        f.telefon = QStringLiteral("221234567");
        f.typ = QStringLiteral("FSV   ");
        f.platnosc = QStringLiteral("Przelew 14 dni");
        // Fourteen days after the sale date of 15-12-2026, to agree with the payment text above.
        f.termin = QStringLiteral("29-12-2026");
        f.dataSprzedazy = f.dataWystawienia = stan.data.DataListy;
        f.waluta = QStringLiteral("PLN");
        for (int i = 0; i < kLinii; ++i) {
            WierszPozycji w;
            w[K::Nazwa] = QStringLiteral("TOWAR %1").arg(i);
            w[K::CenaNetto] = QStringLiteral("10,00");
            w[K::Ilosc] = QStringLiteral("1,00");
            w[K::Vat] = QStringLiteral("23");
            // The gross of the net price above at 23 per cent: 10,00 becomes 12,30.
            w[K::CBrSprzed] = QStringLiteral("12,30");
            w[K::NrFaktZakupu] = QStringLiteral("FV 1/2026");
            // Steps of 5000 records: 1, 5001 and so on to 95001, so the changed goods lie across
            // the whole file.
            w[K::NrTowaru] = QString::number(1 + i * (kTowarow / kLinii));
            w[K::GrTowaru] = QStringLiteral("OGÓLNA       01");
            f.pozycje.push_back(w);
        }
        return f;
    }
};

void BM_ZapisFakturyTowarowej(benchmark::State& state) {
    Firma f;
    ZawszeTak dialogi;
    const Sciezka towary(f.folder + QStringLiteral("/bazy/Towary.dta"));
    const Sciezka dlugi(f.folder + QStringLiteral("/dlug/Dlugi.dta"));
    const Sciezka utarg(f.folder + QStringLiteral("/utarg/UD15-12-2026.dta"));
    // The yardstick: the files the save rewrites, copied whole through the same rewrite.
    const auto kopia = [&] {
        // Each file is read whole into memory before its rewrite begins, and gets the same bytes
        // back.
        for (const Sciezka& p : {towary, dlugi, utarg}) ZapisPrzezPlikTymczasowy(p, NazwaTymczasowaDla(p), CzytajPlik(p));
    };
    kopia();
    // Taken before any invoice is saved, on files of their starting size.
    const double czasKopii = Sredni(3, kopia);
    double suma = 0;
    qint64 bajty = 0;
    for (auto _ : state) {
        // Built outside Sredni, so finding the number and filling the lines do not count in
        // x_kopii.
        const DaneFaktury d = f.faktura();
        suma += Sredni(1, [&] {
            // A save that is refused marks the benchmark as failed, so its short time is not taken
            // for a good result.
            if (!ZapiszFakture(f.stan, d, RodzajZapisu::Towarowa, dialogi).zapisano) state.SkipWithError("not saved");
        });
        // Sizes after the latest save, for the goods file and the debts register alone; the
        // counter below gives them in millions of bytes.
        bajty = QFileInfo(towary.pelna()).size() + QFileInfo(dlugi.pelna()).size();
    }
    state.counters["x_kopii"] = suma / static_cast<double>(state.iterations()) / czasKopii;
    state.counters["MB_plikow"] = static_cast<double>(bajty) / 1e6;
}
BENCHMARK(BM_ZapisFakturyTowarowej)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
