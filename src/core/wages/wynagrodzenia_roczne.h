#pragma once
// "&Wynagrodzenia roczne wskazanego pracownika": the months of the year box's year in which the sheet's current
// employee was saved, one grid row a month, and the year's totals and average indexes in the summary labels.
#include "core/wages/wynagrodzenia.h"

class Dialogs;
struct AppState;

// Nothing changes, the view flag included, when no employee row is current. A month without a file is passed
// over; a month file that does not read whole is named and left out.
bool WynagrodzeniaRoczne(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs);
