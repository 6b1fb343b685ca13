#pragma once
// Number texts of the goods list in the system's patterns, with the decimal comma.
//
// TODO(shared numbers): kept here only until the shared number patterns of core/common are on main;
// then these forward to them.
#include <QString>

// "######0.00" and the like: at least `minCalkowite` integer digits, exactly `miejsca` decimals, halves
// away from zero, optionally with digit grouping. `cyfry` is the precision of the value (7 for single,
// 15 for double precision), so that 2,675 stored as a single rounds as the 2,675 it was.
QString WzorLiczby(double x, int minCalkowite, int miejsca, bool grupowanie = false, int cyfry = 15);
inline QString Wzor000(float x) { return WzorLiczby(x, 1, 2, false, 7); }            // "######0.00"
inline QString Wzor000d(double x) { return WzorLiczby(x, 1, 2, false, 15); }
// The plain number text (no fixed decimals: 12,5 and 10): 7 digits for single, 15 for double precision.
QString LiczbaOgolna(double x, int cyfry);
// The printout form: a decimal point and a blank in place of the plus sign (" 12.3", "-4").
QString LiczbaStr(double x, int cyfry = 7);
// A pattern's text read back as a number.
double ZPowrotem(const QString& tekst);
