// The month closing's pass over a month long enough to be gone through in runs of entries on threads: the month it
// writes back, its sums to the bit, where reading stops and the first error are those of the pass one entry after
// another, in months of odd forms and runs of several sizes.
#include "core/books/przejscie_zamkniecia.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/ksiega_testowa.h"

#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Entry indexes in the tables below count from 0, so kWpisow - 1 is the month's last entry.
constexpr int kWpisow = kWpisowMiesiacaWBiegach;

// Both forms of the date name the same day, 15 March 2021, and the month 202103 lies after the
// layout change of 202002. The field count comes from the context, so the bytes and the pass must
// agree on that later layout.
DanePrzejsciaZamkniecia Dane(bool zKasa) {
    AppState stan;
    stan.data.DataListyOdwrocona = QStringLiteral("20210315");
    stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
    stan.parametry.UlamekVatA = 0.23f;
    stan.parametry.UlamekVatB = 0.08f;
    stan.parametry.UlamekVatC = 0.05f;
    const KontekstKsiegi k = KontekstKsiegiOkresu(stan, QStringLiteral("202103"));
    return {k, k.liczbaPol, QStringLiteral("15-03-2021"), stan.parametry.UlamekVatA, zKasa};
}

// One of the two is set and the other empty: a finished pass or the error that ended it. The
// comparison relies on this when it opens the results without a further check.
struct Wynik {
    std::optional<PrzejscieZamkniecia> przejscie;
    std::optional<Blad> blad;
};
// Turns a thrown Blad into a value, so that a month that fails can be compared like one that
// succeeds. An exception of another type is not caught and fails the test.
Wynik Przejdz(const QByteArray& bajty, const DanePrzejsciaZamkniecia& d, qsizetype bajtowBiegu) {
    try {
        return {PrzejdzMiesiacZamkniecia(bajty, d, bajtowBiegu), std::nullopt};
    } catch (const Blad& b) {
        return {std::nullopt, b};
    }
}

void Sumy(const SumyStorno& s, const SumyStorno& z, const std::string& opis) {
    EXPECT_EQ(s.przychod.grosze(), z.przychod.grosze()) << opis;
    for (std::size_t i = 0; i < s.stawki.size(); ++i) EXPECT_EQ(s.stawki[i].grosze(), z.stawki[i].grosze()) << opis << " rate " << i;
}

// The assertion leaves this function when just one of the passes failed, so the results opened
// further down are there. After an error only its number and text count; after an interrupted pass
// only the interruption itself.
void JakPoKolei(const Wynik& w, const Wynik& wzor, const std::string& opis) {
    ASSERT_EQ(w.blad.has_value(), wzor.blad.has_value()) << opis;
    if (wzor.blad) {
        EXPECT_EQ(w.blad->numer(), wzor.blad->numer()) << opis;
        EXPECT_EQ(w.blad->opis(), wzor.blad->opis()) << opis;
        return;
    }
    const PrzejscieZamkniecia& a = *w.przejscie;
    const PrzejscieZamkniecia& z = *wzor.przejscie;
    EXPECT_EQ(a.przerwanie, z.przerwanie) << opis;
    if (z.przerwanie) return;  // the closing stops with its message
    EXPECT_EQ(a.zgodny, z.zgodny) << opis;
    EXPECT_EQ(a.zgodne, z.zgodne) << opis;
    // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes and not two whole
    // months.
    EXPECT_TRUE(a.nowy == z.nowy) << opis << ": " << a.nowy.size() << " bytes against " << z.nowy.size();
    EXPECT_EQ(a.zostalo, z.zostalo) << opis;
    EXPECT_EQ(a.ostatni, z.ostatni) << opis;
    EXPECT_EQ(a.numer, z.numer) << opis;
    TeSameSumyKsiegi(a.wspolne, z.wspolne, opis);
    EXPECT_EQ(a.sumy.przychod.grosze(), z.sumy.przychod.grosze()) << opis;
    EXPECT_EQ(a.sumy.wydatki.grosze(), z.sumy.wydatki.grosze()) << opis;
    EXPECT_EQ(a.sumy.zakupyPolgrosze, z.sumy.zakupyPolgrosze) << opis;
    // Floating-point addition depends on its order, so equal bits ask for the same result to the
    // last digit. The bits also tell 0 from -0, which a plain comparison takes as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.sumy.wydatkiSamochodu), std::bit_cast<std::uint64_t>(z.sumy.wydatkiSamochodu))
        << opis;
    EXPECT_EQ(a.sumy.wpisy, z.sumy.wpisy) << opis;
    Sumy(a.rachunki, z.rachunki, opis + " (receipts)");
    Sumy(a.fakturyP, z.fakturyP, opis + " (P invoices)");
}

