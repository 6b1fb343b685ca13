#pragma once
// The register printout ("&Drukuj zestawienie"): the rows of the register as they stand on the screen,
// as a fixed-width table of 116 characters, 40 rows a page with the page number, and the total line of
// the register's total labels. It reads no file.
#include "core/ports/uslugi.h"
#include "core/sales/zestawienie_rachunkow.h"

struct AppState;

// Asks whether the printer is ready, then prints one document. A printer failure is named in a message and
// the document dropped. True when the document was printed.
bool DrukujZestawienie(const Zestawienie& z, AppState& stan, Uslugi& uslugi);
