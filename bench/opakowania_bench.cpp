// A partner's packaging ledger of 5 000 day reports over the 20 kinds of the dictionary: opening the window
// (the statement of every report) and printing the statement of what is not settled, each against reading
// the same bytes of the ledger; the printout also against handing its lines to the test printer alone.
#include "core/common/app_state.h"
#include "core/records/opakowania.h"
#include "core/formats/plik_danych.h"
#include "core/office/okno_opakowan.h"
#include "core/ports/uslugi.h"
#include "pomiar.h"
#include "wydruk_benchmarku.h"
#include "support/drukarka_testowa.h"
#include "support/uruchamianie_testowe.h"
#include "support/zegar_staly.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Kinds are numbered 0 to 19 in both the ledger and the dictionary, so kRodzajow bounds the two
// together and each report line names a kind the dictionary has.
constexpr int kRaportow = 5000, kRodzajow = 20;

// The number is padded to two digits, so 7 gives "Skrzynka plastikowa typ 07". Zestawienie and
// Slownik both take their names from here, which keeps the texts identical on both sides.
QString Rodzaj(int n) { return QStringLiteral("Skrzynka plastikowa typ %1").arg(n, 2, 10, QChar(u'0')); }

// Everything is computed from the report and line numbers with no random source, so each run
// measures the same bytes. The header's Skrot, "KOW", is repeated in LedgerPartnera's file name
// and partner.
QByteArray Zestawienie() {
    ZestawienieOpakowan z;
    NaglowekZestawieniaOpakowan& n = z.naglowek;
    n.Data = Item::Tekst(QStringLiteral("02-01-2024"));
    n.Nazwa = Item::Tekst(QStringLiteral("Kowalski"));
    n.NazwaCd = Item::Tekst(QStringLiteral("Jan"));
    n.Nip = Item::Tekst(QStringLiteral("1234567890"));
    n.Skrot = Item::Tekst(QStringLiteral("KOW"));
    n.BrakOperacji = Item::Liczba(0);
    for (int r = 1; r <= kRaportow; ++r) {
        RaportOpakowan raport;
        // The day stays within 1 to 28, so the date exists in whichever month it meets. Report
        // 5000 gets 5000 % 28 + 1 = 17 and 5000 % 12 + 1 = 9, hence "17-09-2024". The dates do not
        // rise with the report number.
        const QString data = QStringLiteral("%1-%2-2024").arg(r % 28 + 1, 2, 10, QChar(u'0')).arg(r % 12 + 1, 2, 10, QChar(u'0'));
        // Reports have one to six lines in turn: report 1 has two, report 6 has one. Over 5 000
        // reports that makes 17 498 lines.
        const int linii = 1 + r % 6;
        raport.naglowek = {Item::Liczba(r), Item::Tekst(data), Item::Liczba(linii), Item::Tekst(QStringLiteral("NieRozlicz"))};
        for (int l = 1; l <= linii; ++l) {
            const int p = (r * 7 + l) % 40, w = l % 2 ? p : (r + l) % 30;
            // Neighbouring lines take neighbouring kinds, and with at most six lines against
            // twenty kinds no kind comes twice in one report.
            raport.pozycje.push_back({Item::Liczba(l), Item::Tekst(Rodzaj((r + l) % kRodzajow)), Item::Tekst(QStringLiteral("SK")),
                                      Item::Tekst(QStringLiteral("2,50")), Item::Liczba(p), Item::Liczba(w),
                                      Item::Liczba(static_cast<double>(p - w) * 0.5), Item::Tekst(QStringLiteral("szt")),
                                      Item::Tekst(data), Item::Tekst(QStringLiteral("NieRozliczono")), Item::Tekst(QString())});
        }
        z.raporty.push_back(std::move(raport));
    }
    return ZapiszZestawienieOpakowan(z);
}

// One record for each kind from 0 to 19, the same range the ledger lines reach through (r + l) %
// kRodzajow.
QByteArray Slownik() {
    std::vector<WpisSlownikaOpakowan> wpisy;
    for (int k = 0; k < kRodzajow; ++k)
        wpisy.push_back({Item::Tekst(QStringLiteral("1")), Item::Tekst(Rodzaj(k)), Item::Tekst(QStringLiteral("SK")),
                         Item::Tekst(QStringLiteral("2,50")), Item::Tekst(QStringLiteral("szt")),
                         Item::Tekst(QStringLiteral("0,50")), Item::Tekst(QStringLiteral("02-01-2024"))});
    return ZapiszRekordy(wpisy, Ksztalt::WierszNaRekord);
}

