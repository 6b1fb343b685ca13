#pragma once
// What the pieces of the item codec share: the masks of 64 bytes in each way of scanning (SSE2, AVX2 and
// AVX-512, chosen at run time; byte by byte where none serves), and the pass over windows built on them.
// Only the codec's own files include it.
#include "core/formats/item.h"

#include <cstdint>

#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
#endif

namespace detail {
// A view of the bytes of a reader's item.
struct NowyWidok {
    static WidokPozycji Z(const BuforPozycji* bufor, qsizetype od, qsizetype dl) {
        return WidokPozycji(bufor, static_cast<std::uint32_t>(od), static_cast<std::uint32_t>(dl));
    }
};

inline bool odstep(char c) { return c == ' ' || c == '\t'; }
inline bool koniecLinii(char c) { return c == '\r' || c == '\n'; }
inline bool Ignorowany(char c) { return odstep(c) || koniecLinii(c) || c == '\x1a'; }

// Which bytes of 64 are blanks, quotes, commas, CRs and LFs, a bit a byte.
struct MaskiOkna {
    std::uint64_t odstepy = 0, cudzyslowy = 0, przecinki = 0, cr = 0, lf = 0;
};

#if defined(__SSE2__)
// The bytes of 64 equal to `z`, a bit a byte.
inline std::uint64_t BitySse2(const __m128i* x, __m128i z) {
    const auto bity = [&](int k) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x[k], z)))) << (16 * k);
    };
    return bity(0) | bity(1) | bity(2) | bity(3);
}
// The masks of the passes a window after another, which look at no blanks (odstepy stays empty).
inline MaskiOkna SeparatorySse2(const char* d) {
    const __m128i x[4] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(d)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 32)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 48))};
    MaskiOkna m;
    m.cudzyslowy = BitySse2(x, _mm_set1_epi8('"'));
    m.przecinki = BitySse2(x, _mm_set1_epi8(','));
    m.cr = BitySse2(x, _mm_set1_epi8('\r'));
    m.lf = BitySse2(x, _mm_set1_epi8('\n'));
    return m;
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TORVAN_AVX2 1
// With AVX-512 each mask of a window is one compare of one load.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline MaskiOkna SeparatoryAvx512(const char* d) {
    const __m512i x = _mm512_loadu_si512(d);
    MaskiOkna m;
    m.cudzyslowy = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('"'));
    m.przecinki = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(','));
    m.cr = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\r'));
    m.lf = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\n'));
    return m;
}

// The bytes of 64 equal to `z`, a bit a byte.
__attribute__((target("avx2"), always_inline)) inline std::uint64_t BityAvx2(__m256i a, __m256i b, __m256i z) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, z))) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, z)))) << 32;
}
// The masks of the passes a window after another, which look at no blanks (odstepy stays empty).
__attribute__((target("avx2"), always_inline)) inline MaskiOkna SeparatoryAvx2(const char* d) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + 32));
    MaskiOkna m;
    m.cudzyslowy = BityAvx2(a, b, _mm256_set1_epi8('"'));
    m.przecinki = BityAvx2(a, b, _mm256_set1_epi8(','));
    m.cr = BityAvx2(a, b, _mm256_set1_epi8('\r'));
    m.lf = BityAvx2(a, b, _mm256_set1_epi8('\n'));
    return m;
}
#endif

// The way the processor allows, and the way the reader scans now (the tests set each in turn).
Skanowanie WybraneSkanowanie();
inline Skanowanie& BiezaceSkanowanie() {
    static Skanowanie s = WybraneSkanowanie();
    return s;
}

// The masks of the 64 bytes at `d` the way the reader scans; false when it scans byte by byte.
bool MaskiWOknie(const char* d, MaskiOkna& m);

