#include "core/common/liczby.h"

#include "core/common/bledy.h"

#include <cstdlib>
#include <string>

double LiczbaZKropka(QStringView tekst) {
    // Blanks are skipped anywhere, as the system's leading-number reading does ("1 234.5" is 1234.5).
    std::string s;
    s.reserve(static_cast<std::size_t>(tekst.size()));
    bool cyfry = false, kropka = false, wykladnik = false;
    for (QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '\t') continue;
        if (u >= '0' && u <= '9') {
            s.push_back(static_cast<char>(u));
            cyfry = true;
        } else if ((u == '-' || u == '+') && (s.empty() || (wykladnik && (s.back() == 'E')))) {
            s.push_back(static_cast<char>(u));
        } else if (u == '.' && !kropka && !wykladnik) {
            s.push_back('.');
            kropka = true;
        } else if ((u == 'E' || u == 'e') && cyfry && !wykladnik) {
            s.push_back('E');
            wykladnik = true;
        } else {
            break;
        }
    }
    if (!cyfry) return 0.0;
    return std::strtod(s.c_str(), nullptr);
}

double LiczbaRegionalna(QStringView tekst) {
    QString t = tekst.trimmed().toString();
    t.remove(u' ');
    t.remove(QChar(0x00A0));
    bool ok = false;
    double v = 0;
    if (!t.contains(u'.')) {
        t.replace(u',', u'.');
        if (t.count(u'.') <= 1) v = t.toDouble(&ok);
    }
    if (!ok) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu), tekst.toString());
    return v;
}

double LiczbaRegionalna(QStringView tekst, double zamiast) {
    try {
        return LiczbaRegionalna(tekst);
    } catch (const Blad&) {
        return zamiast;
    }
}
