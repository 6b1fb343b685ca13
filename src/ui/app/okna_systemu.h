#pragma once
// The one place where the windows of the system are made available to the main menu.
#include "core/common/app_state.h"
#include "core/ports/uslugi.h"

class RejestrOkien;

// Registers every window that exists by its form name; the menu enables the entries of these windows.
void ZarejestrujOkna(RejestrOkien& okna, AppState& stan, Uslugi& uslugi);
