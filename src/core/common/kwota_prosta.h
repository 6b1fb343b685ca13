#pragma once
// The plain form of a stored amount read straight off its bytes: the one digit loop of the readers that take
// such an amount without building a text.

// The plain form of a stored amount (KwotaProstaZBajtow in liczby.h) taken apart: its digits as one whole number,
// how many of them stand after the decimal sign, and its sign.
struct CzesciKwotyProstej {
    long long cyfry = 0;
    int liczbaCyfr = 0, poPrzecinku = 0;
    bool minus = false;
    // The value, as every reader gives it: the digits divided by the power of ten, correctly rounded (a whole number
    // is its digits, with no division).
    double wartosc() const {
        static constexpr double potegi[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double cale = static_cast<double>(cyfry);
        const double w = poPrzecinku == 0 ? cale : cale / potegi[poPrzecinku];
        return minus ? -w : w;
    }
};
// Takes the plain form apart from `p` on: an optional minus, then digits and at most one decimal comma (or, where
// `kropka` allows it, point), up to `koniec` or the first byte that cannot go on with it. Gives where it stopped, or
// nullptr past 15 digits; the caller tells whether what stands there may end the amount, and that there were digits.
inline const char* RozlozKwoteProstaOd(const char* p, const char* koniec, CzesciKwotyProstej& k, bool kropka) {
    k.minus = p < koniec && *p == '-';
    p += k.minus ? 1 : 0;
    bool przecinek = false;
    for (; p < koniec; ++p) {
        const unsigned cyfra = static_cast<unsigned>(static_cast<unsigned char>(*p)) - unsigned{'0'};
        if (cyfra <= 9) {
            if (++k.liczbaCyfr > 15) return nullptr;
            k.cyfry = k.cyfry * 10 + cyfra;
            k.poPrzecinku += przecinek ? 1 : 0;
        } else if (!przecinek && (*p == ',' || (kropka && *p == '.'))) {
            przecinek = true;
        } else {
            break;
        }
    }
    return p;
}
