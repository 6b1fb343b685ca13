/*
 * Builds the critical error pattern whose message adds description and file.
 */
#include "core/firm/blad_firmy.h"

#include "core/common/bledy.h"
#include "core/ports/dialogs.h"

WzorBledu BladFirmy() { return {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna}; }
