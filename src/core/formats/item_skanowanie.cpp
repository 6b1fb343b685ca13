#include "core/formats/item_skanowanie.h"

namespace detail {
namespace {
// The masks of a window with its blanks, for the reader that takes an item after another.
#if defined(__SSE2__)
MaskiOkna MaskiSse2(const char* d) {
    const __m128i spacja = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), cudzyslow = _mm_set1_epi8('"'),
                  przecinek = _mm_set1_epi8(','), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    MaskiOkna m;
    for (int k = 0; k < 4; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16 * k));
        const auto bity = [&](__m128i r) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(r))) << (16 * k);
        };
        m.odstepy |= bity(_mm_or_si128(_mm_cmpeq_epi8(x, spacja), _mm_cmpeq_epi8(x, tab)));
        m.cudzyslowy |= bity(_mm_cmpeq_epi8(x, cudzyslow));
        m.przecinki |= bity(_mm_cmpeq_epi8(x, przecinek));
        m.cr |= bity(_mm_cmpeq_epi8(x, cr));
        m.lf |= bity(_mm_cmpeq_epi8(x, lf));
    }
    return m;
}
#endif

#if defined(TORVAN_AVX2)
__attribute__((target("avx2"), always_inline)) inline MaskiOkna MaskiAvx2Wprost(const char* d) {
    const __m256i spacja = _mm256_set1_epi8(' '), tab = _mm256_set1_epi8('\t'), cudzyslow = _mm256_set1_epi8('"'),
                  przecinek = _mm256_set1_epi8(','), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    MaskiOkna m;
    for (int k = 0; k < 2; ++k) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + 32 * k));
        // (no lambda here: it would not take this function's target)
        const int p = 32 * k;
        m.odstepy |= static_cast<std::uint64_t>(static_cast<unsigned>(
                         _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(x, spacja), _mm256_cmpeq_epi8(x, tab)))))
                     << p;
        m.cudzyslowy |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, cudzyslow)))) << p;
        m.przecinki |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, przecinek)))) << p;
        m.cr |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, cr)))) << p;
        m.lf |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, lf)))) << p;
    }
    return m;
}
__attribute__((target("avx2"))) MaskiOkna MaskiAvx2(const char* d) { return MaskiAvx2Wprost(d); }

__attribute__((target("avx512f,avx512bw"))) MaskiOkna MaskiAvx512(const char* d) {
    const __m512i x = _mm512_loadu_si512(d);
    MaskiOkna m = SeparatoryAvx512(d);
    m.odstepy = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(' ')) | _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\t'));
    return m;
}
#endif
}  // namespace

Skanowanie WybraneSkanowanie() {
#if defined(TORVAN_AVX2)
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi2")) return Skanowanie::Avx512;
    if (__builtin_cpu_supports("avx2")) return Skanowanie::Avx2;
#endif
#if defined(__SSE2__)
    return Skanowanie::Sse2;
#else
    return Skanowanie::PoBajcie;
#endif
}

bool MaskiWOknie(const char* d, MaskiOkna& m) {
    switch (BiezaceSkanowanie()) {
#if defined(TORVAN_AVX2)
    case Skanowanie::Avx512: m = MaskiAvx512(d); return true;
    case Skanowanie::Avx2: m = MaskiAvx2(d); return true;
#endif
#if defined(__SSE2__)
    case Skanowanie::Sse2: m = MaskiSse2(d); return true;
#endif
    default: return false;
    }
}
}  // namespace detail

using namespace detail;

Skanowanie SkanowanieCzytnika() { return BiezaceSkanowanie(); }

Skanowanie UstawSkanowanie(Skanowanie s) {
    const Skanowanie poprzednie = BiezaceSkanowanie();
    const auto szerokosc = [](Skanowanie w) {
        switch (w) {
        case Skanowanie::Avx512: return 3;
        case Skanowanie::Avx2: return 2;
        case Skanowanie::Sse2: return 1;
        case Skanowanie::PoBajcie: break;
        }
        return 0;
    };
    if (szerokosc(s) > szerokosc(WybraneSkanowanie())) s = WybraneSkanowanie();
#if !defined(__SSE2__)
    s = Skanowanie::PoBajcie;
#endif
    BiezaceSkanowanie() = s;
    return poprzednie;
}

namespace {
#if defined(TORVAN_AVX2)
// The bytes of d[0, n) that are `a` or `b` up to the last whole 64 of them, counted 64 at a time; `p` is left
// after them.
__attribute__((target("avx512f,avx512bw,popcnt"))) std::size_t LiczbaZnakowAvx512(const unsigned char* d, qsizetype n,
                                                                                  char a, char b, qsizetype& p) {
    const __m512i za = _mm512_set1_epi8(a), zb = _mm512_set1_epi8(b);
    std::size_t wynik = 0;
    for (; p + 64 <= n; p += 64) {
        const __m512i x = _mm512_loadu_si512(d + p);
        wynik += static_cast<std::size_t>(
            __builtin_popcountll(_mm512_cmpeq_epi8_mask(x, za) | _mm512_cmpeq_epi8_mask(x, zb)));
    }
    return wynik;
}
#endif

// The number of bytes of `dane` that are `a` or `b`, counted the widest way the reader scans.
std::size_t LiczbaZnakow(QByteArrayView dane, char a, char b) {
    const auto* d = reinterpret_cast<const unsigned char*>(dane.data());
    const qsizetype n = dane.size();
    std::size_t wynik = 0;
    qsizetype p = 0;
#if defined(TORVAN_AVX2)
    if (BiezaceSkanowanie() == Skanowanie::Avx512) wynik = LiczbaZnakowAvx512(d, n, a, b, p);
#endif
#if defined(__SSE2__)
    const __m128i za = _mm_set1_epi8(a), zb = _mm_set1_epi8(b), zero = _mm_setzero_si128();
    while (p + 16 <= n) {
        // Each byte of `suma` counts the bytes of its column over at most 255 rounds.
        __m128i suma = zero;
        for (int runda = 0; runda < 255 && p + 16 <= n; ++runda, p += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + p));
            suma = _mm_sub_epi8(suma, _mm_or_si128(_mm_cmpeq_epi8(x, za), _mm_cmpeq_epi8(x, zb)));
        }
        const __m128i s = _mm_sad_epu8(suma, zero);
        wynik += static_cast<std::size_t>(_mm_cvtsi128_si32(s)) + static_cast<std::size_t>(_mm_extract_epi16(s, 4));
    }
#endif
    for (; p < n; ++p) wynik += d[p] == static_cast<unsigned char>(a) || d[p] == static_cast<unsigned char>(b);
    return wynik;
}
}  // namespace

std::size_t LiczbaZnakowLF(QByteArrayView dane) { return LiczbaZnakow(dane, '\n', '\n'); }

std::size_t LiczbaLiniiNaZapas(QByteArrayView dane) {
    // A megabyte tells the lines of a file of records of one shape; a little more room is kept than it tells.
    constexpr qsizetype Probka = qsizetype{1} << 20;
    if (dane.size() <= 2 * Probka) return LiczbaZnakowLF(dane);
    const double naBajt = static_cast<double>(LiczbaZnakowLF(dane.first(Probka))) / static_cast<double>(Probka);
    return static_cast<std::size_t>(naBajt * 1.05 * static_cast<double>(dane.size())) + 64;
}

bool WierszeWMiejscu(QByteArrayView bajty, std::size_t rekordow) {
    // Each record has its CR LF: any other line end makes the count larger.
    return LiczbaZnakow(bajty, '\r', '\n') == 2 * rekordow;
}
