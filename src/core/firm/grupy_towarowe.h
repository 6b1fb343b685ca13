#pragma once
// The goods groups window: the group list of the active firm (Parametry\grupy.dta) and the grid that is
// its working copy. Adding appends to the file; deleting, saving and sorting write the file anew through
// Parametry\grupyT.dta with one rename, so that the list stays readable whatever happens.
#include "core/ports/dialogs.h"

#include <vector>

struct AppState;
struct WzorBledu;

// One group row of the grid (the heading row is not held): position, name and code as shown.
struct WierszGrupy {
    QString pozycja, nazwa, kod;
    bool operator==(const WierszGrupy&) const = default;
};
using SiatkaGrup = std::vector<WierszGrupy>;

// Opening: every group of the file, positions 1, 2, 3 ... in reading order. A missing file is created
// with the two default groups. Any other error ends the reading with the groups read so far.
SiatkaGrup OtworzGrupyTowarowe(AppState& stan);

// "&Dodaj": appends the group (number = groups shown + 1, the name as typed in 13 characters, the code
// right-justified in 2) and adds its row. False when nothing was added (no name, a blank in the name, or
// the file could not be written).
bool DodajGrupeTowarowa(AppState& stan, SiatkaGrup& siatka, const QString& txtNowaNazwa,
                        const QString& txtGrupaRabatowa, Dialogs& dialogs);

// "&Usuń": removes grid row `wiersz` (1 the first group, 0 the heading) and every record of the file
// whose name equals `txtNowaNazwa` exactly; the records kept keep their numbers and the grid shows them.
// The last group cannot be removed. When the box names no group, the file keeps every group.
bool UsunGrupeTowarowa(AppState& stan, SiatkaGrup& siatka, int wiersz, const QString& txtNowaNazwa,
                       Dialogs& dialogs);

// "&Zapisz": after the question, row `wiersz` takes the two boxes and every row is written numbered
// 1, 2, 3 ... with its name in capitals. Nothing changes without a name in the box. The heading row
// (nothing selected) takes no box: the rows are written as they stand.
bool ZapiszEdycjeGrup(AppState& stan, SiatkaGrup& siatka, int wiersz, const QString& txtNowaNazwa,
                      const QString& txtGrupaRabatowa, Dialogs& dialogs);

// "&Sortuj i zapisz": sorts by name (Yes) or code (No) and writes the rows, leaving out a row whose code
// is one blank; the rows written show their name and code as stored.
bool SortujIZapiszGrupy(AppState& stan, SiatkaGrup& siatka, Dialogs& dialogs);
// " Błąd nr 75 w linii 1", critical, titled "Sortowanie": the sorted rows could not be written.
WzorBledu BladSortowaniaGrup();
