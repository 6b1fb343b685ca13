// The payables register over a generated year of 3 600 purchase invoice files of ten lines ("&Wszystkie"
// reads every one), against reading the same files' bytes; and the reading of 390 bank statement files of
// 40 operations, against reading their bytes.
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/records/wyciag_bankowy.h"
#include "core/purchases/bankowe.h"
#include "core/purchases/platnosci.h"
#include "pomiar.h"
#include "zawsze_tak.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The year has 12 * 300 = 3 600 invoices and the statements 390 * 40 = 15 600 operations. Both
// benchmarks check their row counts against these totals.
constexpr int kNaMiesiac = 300, kLinii = 10, kWyciagow = 390, kOperacji = 40;
// The same account has to appear in the generated statements, in the firm's own data and in the
// direct call of CzytajWyciagBankowy.
const QString kKonto = QStringLiteral("11222233334444555566667777");

// Chained arg calls fill the lowest-numbered marker left, in all its places, so their order must
// follow the numbering: padding, supplier, invoice number, date. numer % 50 gives fifty suppliers,
// each with six invoices a month.
QByteArray Faktura(int miesiac, int numer) {
    const QString data = QStringLiteral("%1-%2-2024").arg(numer % 28 + 1, 2, 10, QChar(u'0')).arg(miesiac, 2, 10, QChar(u'0'));
    QString t = QStringLiteral("\"%1\",\"Hurtownia %2\",\"\",\"5260250995\",\" 00-950 Warszawa\",\"Warszawa\",\"Polna\",\"5\",\"\","
                               "\"HURT%2\",\"V\",\"XPLPLFZV01\",\"FZVFaktura zakupu     :\",\"PLN\",\"11 2222 3333\",\"FV %3\",\"%4\","
                               "\"Przelew 14\",\"%4-%4\"\r\n")
                    .arg(QString(23, u' '))
                    .arg(numer % 50)
                    .arg(numer)
                    .arg(data);
    // The supplier code and invoice number repeat those of the header. The amounts agree with each
    // other: 3 pieces at 10,00 make 30 net, and 23 % on top makes 36,9.
    for (int l = 0; l < kLinii; ++l)
        t += QStringLiteral("\"TOWAR %1\",\"10,00\",\"3,00\",\"30\",\"23\",\"36,9\",\"Towar\",\"szt\",\"%2\",\"12\",\"14\",\"FV %3\","
                            "\"HURT%4\",\"SPOZYWCZE    01\",\"12,3\",\"\",\"K1\",\"\",\"%5\"\r\n")
                 .arg(l)
                 .arg(data)
                 .arg(numer)
                 .arg(numer % 50)
                 .arg(QString(66, u' '));
    // The template is plain ASCII, so nothing is lost here. A Polish letter outside Latin-1, such
    // as Ł, would not survive this conversion.
    return t.toLatin1();
}

// Odd operations are negative and even ones positive, with a dot before the decimals: operation 0
// is 100.25 and operation 1 is -101.25.
QByteArray Wyciag(int numer) {
    QByteArray t = "<SALDO><NRB>" + kKonto.toLatin1() + "<DATA>2016.01.01</DATA>\r\n";
    for (int i = 0; i < kOperacji; ++i)
        t += "<OPERACJA>\r\n<DATA>x</DATA>\r\n<L0>99887766554433221100112233</L0><L1>KONTRAHENT " + QByteArray::number(i) +
             "</L1><L2>RADOM LIPOWA 5</L2>\r\n<L3></L3>\r\n<L5>FAKTURA " + QByteArray::number(numer) + "</L5><L6>/2016</L6>\r\n"
             "<L9></L9><KW>" + (i % 2 ? "-" : "") + QByteArray::number(100 + i) + ".25</KW>\r\n";
    return t + "</KONTO>\r\n";
}

