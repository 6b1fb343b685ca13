#pragma once
// The journal printout and the two VAT registers of the financial ledger window, all over the month journal
// of the window's period in the register frame. The journal printout (its menu "Druk &ksiażki
// przychodów-rozchodów") prints it in the columns of the revenue and expense book, a page every 26 entries.
// Entry numbers run on through the year after the year file's start number and the entries of the months
// before; the year file of the printed year gives them and the heading's firm name and owner. A printout
// writes no file and changes neither the shared state nor a box of the window.
#include "core/books/ramka_rejestru.h"

struct AppState;
struct Uslugi;

// The page count of the ledger's printouts: 26 entries a page, rounded up, at least one page.
int StronyDziennikaFK(int wpisy);

// The journal printout, after the printer-ready question.
WynikWydrukuRejestru DrukujDziennikFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);

// The sales VAT register of the journal's entries with revenue, without the printer-ready question. Fields 19
// and 25 are rate C, fields 18 and 24 carry no VAT, fields 21 and 27 the former 22 %.
WynikWydrukuRejestru DrukujSprzedazFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);

// The purchase VAT register of the journal's purchase and cost entries, after the printer-ready question. An
// entry's goods split enters its lines and the summary only when field 9 is not 0.
WynikWydrukuRejestru DrukujZakupyFK(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);
