#include "core/common/kodowanie.h"
#include "core/common/kolejnosc_tekstow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// The order a stable sort by TekstPrzedWindows1250 gives, and where TenSamTekstWindows1250 sees a new text.
KolejnoscTekstow Wzor(const std::vector<QByteArrayView>& t) {
    KolejnoscTekstow k;
    k.kolejnosc.resize(t.size());
    std::iota(k.kolejnosc.begin(), k.kolejnosc.end(), 0u);
    std::stable_sort(k.kolejnosc.begin(), k.kolejnosc.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return TekstPrzedWindows1250(t[a], t[b]); });
    for (std::size_t i = 0; i < t.size(); ++i)
        k.nowy.push_back(i == 0 || !TenSamTekstWindows1250(t[k.kolejnosc[i - 1]], t[k.kolejnosc[i]]));
    return k;
}

std::vector<QByteArrayView> Widoki(const std::vector<QByteArray>& t) { return {t.begin(), t.end()}; }

}  // namespace

TEST(UporzadkujTeksty, JakSortowanieStabilnePoZnakach) {
    // "\x8A" is Š (U+0160), after Z; "\xA5" is Ą (U+0104), before it; "\x81" and "\x83" are the same undefined
    // character, after every other.
    const std::vector<QByteArray> teksty = {"B", "A", "AB", "", "A", "\x8A", "Z", "\xA5", "\x81x", "\x83x", "\x81", "a"};
    const KolejnoscTekstow k = UporzadkujTeksty(Widoki(teksty));
    EXPECT_EQ(k.kolejnosc, (std::vector<std::uint32_t>{3, 1, 4, 2, 0, 6, 11, 7, 5, 10, 8, 9}));
    EXPECT_EQ(k.nowy, (std::vector<std::uint8_t>{1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_TRUE(UporzadkujTeksty({}).kolejnosc.empty());
}

TEST(UporzadkujTeksty, DuzeZbioryZDlugimiWspolnymiPoczatkami) {
    // Texts of a few letters, Polish ones and undefined bytes among them, many with a common beginning of 0 to
    // 40 bytes (past the eight ranks of one step, and of several), many repeated: small sets sorted whole,
    // large ones in steps and on the threads.
    const char litery[] = {'A', 'B', 'a', ' ', '0', '\x8C', '\xA5', '\xB9', '\xAF', '\x81', '\x98', '\xFF'};
    std::mt19937 los(7);
    for (const std::size_t ile : {5u, 30u, 700u, 20000u, 60000u}) {
        std::vector<QByteArray> poczatki;
        for (int p = 0; p < 6; ++p) {
            QByteArray b;
            for (int i = static_cast<int>(los() % 41); i > 0; --i) b += litery[los() % sizeof litery];
            poczatki.push_back(b);
        }
        std::vector<QByteArray> teksty;
        for (std::size_t i = 0; i < ile; ++i) {
            if (i > 0 && los() % 4 == 0) {
                teksty.push_back(teksty[los() % teksty.size()]);
                continue;
            }
            QByteArray t = poczatki[los() % poczatki.size()];
            for (int n = static_cast<int>(los() % 12); n > 0; --n) t += litery[los() % 4 == 0 ? los() % sizeof litery : los() % 2];
            teksty.push_back(t);
        }
        const std::vector<QByteArrayView> w = Widoki(teksty);
        const KolejnoscTekstow k = UporzadkujTeksty(w), wzor = Wzor(w);
        EXPECT_EQ(k.kolejnosc, wzor.kolejnosc) << ile;
        EXPECT_EQ(k.nowy, wzor.nowy) << ile;
    }
}
