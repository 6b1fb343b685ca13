#pragma once
// The counterparty of a book entry: the list of the counterparty box loaded from the customer or supplier
// file, the lookups by display name and by short name, the registration of a new party ("Dopisz &Firme"),
// the NIP check and the postal code lookup of the entry form.
//
// The list and the lookups search the customer file for the customer kinds (RodzajZKlientem) and the supplier
// file for every other kind, and the registration files the party where they search. Every event opens its
// file, reads it and lets it go; nothing is kept between events.
#include "core/books/formularz_wpisu.h"

struct AppState;
class Dialogs;

// Fills the counterparty list from the customer or the supplier file: each record's item 2, a blank and item 3.
// The list and its text are emptied first. False (the rest of the kind choice is skipped) when the file is
// missing, after its message, or when it cannot be read whole; the rows read until then stay.
bool WczytajListeFirm(FormularzWpisu& f, const AppState& stan, bool klienci, Dialogs& dialogs);

// A display name picked from the list (its text already in cmbFirma): the first record of that name fills the
// address, NIP and type boxes.
void cmbFirma_Click(FormularzWpisu& f, AppState& stan);
// A key down in the counterparty box: Enter (13) finds the record whose short name equals the text in any
// letter case; every key then keeps the type of a wages entry.
void cmbFirma_KeyDown(FormularzWpisu& f, AppState& stan, int klawisz);

// "Dopisz &Firme": the typed counterparty as a new customer or supplier record, after the user agrees.
// True when the record was written.
bool cmdWpiszK_Click(FormularzWpisu& f, AppState& stan, Dialogs& dialogs);

// "&Sprawdź NIP": the NIP box without blanks and dashes, then its check digit.
void cmdSprNIP_Click(FormularzWpisu& f, AppState& stan, Dialogs& dialogs);

// A key in the postal code box: Enter (13) fills the post office and the town from the firm's postal code
// register and moves to the post office; gives true when the key is swallowed.
bool txtKod_KeyPress(FormularzWpisu& f, AppState& stan, Dialogs& dialogs, int klawisz);

// A kind picked from the kind list (its text is already in cmbRodzajTR): the payment, the dates, the colours,
// the type and the counterparty list from the customer or supplier file.
void cmbRodzajTR_Click(FormularzWpisu& f, const AppState& stan, Dialogs& dialogs);
