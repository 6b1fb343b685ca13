#include "core/common/ilosc_dokladna.h"

#include <cmath>

std::optional<IloscDokladna> IloscDokladna::ZTekstu(QStringView tekst) {
    tekst = tekst.trimmed();
    qsizetype i = 0;
    bool minus = false;
    if (i < tekst.size() && (tekst[i] == u'-' || tekst[i] == u'+')) minus = tekst[i++] == u'-';
    __int128 calosc = 0;
    int cyfry = 0;
    for (; i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9'; ++i, ++cyfry) {
        if (cyfry >= 24) return std::nullopt;  // past any quantity a file holds
        calosc = calosc * 10 + (tekst[i].unicode() - u'0');
    }
    __int128 ulamek = 0, skala = kJednostka;
    bool wGore = false;
    if (i < tekst.size() && (tekst[i] == u',' || tekst[i] == u'.')) {
        ++i;
        for (; i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9'; ++i, ++cyfry) {
            const int c = tekst[i].unicode() - u'0';
            if (skala > 1) {
                skala /= 10;
                ulamek += c * skala;
            } else if (skala == 1) {
                wGore = c >= 5;  // the first digit past ten places decides the rounding
                skala = 0;
            }
        }
    }
    if (cyfry == 0 || i != tekst.size()) return std::nullopt;
    IloscDokladna q;
    q.jednostki_ = calosc * kJednostka + ulamek + (wGore ? 1 : 0);
    if (minus) q.jednostki_ = -q.jednostki_;
    return q;
}

IloscDokladna IloscDokladna::ZLiczby(double wartosc) {
    IloscDokladna q;
    const double calosc = std::trunc(wartosc);
    q.jednostki_ = static_cast<__int128>(static_cast<long long>(calosc)) * kJednostka +
                   static_cast<long long>(std::llround((wartosc - calosc) * static_cast<double>(kJednostka)));
    return q;
}

double IloscDokladna::liczba() const {
    const __int128 calosc = jednostki_ / kJednostka, reszta = jednostki_ % kJednostka;
    return static_cast<double>(static_cast<long long>(calosc)) +
           static_cast<double>(static_cast<long long>(reszta)) / static_cast<double>(kJednostka);
}

QString IloscDokladna::zKropka() const {
    const bool minus = jednostki_ < 0;
    const __int128 a = minus ? -jednostki_ : jednostki_;
    __int128 calosc = a / kJednostka;
    long long reszta = static_cast<long long>(a % kJednostka);
    QString cyfry;
    do {
        cyfry.prepend(QChar(u'0' + static_cast<int>(calosc % 10)));
        calosc /= 10;
    } while (calosc > 0);
    QString t = minus ? u'-' + cyfry : cyfry;
    if (reszta != 0) {
        QString u = QStringLiteral("%1").arg(reszta, 10, 10, QLatin1Char('0'));
        while (u.endsWith(u'0')) u.chop(1);
        t += u'.' + u;
    }
    return t;
}

QString IloscDokladna::zPrzecinkiem() const { return zKropka().replace(u'.', u','); }
