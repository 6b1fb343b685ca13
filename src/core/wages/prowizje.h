#pragma once
// The arithmetic of the wages and commissions sheet: "&Przelicz" (each branch's profit C and commission base E,
// every employee's commissions, gross and net commission and payouts, the column totals) and "Udzialy w prowizji"
// (the shares, basis, indexes and commissions of a saved month for the same employees).
#include "core/wages/wynagrodzenia.h"

struct AppState;
class Dialogs;

// Nothing is changed when the sheet shows the annual view, the share of branch I is empty, or a box or cell read
// is no number (named in the message).
bool PrzeliczArkusz(ArkuszWynagrodzen& a, Dialogs& dialogs);
// Each row of the month file of the year and month boxes fills the grid row of the same surname and first name;
// the file's employees with no such row are named.
bool PobierzStawkiZMiesiaca(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs);
