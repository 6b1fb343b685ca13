#include "core/sales/otwarcie_edytora.h"

bool CzytajFaktureDoEdytora(EdytorFaktury&, const Sciezka&, AppState&, Dialogs&) { return false; }
