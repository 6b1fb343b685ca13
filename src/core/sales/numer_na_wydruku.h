#pragma once
// The invoice number in the titles of the printed documents of an invoice.
#include <QString>

// The invoice number as the titles print it: the warehouse symbol and "/" (one blank without one), the
// number without leading zeros, "/" month "/" year of the sale date.
QString NumerNaWydruku(const QString& symbol, const QString& numer, const QString& dataSprzedazy);
