// The opening and the reload of a month long enough to be read in runs of entries on threads: the rows, the
// summary, where reading stops and the first failure are those of making the rows one entry after another from the
// entries as read, in months of odd forms.
#include "core/books/otwarcie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Long enough for the reading in runs to be used. The last entry has the index kWpisow - 1, which
// the cases below rely on to put odd amounts at the very end.
constexpr int kWpisow = kWpisowMiesiacaWBiegach;

// The rows of a month made one entry after another from the whole entries, as the opening or the reload makes
// them, and the first failure of a row.
struct RzedyPoKolei {
    std::vector<WierszKsiegi> wiersze;
    PodsumowanieKsiegi sumy;
    int przerwanie = 0;
    std::optional<Blad> blad;
};
// The plain way of building a month, used as the yardstick for the threaded one. The summary is
// updated row by row, so it depends on the order of the entries, and the first exception ends the
// loop as it would end a load.
RzedyPoKolei PoKolei(const QByteArray& bajty, const KontekstKsiegi& k, bool otwarcie) {
    RzedyPoKolei w;
    OdczytKsiegiMiesiecznej o = CzytajKsiegeMiesiecznaCala(bajty, k.liczbaPol);
    w.przerwanie = o.rekordPrzerwania;
    for (WpisKsiegi& wpis : o.rekordy) {
        // The row is added before its cells are made, so a row that fails stays in the list as its
        // last, half-made element. The row counts compared later include it.
        WierszKsiegi& r = w.wiersze.emplace_back(std::move(wpis));
        try {
            if (otwarcie) UstawWierszOtwarcia(r, r.wpis(), k, w.sumy);
            else UstawWierszPrzeladowania(r, r.wpis(), k, w.sumy);
        } catch (const Blad& b) {
            w.blad = b;
            break;
        }
    }
    return w;
}

// An ASSERT here leaves this helper only; the calling test goes on. That also keeps a broken month
// from reporting thousands of cells, since the first difference ends the comparison.
void JakPoKolei(const std::vector<WierszKsiegi>& wiersze, const PodsumowanieKsiegi& s, const RzedyPoKolei& wzor,
                const std::string& opis) {
    ASSERT_EQ(wiersze.size(), wzor.wiersze.size()) << opis;
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        for (int c = 0; c < kKolumnyKsiegi; ++c)
            ASSERT_EQ(wiersze[i].komorka(c), wzor.wiersze[i].komorka(c)) << opis << " row " << i << " column " << c;
    if (wzor.blad) return;  // the summary of a load that failed is not shown
    TeSameSumyKsiegi(s, wzor.sumy, opis);
}

// Each case keeps a function that makes its bytes, not the bytes themselves, so a long month
// exists only while its case runs. The list is built once, before the tests start, and both tests
// share it.
const std::vector<OsobliwyMiesiac> kMiesiace = [] {
    std::vector<OsobliwyMiesiac> m = OsobliweMiesiaceWBiegach();
    // Each triple is an entry index from 0, a field number and the text put there. The failing
    // amounts stand at the start, in the middle and at the end, because threads may meet them in
    // another order than one entry after another does.
    m.insert(m.end(), {
    {"bad amounts at the first, middle and last entries",
     [] { return MiesiacWBiegachZPolami({{0, 7, "x12,00"}, {2500, 9, "12,5,0"}, {kWpisow - 1, 10, "1.2.3"}}); }},
    {"an amount past the largest at the first entry", [] { return MiesiacWBiegachZPolami({{0, 7, "99999999999999999"}}); }},
    {"an amount past the largest in the middle", [] { return MiesiacWBiegachZPolami({{2600, 10, "99999999999999999"}}); }},
    {"an amount past the largest at the last entry", [] { return MiesiacWBiegachZPolami({{kWpisow - 1, 9, "99999999999999999"}}); }},
    {"sums past their bound in the third run",
     [] { return MiesiacWBiegachZPolami({{100, 9, "9999999999999,99"}, {3100, 9, "9999999999999,99"}}); }},
    {"amounts that would pass the bound but cancel",
     [] { return MiesiacWBiegachZPolami({{2100, 9, "9999999999999,99"}, {2101, 9, "-9999999999999,99"}, {3100, 9, "9999999999999,99"}}); }},
    {"negative zeros and shared costs in every run", [] {
         return MiesiacWBiegachZPolami({{10, 25, "-0"}, {11, 36, "1"}, {11, 25, "-0,00"}, {2049, 36, "1"}, {2049, 27, "0,01"},
                         {4500, 36, "1"}, {4500, 11, "-0"}});
     }},
    });
    return m;
}();

