#pragma once
// "Pobierz Netto i koszty z oddziałow": the month's net revenue A and costs B of one branch, from that branch's
// own folder (its daily takings, its tax-book year file or its warehouse list's cost level), into the branch's
// column of the sheet. The branch folders are only read.
#include "core/wages/wynagrodzenia.h"

class Dialogs;
struct AppState;

// The month is the sheet's year box with its month box. A takings file cut inside a line, an item that is no
// number or a missing file the basis needs is named, and nothing is filled.
bool PobierzDaneOddzialu(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs);
