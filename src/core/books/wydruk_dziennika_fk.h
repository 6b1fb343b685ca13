#pragma once
// The journal printout and the sales VAT register of the financial ledger window, both over the month journal
// of the window's period in the register frame. The journal printout (its menu "Druk &ksiażki
// przychodów-rozchodów") prints it in the columns of the revenue and expense book, a page every 26 entries. Entry numbers run on through the year after the year file's start number and
// the entries of the months before. The printout writes no file; it leaves the year file's firm name, owner
// and tax office in the shared firm variables and an empty print margin.
#include "core/books/ramka_rejestru.h"

struct AppState;
struct Uslugi;

struct WynikWydrukuDziennikaFK : WynikWydrukuRejestru {
    std::optional<QString> txtWskaznikProporcji;  // item 10 of December of the year file, once it was read
};

// The frame's page count of this printout: a page for every whole 26 entries and one more.
int StronyDziennikaFK(int wpisy);

// The printout, after the printer-ready question.
WynikWydrukuDziennikaFK DrukujDziennikFK(AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);

// The sales VAT register of the journal's entries with revenue, without the printer-ready question; a one-blank
// print margin is left behind.
WynikWydrukuRejestru DrukujSprzedazFK(AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);
