// The JPK_V7M file of a busy month: the month book of 50 000 entries (sales at every rate, purchases, costs and
// fixed assets) read, made into its two registers and written with the declaration, against reading the same
// book bytes and against writing the file's own bytes through the safe rewrite.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/ports/clock.h"
#include "core/jpk/jpk_v7m.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kWpisow = 50000;

// Builds the book entry by entry. The remainder r of i by 5 picks the kind of transaction, its
// document type and the columns that get the amount, so rodzaje and typy have to keep the same
// order.
QByteArray MiesiacFirmy() {
    const char* rodzaje[] = {"SprzedFakt", "Zakupy", "PozostWydatki", "SprzedFaktWDT", "KosztUboczZaku"};
    const char* typy[] = {"FSV", "FZV", "FZV", "FSV", "VRR"};
    std::vector<WpisKsiegi> wpisy(kWpisow);
    for (int i = 0; i < kWpisow; ++i) {
        WpisKsiegi& w = wpisy[static_cast<std::size_t>(i)];
        // Fields 2 to 40 start as the text "0", so columns an entry does not use still read as a
        // zero amount. It has to run before the assignments below, which overwrite some of these
        // fields.
        for (int n = 2; n <= 40; ++n) w.pole(n) = Item::Tekst(QStringLiteral("0"));
        const int r = i % 5;
        const QString kwota = QStringLiteral("%1,%2").arg(i % 5000 + 1).arg(i % 100, 2, 10, QChar(u'0'));
        w.NrPozycji = Item::Liczba(i + 1);
        w.Dzien = Item::Tekst(QStringLiteral("%1").arg(i % 28 + 1, 2, 10, QChar(u'0')));
        w.NrDokumentu = Item::Tekst(QStringLiteral("FV/%1/05/2021").arg(i + 1));
        w.NazwaPodmiotu = Item::Tekst(QStringLiteral("Łódzka Hurtownia \"Spożywcza\" & Syn %1").arg(i % 700));
        w.AdresPodmiotu = Item::Tekst(QStringLiteral(" 90-%1 Łódź").arg(i % 900 + 100));
        w.RodzajTransakcji = Item::Tekst(QString::fromLatin1(rodzaje[r]));
        // The amount's main column by kind: 7 for r 0 and 3, 9 for r 1, 13 for r 2 and 10 for r 4.
        w.pole(r == 0 || r == 3 ? 7 : r == 1 ? 9 : r == 2 ? 13 : 10) = Item::Tekst(kwota);
        // The second column gets the same amount: 18 for r 3, one of 20 to 22 for r 0 and 1, one
        // of 26 to 28 for the rest. Entry i = 7 has r = 2 and 7 % 3 = 1, so it fills 13 and 27. As
        // 3 and 5 share no divisor, fifteen entries in a row cover each pairing.
        w.pole(r == 3 ? 18 : r <= 1 ? 22 - i % 3 : 28 - i % 3) = Item::Tekst(kwota);
        w.DataWystawienia = Item::Tekst(QStringLiteral("05-05-2021"));
        w.Uwagi = Item::Tekst(QString(25, u' '));
        // A text with fixed positions, so the padding matters: 14 characters, the type padded to
        // 14, the code padded to 16 and 91 spaces put "Gotowka" at offset 135 whichever type and
        // code were chosen.
        w.ZnacznikiJPK = Item::Tekst(QStringLiteral("          PLPL") + QString::fromLatin1(typy[r]).leftJustified(14) +
                                     (i % 13 == 0 ? QStringLiteral("09MRUZ") : QStringLiteral("00nie dotyczy")).leftJustified(16) +
                                     QString(91, u' ') + QStringLiteral("Gotowka         05-05-2021"));
        w.NipPodmiotu = Item::Tekst(QStringLiteral("725-100-%1").arg(i % 10000, 4, 10, QChar(u'0')));
        w.ProcentOdliczeniaVat = Item::Tekst(i % 17 == 0 ? QStringLiteral("50") : QStringLiteral("100"));
        w.Miejscowosc = Item::Tekst(QStringLiteral("Łódź"));
        w.Ulica = Item::Tekst(QStringLiteral("Piotrkowska"));
    }
    return ZapiszWpisyKsiegi(wpisy, kPolaKsiegiDlugiej);
}

// Holds the settings, the month book on disk and the declaration that goes with it. The period is
// written in three places that have to agree: the file name ksie2105.dta and the declaration's
// txtMM and txtRRRR.
struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString ksiega;
    DeklaracjaVAT7 d;
    Firma() {
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-06-2021");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.UlamekVatA = 0.23f;
        stan.parametry.UlamekVatB = 0.08f;
        stan.parametry.UlamekVatC = 0.05f;
        stan.wlasna.EmailFirmy = QStringLiteral("biuro@firma.pl");
        QDir().mkpath(katalog.path() + QStringLiteral("/FIRMA/ksiega"));
        ksiega = katalog.path() + QStringLiteral("/FIRMA/ksiega/ksie2105.dta");
        ZapiszPlikTestowy(ksiega, MiesiacFirmy());
        // Fields 10 to 54, and 62 below, get a "0" so that they hold a number and not an empty
        // text. Fields 55 to 61 are left as constructed.
        for (int nr = 10; nr <= 54; ++nr) d.pole(nr) = QStringLiteral("0");
        d.pole(62) = QStringLiteral("0");
        d.txtMM = QStringLiteral("05");
        d.txtRRRR = QStringLiteral("2021");
        d.txtKodUST = QStringLiteral("1435");
        d.firma.NazwaFirmy = QStringLiteral("Hurtownia Łódź");
        d.firma.NipFirmy = QStringLiteral("7251002030");
    }
};

// Answers every purpose prompt with "1" and every message with OK.
class CelPierwszy : public ZawszeTak {
public:
    std::optional<QString> Zapytaj(const QString&, const QString&, const QString&, bool) override {
        return QStringLiteral("1");
    }
};

void BM_JpkV7MMiesiaca(benchmark::State& state) {
    static Firma f;
    const double odczyt = Sredni(3, [&] { benchmark::DoNotOptimize(CzytajPlik(Sciezka(f.ksiega)).size()); });
    CelPierwszy dialogi;
    // The system clock is enough here, since the benchmark checks that a path came back and does
    // not compare the file's content.
    const ZegarSystemowy zegar;
    double suma = 0;
    QString plik;
    // Each pass reads the book afresh from f.ksiega's folder and overwrites plik, so the path used
    // below is that of the last pass.
    for (auto _ : state) suma += Sredni(1, [&] { plik = WykonajJpkV7M(f.stan, f.d, dialogi, zegar).plik; });
    if (plik.isEmpty()) return state.SkipWithError("no JPK_V7M file written");
    // The mean run divided by the mean of three plain reads of the book: a run of 900 against a
    // read of 30 gives 30.
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / odczyt;
    // How many writes of the file's own bytes through the rewrite one run costs.
    state.counters["x_zapisu"] = suma / static_cast<double>(state.iterations()) / CzasZapisuBajtow(plik);
}
BENCHMARK(BM_JpkV7MMiesiaca)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
