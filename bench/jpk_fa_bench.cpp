// The JPK_FA file of a month of 3 000 sales invoices of ten lines, against reading the same invoice files and
// against writing the file's own bytes through the safe rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury.h"
#include "core/ports/clock.h"
#include "core/jpk/jpk_fa.h"
#include "faktury_generowane.h"
#include "pomiar.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Ten lines is the smallest count that reaches index 9 in FakturaGenerowana, so it gives each
// invoice its "FP" line. The March entry of NumS24.dat repeats 3000 as a literal and has to follow
// kFaktur.
constexpr int kFaktur = 3000, kLinii = 10;

// The generated invoice with texts the escaper has work on, every third by the gross method and every fiftieth
// in euro.
QByteArray Faktura(int numer) {
    PlikFaktury f = FakturaGenerowana(QStringLiteral("A"), numer, kLinii);
    f.naglowek.Nazwisko = Item::Tekst(QStringLiteral("Łódzka Hurtownia \"Spożywcza\" & Syn %1").arg(numer % 700));
    // The two conditions overlap: invoice 150 divides by both 3 and 50, so it is by the gross
    // method and in euro at once. Of 3000 invoices, 1000 meet the first and 60 the second.
    if (numer % 3 == 0) f.naglowek.ZnacznikiFaktury = Item::Tekst(QStringLiteral("1000000000,00"));
    for (PozycjaFaktury& p : f.pozycje) {
        p.Nazwa = Item::Tekst(p.Nazwa.tekst() + QStringLiteral(" <ŻÓŁTY>"));
        // The whole block is replaced on each line of the invoice, so its lines agree on the
        // currency. The new text is 21 characters long, like the PLN block it replaces, which
        // keeps positions inside it unchanged.
        if (numer % 50 == 0) p.BlokWaluty = Item::Tekst(QStringLiteral("EUR05-03-20244,312102"));
    }
    return ZapiszFakture(f);
}

// The head of a JPK_FA(3) template laid out as the writer's line rules expect.
QByteArray Szablon() {
    // Elements inside a section share this one indent, nested ones included, while the section
    // tags carry a shorter indent written out in their own strings.
    const QByteArray w = "            ";
    QByteArrayList l = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<JPK xmlns="http://jpk.mf.gov.pl/wzor/2019/09/27/09271/" )"
        R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/">)",
        "       <Naglowek>",
        w + R"x(<KodFormularza kodSystemowy="JPK_FA (3)" wersjaSchemy="1-0">JPK_FA</KodFormularza>)x",
        w + "<WariantFormularza>3</WariantFormularza>",
    };
    // The + operators bind tighter than <<, so a complete line is put together before it is
    // appended as one list entry. The value x is a dummy.
    for (const char* e : {"CelZlozenia", "DataWytworzeniaJPK", "DataOd", "DataDo", "KodUrzedu"})
        l << w + '<' + e + ">x</" + e + '>';
    l << "       </Naglowek>" << "       <Podmiot1>" << w + "<IdentyfikatorPodmiotu>";
    for (const char* e : {"NIP", "PelnaNazwa"}) l << w + "<etd:" + e + ">x</etd:" + e + '>';
    l << w + "</IdentyfikatorPodmiotu>" << w + "<AdresPodmiotu>" << w + "<etd:KodKraju>PL</etd:KodKraju>";
    for (const char* e : {"Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu", "NrLokalu", "Miejscowosc", "KodPocztowy"})
        l << w + "<etd:" + e + ">x</etd:" + e + '>';
    l << w + "</AdresPodmiotu>" << "       </Podmiot1>";
    // join() puts CRLF between the lines but not after the last, so the final one is added by
    // hand. The root element stays open, because the template ends after Podmiot1.
    return l.join("\r\n") + "\r\n";
}

// A clock frozen at noon on 31 March 2024, the same day as DataListy below, so the run does not
// depend on the day it is started.
class Zegar : public Clock {
public:
    QDate Dzisiaj() const override { return QDate(2024, 3, 31); }
    QDateTime Teraz() const override { return QDateTime(QDate(2024, 3, 31), QTime(12, 0)); }
};

