#pragma once
// The monthly stocktaking file of the goods list: Remanenty\Re<dd-mm-yyyy>.REM, written on the first day
// of a month from the rows the list shows, once: a day's file is never overwritten.
#include "core/goods/lista_towarow.h"

enum class WynikRemanentu { Zapisany, JuzByl, NieTenDzien, BrakFolderu };

// Writes the file of the working date when that date is the first of a month and the file is not there
// yet. A missing Remanenty folder or another failure writes nothing and shows nothing.
WynikRemanentu ZapiszRemanentZSiatki(const QString& katalogFirmy, const QString& dataListy,
                                     const std::vector<WierszTowaru>& wiersze);
