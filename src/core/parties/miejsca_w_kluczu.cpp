#include "core/parties/miejsca_w_kluczu.h"

#include <algorithm>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {
bool Odstep(char c) { return c == ' ' || c == '\t'; }
bool Separator(char c) { return c == ',' || c == '\r' || c == '\n'; }

// True when a value may end right before `p`: the closing quote of a text stands there, or the line end that
// ends a text left open, or the separator after a bare value, or the blanks after one up to its separator, or
// the end of the bytes.
bool KoniecWartosci(QByteArrayView bajty, qsizetype p) {
    const qsizetype n = bajty.size();
    if (p < n && bajty[p] == '"') return true;
    while (p < n && Odstep(bajty[p])) ++p;
    return p == n || Separator(bajty[p]);
}

// `p` appended to the places when one of the texts has a place there.
void Dopisz(qsizetype p, const MiejscaWKluczu* const* wzory, int ile, QByteArrayView bajty, std::vector<qsizetype>& miejsca) {
    for (int k = 0; k < ile; ++k)
        if (wzory[k]->miejsceOd(bajty, p)) {
            miejsca.push_back(p);
            return;
        }
}

// The places in [od, do_) each found by looking at its bytes alone.
void SzukajPoBajcie(const MiejscaWKluczu* const* wzory, int ile, QByteArrayView bajty, qsizetype od, qsizetype do_,
                    std::vector<qsizetype>& miejsca) {
    for (qsizetype p = od; p < do_; ++p) Dopisz(p, wzory, ile, bajty, miejsca);
}

// The places a vector loop marked in a window (bit b: the place od + b), each looked at whole: the loops only pass
// over the bytes where no place can start.
void Sprawdz(std::uint64_t bity, qsizetype od, const MiejscaWKluczu* const* wzory, int ile, QByteArrayView bajty,
             std::vector<qsizetype>& miejsca) {
    for (; bity; bity &= bity - 1) Dopisz(od + __builtin_ctzll(bity), wzory, ile, bajty, miejsca);
}

// The windows a vector loop marked in one run, looked at after the run, so that the loop keeps its vectors in
// registers.
struct Znaki {
    static constexpr int Ile = 64;
    qsizetype od[Ile];
    std::uint64_t bity[Ile];
    int n = 0;
    void sprawdz(const MiejscaWKluczu* const* wzory, int ile, QByteArrayView bajty, std::vector<qsizetype>& miejsca) {
        for (int z = 0; z < n; ++z) Sprawdz(bity[z], od[z], wzory, ile, bajty, miejsca);
        n = 0;
    }
};

// A text as the vector loops look for it: its first four bytes, and its length.
struct WzorWektorowy {
    std::array<MiejscaWKluczu::Kotwica, 4> kotwice;
    int bajtow;  // of the text
};

// The loops mark a place where the first byte of a text stands, and after it a byte that may end a value, or
// its second byte and after that a byte that may end a value or its third byte. A byte that may end a value is
// taken to be any byte up to ',' (quotes, blanks, line ends and commas among them), and with 32 or 16 bytes at
// a time every byte from 0x80 on as well.
#if defined(__SSE2__)
#define TORVAN_MIEJSCA_WEKTOROWO 1
template <int N>
qsizetype SzukajSse2(const WzorWektorowy* w, const MiejscaWKluczu* const* wzory, QByteArrayView bajty, qsizetype od,
                     qsizetype do_, std::vector<qsizetype>& miejsca) {
    const char* d = bajty.data();
    const qsizetype kres = std::min(do_, bajty.size() - 2);  // the two bytes after each are looked at too
    const __m128i granica = _mm_set1_epi8(',' + 1);
    __m128i lub[N][3], rowny[N][3], jeden[N], dwa[N];
#pragma GCC unroll 2
    for (int k = 0; k < N; ++k) {
#pragma GCC unroll 3
        for (int j = 0; j < 3; ++j) {
            lub[k][j] = _mm_set1_epi8(static_cast<char>(w[k].kotwice[static_cast<std::size_t>(j)].lub));
            rowny[k][j] = _mm_set1_epi8(static_cast<char>(w[k].kotwice[static_cast<std::size_t>(j)].rowny));
        }
        jeden[k] = w[k].bajtow == 1 ? _mm_set1_epi8(-1) : _mm_setzero_si128();
        dwa[k] = w[k].bajtow == 2 ? _mm_set1_epi8(-1) : _mm_setzero_si128();
    }
    qsizetype i = od;
    Znaki z;
    for (; i + 16 <= kres; i += 16) {
        if (z.n == Znaki::Ile) z.sprawdz(wzory, N, bajty, miejsca);
        const __m128i x[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 1)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 2))};
        // (signed: the bytes from 0x80 on are taken too)
        const __m128i koniec1 = _mm_cmpgt_epi8(granica, x[1]);
        const __m128i koniec2 = _mm_cmpgt_epi8(granica, x[2]);
        __m128i znak = _mm_setzero_si128();