// Every purpose prompt answered "1", every box OK.
class Odpowiedzi : public Dialogs {
public:
    Odpowiedz Komunikat(const QString&, Przyciski, Ikona, const QString&) override { return Odpowiedz::OK; }
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override {
        return QStringLiteral("1");
    }
    // The pickers return an empty result at once, so no window can hold up a timed run.
    QString WybierzPlik(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString WybierzFolder(const QString&, const QString&) override { return {}; }
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki&) override { return {}; }
};

// Lays out a complete firm in a temporary folder: settings, month counters, template and invoices.
// The paths are kept in pliki, so that odczyt() reads exactly the files written here.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    std::vector<QString> pliki;
    Firma() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.firma.KodUrzeduSkarbowego = QStringLiteral("1471");
        stan.data.DataListy = QStringLiteral("31-03-2024");
        auto& w = stan.wlasna;
        w.NazwaFirmy = QStringLiteral("Hurtownia Łąka");
        w.NipFirmy = QStringLiteral("5260250995");
        w.WojewodztwoFirmy = w.PowiatFirmy = w.GminaFirmy = w.MiejscowoscFirmy = QStringLiteral("Łódź");
        w.UlicaFirmy = QStringLiteral("Piotrkowska");
        w.NumerDomuFirmy = QStringLiteral("1");
        w.KodPocztowyFirmy = QStringLiteral("90-001");
        const QString firma = katalog.path() + QStringLiteral("/FIRMA/");
        for (const char* f : {"Rachunki", "Parametry", "SchemyJPK", "JPK_Faktura"}) QDir().mkpath(firma + QString::fromLatin1(f));
        QByteArray numS;
        // Twelve lines, one per month. March names invoices 1 to 3000, the range written below,
        // and the other months get zeros, for example 1,0,0,"m" for January.
        for (int m = 1; m <= 12; ++m) numS += QByteArray::number(m) + (m == 3 ? ",1,3000,\"m\"\r\n" : ",0,0,\"m\"\r\n");
        ZapiszPlikTestowy(firma + QStringLiteral("Parametry/NumS24.dat"), numS);
        ZapiszPlikTestowy(firma + QStringLiteral("SchemyJPK/JPK_Faktura.xml"), Szablon());
        for (int n = 1; n <= kFaktur; ++n) {
            // The name is built from 1 March for each invoice, while the sale date inside it moves
            // between 01 and 28 March.
            const QString plik = firma + QStringLiteral("Rachunki/") + NazwaPlikuFaktury(QDate(2024, 3, 1), n);
            ZapiszPlikTestowy(plik, Faktura(n));
            pliki.push_back(plik);
        }
    }
    double odczyt() const {
        return Sredni(3, [&] {
            // The size is handed to DoNotOptimize so that the compiler cannot drop a read whose
            // result is otherwise unused.
            for (const QString& p : pliki) benchmark::DoNotOptimize(CzytajPlik(Sciezka(p)).size());
        });
    }
};

void BM_JpkFaMiesiaca(benchmark::State& state) {
    // Static, so the 3000 files are generated once even if the library enters the function again.
    static Firma f;
    const double odczyt = f.odczyt();
    const Zegar zegar;
    Odpowiedzi dialogi;
    double suma = 0;
    QString plik;
    for (auto _ : state) {
        // Only the building and writing of the file is timed. plik keeps the path from the last
        // pass for the checks and the write yardstick after the loop.
        suma += Sredni(1, [&] { plik = ZapiszJpkFa(f.stan, {QStringLiteral("03"), QStringLiteral("2024")}, zegar, dialogi).sciezka; });
    }
    // This has to come before the counters, because CzasZapisuBajtow needs a written file to take
    // its bytes from.
    if (plik.isEmpty()) return state.SkipWithError("no JPK_FA file written");
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // How many writes of the file's own bytes through the rewrite one run costs.
    state.counters["x_zapisu"] = suma / static_cast<double>(state.iterations()) / CzasZapisuBajtow(plik);
}
BENCHMARK(BM_JpkFaMiesiaca)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
