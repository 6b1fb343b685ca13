#pragma once
// The pulls of the tax book window: the month's sales invoices, purchase invoices and accounting notes of one
// warehouse, and the working month's return documents, each document made into one book row of 45 cells
// (41 before the layout change) that the month model maps to its entry by the book's column table.
//
// A pull reads its files once and prepares every row and the summary numbers they add; it writes no file and
// changes no shared variable. Only DopiszPobrane changes the month, all the rows and numbers of a pull in one
// step, so that a pull stopped by a failure appends nothing. A document already in the grid (the same day,
// number and party) is not pulled again. Every amount of a row is the general text of a single-precision
// number rounded to grosze, and the sums of a document are added in whole grosze.
#include "core/books/dopisanie_wpisu.h"
#include "core/books/miesiac_ksiegi.h"
#include "core/books/ramka_pobrania.h"
#include "core/ports/dialogs.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct AppState;

// What the month's summary gains from the rows of a pull.
struct ZmianaPodsumowania {
    SumaKwot przychodNetto, vatPrzychodu, zakupNetto, vatZakupu, vatZakupuIKosztow;
};

struct WynikPobrania : PrzebiegPobrania {
    std::vector<QStringList> wiersze;  // the rows to append, in document order
    // The entries of the first rows mapped from their cells (see WpisZKomorek), as the pull made them beside the
    // rows; a row past them is mapped when appended.
    std::vector<WpisKsiegi> wpisy;
    ZmianaPodsumowania zmiana;
};

// "1.Pobierz &Sprzedaż": the sales invoices of the month, line corrections included.
WynikPobrania PobierzSprzedaz(const AppState& stan, const OknoPobrania& okno, const OkresOkna& okres,
                              const ModelKsiegi& model);
// "2.Pobierz &Zakupy": the purchase invoices of the month.
WynikPobrania PobierzZakupy(const AppState& stan, const OknoPobrania& okno, const OkresOkna& okres,
                            const ModelKsiegi& model);
// "Pobierz &Noty": the accounting notes of the month, as other revenue.
WynikPobrania PobierzNoty(const AppState& stan, const OknoPobrania& okno, const OkresOkna& okres,
                          const ModelKsiegi& model);
// "Pobierz Zwroty": the return documents of the working month from the active firm's folder, refused when the
// window shows another month.
WynikPobrania PobierzZwroty(const AppState& stan, const OkresOkna& okres, const ModelKsiegi& model);

// Appends the rows of a pull that was not stopped, their number cells marked, and adds its numbers to the
// month's summary.
void DopiszPobrane(ModelKsiegi& model, const WynikPobrania& wynik);
// The same with the rows moved into the grid.
void DopiszPobrane(ModelKsiegi& model, WynikPobrania&& wynik);
