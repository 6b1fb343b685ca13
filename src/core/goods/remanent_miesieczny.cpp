/*
 * Writes the stocktaking file only for a first-of-month date and turns each outcome into a
 * WynikRemanentu.
 */
#include "core/goods/remanent_miesieczny.h"

#include "core/formats/sciezka.h"
#include "core/records/remanent.h"

WynikRemanentu ZapiszRemanentZSiatki(const QString& katalogFirmy, const QString& dataListy,
                                     const std::vector<WierszTowaru>& wiersze) {
    // Tests the text's first two characters: 01-03-2024 passes, 11-01-2024 gives NieTenDzien.
    if (!dataListy.startsWith(u"01")) return WynikRemanentu::NieTenDzien;
    if (!NazwaBezpieczna(QStringLiteral("Re") + dataListy + QStringLiteral(".REM"))) return WynikRemanentu::BrakFolderu;
    switch (ZapiszRemanentRaz(SciezkaRemanentu(katalogFirmy, dataListy), LinieRemanentu(wiersze))) {
    case ZapisRemanentu::Zapisany: return WynikRemanentu::Zapisany;
    case ZapisRemanentu::JuzByl: return WynikRemanentu::JuzByl;
    // Leaves the switch for the final return, the same result as a refused name.
    case ZapisRemanentu::Niemozliwy: break;
    }
    return WynikRemanentu::BrakFolderu;
}
