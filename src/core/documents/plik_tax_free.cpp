/*
 * Builds the relative path of a TAX FREE document from its month, year and number.
 */
#include "core/documents/plik_tax_free.h"

#include "core/common/formaty.h"

std::optional<QString> SciezkaPlikuTaxFree(int miesiac, int rok, int numer) {
    // The number follows the year without a separator, so the year must have exactly four digits.
    if (miesiac < 1 || miesiac > 12 || rok < 1000 || rok > 9999 || numer < 0 || numer > NajwyzszyNumerTaxFree)
        return std::nullopt;
    return QStringLiteral("TAXFREE\\TAXFREE%1-%2").arg(miesiac, 2, 10, QChar(u'0')).arg(rok) + NumerDokumentuTekst(numer) +
           QStringLiteral(".dat");
}
