#pragma once
// "&Wylicz ": the declaration turned into whole units with its totals and its settlement.
//
// Every amount box the computation reads becomes a whole number ("12,5" gives "13", "-12,70" gives "-13"), the
// tax boxes P_16, P_18 and P_20 are worked out from their nets, the totals P_37, P_38 and P_48 are formed, and
// the settlement P_49 to P_54 and P_62 follows: the cash-register and waiver amounts capped by the tax due,
// the tax to pay or the surplus of input tax, and what is carried to the next month. Pressing it again
// changes nothing. A box that holds no number is named in a message and nothing changes.
#include "core/taxes/deklaracja_vat7.h"

struct AppState;
class Dialogs;

WynikVAT7 WyliczVAT7(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs);
