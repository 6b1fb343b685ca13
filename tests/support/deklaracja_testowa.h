#pragma once
// A VAT-7 declaration for tests: every stored box, mark and option set apart from its neighbours.
#include "core/taxes/deklaracja_vat7.h"

// Box n holds n x 100 and a half ("1000,5" in P_10), except P_51 "1200", P_53 "0", P_68 "-350" and P_69 "-81";
// marks P_55, P_57, P_59, P_63, P_65, P_67 and "Faktura 106" ticked; "1.Tak" and "2.Korekta" selected; a
// justification with quotes and an ampersand; the period 03/2024 filled on 20-04-2024; a declarant.
DeklaracjaVAT7 DeklaracjaTestowaVAT7();
