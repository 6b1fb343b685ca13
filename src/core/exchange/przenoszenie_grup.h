#pragma once
// Moving goods between goods groups: every goods item of the stock window's grid whose name contains a text
// takes one goods group, and the grid is written into the goods file it shows through that window's own
// writer (renumbered in grid order, a missing net purchase price filled from the sale price) and read back.
#include "core/goods/operacje_bazowe.h"

#include <QStringList>

struct AppState;

// The items of CmbTylkoGrupa from parametry\grupy.dta: a name of 13 characters followed by its code (the
// 15-character form of the group field), any other name alone.
QStringList PozycjeGrupDoPrzeniesienia(const AppState& stan);

// cmdWykonaj: the combo's text as shown, the text sought. True when the goods file was rewritten (the window
// then closes).
bool PrzeniesDoGrupy(AppState& stan, SiatkaBazowa& siatka, const QString& grupa, const QString& ciagZnakow,
                     Dialogs& dialogs, const PunktZapisuBazowego& punkt = {});
