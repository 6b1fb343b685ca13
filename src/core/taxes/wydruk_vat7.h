#pragma once
// The VAT-7 printout: the declaration as fixed-pitch text on plain sheets, in two print jobs with a question
// between them, so that a fresh sheet goes into the printer before the second.
#include "core/common/bledy.h"
#include "core/ports/uslugi.h"
#include "core/taxes/deklaracja_vat7.h"

struct AppState;

// Asks whether the printer is ready, prints the first sheet (the firm, sections A to C and the carry-over
// from the last declaration), asks "Czy zmieniłes stronę VAT7 !" and on any answer but No prints the second
// (sections D to H). Nothing printed and nothing changed after a No to the printer question. A printer that
// cannot be had or does not take a sheet is reported; "Wydrukowane ! " is set once the first sheet was
// printed. The margin MarginesWydruku holds two blanks while the sheets are built.
WynikVAT7 DrukujVAT7(const DeklaracjaVAT7& d, AppState& stan, Uslugi& uslugi);

// " Błąd nr 482 w linii 3 ..." in a critical box: the sheet of that step was not printed.
WzorBledu BladWydrukuVAT7();
