/*
 * Reads, converts and prints quantities held as a whole number of units of 10^-10. Text is parsed
 * by one template for both QString views and bytes, and printing builds the digits backwards in a
 * local buffer. The arithmetic stays in 64 bits where the value fits and moves to 128 bits only
 * for large ones. "3,5" is held as 35000000000 and prints as "3.5".
 */
#include "core/common/ilosc_dokladna.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {
inline int Kod(QChar c) { return c.unicode(); }
// Going through unsigned char keeps bytes from 0x80 up from turning negative.
inline int Kod(char c) { return static_cast<unsigned char>(c); }
}  // namespace

template <class Widok>
std::optional<IloscDokladna> IloscDokladna::Czytaj(Widok tekst) {
    tekst = tekst.trimmed();
    qsizetype i = 0;
    bool minus = false;
    if (i < tekst.size() && (Kod(tekst[i]) == '-' || Kod(tekst[i]) == '+')) minus = Kod(tekst[i++]) == '-';
    // The whole part in a 64-bit number while it fits (nineteen digits), the fraction always: ten places.
    unsigned long long krotka = 0;
    JednostkiIlosci calosc = 0;
    int cyfry = 0;
    for (; i < tekst.size() && Kod(tekst[i]) >= '0' && Kod(tekst[i]) <= '9'; ++i, ++cyfry) {
        // Leading zeros count as well. With at most 24 digits the value times 10^10 stays below
        // 10^34, well inside 128 bits.
        if (cyfry >= 24) return std::nullopt;  // past any quantity a file holds
        const int c = Kod(tekst[i]) - '0';
        // Nineteen nines still fit an unsigned 64-bit number; twenty would not.
        if (cyfry < 19) {
            krotka = krotka * 10 + static_cast<unsigned>(c);
        } else {
            // The twentieth digit carries what was gathered so far over to the 128-bit number,
            // once.
            if (cyfry == 19) calosc = krotka;
            calosc = calosc * 10 + c;
        }
    }
    // Up to nineteen digits calosc was never filled; this also covers a text with no whole part,
    // such as ",5".
    if (cyfry < 20) calosc = krotka;
    long long ulamek = 0, skala = kJednostka;
    bool wGore = false;
    if (i < tekst.size() && (Kod(tekst[i]) == ',' || Kod(tekst[i]) == '.')) {
        ++i;
        for (; i < tekst.size() && Kod(tekst[i]) >= '0' && Kod(tekst[i]) <= '9'; ++i, ++cyfry) {
            const int c = Kod(tekst[i]) - '0';
            // skala is the worth of the current digit: in "3,25" the 2 adds 2000000000 and the 5
            // adds 500000000. After the tenth place it is 1, and after the rounding digit 0, so
            // later digits are checked but change nothing.
            if (skala > 1) {
                skala /= 10;
                ulamek += c * skala;
            } else if (skala == 1) {
                wGore = c >= 5;  // the first digit past ten places decides the rounding
                skala = 0;
            }
        }
    }
    // Digits of both parts are counted, so ",5" and "7." pass while "-" and "," do not; an unread
    // remainder refuses the whole text.
    if (cyfry == 0 || i != tekst.size()) return std::nullopt;
    IloscDokladna q;
    // Rounding is done before the sign is applied, which takes halves away from zero. The carry
    // may reach the whole part: "0,99999999995" becomes exactly 1.
    q.jednostki_ = calosc * kJednostka + ulamek + (wGore ? 1 : 0);
    if (minus) q.jednostki_ = -q.jednostki_;
    return q;
}

std::optional<IloscDokladna> IloscDokladna::ZTekstu(QStringView tekst) { return Czytaj(tekst); }
std::optional<IloscDokladna> IloscDokladna::ZTekstu(QByteArrayView tekst) { return Czytaj(tekst); }

IloscDokladna IloscDokladna::ZLiczby(double wartosc) {
    IloscDokladna q;
    // The whole part is split off so that only the fraction is scaled in floating point. Both
    // parts keep the sign, -2.5 giving -2 and -0.5. The whole part must fit a long long.
    const double calosc = std::trunc(wartosc);
    q.jednostki_ = static_cast<JednostkiIlosci>(static_cast<long long>(calosc)) * kJednostka +
                   static_cast<long long>(std::llround((wartosc - calosc) * static_cast<double>(kJednostka)));
    return q;
}

double IloscDokladna::liczba() const {
    // (most quantities fit a 64-bit number, whose division is many times quicker)
    if (jednostki_ >= std::numeric_limits<long long>::min() && jednostki_ <= std::numeric_limits<long long>::max()) {
        const auto j = static_cast<long long>(jednostki_);
        // Quotient and remainder share the sign of the value, so negatives add up correctly:
        // -35000000000 gives -3 and -0.5.
        return static_cast<double>(j / kJednostka) + static_cast<double>(j % kJednostka) / static_cast<double>(kJednostka);
    }
    const JednostkiIlosci calosc = jednostki_ / kJednostka, reszta = jednostki_ % kJednostka;
    // (the whole part of a quantity this large need not fit 64 bits)
    return static_cast<double>(calosc) + static_cast<double>(static_cast<long long>(reszta)) / static_cast<double>(kJednostka);
}

int IloscDokladna::zKropkaDo(char* cel) const {
    // Digits from the right into a buffer: the ten decimal places without their trailing zeros, the point,
    // the whole part, the sign.
    char bufor[kNajdluzszyTekst];
    char* koniec = bufor + sizeof bufor;
    char* p = koniec;
    const bool minus = jednostki_ < 0;
    // Digits are taken from the magnitude, since the remainders of a negative number would be
    // negative.
    JednostkiIlosci a = minus ? -jednostki_ : jednostki_;
    long long reszta = 0;
    if (a <= std::numeric_limits<unsigned long long>::max()) {
        const auto j = static_cast<unsigned long long>(a);
        reszta = static_cast<long long>(j % kJednostka);
        a = j / kJednostka;
    } else {
        reszta = static_cast<long long>(a % kJednostka);
        a /= kJednostka;
    }
    if (reszta != 0) {
        int miejsca = 10;
        // For 0.05 the remainder 500000000 loses eight zeros and leaves 5 with two places; the
        // loop below then writes "05", keeping the leading zero.
        while (reszta % 10 == 0) {
            reszta /= 10;
            --miejsca;
        }
        for (; miejsca > 0; --miejsca, reszta /= 10) *--p = static_cast<char>('0' + reszta % 10);
        *--p = '.';
    }
    // Only the digits above the 64-bit range are taken by the slower 128-bit division.
    for (; a > std::numeric_limits<unsigned long long>::max(); a /= 10) *--p = static_cast<char>('0' + static_cast<int>(a % 10));
    auto c = static_cast<unsigned long long>(a);
    // Runs at least once, so zero prints as "0" and a half as "0.5".
    do {
        *--p = static_cast<char>('0' + static_cast<int>(c % 10));
        c /= 10;
    } while (c > 0);
    if (minus) *--p = '-';
    const auto dl = static_cast<int>(koniec - p);
    // No terminating zero is written, so callers must use the returned length. A 128-bit value has
    // at most 39 digits, 41 characters with sign and point, which fits the buffer.
    std::memcpy(cel, p, static_cast<std::size_t>(dl));
    return dl;
}

QString IloscDokladna::zKropka() const {
    char tekst[kNajdluzszyTekst];
    return QString::fromLatin1(tekst, zKropkaDo(tekst));
}

QString IloscDokladna::zPrzecinkiem() const { return zKropka().replace(u'.', u','); }