#pragma GCC unroll 2
        for (int k = 0; k < N; ++k) {
            __m128i m[3];
#pragma GCC unroll 3
            for (int j = 0; j < 3; ++j) m[j] = _mm_cmpeq_epi8(_mm_or_si128(x[j], lub[k][j]), rowny[k][j]);
            const __m128i dalej2 = _mm_or_si128(_mm_or_si128(koniec2, dwa[k]), m[2]);
            const __m128i dalej1 = _mm_or_si128(_mm_or_si128(koniec1, jeden[k]), _mm_and_si128(m[1], dalej2));
            znak = _mm_or_si128(znak, _mm_and_si128(m[0], dalej1));
        }
        z.od[z.n] = i;
        z.bity[z.n] = static_cast<unsigned>(_mm_movemask_epi8(znak));
        z.n += z.bity[z.n] != 0;
    }
    z.sprawdz(wzory, N, bajty, miejsca);
    return i;
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TORVAN_MIEJSCA_AVX2 1
// With 32 and 64 bytes at a time the loops look at the first four bytes of a text.
template <int N>
__attribute__((target("avx2"))) qsizetype SzukajAvx2(const WzorWektorowy* w, const MiejscaWKluczu* const* wzory,
                                                     QByteArrayView bajty, qsizetype od, qsizetype do_,
                                                     std::vector<qsizetype>& miejsca) {
    const char* d = bajty.data();
    const qsizetype kres = std::min(do_, bajty.size() - 3);  // the three bytes after each are looked at too
    const __m256i granica = _mm256_set1_epi8(',' + 1);
    __m256i lub[N][4], rowny[N][4], krotszy[N][3];
#pragma GCC unroll 2
    for (int k = 0; k < N; ++k) {
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j) {
            lub[k][j] = _mm256_set1_epi8(static_cast<char>(w[k].kotwice[static_cast<std::size_t>(j)].lub));
            rowny[k][j] = _mm256_set1_epi8(static_cast<char>(w[k].kotwice[static_cast<std::size_t>(j)].rowny));
        }
#pragma GCC unroll 3
        for (int j = 0; j < 3; ++j) krotszy[k][j] = w[k].bajtow == j + 1 ? _mm256_set1_epi8(-1) : _mm256_setzero_si256();
    }
    qsizetype i = od;
    Znaki z;
    for (; i + 32 <= kres; i += 32) {
        if (z.n == Znaki::Ile) z.sprawdz(wzory, N, bajty, miejsca);
        _mm_prefetch(d + i + 2048, _MM_HINT_T0);
        __m256i x[4], koniec[4];
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j) {
            x[j] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i + j));
            // (signed: the bytes from 0x80 on are taken too)
            koniec[j] = _mm256_cmpgt_epi8(granica, x[j]);
        }
        __m256i znak = _mm256_setzero_si256();
#pragma GCC unroll 2
        for (int k = 0; k < N; ++k) {
            __m256i m[4];
#pragma GCC unroll 4
            for (int j = 0; j < 4; ++j) m[j] = _mm256_cmpeq_epi8(_mm256_or_si256(x[j], lub[k][j]), rowny[k][j]);
            const __m256i d3 = _mm256_or_si256(_mm256_or_si256(koniec[3], krotszy[k][2]), m[3]);
            const __m256i d2 = _mm256_or_si256(_mm256_or_si256(koniec[2], krotszy[k][1]), _mm256_and_si256(m[2], d3));
            const __m256i dalej = _mm256_or_si256(_mm256_or_si256(koniec[1], krotszy[k][0]), _mm256_and_si256(m[1], d2));
            znak = _mm256_or_si256(znak, _mm256_and_si256(m[0], dalej));
        }
        z.od[z.n] = i;
        z.bity[z.n] = static_cast<unsigned>(_mm256_movemask_epi8(znak));
        z.n += z.bity[z.n] != 0;
    }
    z.sprawdz(wzory, N, bajty, miejsca);
    return i;
}