// The temporary folder is the first member, so it is destroyed last and takes the generated files
// with it. The S and KOW in the file name OpSKOW.dta are also partner.strona and partner.skrot;
// change them together.
struct LedgerPartnera {
    QTemporaryDir katalog;
    QString firma;
    Sciezka plik;
    PartnerOpakowan partner;
    LedgerPartnera() {
        firma = katalog.path() + QStringLiteral("/FIRMA");
        QDir().mkpath(firma + QStringLiteral("/Opakowania"));
        plik = Sciezka(firma + QStringLiteral("/Opakowania/OpSKOW.dta"));
        ZapiszPlikTestowy(plik.pelna(), Zestawienie());
        ZapiszPlikTestowy(firma + QStringLiteral("/Opakowania/Slownik.dta"), Slownik());
        partner.strona = QStringLiteral("S");
        partner.nazwa = QStringLiteral("Kowalski");
        partner.skrot = QStringLiteral("KOW");
    }
    // The yardstick in both benchmarks. DoNotOptimize uses the size, so the read cannot be dropped
    // as having no effect.
    double odczyt() const {
        return Sredni(10, [&] { benchmark::DoNotOptimize(CzytajPlik(plik).size()); });
    }
};

// Built on the first call and shared by both benchmarks, so the ledger is generated once. A
// benchmark added here that rewrites the ledger would change what the others measure.
LedgerPartnera& Dane() {
    static LedgerPartnera f;
    return f;
}

// The plain read is timed before the loop, and the loop then adds up one timing per iteration. The
// counters are ratios: a mean opening of 30 ms against a read of 10 ms would show as 3.
void BM_OtwarcieOpakowan(benchmark::State& state) {
    LedgerPartnera& f = Dane();
    ZawszeTak dialogi;
    const double odczyt = f.odczyt();
    double czas = 0;
    std::size_t wierszy = 0;
    for (auto _ : state)
        czas += Sredni(1, [&] {
            // The result may be empty; the count is then 0, so a failed opening shows as raportow
            // = 0. The opened statement is destroyed inside the lambda, within the measured time.
            auto s = OtworzOpakowania(f.firma, f.partner, QStringLiteral("15-03-2024"), dialogi);
            wierszy = s ? s->zestawienie.size() : 0;
        });
    state.counters["x_odczytu"] = czas / static_cast<double>(state.iterations()) / odczyt;
    state.counters["raportow"] = static_cast<double>(wierszy);
    state.counters["bajtow"] = static_cast<double>(QFileInfo(f.plik.pelna()).size());
}
BENCHMARK(BM_OtwarcieOpakowan)->Unit(benchmark::kMillisecond);

void BM_DrukZestawieniaOpakowan(benchmark::State& state) {
    LedgerPartnera& f = Dane();
    ZawszeTak dialogi;
    UruchamianieTestowe launcher;
    ZegarStaly zegar(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    WydrukBenchmarku wydruki;
    Uslugi uslugi{dialogi, launcher, zegar, wydruki.fabryka()};
    AppState stan;
    stan.data.DataListy = QStringLiteral("15-03-2024");
    // Opened once before the loop, so the timing covers the printing alone.
    const StanOpakowan s = *OtworzOpakowania(f.firma, f.partner, stan.data.DataListy, dialogi);
    const double odczyt = f.odczyt();
    double czas = 0;
    qsizetype linii = 0;
    QStringList wydrukowane;
    for (auto _ : state) {
        czas += Sredni(1, [&] { DrukujZestawienieOpakowan(s, f.firma, stan, uslugi); });
        // The count is taken before the steps below move the lines out and reset the printer. The
        // lines of the last iteration stay in wydrukowane for the printer-only measurement after
        // the loop.
        linii = wydruki.linii();
        // What the test printer kept of the document is let go outside the measured printout.
        wydrukowane = wydruki.ostatni ? std::move(wydruki.ostatni->linie) : QStringList();
        wydruki.ostatni.reset();
    }
    // the same lines handed to a fresh test printer alone: what the printer takes of the time
    const double drukarka = Sredni(3, [&] {
        // A new printer for each of the three runs, so the lines of one run do not pile up on
        // those of another. Its construction and Koniec count as part of the printer's time.
        DrukarkaTestowa d;
        for (const QString& l : wydrukowane) d.Linia(l);
        d.Koniec();
    });
    state.counters["x_odczytu"] = czas / static_cast<double>(state.iterations()) / odczyt;
    // Near 1 the printer takes almost all of the time; at 4, three quarters of it go to preparing
    // the lines.
    state.counters["x_samej_drukarki"] = czas / static_cast<double>(state.iterations()) / drukarka;
    state.counters["linii"] = static_cast<double>(linii);
}
BENCHMARK(BM_DrukZestawieniaOpakowan)->Unit(benchmark::kMillisecond);

}  // namespace
