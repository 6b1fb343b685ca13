#pragma once
// The writes of the stock operations window: the save of the grid, the sort, the delete and the zero-stock
// removal that rewrite the goods file from it, and the administrator operations (moving goods to the
// remaining-goods file, the price-reduced copy, the tidy of the goods groups). Each write first checks that
// the file the grid shows still holds the bytes the grid was read from, under the file's hold, and keeps
// that hold until the new file stands in place.
#include "core/formats/plik_danych.h"
#include "core/goods/siatka_bazowa.h"
#include "core/ports/dialogs.h"

#include <functional>
#include <optional>

struct AppState;

// Called before each file of a write takes its new content; tests stop a write there.
using PunktZapisuBazowego = PunktPrzepisania;

// The forms a write of the grid gives the records besides what the rows hold.
struct FormyZapisuSiatki {
    // The goods set aside keep the VAT text "0" (the save of the grid).
    bool vatPozostalychZero = true;
    // The group field a row's record takes; nothing keeps the row's own.
    std::function<std::optional<Item>(const WierszBazowy&)> grupa;
};
// cmdZapiszZmiany: the grid written into the file of its view, then read back into the grid. True when the
// file was replaced.
bool ZapiszZmianySiatki(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs, const PunktZapisuBazowego& punkt = {});
// The same write with the forms of another operation on the grid (the move between goods groups).
bool ZapiszZmianySiatki(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs, const FormyZapisuSiatki& formy,
                        const PunktZapisuBazowego& punkt = {});
// ZapiszSiatkeTowarow: the grid as it stands written into the file of its view. True when it was replaced.
bool ZapiszSiatkeTowarow(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs, const PunktZapisuBazowego& punkt = {});
// CmdSortTow, CmdUsunPozycje, CmdUsunZerowe.
bool SortujSiatke(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs);
bool UsunPozycjeSiatki(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs);
bool UsunZeroweStany(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs);

// What cmdAdmin leads to, for the window: the protocol to print (4 or 5), or nothing more.
struct WynikAdministratora {
    bool protokol = false;
    bool zapisano = false;  // a goods file was replaced
};
// cmdAdmin: the menu and its operations 1, 2, 3 and 6; answers 4 and 5 leave the protocol to the caller.
WynikAdministratora OperacjeAdministratora(AppState& stan, SiatkaBazowa& siatka, Dialogs& dialogs,
                                           const PunktZapisuBazowego& punkt = {});
