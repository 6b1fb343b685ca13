#pragma once
// The correction of an issued sales invoice from the invoice editor: the choice between the whole-invoice
// minus correction and the line correction, and the minus correction itself: a new sales invoice of the
// working month with every line negated, its goods given back to stock and its value taken out of the day's
// takings, written as one save.
#include "core/formats/plik_danych.h"
#include "core/sales/edytor_faktury.h"

struct AppState;
class Dialogs;

enum class WyborKorekty { Brak, Minusowa, Pozycji };

// The click on "&Wykonaj fakture korekcyjną(minus)": an invoice that is itself a correction (its annotation
// begins with "Korekta"), another warehouse's invoice, one read only in part and one whose changes wait for
// their save are refused with a message; otherwise the question "Tak" (minus correction) / "Nie" (line
// correction) / cancel.
WyborKorekty WybierzKorekte(const EdytorFaktury& e, Dialogs& dialogs);

// The minus correction, after its confirmation: the number taken for the working month from the sales
// numbering table, the invoice written as the editor's save writes it (the working date as its sale and
// issue date, kind 8 in header item 12, the annotation "Korekta do faktury :" with the corrected invoice's
// full number and date) with the quantities, net and gross values negated, one goods record a line appended
// to bazy\Towary.dta, and one takings line of the negated value (balanced by an "F" line for an invoice not
// paid in cash), all in one save: a failure leaves every file as it was, the number included. The editor
// then shows the minus invoice, its save button hidden. True when it was written.
// `punkt` is called at each step of the save (tests stop it there).
bool WykonajKorekteMinusowa(EdytorFaktury& e, AppState& stan, Dialogs& dialogs,
                            const ZapisWieluPlikow::PunktKroku& punkt = {});