// The month's bytes are stored as ksie2103.dta, year 21 and month 03, to agree with the working
// date of March 2021. That month is later than the layout change of 202002, so it is read in the
// newer layout.
struct OtwarcieDlugiego : SrodowiskoTestowe {
    explicit OtwarcieDlugiego(const QByteArray& miesiac) : SrodowiskoTestowe({.dataListy = "05-03-2021"}) {
        stan.data.DataListyOdwrocona = QStringLiteral("20210305");
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.firma.SkrotFirmyWybranej = QStringLiteral("FIRMA");
        ZapiszPlikiOtwarcia(folder, {.zwroty = QStringLiteral("")});
        folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"), miesiac);
    }
};
}  // namespace

TEST(OtwarcieKsiegi, DlugiMiesiacJakPoKolei) {
    for (const OsobliwyMiesiac& m : kMiesiace) {
        const QByteArray bajty = m.bajty();
        OtwarcieDlugiego t(bajty);
        std::vector<int> postep;
        const WynikOtwarciaKsiegi w = OtworzKsiege(t.stan, t.dialogi, [&](int n) { postep.push_back(n); });
        // The yardstick uses the context that the opening itself worked out, so both are made with
        // the same field count and rates.
        const RzedyPoKolei wzor = PoKolei(bajty, w.kontekst, true);
        JakPoKolei(w.model.wiersze, w.model.sumy, wzor, m.opis);
        // A row that fails outweighs a break in the reading: the break position is then 0 and only
        // the failure is told.
        EXPECT_EQ(w.model.rekordPrzerwania, wzor.blad ? 0 : wzor.przerwanie) << m.opis;
        const QStringList komunikaty = t.dialogi.komunikaty();
        if (wzor.blad) {
            ASSERT_EQ(komunikaty.size(), 1) << m.opis;
            EXPECT_TRUE(komunikaty[0].contains(QStringLiteral("Błąd nr. %1 w lini 122 %2").arg(wzor.blad->numer()).arg(wzor.blad->opis())))
                << m.opis << ": " << komunikaty[0].toStdString();
        } else if (wzor.przerwanie) {
            ASSERT_EQ(komunikaty.size(), 1) << m.opis;
            EXPECT_TRUE(komunikaty[0].contains(QStringLiteral("pozycja %1").arg(wzor.przerwanie))) << m.opis;
        } else {
            EXPECT_TRUE(komunikaty.isEmpty()) << m.opis << ": " << komunikaty.join(u'|').toStdString();
        }
        // Every thousandth row heard once, in order, up to the last row made whole.
        std::vector<int> tysiace;
        // The failed last row does not count as made. If the row with index 2600 fails, there are
        // 2601 rows of which 2600 are whole, so 1000 and 2000 are heard; a failure in the first
        // row leaves nothing to hear.
        const int cale = static_cast<int>(w.model.wiersze.size()) - (wzor.blad ? 1 : 0);
        for (int n = 1000; n <= cale; n += 1000) tysiace.push_back(n);
        EXPECT_EQ(postep, tysiace) << m.opis;
    }
}

// Unlike the opening, the reload throws its failure to the caller, so number and text are compared
// on the exception. Both directions are checked: no exception where the yardstick failed is an
// error, and so is an exception where it did not.
TEST(OdswiezenieKsiegi, DlugiMiesiacJakPoKolei) {
    for (const OsobliwyMiesiac& m : kMiesiace) {
        const QByteArray bajty = m.bajty();
        OtwarcieDlugiego t(bajty);
        const KontekstKsiegi k = KontekstKsiegiOkresu(t.stan, QStringLiteral("202103"));
        const RzedyPoKolei wzor = PoKolei(bajty, k, false);
        try {
            const ModelKsiegi nowy = PrzeladowanaKsiega(k, bajty);
            EXPECT_FALSE(wzor.blad) << m.opis;
            JakPoKolei(nowy.wiersze, nowy.sumy, wzor, m.opis);
            EXPECT_EQ(nowy.rekordPrzerwania, wzor.przerwanie) << m.opis;
            // The starts of the entries are kept for a month read to its end, one for each row.
            // After a break the list is empty.
            EXPECT_EQ(nowy.startyWpisow.size(), wzor.przerwanie ? 0u : wzor.wiersze.size()) << m.opis;
        } catch (const Blad& b) {
            ASSERT_TRUE(wzor.blad) << m.opis << ": " << b.opis().toStdString();
            EXPECT_EQ(b.numer(), wzor.blad->numer()) << m.opis;
            EXPECT_EQ(b.opis(), wzor.blad->opis()) << m.opis;
        }
    }
}
