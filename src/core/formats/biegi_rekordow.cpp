/*
 * Places the cuts between runs at line starts, either all at once over bytes in memory or, while
 * the file is still being read, one at a time through atomics the threads share.
 */
#include "core/formats/biegi_rekordow.h"

#include <algorithm>

std::vector<qsizetype> StartyBiegow(QByteArrayView bajty, qsizetype od, qsizetype bajtowBiegu) {
    std::vector<qsizetype> starty{od};
    const qsizetype n = bajty.size();
    if (bajtowBiegu <= 0 || n - od < 2 * bajtowBiegu) return starty;
    const qsizetype biegow = (n - od) / bajtowBiegu;
    for (qsizetype r = 1; r < biegow; ++r) {
        // With 100 bytes and runs of 30 the shares fall at 33 and 66; if the first cut lands at
        // 80, searching again from 66 would repeat it.
        const qsizetype p = std::max(od + (n - od) * r / biegow, starty.back());
        const void* lf = std::memchr(bajty.data() + p, '\n', static_cast<std::size_t>(n - p));
        if (!lf) break;
        const qsizetype start = static_cast<const char*>(lf) - bajty.data() + 1;
        if (start >= n) break;
        starty.push_back(start);
    }
    return starty;
}

BiegiCzytanegoPliku::BiegiCzytanegoPliku(const CzytaniePoKawalku& plik, std::size_t biegow)
    : plik_(plik), biegow_(biegow), granice_(new std::atomic<qsizetype>[biegow]) {
    for (std::size_t r = 0; r < biegow; ++r) granice_[r].store(r == 0 ? 0 : -1, std::memory_order_relaxed);
}

qsizetype BiegiCzytanegoPliku::granica(std::size_t r) const {
    if (r >= biegow_) return plik_.dlugosc();
    qsizetype g = granice_[r].load(std::memory_order_acquire);
    if (g >= 0) return g;
    const qsizetype znaleziona = plik_.poLinii(static_cast<qsizetype>(static_cast<std::size_t>(plik_.dlugosc()) * r / biegow_));
    g = -1;
    // When another thread stored its boundary first, the failed exchange loads that value into g,
    // so both neighbouring runs use the same cut.
    return granice_[r].compare_exchange_strong(g, znaleziona, std::memory_order_acq_rel) ? znaleziona : g;
}

std::pair<qsizetype, qsizetype> BiegiCzytanegoPliku::wczytaj(std::size_t r) const {
    const qsizetype od = granica(r);
    const qsizetype do_ = granica(r + 1);
    // A line longer than a share can leave the run empty.
    if (do_ > od) plik_.czytaj(od, do_);
    return {od, do_};
}
