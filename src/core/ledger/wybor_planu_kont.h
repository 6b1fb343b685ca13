#pragma once
// frmWyborPlanuKont: the register of charts of the financial ledger with one option button for each of its six
// chart kinds. Picking a kind shows its chart (offering to fill a chart that has no file from the built-in
// template) and makes it the chart in use for the run (SkrotPlanuKont); "&Zapisz zmiany" marks it active in the
// register, so that the chart editor and the ledger window take it from then on.
#include "core/ledger/przeglad_planu_kont.h"

struct WyborPlanuKont {
    std::vector<std::array<QString, 6>> rejestr;  // the register grid: row k is register line k
    int opcja = 0;                                // the option selected, 1 to 6; 0 none
    QString SkrotWybranegoPlanu, Label1;
    bool siatkaPlanu = false;                     // the chart grid is laid out (its headings shown)
    std::vector<WierszPlanuKont> plan;            // the chart grid's rows
};

// The loading: the register listed, the option of an active line selected (showing its chart), then the chart
// of the first active line, or of the last line when none is active, shown.
void OtworzWyborPlanuKont(WyborPlanuKont& w, AppState& stan, Dialogs& dialogs);
// A click of option k (1 to 6): the kind's chart shown.
void WybierzRodzajPlanu(WyborPlanuKont& w, int k, AppState& stan, Dialogs& dialogs);
// The chart of SkrotWybranegoPlanu shown; a missing chart file is filled from the template on the user's OK.
void PokazWybranyPlan(WyborPlanuKont& w, AppState& stan, Dialogs& dialogs);
// "&Zapisz zmiany": field 6 of every register line "0", "1" on the line of the option selected, the rest as read.
bool ZapiszWyborPlanu(WyborPlanuKont& w, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});
