#pragma once
// "&Dane z płac": the employees of the active firm and their gross pay of the sheet's month from the outside
// payroll program's cards, one grid row per card record, each row with the employee's account.
#include "core/wages/wynagrodzenia.h"

class Dialogs;
struct AppState;

// The month is the sheet's year box with its month box. Nothing changes after the message when the payroll folder
// is wrong, a code names no file, a card does not read whole or a gross pay is no number.
bool PobierzDanePlacDoArkusza(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs);
