#pragma once
#include <QString>

// The program's title, shown in message boxes that carry no title of their own.
inline QString TytulProgramu() { return QStringLiteral("Torvan"); }

// The version the build stamps into the program: major, minor and revision.
struct WersjaProgramu {
    int glowna = TORVAN_WERSJA_GLOWNA;
    int poboczna = TORVAN_WERSJA_POBOCZNA;
    int wydanie = TORVAN_WERSJA_WYDANIE;
};

// "1.0.3": the three numbers as plain decimals joined by points.
inline QString TekstWersji(const WersjaProgramu& w = {}) {
    return QString::number(w.glowna) + u'.' + QString::number(w.poboczna) + u'.' + QString::number(w.wydanie);
}
