#pragma once
// The one place where the windows of the system are made available to the main menu.
#include "core/ports/uslugi.h"
#include "ui/firm/frm_moja_firma.h"

struct AppState;
class RejestrOkien;

// Registers every window that exists by its form name; the menu enables the entries of these windows.
// `glowne` is what the firm window changes on the main window.
void ZarejestrujOkna(RejestrOkien& okna, AppState& stan, Uslugi& uslugi, const OknoGlowneFirmy& glowne = {});