// One window of 64 bytes from `w`: the bits of the places that may start in it.
template <int N>
__attribute__((target("avx512f,avx512bw"), always_inline)) inline std::uint64_t Okno512(
    const char* w, __m512i granica, const __m512i (&lub)[N][4], const __m512i (&rowny)[N][4],
    const std::uint64_t (&krotszy)[N][3]) {
    __m512i x[4];
#pragma GCC unroll 4
    for (int j = 0; j < 4; ++j) x[j] = _mm512_loadu_si512(w + j);
    std::uint64_t koniec[4];
#pragma GCC unroll 3
    for (int j = 1; j < 4; ++j) koniec[j] = _mm512_cmple_epu8_mask(x[j], granica);
    std::uint64_t znak = 0;
#pragma GCC unroll 2
    for (int k = 0; k < N; ++k) {
        std::uint64_t m[4];
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j) m[j] = _mm512_cmpeq_epi8_mask(_mm512_or_si512(x[j], lub[k][j]), rowny[k][j]);
        znak |= m[0] & (koniec[1] | krotszy[k][0] |
                        (m[1] & (koniec[2] | krotszy[k][1] | (m[2] & (koniec[3] | krotszy[k][2] | m[3])))));
    }
    return znak;
}

// 64 bytes at a time, with the byte instructions of AVX-512.
template <int N>
__attribute__((target("avx512f,avx512bw,bmi"))) qsizetype SzukajAvx512(const WzorWektorowy* w,
                                                                       const MiejscaWKluczu* const* wzory,
                                                                       QByteArrayView bajty, qsizetype od, qsizetype do_,
                                                                       std::vector<qsizetype>& miejsca) {
    const char* d = bajty.data();
    const qsizetype kres = std::min(do_, bajty.size() - 3);
    const __m512i granica = _mm512_set1_epi8(',');
    __m512i lub[N][4], rowny[N][4];
    std::uint64_t krotszy[N][3];
#pragma GCC unroll 2
    for (int k = 0; k < N; ++k) {
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j) {
            lub[k][j] = _mm512_set1_epi8(static_cast<char>(w[k].kotwice[static_cast<std::size_t>(j)].lub));
            rowny[k][j] = _mm512_set1_epi8(static_cast<char>(w[k].kotwice[static_cast<std::size_t>(j)].rowny));
        }
        for (int j = 0; j < 3; ++j) krotszy[k][j] = w[k].bajtow == j + 1 ? ~std::uint64_t{0} : 0;
    }
    // Sixteen windows at a time, their marks looked at after them.
    constexpr int Okien = 16;
    qsizetype i = od;
    for (; i + 64 * Okien <= kres; i += 64 * Okien) {
        // (the bytes may stand in pages apart, past which the processor does not read ahead by itself)
        std::uint64_t bity[Okien];
#pragma GCC unroll 16
        for (int j = 0; j < Okien; ++j) {
            _mm_prefetch(d + i + 64 * j + 4096, _MM_HINT_T0);
            bity[j] = Okno512<N>(d + i + 64 * j, granica, lub, rowny, krotszy);
        }
        for (int j = 0; j < Okien; ++j)
            if (bity[j]) Sprawdz(bity[j], i + 64 * j, wzory, N, bajty, miejsca);
    }
    for (; i + 64 <= kres; i += 64)
        if (const std::uint64_t b = Okno512<N>(d + i, granica, lub, rowny, krotszy)) Sprawdz(b, i, wzory, N, bajty, miejsca);
    return i;
}

#endif

