#pragma once
// The printouts of the stock operations window from the goods its grid shows: the stock list (remanent)
// by net purchase or gross sale prices, the protocol of scrapped or price-reduced goods, the page count of
// the stock list, and the stocktaking file of the working day.
#include "core/goods/siatka_bazowa.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"

struct AppState;

struct ZamowienieWydrukuBazowego {
    bool cenyBrutto = false;  // "Ceny brutto sprzed" chosen, else "Ceny netto zakup"
    QString dodatkowa;        // the item chosen in the extra-column list; empty: none
};

// The items of the extra-column list, in their order.
const QStringList& PozycjeDodatkowejKolumnyBazowej();

// CmdDrukujRemanent: the stock list. True when it was printed (Label1 then shows "Wykonane!").
bool DrukujStanMagazynu(AppState& stan, const SiatkaBazowa& siatka, const ZamowienieWydrukuBazowego& z,
                        Dialogs& dialogs, Printer& drukarka);
// DrukujProtokol: the protocol of the goods shown with a quantity and a price.
bool DrukujProtokol(AppState& stan, const SiatkaBazowa& siatka, const ZamowienieWydrukuBazowego& z,
                    Dialogs& dialogs, Printer& drukarka);
// cmdIleStron: the pages of the stock list of the file the view shows, 79 records a page, rounded up.
int IleStronRemanentu(const AppState& stan, const SiatkaBazowa& siatka, Dialogs& dialogs);
// cmdWykonajRemanent: the stocktaking file of the working day from the grid's goods with a quantity. True
// when it was written.
bool WykonajRemanentDnia(const AppState& stan, const SiatkaBazowa& siatka, Dialogs& dialogs);
