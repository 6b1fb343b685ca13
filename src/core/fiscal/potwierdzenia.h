#pragma once
// The purchase confirmations: a one-page list of goods bought with prices, quantities and values, ending with
// the place for the seller's stamp and signature. The receipt queue window prints its selected lines (or one
// line typed in) and all its lines; the daily takings report prints its current line (or one typed in) under
// the firm's name. None writes a file; a printer that fails is reported in a message.
#include "core/fiscal/kolejka_paragonu.h"

#include <QString>

struct AppState;
struct Uslugi;

// cmdDrukujPotwierdzenie of the queue window: the date and name questions, then the page. True when printed.
bool DrukujPotwierdzenieWybranych(const AppState& stan, const Uslugi& uslugi, const OknoParagonu& okno);
// cmdDrukWszystko: after its question, every line with a total row, dated with the working date.
bool DrukujPotwierdzenieWszystkich(const AppState& stan, const Uslugi& uslugi, const OknoParagonu& okno);

// A line of the daily takings report as its grid shows it: columns 1 (name), 4 (gross price), 5 (quantity)
// and 6 (value).
struct WierszRaportu {
    QString nazwa, cena, ilosc, wartosc;
};
// cmdDrukujPotwierdzenie of the daily takings report for its current row `wiersz` (it becomes WybranyWiersz):
// the printer-ready question, the date and name questions, then the page under the firm's line.
bool DrukujPotwierdzenieRaportu(AppState& stan, const Uslugi& uslugi, int wiersz, const WierszRaportu& linia);
