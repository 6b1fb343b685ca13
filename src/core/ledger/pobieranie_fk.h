#pragma once
// The three pulls of the financial ledger window: the month's sales invoices, purchase invoices and
// accounting notes of one warehouse, each document made into one journal row of 40 cells that the month
// model maps to its entry by the journal's column table.
//
// A pull works on the window's period, reads its files once and prepares every row; it writes no file and
// changes no shared variable. What a pull adds to the month summary is what the rows' entries add at a
// reload, so the labels stay as they are when the month is sorted, saved and read again. Only
// DopiszPobraneFK changes the month, all the rows and numbers of a pull in one step.
#include "core/books/pobieranie_ksiegi.h"
#include "core/books/ramka_pobrania.h"
#include "core/ledger/dziennik_fk.h"

struct AppState;

struct WynikPobraniaFK : PrzebiegPobrania {
    std::vector<QStringList> wiersze;  // the rows to append, in document order
    std::vector<WpisKsiegi> wpisy;     // their entries (WpisFKZKomorek of each row's cells)
    PodsumowanieDziennikaFK zmiana;    // what the rows add to the month summary
    bool Option1 = false;              // an invoice of the export kind was pulled: "Płatnik Vat" is "Tak"
};

// "1.Pobierz &Sprzedaż", "2.Pobierz &Zakupy" and "Pobierz &Noty" of the window whose journal is of `okres`.
WynikPobraniaFK PobierzSprzedazFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                                  const KontekstDziennikaFK& k, const ModelDziennikaFK& model);
WynikPobraniaFK PobierzZakupyFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                                const KontekstDziennikaFK& k, const ModelDziennikaFK& model);
WynikPobraniaFK PobierzNotyFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                              const KontekstDziennikaFK& k, const ModelDziennikaFK& model);

// Appends the rows of a pull that was not stopped, their number cells marked, and adds its numbers to the
// month summary.
void DopiszPobraneFK(ModelDziennikaFK& model, const WynikPobraniaFK& wynik);
// The same with the rows moved into the grid.
void DopiszPobraneFK(ModelDziennikaFK& model, WynikPobraniaFK&& wynik);
