#pragma once
// The operations of the warehouse window frmMagazyny on the active firm's Magazyny\Magazyny.dat: loading
// (making a missing list), adding and deleting a line at once, editing a cell of the grid through an
// input box and saving the whole grid.
#include "core/records/magazyn.h"

#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;
struct WzorBledu;

// A grid row: items 1, 2, 3, 4, 5, 14, 6 and 7 in columns 0 to 7.
using WierszMagazynu = std::array<QString, 8>;
WierszMagazynu KolumnyMagazynu(const Magazyn& magazyn);

// The list of the active firm (SciezkaProgramu + SkrotFirmy); error 52 for a short name that is not a
// folder name.
Sciezka PlikMagazynowFirmy(const AppState& stan);
// The active firm's folder as a warehouse's data folder.
QString FolderMagazynuFirmy(const AppState& stan);

// A new line: the number, "A", "Nowe", "zmien" and the active firm's folder, items 6 to 14 unset.
Magazyn NowyMagazyn(const AppState& stan, const QString& numer);

// The window's load: every line; a missing folder or list is made with its first line as the system
// makes it. A list that cannot be read gives the lines read before the fault.
std::vector<Magazyn> ZaladujMagazyny(AppState& stan);

// "&Dodaj magazyn": appends the next line; `liczbaWierszy` counts the grid's rows with the heading.
// Nothing when the list is full (99 lines) or cannot be written; the message says why.
std::optional<Magazyn> DodajMagazyn(AppState& stan, Dialogs& dialogs, int liczbaWierszy);

// "&Usuń magazyn": drops the line of the grid's current row `wiersz` (its place in the list, 1 for the first;
// 0 drops nothing) and numbers the rest 1, 2, ...
// The list as written, or nothing when it could not be written (the old list stays whole).
std::optional<std::vector<Magazyn>> UsunMagazyn(AppState& stan, Dialogs& dialogs, int wiersz);

// " Błąd nr 75 w linii 3  Permission denied", critical: a line that could not be added or deleted.
WzorBledu BladMagazynow();

// A click on a cell: asks the new text as the column asks it. The cell's new text, or nothing when it
// stays unchanged (column 0, cancel or an empty or "0" answer where these change nothing).
std::optional<QString> EdytujKomorkeMagazynu(AppState& stan, Dialogs& dialogs, int kolumna, int wiersz,
                                             const WierszMagazynu& komorki);

// "&Zapisz zmiany": writes every grid row as a line (item 13 the selected firm's short name, items 8 to 12
// unset). False after the message " Błąd nr ... w linii 1" when a row cannot be written; the old list
// stays whole then.
bool ZapiszMagazynyZSiatki(AppState& stan, Dialogs& dialogs, const std::vector<WierszMagazynu>& wiersze);
