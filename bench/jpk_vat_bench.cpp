// The JPK_VAT file of a busy month: 50 000 book entries (sales at every rate, purchases, costs, cars and fixed
// assets, names with Polish letters and characters XML must escape) read, written into the file and put in
// place, against reading the same book bytes and against writing the file's own bytes through the safe rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/ports/clock.h"
#include "core/jpk/jpk_vat.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kWpisow = 50000;

// Input boxes answered with their default ("1" for the purpose).
class ZDomyslnaOdpowiedzia : public ZawszeTak {
public:
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString& domyslny, bool) override {
        return domyslny;
    }
};

// A clock fixed at noon on 10 April 2024, the day DataListy also names, shortly after the end of
// the benchmarked month.
class ZegarBenchmarku : public Clock {
public:
    QDate Dzisiaj() const override { return QDate(2024, 4, 10); }
    QDateTime Teraz() const override { return QDateTime(QDate(2024, 4, 10), QTime(12, 0)); }
};

// Fills the month with six kinds of entry in turn, so 50 000 entries give each kind about 8 333
// times. The content depends on the index alone and is the same on each run.
QByteArray MiesiacJpk() {
    std::vector<WpisKsiegi> wpisy(kWpisow);
    for (int i = 0; i < kWpisow; ++i) {
        WpisKsiegi& w = wpisy[static_cast<std::size_t>(i)];
        // The zeros go in first and the assignments below replace some of them. Moved further
        // down, this loop would erase the amounts.
        for (int n = 2; n <= 40; ++n) w.pole(n) = Item::Tekst(QStringLiteral("0"));
        // A decimal comma and two padded digits: i = 123 gives "124,23" and i = 9000 starts again
        // at "1,00".
        const QString kwota = QStringLiteral("%1,%2").arg(i % 9000 + 1).arg(i % 100, 2, 10, QChar(u'0'));
        w.NrPozycji = Item::Liczba(i + 1);
        // The book day uses the full 31 days of March while the issue date below stops at 28, so
        // the two can differ: i = 30 is entered on day 31 with the issue date 03-03-2024.
        w.Dzien = Item::Tekst(QStringLiteral("%1").arg(i % 31 + 1, 2, 10, QChar(u'0')));
        w.NrDokumentu = Item::Tekst(QStringLiteral("FV/%1/03/2024").arg(i + 1));
        w.NazwaPodmiotu = Item::Tekst(QStringLiteral("Przedsiębiorstwo \"Żuraw\" & Syn <%1> Spółka z o.o.").arg(i % 900));
        w.AdresPodmiotu = Item::Tekst(QStringLiteral(" 90-%1 Łódź, ul. Piotrkowska 12").arg(i % 900 + 100));
        w.DataWystawienia = Item::Tekst(QStringLiteral("%1-03-2024").arg(i % 28 + 1, 2, 10, QChar(u'0')));
        w.NipPodmiotu = Item::Tekst(QStringLiteral("725-100-%1").arg(i % 10000, 4, 10, QChar(u'0')));
        // Each case sets the kind, then puts the same amount in a value column and in a net
        // column. Kinds repeat on purpose of the columns: cases 0 and 1 differ in the net column,
        // cases 3 and 5 are both "Zakupy" but one fills ZakupTowarow and the other
        // ZakupSrodkowTrwalych.
        switch (i % 6) {
        case 0: w.RodzajTransakcji = Item::Tekst(QStringLiteral("SprzedFakt")); w.WartoscSprzedazy = Item::Tekst(kwota); w.NettoVatA = Item::Tekst(kwota); break;
        case 1: w.RodzajTransakcji = Item::Tekst(QStringLiteral("SprzedFakt")); w.WartoscSprzedazy = Item::Tekst(kwota); w.NettoVatB = Item::Tekst(kwota); break;
        case 2: w.RodzajTransakcji = Item::Tekst(QStringLiteral("SprzedFaktWDT")); w.WartoscSprzedazy = Item::Tekst(kwota); w.NettoVatD = Item::Tekst(kwota); break;
        case 3: w.RodzajTransakcji = Item::Tekst(QStringLiteral("Zakupy")); w.ZakupTowarow = Item::Tekst(kwota); w.NettoVatA = Item::Tekst(kwota);
                // In this branch i is 3 more than a multiple of 6, so the half deduction falls on
                // i = 15, 45, 75 and so on, one purchase of goods in five.
                w.ProcentOdliczeniaVat = Item::Tekst(i % 5 == 0 ? QStringLiteral("50") : QStringLiteral("100")); break;
        case 4: w.RodzajTransakcji = Item::Tekst(QStringLiteral("PozostWydatki")); w.PozostaleWydatki = Item::Tekst(kwota); w.PozostaleNettoVatC = Item::Tekst(kwota); break;
        // Reached for remainder 5 alone, as 0 to 4 have cases of their own.
        default: w.RodzajTransakcji = Item::Tekst(QStringLiteral("Zakupy")); w.ZakupSrodkowTrwalych = Item::Tekst(kwota); w.PozostaleNettoVatA = Item::Tekst(kwota); break;
        }
        w.Miejscowosc = Item::Tekst(QStringLiteral("Łódź"));
    }
    return ZapiszWpisyKsiegi(wpisy, kPolaKsiegiDlugiej);
}

