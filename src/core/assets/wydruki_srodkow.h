#pragma once
// The register's three printouts in "Courier New": the month's write-off document, the register of fixed
// assets as the view shows it, and the card of the chosen asset. Each asks first (Cancel prints nothing and
// leaves MarginesWydruku as it was); a printout that finds no card or no printer says so and prints nothing.
#include "core/assets/rejestr_srodkow.h"
#include "core/ports/uslugi.h"

struct AppState;

// The write-off document of the working month: the cards of the month's write-off with a write-off above 0,
// its sum in figures and words. Reads SrodkiT.dta. Margin three blanks, landscape.
bool DrukujDokumentOdpisu(AppState& stan, Uslugi& uslugi);
// The register printout of the rows and totals shown. Margin four blanks while printing, one blank after.
bool DrukujRejestrSrodkow(const WynikWczytaniaSrodkow& rejestr, AppState& stan, Uslugi& uslugi);
// The card bearing NumerWybranejKarty with its own year records. Margin empty.
bool DrukujKarteSrodka(AppState& stan, Uslugi& uslugi);
