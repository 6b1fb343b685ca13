#include "core/ports/printer.h"

#include <algorithm>

namespace ArkuszWydruku {

QString LiczbaPoCieciu(const QString& tekst, qsizetype zostaje) {
    const qsizetype n = tekst.size();
    qsizetype cyfra = std::clamp<qsizetype>(zostaje, 0, n);
    while (cyfra < n && !tekst[cyfra].isDigit()) ++cyfra;
    if (cyfra == n) return {};
    const auto cyfraW = [&](qsizetype i) { return i >= 0 && i < n && tekst[i].isDigit(); };
    // A sign that may stand inside a number: a digit, a comma, a point, a hyphen (a minus, a date), or one
    // blank between two digits (the thousands of a grouped amount, the groups of an account number).
    const auto wLiczbie = [&](qsizetype i) {
        if (i < 0 || i >= n) return false;
        const QChar z = tekst[i];
        if (z.isDigit() || z == u',' || z == u'.' || z == u'-') return true;
        return z.isSpace() && cyfraW(i - 1) && cyfraW(i + 1);
    };
    qsizetype od = cyfra, doo = cyfra + 1;
    while (wLiczbie(od - 1)) --od;
    while (wLiczbie(doo)) ++doo;
    // At its ends only digits, and a minus before the first one.
    while (od < cyfra && !tekst[od].isDigit() && !(tekst[od] == u'-' && cyfraW(od + 1))) ++od;
    while (!cyfraW(doo - 1)) --doo;
    return tekst.mid(od, doo - od);
}

}  // namespace ArkuszWydruku

QString LiczbaPozaKrawedzia(const Printer& p, double x, const QString& tekst, const QString& nazwa, double rozmiar,
                            bool pogrubiona) {
    const double wolne = p.SzerokoscStrony() - x + 0.5;
    const auto szerokosc = [&](qsizetype n) { return p.SzerokoscWCzcionce(tekst.left(n), nazwa, rozmiar, pogrubiona); };
    if (szerokosc(tekst.size()) <= wolne) return {};
    qsizetype n = 0;
    while (n < tekst.size() && szerokosc(n + 1) <= wolne) ++n;
    return ArkuszWydruku::LiczbaPoCieciu(tekst, n);
}