// The head of the template, with filled-in values of January 2018 and a dummy taxpayer, so they
// are easy to tell from those of the benchmarked month. Lines end in CRLF and the root element is
// left open after Podmiot1.
QByteArray Szablon() {
    QByteArray s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                   "<tns:JPK xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\" "
                   "xmlns:tns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\">\r\n"
                   "  <tns:Naglowek>\r\n"
                   "    <tns:KodFormularza kodSystemowy=\"JPK_VAT (3)\" wersjaSchemy=\"1-1\">JPK_VAT</tns:KodFormularza>\r\n"
                   "    <tns:WariantFormularza>3</tns:WariantFormularza>\r\n"
                   "    <tns:CelZlozenia>0</tns:CelZlozenia>\r\n"
                   "    <tns:DataWytworzeniaJPK>2018-02-10T09:30:47</tns:DataWytworzeniaJPK>\r\n"
                   "    <tns:DataOd>2018-01-01</tns:DataOd>\r\n"
                   "    <tns:DataDo>2018-01-31</tns:DataDo>\r\n"
                   "    <tns:NazwaSystemu>Torvan</tns:NazwaSystemu>\r\n"
                   "  </tns:Naglowek>\r\n"
                   "  <tns:Podmiot1>\r\n"
                   "    <tns:NIP>9999999999</tns:NIP>\r\n"
                   "    <tns:PelnaNazwa>Nazwa</tns:PelnaNazwa>\r\n"
                   "    <tns:Email>a@b.pl</tns:Email>\r\n"
                   "  </tns:Podmiot1>\r\n";
    return s;
}

// Sets up the firm on disk: folders first, then the template and the book written into them.
// miesiac is kept so that the read yardstick opens the same book file.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    Sciezka miesiac;
    Firma() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("10-04-2024");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        stan.wlasna.NipFirmy = QStringLiteral("725-100-20-30");
        // The ampersand makes the firm's own name need XML escaping too, as the names in the book
        // do.
        stan.wlasna.NazwaFirmy = QStringLiteral("Firma & Syn");
        const QString f = katalog.path() + QStringLiteral("/FIRMA/");
        for (const char* d : {"ksiega", "SchemyJPK", "Jpk_Vat"}) QDir().mkpath(f + QString::fromLatin1(d));
        ZapiszPlikTestowy(f + QStringLiteral("SchemyJPK/Schemat_JPK_VAT2018.xml"), Szablon());
        // The file name carries year 24 and month 03, which have to match the period {"2024",
        // "03"} that the benchmark asks for.
        miesiac = Sciezka(f + QStringLiteral("ksiega/ksie2403.dta"));
        ZapiszPlikTestowy(miesiac.pelna(), MiesiacJpk());
    }
};

void BM_JpkVatMiesiaca(benchmark::State& state) {
    // A local object, so the book is generated anew on each entry to the function, before the
    // timing starts, and the temporary folder is removed on return.
    Firma f;
    ZDomyslnaOdpowiedzia dialogi;
    ZegarBenchmarku zegar;
    const double odczyt = Sredni(5, [&] { benchmark::DoNotOptimize(CzytajPlik(f.miesiac).size()); });
    double suma = 0;
    qint64 bajtow = 0;
    QString plik;
    for (auto _ : state) {
        suma += Sredni(1, [&] {
            const WynikJpk w = WykonajJpkVat(f.stan, {QStringLiteral("2024"), QStringLiteral("03")}, dialogi, zegar);
            plik = w.sciezka;
            // The size query falls inside the timed part, but it is a single file lookup next to
            // the work on 50 000 entries.
            bajtow = QFileInfo(w.sciezka).size();
        });
    }
    // Without a path there is no file for CzasZapisuBajtow to take bytes from, so the function
    // leaves before the counters are set.
    if (plik.isEmpty()) return state.SkipWithError("no JPK_VAT file written");
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // How many writes of the file's own bytes through the rewrite one run costs.
    state.counters["x_zapisu"] = suma / static_cast<double>(state.iterations()) / CzasZapisuBajtow(plik);
    // The size of the file from the last pass, which helps to tell a slower run from one that
    // simply wrote more.
    state.counters["bajtow_xml"] = static_cast<double>(bajtow);
}
BENCHMARK(BM_JpkVatMiesiaca)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