// For each bit, the parity of the bits set up to it and at it: the bytes from an opening quote up to the
// next quote.
inline std::uint64_t ParzystoscOdPoczatku(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// Where a window of 64 bytes read by the plain rule (see PolaRekordu) goes on from the window before it.
struct StanOkien {
    // (masks, not flags: a flag would be tested with a branch that the bytes make hard to foresee)
    std::uint64_t wTekscie = 0;   // all ones: the window before ended inside a text
    std::uint64_t crNaKoncu = 0;  // 1: the window before ended with a CR
    std::uint64_t poczatek = 1;  // bit 0 of the window starts an item
};

// The separators of the items of one window read by the plain rule, up to the first place where that rule may
// differ from the reader's: `parzystosc` is ParzystoscOdPoczatku of the window's quotes, `lfPo` is 1 when the
// byte after it is an LF; `stan` goes on to the next window.
struct SeparatoryOkna {
    std::uint64_t konce;  // the first byte of each separator
    std::uint64_t crlf;   // a CR with an LF after it
    bool calosc;          // the rule holds to the end of the window
};
__attribute__((always_inline)) inline SeparatoryOkna Separatory(const MaskiOkna& m, std::uint64_t parzystosc, std::uint64_t lfPo,
                                                                StanOkien& stan) {
    const std::uint64_t tekst = parzystosc ^ stan.wTekscie;
    const std::uint64_t crlf = m.cr & (m.lf >> 1 | lfPo << 63);
    const std::uint64_t lfPoCr = m.lf & (m.cr << 1 | stan.crNaKoncu);                 // the LF of a CR LF
    const std::uint64_t pierwsze = (m.przecinki | m.cr | (m.lf & ~lfPoCr)) & ~tekst;  // a separator begins
    const std::uint64_t ostatnie = (m.przecinki | m.lf | (m.cr & ~crlf)) & ~tekst;     // a separator ends
    const std::uint64_t poczatki = ostatnie << 1 | stan.poczatek;
    const std::uint64_t inne = (m.cudzyslowy & tekst & ~poczatki) | ((m.cr | m.lf) & tekst);
    stan.wTekscie = 0 - (tekst >> 63);
    stan.crNaKoncu = m.cr >> 63;
    stan.poczatek = ostatnie >> 63;
    return {inne ? pierwsze & ((inne & (~inne + 1)) - 1) : pierwsze, crlf, inne == 0};
}

#if defined(TORVAN_AVX2)
// ParzystoscOdPoczatku in one carry-less multiply.
__attribute__((target("pclmul"), always_inline)) inline std::uint64_t ParzystoscClmul(std::uint64_t x) {
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_clmulepi64_si128(
        _mm_set_epi64x(0, static_cast<long long>(x)), _mm_set1_epi8(static_cast<char>(0xFF)), 0)));
}
#endif

// 1 when the byte after the window at `w` stands in the bytes and is an LF, else 0 (without a branch).
__attribute__((always_inline)) inline std::uint64_t LfPoOknie(const char* d, qsizetype w, qsizetype n) {
    const bool jest = w + 64 < n;
    return static_cast<std::uint64_t>(jest & (d[jest ? w + 64 : w] == '\n'));
}

// The pass over windows of one way of scanning, built for the target CEL: MASKI gives the masks of a window,
// PARZYSTOSC the parity of its quotes, POPCNT and BMI2 tell the step that it may use those instructions.
// (one body for every target: a function takes the instructions of its own target only)
//
// Okna<WAY>(d, w, kres, n, s): the windows from `w` on that end by `kres`, while `s.okno()` goes on, the state a
// copy in registers (a store to it could change the bytes read as far as the compiler knows, and it would stay
// in memory); gives the window it stopped at. With `Naprzod` the masks of the next window are made before the
// step of one goes on, so that they stay when a branch of the step was foreseen wrong: a long pass gains by
// it, one that stops after a window or two (the items of one record) loses.
#define TORVAN_OKNA(SPOSOB, CEL, MASKI, PARZYSTOSC, POPCNT, BMI2)                                              \
    template <bool Naprzod, class Krok>                                                                        \
    CEL qsizetype Okna##SPOSOB(const char* d, qsizetype w, qsizetype kres, qsizetype n, Krok& wynik) {          \
        if (w + 64 > kres) return w;                                                                           \
        Krok s = wynik;                                                                                        \
        MaskiOkna m = MASKI(d + w);                                                                            \
        std::uint64_t parzystosc = PARZYSTOSC(m.cudzyslowy);                                                   \
        for (; w + 64 <= kres; w += 64) {                                                                      \
            if constexpr (Naprzod) {                                                                           \
                _mm_prefetch(d + w + 1024, _MM_HINT_T0);                                                       \
                const bool jestNastepne = w + 128 <= kres;                                                     \
                const MaskiOkna nastepne = MASKI(d + (jestNastepne ? w + 64 : w));                             \
                const std::uint64_t parzystoscNastepnego = PARZYSTOSC(nastepne.cudzyslowy);                    \
                /* (the LF after the window is the first byte of the next one) */                             \
                const std::uint64_t lfPo = jestNastepne ? nastepne.lf & 1 : LfPoOknie(d, w, n);                \
                if (!s.okno(m, parzystosc, lfPo, w, POPCNT, BMI2)) break;                                      \
                m = nastepne;                                                                                  \
                parzystosc = parzystoscNastepnego;                                                             \
            } else {                                                                                           \
                if (!s.okno(m, parzystosc, LfPoOknie(d, w, n), w, POPCNT, BMI2)) break;                        \
                if (w + 128 <= kres) {                                                                         \
                    m = MASKI(d + w + 64);                                                                     \
                    parzystosc = PARZYSTOSC(m.cudzyslowy);                                                     \
                }                                                                                              \
            }                                                                                                  \
        }                                                                                                      \
        wynik = s;                                                                                             \
        return w;                                                                                              \
    }
