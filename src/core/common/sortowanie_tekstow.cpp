/*
 * Sorts positions rather than texts. Each text becomes a key of place bytes in one shared buffer,
 * parts of the position list are sorted on several threads, and neighbouring parts are merged
 * until one is left. The keys are complete before the first NaWatkach call and only read
 * afterwards, and each run writes to its own stretch of the positions, so the runs need no lock.
 */
#include "core/common/sortowanie_tekstow.h"

#include "core/common/kodowanie.h"
#include "core/common/rownolegle.h"

#include <algorithm>
#include <cstring>
#include <utility>

std::vector<std::uint32_t> KolejnoscTekstowWindows1250(const std::vector<QByteArrayView>& teksty) {
    const std::size_t n = teksty.size();
    std::size_t razem = 0;
    for (const QByteArrayView t : teksty) razem += static_cast<std::size_t>(t.size());
    std::vector<unsigned char> obok(razem);
    // Starts and lengths are 32-bit, so all texts together must stay below 4 GiB.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> klucze;  // where each key starts among `obok`, its length
    klucze.reserve(n);
    std::size_t od = 0;
    for (const QByteArrayView t : teksty) {
        for (qsizetype k = 0; k < t.size(); ++k)
            obok[od + static_cast<std::size_t>(k)] = MiejsceZnakuWindows1250(static_cast<unsigned char>(t[k]));
        klucze.emplace_back(static_cast<std::uint32_t>(od), static_cast<std::uint32_t>(t.size()));
        od += static_cast<std::size_t>(t.size());
    }
    const unsigned char* const bajty = obok.data();
    // When one key begins with the whole of the other, the shorter goes first. The test for zero
    // keeps memcmp away from the null pointer an empty buffer may give.
    const auto przed = [&](std::uint32_t a, std::uint32_t b) {
        const auto [x, dx] = klucze[a];
        const auto [y, dy] = klucze[b];
        const std::uint32_t wspolne = std::min(dx, dy);
        const int c = wspolne == 0 ? 0 : std::memcmp(bajty + x, bajty + y, wspolne);  // as unsigned bytes
        return c != 0 ? c < 0 : dx < dy;
    };

    std::vector<std::uint32_t> kolejnosc(n);
    for (std::size_t i = 0; i < n; ++i) kolejnosc[i] = static_cast<std::uint32_t>(i);
    constexpr std::size_t kKawalek = 8192;
    // A power of two, so that every merge pass pairs up evenly: 40000 texts give 4 parts, fewer
    // than 16384 stay in one and skip the merging.
    std::size_t kawalkow = 1;
    while (kawalkow < 8 && n / (kawalkow * 2) >= kKawalek) kawalkow *= 2;
    // Neighbouring parts share a bound, so none overlap or leave a gap: 40001 texts in 4 parts are
    // cut at 10000, 20000 and 30000.
    const auto granica = [&](std::size_t k) { return static_cast<std::ptrdiff_t>(n * k / kawalkow); };
    NaWatkach(kawalkow, 1, [&](std::size_t pierwszy, std::size_t ostatni) {
        for (std::size_t k = pierwszy; k < ostatni; ++k)
            std::stable_sort(kolejnosc.begin() + granica(k), kolejnosc.begin() + granica(k + 1), przed);
    });
    std::vector<std::uint32_t> scalone(n);
    for (std::size_t szerokosc = 1; szerokosc < kawalkow; szerokosc *= 2) {
        NaWatkach(kawalkow / (szerokosc * 2), 1, [&](std::size_t pierwsza, std::size_t ostatnia) {
            for (std::size_t para = pierwsza; para < ostatnia; ++para) {
                const auto b = kolejnosc.begin();
                const std::ptrdiff_t p = granica(para * 2 * szerokosc), s = granica(para * 2 * szerokosc + szerokosc),
                                     k = granica(para * 2 * szerokosc + 2 * szerokosc);
                // The left part first among equal texts: the merge keeps their order.
                std::merge(b + p, b + s, b + s, b + k, scalone.begin() + p, przed);
            }
        });
        // The next pass, and the return, read the newest order from `kolejnosc`; the old one
        // becomes the space to merge into.
        kolejnosc.swap(scalone);
    }
    return kolejnosc;
}
