#include "core/formats/biegi_rekordow.h"

#include <algorithm>

std::vector<qsizetype> StartyBiegow(QByteArrayView bajty, qsizetype od, qsizetype bajtowBiegu) {
    std::vector<qsizetype> starty{od};
    const qsizetype n = bajty.size();
    if (bajtowBiegu <= 0 || n - od < 2 * bajtowBiegu) return starty;
    const qsizetype biegow = (n - od) / bajtowBiegu;
    for (qsizetype r = 1; r < biegow; ++r) {
        const qsizetype p = std::max(od + (n - od) * r / biegow, starty.back());
        const void* lf = std::memchr(bajty.data() + p, '\n', static_cast<std::size_t>(n - p));
        if (!lf) break;
        const qsizetype start = static_cast<const char*>(lf) - bajty.data() + 1;
        if (start >= n) break;
        starty.push_back(start);
    }
    return starty;
}