template <int N>
void SzukajWektorowo(Skanowanie skanowanie, const WzorWektorowy* w, const MiejscaWKluczu* const* wzory,
                     QByteArrayView bajty, qsizetype od, qsizetype do_, std::vector<qsizetype>& miejsca) {
    qsizetype i = od;
#if defined(TORVAN_MIEJSCA_AVX2)
    if (skanowanie == Skanowanie::Avx512 && __builtin_cpu_supports("avx512bw"))
        i = SzukajAvx512<N>(w, wzory, bajty, i, do_, miejsca);
    if (skanowanie == Skanowanie::Avx2 && __builtin_cpu_supports("avx2")) i = SzukajAvx2<N>(w, wzory, bajty, i, do_, miejsca);
#endif
#if defined(TORVAN_MIEJSCA_WEKTOROWO)
    i = SzukajSse2<N>(w, wzory, bajty, i, do_, miejsca);
#endif
    SzukajPoBajcie(wzory, N, bajty, i, do_, miejsca);
}
}  // namespace

MiejscaWKluczu::MiejscaWKluczu(QByteArrayView wzor, const std::array<char, 256>& wielkie)
    : wzor_(wzor.toByteArray()), wielkie_(wielkie) {
    if (wzor_.isEmpty()) return;
    mozliwy_ = true;
    for (std::size_t j = 0; j < static_cast<std::size_t>(wzor_.size()); ++j) {
        // The bytes x whose upper case is this byte differ from the first of them in the bits of `lub` only.
        const char u = wzor_[static_cast<qsizetype>(j)];
        int pierwszy = -1;
        std::uint8_t lub = 0;
        for (int b = 0; b < 256; ++b) {
            if (wielkie[static_cast<std::size_t>(b)] != u) continue;
            if (pierwszy < 0) pierwszy = b;
            lub |= static_cast<std::uint8_t>(b ^ pierwszy);
        }
        if (pierwszy < 0) {
            mozliwy_ = false;
            return;
        }
        if (j < kotwice_.size()) kotwice_[j] = {lub, static_cast<std::uint8_t>(pierwszy | lub)};
        bool koniec = false;
        for (const char e : {'"', ' ', '\t', ',', '\r', '\n'}) koniec = koniec || wielkie[static_cast<unsigned char>(e)] == u;
        if (j > 0 && koniec) konce_.push_back(static_cast<qsizetype>(j));
    }
}

bool MiejscaWKluczu::miejsceOd(QByteArrayView bajty, qsizetype p) const {
    const qsizetype n = bajty.size(), m = wzor_.size();
    if (!mozliwy_) return false;
    // How far the bytes hold the text: the whole text, or a beginning of it a value may end after. Inside that
    // beginning a value may end only where the text holds the upper case of a quote, a blank or a separator.
    const qsizetype zgodne = std::min(m, n - p);
    qsizetype t = 0;
    while (t < zgodne && wielkie_[static_cast<unsigned char>(bajty[p + t])] == wzor_[t]) ++t;
    if (t == m) return true;
    if (t > 0 && KoniecWartosci(bajty, p + t)) return true;
    for (const qsizetype k : konce_) {
        if (k >= t) break;
        if (KoniecWartosci(bajty, p + k)) return true;
    }
    return false;
}

void MiejscaWKluczu::Szukaj(const MiejscaWKluczu* wzory, int ile, QByteArrayView bajty, qsizetype od, qsizetype do_,
                            Skanowanie skanowanie, std::vector<qsizetype>& miejsca) {
    // The texts that can stand nowhere are left out.
    std::vector<const MiejscaWKluczu*> szukane;
    std::vector<WzorWektorowy> w;
    for (int k = 0; k < ile; ++k) {
        const MiejscaWKluczu& wzor = wzory[k];
        if (!wzor.mozliwy_) continue;
        szukane.push_back(&wzor);
        w.push_back({wzor.kotwice_, static_cast<int>(wzor.wzor_.size())});
    }
    do_ = std::min(do_, bajty.size());
    if (skanowanie == Skanowanie::PoBajcie || szukane.size() > 2) {
        SzukajPoBajcie(szukane.data(), static_cast<int>(szukane.size()), bajty, od, do_, miejsca);
        return;
    }
    if (szukane.size() == 1) SzukajWektorowo<1>(skanowanie, w.data(), szukane.data(), bajty, od, do_, miejsca);
    if (szukane.size() == 2) SzukajWektorowo<2>(skanowanie, w.data(), szukane.data(), bajty, od, do_, miejsca);
}
