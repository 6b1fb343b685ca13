/*
 * Builds the printed number from stored texts; a number that does not parse prints as 0, and a
 * sale date 05-03-2024 ends it with /03/2024.
 */
#include "core/sales/numer_na_wydruku.h"

#include "core/common/liczby.h"

#include <cmath>

QString NumerNaWydruku(const QString& symbol, const QString& numer, const QString& dataSprzedazy) {
    const double n = LiczbaRegionalna(numer.trimmed(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0);
    return (symbol.isEmpty() ? QStringLiteral(" ") : symbol + u'/') + QString::number(static_cast<long long>(std::trunc(n))) +
           u'/' + dataSprzedazy.mid(3, 2) + u'/' + dataSprzedazy.right(4);
}
