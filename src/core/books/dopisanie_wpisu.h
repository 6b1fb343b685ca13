#pragma once
// "&Dopisz pozycje": the entry typed into the form as one book entry, appended to the month file of the
// window's period and to the grid; the form emptied for the next entry.
//
// Every check runs before the file is touched, and a refusal or a failed write leaves the file as it was and
// the form as the user typed it.
#include "core/books/formularz_wpisu.h"
#include "core/books/miesiac_ksiegi.h"

struct AppState;
class Dialogs;

// The period the window opened on, and its month file.
struct OkresOkna {
    KontekstKsiegi kontekst;
    PlikiKsiegiMiesiecznej ksiega;
};

// The amount and rate boxes must be empty or a plain number; false after the message naming the first that is not.
bool KwotyPoprawne(FormularzWpisu& f, const AppState& stan, Dialogs& dialogs);
// The entry the form holds (steps 2 to 13 of the add), or nothing after the message of a refusal.
std::optional<WpisKsiegi> WpisZFormularza(FormularzWpisu& f, AppState& stan, const OkresOkna& okres, int numer,
                                         Dialogs& dialogs);
// The whole add; true when the entry was written and its row appended to `model`.
bool cmdDopisz_Click(FormularzWpisu& f, AppState& stan, const OkresOkna& okres, ModelKsiegi& model, Dialogs& dialogs);
// Refuses, with a message naming both months, a write while the working date is in another month than the
// window's period; and a write into a month whose file did not read whole. True when the write may go on.
bool MoznaPisacMiesiac(const AppState& stan, const OkresOkna& okres, const ModelKsiegi& model, Dialogs& dialogs);
