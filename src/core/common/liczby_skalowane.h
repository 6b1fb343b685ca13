#pragma once
// The readers of stored numbers held as whole numbers of a small unit, beside those of liczby.h.
#include <QByteArrayView>
#include <optional>

// The leading number of a stored value's bytes in billionths (a price or quantity of a goods file): blanks before
// it, a sign, the whole digits, a decimal comma or point and the decimals, those past the ninth left off; in the
// exponent form the leading number with a point, rounded to the billionth. Bytes that do not begin with a number
// give 0; nothing for a number past `najwiecej` whole units.
std::optional<__int128> MiliardowkiNaPoczatku(QByteArrayView bajty, long long najwiecej);