// Entries of both storno kinds (receipts marked "U" or "FP    ", P invoices, a receipt numbered "PO" left out)
// spread over the runs, all with revenue.
constexpr std::initializer_list<std::tuple<int, int, const char*>> kStorno = {
    {1, 30, "U"},       {3, 30, "FP    "}, {6, 3, "P0/1"},  {11, 3, "PO/7"},       {11, 30, "U"},
    {2046, 30, "U"},    {2048, 3, "P0/9"}, {2051, 30, "U"}, {4996, 3, "P0/x"},     {4998, 30, "FP    "}};
QByteArray MiesiacZeStorno() { return MiesiacWBiegachZPolami(kStorno); }

// The month with `co` put in place of the first `z` after the line start of entries `wpisy` (from 0).
QByteArray ZmienioneWWpisach(QByteArray b, std::initializer_list<int> wpisy, const QByteArray& z, const QByteArray& co) {
    // Goes from the last entry to the first, so a replacement of another length moves only bytes
    // behind the entries still to be done. The list must therefore be ascending.
    for (auto it = std::rbegin(wpisy); it != std::rend(wpisy); ++it) {
        qsizetype p = 0;
        // Entry n starts after the n-th line feed, which holds only while each entry before it
        // takes one line. The entry must contain `z`, or the search runs on into a later one.
        for (int n = 0; n < *it; ++n) p = b.indexOf('\n', p) + 1;
        b.replace(b.indexOf(z, p), z.size(), co);
    }
    return b;
}

