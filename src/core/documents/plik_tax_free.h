#pragma once
// plik_tax_free.h: a TAX FREE document, TAXFREE\TAXFREE<mm-yyyy><nnnnn>.dat of the firm folder: a copy of the
// sales invoice it was issued for, its header and every line as the invoice file holds them, kept under the
// document's own number. The number lives only in the name; mm-yyyy is the month of the date of issue.
#include "core/documents/plik_faktury.h"

#include <QString>
#include <optional>

using PlikTaxFree = PlikFaktury;

// The highest number a document's name carries.
inline constexpr int NajwyzszyNumerTaxFree = 99999;

// "TAXFREE\TAXFREE03-202400017.dat" for month 3 of 2024 and number 17; nothing for a month outside 1 to 12,
// a year not of four digits or a number outside 0 to 99 999.
std::optional<QString> SciezkaPlikuTaxFree(int miesiac, int rok, int numer);
