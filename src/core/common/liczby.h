#pragma once
// The two readers of number texts.
//
// The point reader takes the number at the start of a text written with a decimal point and stops at the
// first other character, so a comma ends the number and a text that does not begin with a number gives 0.
// The regional reader takes a whole text with a decimal comma (the Polish settings) and fails with error
// 13 on a text that is not a number.
#include <QString>

double LiczbaZKropka(QStringView tekst);
double LiczbaRegionalna(QStringView tekst);
// The regional reader that gives `zamiast` instead of failing.
double LiczbaRegionalna(QStringView tekst, double zamiast);