struct Miesiac : OsobliwyMiesiac {
    bool storno = false;  // sums of both storno kinds with a fiscal device
};
// Each case keeps a function that makes its bytes, not the bytes, so the long months are not all
// held in memory together.
const std::vector<Miesiac> kMiesiace = [] {
    std::vector<Miesiac> m;
    for (OsobliwyMiesiac& t : OsobliweMiesiaceWBiegach()) m.push_back({std::move(t)});
    const auto dodaj = [&](const char* opis, std::function<QByteArray()> bajty, bool storno = false) {
        // The inner braces fill the base OsobliwyMiesiac, the outer ones add the flag.
        m.push_back({{opis, std::move(bajty)}, storno});
    };
    dodaj("bad amounts at the first, middle and last entries",
     [] { return MiesiacWBiegachZPolami({{0, 7, "x12,00"}, {2500, 9, "12,5,0"}, {kWpisow - 1, 28, "1.2.3"}}); });
    dodaj("an amount past the largest at the first entry", [] { return MiesiacWBiegachZPolami({{0, 7, "99999999999999999"}}); });
    dodaj("an amount past the largest in the middle", [] { return MiesiacWBiegachZPolami({{2600, 10, "99999999999999999"}}); });
    dodaj("an amount past the largest at the last entry",
     [] { return MiesiacWBiegachZPolami({{kWpisow - 1, 9, "99999999999999999"}}); });
    // The two amounts stand 3000 entries apart and add up to 19999999999999,98, so the excess
    // shows in the running total rather than in one entry.
    dodaj("revenue past its bound in the third run",
     [] { return MiesiacWBiegachZPolami({{101, 7, "9999999999999,99"}, {3101, 7, "9999999999999,99"}}); });
    // The total rises at entry 2101 and falls back at 2103, so the final sums alone do not show
    // how high it went on the way.
    dodaj("amounts that would pass the bound but cancel", [] {
         return MiesiacWBiegachZPolami({{2101, 7, "9999999999999,99"}, {2103, 7, "-9999999999999,99"},
                                        {3101, 10, "9999999999999,99"}, {3102, 10, "-9999999999999,99"}});
     });
    dodaj("shared costs in every run, a shared cost past its bound", [] {
         return MiesiacWBiegachZPolami({{11, 36, "1"}, {11, 25, "-0,00"}, {2049, 36, "1"}, {2049, 22, "9999999999999,99"},
                                        {4500, 36, "1"}, {4500, 22, "9999999999999,99"}});
     });
    // Fields 3, 6 and 15 are set together for each such entry. Entries 2500 and 2600 differ only
    // in the month after the slash: 03 is the month being closed, 04 is not.
    dodaj("an earlier closing's entries first, in the middle and last, and one of another month", [] {
         return MiesiacWBiegachZPolami({{0, 3, "WskaznikProporcji"}, {0, 6, "KorZakupVAT"}, {0, 15, "KorekVATZak"},
                                        {2500, 3, "Storno/03"}, {2500, 6, "Storno RU"}, {2500, 15, "StornoPAR"},
                                        {2600, 3, "Storno/04"}, {2600, 6, "Storno RU"}, {2600, 15, "StornoPAR"},
                                        {kWpisow - 1, 3, "StornoP/03"}, {kWpisow - 1, 6, "Storno FP"},
                                        {kWpisow - 1, 15, "StornoFAK"}});
     });
    dodaj("storno entries of both kinds", [] { return MiesiacZeStorno(); }, true);
    // The inner call changes entry 2050 first, so the line end it adds stands behind entry 2047
    // when the outer call makes its change.
    dodaj("storno entries beside entries over two lines", [] {
         return MiesiacWBiegachZWpisemWDwochLiniach(2047, 30, MiesiacWBiegachZWpisemWDwochLiniach(2050, 5, MiesiacZeStorno()));
     }, true);
    dodaj("storno entries with CR alone", [] { return MiesiacZeStorno().replace("\r\n", "\r"); }, true);
    // Has no storno flag, because the flag requires a pass that finishes.
    dodaj("storno revenue past its bound", [] {
         return MiesiacWBiegachZPolami({{1, 30, "U"}, {1, 7, "9999999999999,99"}, {4001, 30, "U"}, {4001, 7, "9999999999999,99"}});
     });
    // A line end inside quotes does not end the entry, so a run's edge cannot be placed by looking
    // for line ends alone.
    dodaj("texts holding a line end, in the middle and as a run's first entry",
     [] { return MiesiacWBiegachZPolami({{2500, 4, "Hurt\r\nownia"}, {2048, 4, "A\rB"}, {kWpisow - 1, 15, "x\ny"}}); });
    // Takes the quotes off the first "0" of each listed entry, which shortens it by two bytes;
    // 2500 and 2501 are neighbours.
    dodaj("entries not as the writer writes them, from the first, in the middle and last",
     [] { return ZmienioneWWpisach(MiesiacWBiegach(), {0, 2500, 2501, kWpisow - 1}, ",\"0\",", ",0,"); });
    dodaj("an entry not as the writer writes it in the middle",
     [] { return ZmienioneWWpisach(MiesiacWBiegach(), {3000}, ",\"\",", ",,"); });
    return m;
}();
}  // namespace

TEST(ZamkniecieMiesiaca, PrzejscieWBiegachJakPoKolei) {
    for (const bool zKasa : {false, true}) {
        const DanePrzejsciaZamkniecia d = Dane(zKasa);
        for (const Miesiac& m : kMiesiace) {
            const QByteArray bajty = m.bajty();
            const std::string opis = std::string(m.opis) + (zKasa ? ", with a fiscal device" : "");
            // Run size 0 gives the reference; the three passes below read the same bytes with the
            // same data, so only the run size differs.
            const Wynik wzor = Przejdz(bajty, d, 0);
            // Both storno sums must be nonzero here, or the comparisons below would pass on zeros
            // without testing them.
            if (m.storno && zKasa) {
                ASSERT_TRUE(wzor.przejscie) << opis;
                EXPECT_NE(wzor.przejscie->rachunki.przychod.grosze(), 0) << opis;
                EXPECT_NE(wzor.przejscie->fakturyP.przychod.grosze(), 0) << opis;
            }
            // From 2000 bytes through 16384 to the program's own size: small runs put many more
            // edges between entries, the last tests the division in real use.
            for (const qsizetype bieg : {qsizetype{2000}, qsizetype{16} << 10, kBajtowBieguKsiegi})
                JakPoKolei(Przejdz(bajty, d, bieg), wzor, opis + ", runs of " + std::to_string(bieg) + " bytes");
        }
    }
}
