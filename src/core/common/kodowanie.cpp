/*
 * Converts between Windows-1250 bytes and UTF-16 text, and compares stored bytes as the texts they
 * stand for. One byte always matches one UTF-16 unit, so lengths carry over unchanged and the
 * output can go straight into a buffer of the same count. The table of the upper 128 bytes is the
 * single source: decoding reads it directly, while the reverse map and the ranks are derived from
 * it on first use.
 */
#include "core/common/kodowanie.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Code points of bytes 0x80..0xFF; 0xFFFD marks the five bytes the code page leaves undefined.
constexpr char16_t kGorna[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

struct Odwrotna {
    // Reverse map for the code points below 0x0300 plus the few punctuation marks above it.
    std::array<unsigned char, 0x0300> niskie{};
    // A zero entry means that no byte exists for the character; real entries start at 0x80, so the
    // two cannot be confused. The marker 0xFFFD lies above the limit and stays out.
    Odwrotna() {
        for (int i = 0; i < 128; ++i)
            if (kGorna[i] < 0x0300) niskie[kGorna[i]] = static_cast<unsigned char>(0x80 + i);
    }
};
// Built at the first call and shared by all later ones.
const Odwrotna& odwrotna() {
    static const Odwrotna o;
    return o;
}
}  // namespace

char16_t ZnakWindows1250(unsigned char b) { return b < 0x80 ? char16_t{b} : kGorna[b - 0x80]; }

// Gives a strict order, false for equal texts, so it can serve as a sorting predicate.
bool TekstPrzedWindows1250(QByteArrayView x, QByteArrayView y) {
    // Equal bytes are passed over a word at a time; only the first bytes that differ are looked up.
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0;; ++i) {
        while (i + 8 <= n && std::memcmp(x.data() + i, y.data() + i, 8) == 0) i += 8;
        while (i < n && x[i] == y[i]) ++i;
        // One text is the beginning of the other here, or they are equal; only a shorter x comes
        // first.
        if (i == n) return x.size() < y.size();
        // Byte order is not character order: 0xB3 is U+0142 and 0xB9 is U+0105, so the larger byte
        // comes first.
        const char16_t a = ZnakWindows1250(static_cast<unsigned char>(x[i]));
        const char16_t b = ZnakWindows1250(static_cast<unsigned char>(y[i]));
        // Different bytes may still be one character, as 0x81 and 0x83 both give U+FFFD; the loop
        // then goes on behind them.
        if (a != b) return a < b;
    }
}

bool TenSamTekstWindows1250(QByteArrayView x, QByteArrayView y) {
    if (x.size() != y.size()) return false;
    // The test for empty comes first so that memcmp is not handed a null pointer.
    if (x.isEmpty() || std::memcmp(x.data(), y.data(), static_cast<std::size_t>(x.size())) == 0) return true;
    // Bytes that differ are the same character only where both are undefined in the code page.
    for (qsizetype i = 0; i < x.size(); ++i)
        if (ZnakWindows1250(static_cast<unsigned char>(x[i])) != ZnakWindows1250(static_cast<unsigned char>(y[i])))
            return false;
    return true;
}

// The five undefined bytes share one character, which leaves 252 distinct ones; ranks 1 to 252 fit
// a byte and 0 is never given out.
const std::array<std::uint8_t, 256>& RangiZnakowWindows1250() {
    static const auto r = [] {
        std::array<char16_t, 256> znaki{};
        for (int b = 0; b < 256; ++b) znaki[static_cast<std::size_t>(b)] = ZnakWindows1250(static_cast<unsigned char>(b));
        std::array<char16_t, 256> rosnace = znaki;
        std::sort(rosnace.begin(), rosnace.end());
        // What lies behind koniec after unique is leftover, so the search below must end there.
        const auto koniec = std::unique(rosnace.begin(), rosnace.end());
        std::array<std::uint8_t, 256> rangi{};
        for (std::size_t b = 0; b < 256; ++b)
            rangi[b] = static_cast<std::uint8_t>(std::lower_bound(rosnace.begin(), koniec, znaki[b]) - rosnace.begin() + 1);
        return rangi;
    }();
    return r;
}

void ZWindows1250Do(QByteArrayView bajty, QChar* w) {
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time while they are ASCII, each the character of its own code.
    for (const __m128i zero = _mm_setzero_si128(); i + 16 <= bajty.size(); i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bajty.data() + i));
        // The mask collects the top bit of each byte; one byte from 0x80 up ends the fast path for
        // good, and the loop below takes over at the same i.
        if (_mm_movemask_epi8(x) != 0) break;
        // Interleaving with zero bytes widens each ASCII byte to a little-endian UTF-16 unit,
        // eight from the lower half and eight from the upper.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w + i), _mm_unpacklo_epi8(x, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w + i + 8), _mm_unpackhi_epi8(x, zero));
    }
#endif
    // Continues where the fast path stopped, and handles the last bytes when fewer than sixteen
    // remain.
    for (; i < bajty.size(); ++i) {
        const auto b = static_cast<unsigned char>(bajty[i]);
        w[i] = b < 0x80 ? QChar(b) : QChar(kGorna[b - 0x80]);
    }
}

QString ZWindows1250(QByteArrayView bajty) {
    // May start uninitialised because exactly one character is written for each byte.
    QString wynik(bajty.size(), Qt::Uninitialized);
    ZWindows1250Do(bajty, wynik.data());
    return wynik;
}

QByteArray DoWindows1250(QStringView tekst) {
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    DoWindows1250Do(tekst, wynik.data());
    return wynik;
}

void DoWindows1250Do(QStringView tekst, char* w) {
    const auto& o = odwrotna();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        unsigned char b = '?';
        if (c < 0x80) {
            b = static_cast<unsigned char>(c);
        } else if (c < 0x0300 && o.niskie[c]) {
            b = o.niskie[c];
        } else {
            // Reached by characters from U+0300 up, such as the euro sign, and by lower ones
            // without a byte, which keep the '?'. Excluding 0xFFFD stops a replacement character
            // from being written as the first undefined byte, 0x81.
            for (int k = 0; k < 128; ++k)
                if (kGorna[k] == c && c != 0xFFFD) { b = static_cast<unsigned char>(0x80 + k); break; }
        }
        w[i] = static_cast<char>(b);
    }
}