#if defined(TORVAN_AVX2)
TORVAN_OKNA(Avx512, __attribute__((target("avx512f,avx512bw,avx2,popcnt,pclmul"))), SeparatoryAvx512,
            ParzystoscClmul, true, true)
TORVAN_OKNA(Avx2, __attribute__((target("avx2,popcnt,pclmul"))), SeparatoryAvx2, ParzystoscClmul, true, false)
#endif
#if defined(__SSE2__)
TORVAN_OKNA(Sse2, , SeparatorySse2, ParzystoscOdPoczatku, false, false)
#endif

// Okna<WAY> of the reader's way of scanning; -1 when it scans byte by byte.
template <bool Naprzod, class Krok>
inline qsizetype OknaWybrane(Skanowanie skanowanie, const char* d, qsizetype w, qsizetype kres, qsizetype n, Krok& s) {
    switch (skanowanie) {
#if defined(TORVAN_AVX2)
    case Skanowanie::Avx512: return OknaAvx512<Naprzod>(d, w, kres, n, s);
    case Skanowanie::Avx2: return OknaAvx2<Naprzod>(d, w, kres, n, s);
#endif
#if defined(__SSE2__)
    case Skanowanie::Sse2: return OknaSse2<Naprzod>(d, w, kres, n, s);
#endif
    default: return -1;
    }
}

// False, with nothing read, when the reader scans byte by byte.
template <class Czytanie>
inline bool Oknami(Skanowanie skanowanie, const char* d, qsizetype n, Czytanie& s) {
    s.stan = StanOkien{};
    return OknaWybrane<false>(skanowanie, d, s.start, n, n, s) >= 0;
}

// The number of bits set of `x`, with the POPCNT instruction where the pass may use it.
inline int Bity(std::uint64_t x, bool popcnt) {
    if (popcnt) return __builtin_popcountll(x);
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

#if defined(TORVAN_AVX2)
// The bits of `zrodlo` from the lowest on put in the places of the bits set of `maska` (BMI2 pdep).
// (written out: the intrinsic would need a target of BMI2 in every pass that shares the steps using it)
inline std::uint64_t Rozloz(std::uint64_t zrodlo, std::uint64_t maska) {
    std::uint64_t wynik;
    asm("pdep %2, %1, %0" : "=r"(wynik) : "r"(zrodlo), "rm"(maska));
    return wynik;
}
#endif

// The place of the lowest bit set of `x`, as a word: with TZCNT written out, which a vectorizer leaves alone (it
// would gather a run of these into vector registers and back) and which a processor without it runs as BSF, the
// same for a word not 0. For 0 the word it gives means nothing (64 with TZCNT), but it is no undefined behaviour.
inline std::uint64_t Najnizszy(std::uint64_t x) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    std::uint64_t wynik;
    asm("tzcnt %1, %0" : "=r"(wynik) : "r"(x) : "cc");
    return wynik;
#else
    return static_cast<std::uint64_t>(__builtin_ctzll(x));
#endif
}

// The place of the k-th bit set of `x` (k from 1; x has at least k): one deposit with BMI2, else a loop.
inline int KtyBit(std::uint64_t x, int k, bool bmi2) {
#if defined(TORVAN_AVX2)
    if (bmi2) return __builtin_ctzll(Rozloz(std::uint64_t{1} << (k - 1), x));
#else
    (void)bmi2;
#endif
    for (int i = 1; i < k; ++i) x &= x - 1;
    return __builtin_ctzll(x);
}

// The place after the separator that begins at `e` of the bytes `d`: CR LF is one line end. (The byte after
// the last one is the terminating zero of the bytes, or one in place when they come in pieces.)
__attribute__((always_inline)) inline qsizetype PoSeparatorze(const char* d, qsizetype e) {
    return e + 1 + static_cast<qsizetype>(d[e] == '\r' && d[e + 1] == '\n');
}
}  // namespace detail
