#pragma once
// The PIT-4 printout onto the two pages of the pre-printed form, each page a print job of its own: page 1
// with the payer, the period and rows 1 to 8, page 2 with boxes 44 to 53, the explanation and the person who
// fills in the form. Positions on the form are reached by blank lines of chosen type sizes and runs of blanks.
#include "core/ports/uslugi.h"
#include "core/taxes/pit4.h"
#include "core/taxes/wydruk_pit5.h"

struct AppState;

StronaWydrukuPIT5 Strona1PIT4(const OknoPIT4& o, const AppState& stan);
StronaWydrukuPIT5 Strona2PIT4(const OknoPIT4& o, const AppState& stan);

// "&Drukuj": the printer question, the computation shown in point form, the printer question again, page 1,
// the question that page 2 is in the printer, page 2. The street and town padded for the form are held with
// the declaration (items 13 and 16 of its next save). A printer that fails gives a message; the boxes stay as
// after the computation.
WynikPIT4 DrukujPIT4(const OknoPIT4& o, AppState& stan, Uslugi& uslugi);
