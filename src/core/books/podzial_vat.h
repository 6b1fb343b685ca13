#pragma once
// The VAT split of the entry form: the seven W buttons that put the entry's amounts into one rate row, the
// recomputation of the VAT labels and totals (PrzeliczVat), Enter in the rate boxes, the "&Weryfikacja"
// check, and the VAT of the fixed-asset box 43.
//
// VAT is rounded to grosze with ZaokraglijKwote and kept in double precision, so that no grosz of a large
// amount is lost; the halved VAT of a car cost keeps its third decimal (half of 11,51 is 5,755).
#include "core/books/formularz_wpisu.h"

struct AppState;
class Dialogs;

// A VAT fraction of the rate table as the decimal it stands for (the single 0.23 as 0.23).
double UlamekDziesietny(float ulamek);

// The W button of row `indeks` + 1 (0 the 23% row ... 6 the "np" row).
void cmdWyliczVat_Click(FormularzWpisu& f, const AppState& stan, int indeks, Dialogs& dialogs);
void PrzeliczVat(FormularzWpisu& f, const AppState& stan);
void cmdWeryfikacja_Click(FormularzWpisu& f, const AppState& stan, Dialogs& dialogs);
// Enter (13) in a rate box; true when the key is swallowed.
bool StawkaKeyPress(FormularzWpisu& f, const AppState& stan, PoleKwoty& pole, int klawisz);
// Any key in box 43, before its character reaches the box: box 44 becomes the VAT at 23 %; Enter moves to 44.
// True when the key is swallowed.
bool txt43_KeyPress(FormularzWpisu& f, int klawisz);
