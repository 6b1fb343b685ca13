#pragma once
// The supplier list's changes of the whole supplier file: the sort by name, the delete of the chosen supplier
// and the removal of duplicates. Each reads the file as it stands, writes it anew from its records (items 2 to
// 29 as read, item 1 numbered 1, 2, 3 ... in the new order) through its own temporary file, and says it is
// done only when the new file has taken the old one's place. A file that does not read whole is not written.
#include "core/records/kontrahent.h"

struct AppState;
class Dialogs;

// "&Sortowanie": after its question, the file in name order (PorzadekWgNazwy). True when written.
bool SortujKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});

// "&Usuń" for the row the list has chosen (0: none) and the record the list shows there: the record at that
// position goes, when its name and NIP are still those of the row. True when written.
bool UsunKontrahenta(AppState& stan, Dialogs& dialogs, int wybrany, const Kontrahent& wiersz,
                     const PunktPrzepisania& przedZamiana = {});

// "Usun podwójne wpisy": after its question and the key column (1 the name with the name continued, 7 the
// NIP, any other column to 28), the first of each run of neighbours with equal keys stays; then the file is
// sorted by name. True when written.
bool UsunPodwojneKontrahentow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});