struct Firma {
    QTemporaryDir katalog;
    AppState stan;
    QString folder = katalog.path() + QStringLiteral("/FIRMA");
    std::vector<QString> pliki;
    Firma() {
        for (const char* f : {"Parametry", "Faktury", "Przelewy"}) QDir(folder).mkpath(QString::fromLatin1(f));
        stan.firma.SciezkaProgramu = katalog.path();
        stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
        stan.data.DataListy = QStringLiteral("15-12-2024");
        QByteArray tabela;
        for (int m = 1; m <= 12; ++m) {
            // Each month's record carries the number of invoices written for it, so March reads
            // "3,1,300". It uses the same constant as the loop below, which keeps the table and
            // the files in step.
            tabela += QByteArray::number(m) + ",1," + QByteArray::number(kNaMiesiac) + "\r\n";
            for (int n = 1; n <= kNaMiesiac; ++n) {
                // Two digits of month and five of number follow the year: March, invoice 7 is
                // Fz240300007.dat.
                pliki.push_back(folder + QStringLiteral("/Faktury/Fz24%1%2.dat").arg(m, 2, 10, QChar(u'0')).arg(n, 5, 10, QChar(u'0')));
                ZapiszPlikTestowy(pliki.back(), Faktura(m, n));
            }
        }
        ZapiszPlikTestowy(folder + QStringLiteral("/Parametry/NumZ24.dat"), tabela);
    }
};

void BM_RejestrPlatnosci(benchmark::State& state) {
    Firma f;
    ZawszeTak dialogi;
    const double czasOdczytu = Sredni(3, [&] {
        for (const QString& p : f.pliki) benchmark::DoNotOptimize(CzytajPlik(Sciezka(p)));
    });
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state)
        suma += Sredni(1, [&] { wierszy = WczytajRejestrPlatnosci(f.stan, WidokRejestru::Wszystkie, {}, {}, dialogi).wiersze.size(); });
    // One row is expected for each invoice file. Fewer or more marks the benchmark as failed, so
    // that a register that skipped files does not pass for a fast one.
    if (wierszy != f.pliki.size()) state.SkipWithError("register incomplete");
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / czasOdczytu;
}
BENCHMARK(BM_RejestrPlatnosci)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WyciagiBankowe(benchmark::State& state) {
    QTemporaryDir katalog;
    AppState stan;
    stan.firma.SciezkaProgramu = katalog.path();
    stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
    stan.data.DataListy = QStringLiteral("31-12-2016");
    stan.wlasna.KontoFirmy1 = kKonto;
    std::vector<QString> pliki;
    for (int n = 1; n <= kWyciagow; ++n) {
        // The name comes from the program's own NazwaWyciagu, so the generated files follow its
        // naming without repeating the pattern here.
        pliki.push_back(katalog.path() + u'/' + NazwaWyciagu(2016, n));
        ZapiszPlikTestowy(pliki.back(), Wyciag(n));
    }
    ZawszeTak dialogi;
    // The range covers the whole of 2016, and the generated statements are all dated 2016.01.01.
    const OpcjeBankowe opcje{true, katalog.path(), QStringLiteral("01-01-2016"), QStringLiteral("31-12-2016"), {}};
    const double czasOdczytu = Sredni(3, [&] {
        for (const QString& p : pliki) benchmark::DoNotOptimize(CzytajPlik(Sciezka(p)));
    });
    double suma = 0;
    std::size_t wierszy = 0;
    for (auto _ : state) suma += Sredni(1, [&] { wierszy = PokazBankowe(stan, opcje, nullptr, dialogi).wiersze.size(); });
    // Incoming and outgoing operations both count, so the expected number is the full 15 600 rows.
    if (wierszy != static_cast<std::size_t>(kWyciagow * kOperacji)) state.SkipWithError("statements incomplete");
    state.counters["x_odczytu"] = suma / static_cast<double>(state.iterations()) / czasOdczytu;
    // The contents are loaded before the last measurement, so the counter below times the parsing
    // alone, with no disk access, though it is still divided by the time of the plain read.
    std::vector<QByteArray> b;
    for (const QString& p : pliki) b.push_back(CzytajPlik(Sciezka(p)));
    state.counters["x_samego_odczytu_wyciagow"] = Sredni(3, [&] { for (auto& x : b) benchmark::DoNotOptimize(CzytajWyciagBankowy(x, kKonto)); }) / czasOdczytu;
}
BENCHMARK(BM_WyciagiBankowe)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
