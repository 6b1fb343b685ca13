/*
 * Formats numbers as text with a decimal comma and reads such text back. WzorLiczby takes decimal
 * digits from Cyfry and does its rounding on integers, so binary fractions cannot tip a half the
 * wrong way. LiczbaOgolna gives the shortest plain form, and LiczbaStr adapts it for printouts.
 */
#include "core/goods/wzory_liczb.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The decimal digits of |x| to `cyfry` significant digits: |x| = M * 10^E.
void Cyfry(double x, int cyfry, long long& m, int& e) {
    // For 2.675 at 7 digits the buffer holds "2.675000e+00", giving m = 2675000 and e = 0 - 6 =
    // -6. More than 18 digits could overflow m.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", cyfry - 1, std::fabs(x));
    m = 0;
    int po = 0;
    bool kropka = false;
    char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p == '.') { kropka = true; continue; }
        m = m * 10 + (*p - '0');
        if (kropka) ++po;
    }
    e = (*p == 'e' ? std::atoi(p + 1) : 0) - po;
}
}  // namespace

QString WzorLiczby(double x, int minCalkowite, int miejsca, bool grupowanie, int cyfry) {
    if (!std::isfinite(x)) x = 0;
    long long m;
    int e;
    Cyfry(x, cyfry, m, e);
    // Continuing 2.675 with two decimals: k = -6 + 2 = -4, so 2675000 is divided by 10000; the
    // remainder 5000 is exactly half and 267 becomes 268, printed "2,68".
    int k = e + miejsca;  // value * 10^miejsca = m * 10^k
    QString cyfryTekst;
    if (k >= 0) {
        cyfryTekst = QString::number(m);
        if (m != 0) cyfryTekst += QString(k, u'0');
    } else {
        long long dzielnik = 1;
        bool zero = false;
        for (int i = 0; i < -k; ++i) {
            // Stops the divisor at 10^18, before it overflows. Values needing a larger one are far
            // below half a unit of the last place and become zero.
            if (dzielnik > 1000000000000000000LL / 10) { zero = true; break; }
            dzielnik *= 10;
        }
        long long n = zero ? 0 : m / dzielnik;
        if (!zero && (m % dzielnik) * 2 >= dzielnik) ++n;  // halves away from zero
        cyfryTekst = QString::number(n);
    }
    // Keeps a minus off values that round to nothing: -0.001 gives "0,00".
    const bool zerowa = cyfryTekst.count(u'0') == cyfryTekst.size();
    // Padding guarantees enough digits for the split below: 0.05 yields "5", then "005", then
    // "0,05".
    if (cyfryTekst.size() < minCalkowite + miejsca)
        cyfryTekst = QString(minCalkowite + miejsca - cyfryTekst.size(), u'0') + cyfryTekst;
    QString calkowite = cyfryTekst.left(cyfryTekst.size() - miejsca);
    const QString ulamek = cyfryTekst.right(miejsca);
    if (grupowanie) {
        // Works from the right, so earlier insertions don't shift the positions still to come.
        for (qsizetype i = calkowite.size() - 3; i > 0; i -= 3) calkowite.insert(i, QChar(0x00A0));
    }
    QString wynik = calkowite;
    if (miejsca > 0) wynik += u',' + ulamek;
    if (x < 0 && !zerowa) wynik.prepend(u'-');
    return wynik;
}

QString LiczbaOgolna(double x, int cyfry) {
    if (!std::isfinite(x) || x == 0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", cyfry, x);
    QString t = QString::fromLatin1(buf);
    const qsizetype e = t.indexOf(u'e');
    QString mantysa = e >= 0 ? t.left(e) : t;
    QString wykladnik = e >= 0 ? t.mid(e + 1) : QString();
    if (mantysa.contains(u'.')) {
        while (mantysa.endsWith(u'0')) mantysa.chop(1);
        if (mantysa.endsWith(u'.')) mantysa.chop(1);
    }
    mantysa.replace(u'.', u',');
    if (wykladnik.isEmpty()) return mantysa;
    const bool minus = wykladnik.startsWith(u'-');
    // The sign is kept in minus. Leading zeros are then cut down to two digits, so "e+007" becomes
    // "E+07".
    wykladnik.remove(0, 1);
    while (wykladnik.size() > 2 && wykladnik.startsWith(u'0')) wykladnik.remove(0, 1);
    return mantysa + (minus ? QStringLiteral("E-") : QStringLiteral("E+")) + wykladnik;
}

QString LiczbaStr(double x, int cyfry) {
    QString t = LiczbaOgolna(x, cyfry);
    t.replace(u',', u'.');
    return x < 0 ? t : u' ' + t;
}

double ZPowrotem(const QString& tekst) {
    QString t = tekst;
    t.remove(QChar(0x00A0));
    t.replace(u',', u'.');
    return t.toDouble();
}
