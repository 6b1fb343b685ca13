#pragma once
// The goods grid of a document window that takes goods into its lines (the delivery note, the MM): the list
// shown anew with no row chosen, the marks after a take, the green stretch of a move, and the search by
// name or code, the same in every such window.
#include "core/goods/lista_towarow.h"

#include <functional>
#include <vector>

struct AppState;
class Dialogs;
class ModelTowarow;
class QLineEdit;
class QTableView;

namespace SiatkaTowarowDokumentu {
// The rows into the model, columns `wyroznione` in bold red unless the list is empty; no row chosen.
void Pokaz(AppState& stan, ModelTowarow& model, QTableView& towary, ListaTowarow lista, const std::vector<int>& wyroznione);
// After a click in the goods list: quantity and price in bold red again, KolumnaSiatki 0 and ZnacznikKlawisza 5,
// and the current column of both grids the first; the rows stay.
void OznaczPoKliknieciu(AppState& stan, ModelTowarow& model, QTableView& towary, QTableView& pozycje);
// A move in the goods grid (while TrybOtwarcia is 0): the cell into WierszSiatki and KolumnaSiatki,
// ZnacznikKlawisza 0 and the row selected from the current column to the margin column.
void ZmianaKomorki(AppState& stan, ModelTowarow& model, QTableView& towary);
// Enter in the goods grid: `klik` on its current cell (row -1 without one) as the quantity column's take
// (ZnacznikKlawisza 1 while it runs), then the marks of a click.
void Enter(AppState& stan, ModelTowarow& model, QTableView& towary, QTableView& pozycje,
           const std::function<void(int wiersz, int kolumna)>& klik);
// The search of column `kolumna` (the name or the code) for the upper-cased text of `txtSzukaj`: every hit's
// name bold, the first marked, selected across the row and scrolled to the top; an empty box says so.
void Szukaj(AppState& stan, Dialogs& dialogs, ModelTowarow& model, QTableView& towary, QLineEdit& txtSzukaj, int kolumna);
}  // namespace SiatkaTowarowDokumentu
