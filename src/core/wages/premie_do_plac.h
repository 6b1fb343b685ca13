#pragma once
// "Wstaw premie i dodatki do aktuanej listy płac ": each employee's total commission and additions of the sheet
// into the outside payroll program's employee base, all or nothing: every base file is read and every value
// checked first, then every file is replaced in one save.
#include "core/formats/plik_danych.h"
#include "core/wages/wynagrodzenia.h"

class Dialogs;
struct AppState;

bool WstawPremieDoPlac(const ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs,
                       const PunktPrzepisania& przedZamiana = {});
