#pragma once
// "Wróć zaznaczony towar do zbioru=ZWROT z paragonem" of the daily takings report: the marked rows are taken
// back into stock. For each one a goods record with the row's quantity is appended to bazy\Towary.dta, a
// takings line that reverses the sale to the working day's takings, and the same line to a new return
// document Zwroty\Zw<yyyymm><nnnn>.dta numbered from the month's counter; a confirmation the customer signs
// for the cash may be printed.
//
// The questions come first and every marked row is checked before anything is written; the counter, the
// goods, the takings and the document are then saved as one, so that a failure leaves every file as it was;
// the printout comes last.
#include "core/documents/dokument_zwrotu.h"
#include "core/fiscal/raport_dzienny.h"
#include "core/records/towar.h"

#include <QString>
#include <optional>
#include <vector>

struct AppState;
struct Uslugi;

// The reason a marked row cannot go back to stock, as the message shows it; nothing when it can.
std::optional<QString> OdmowaZwrotuWiersza(const WierszRaportuDziennego& w);

// The goods record of a returned row, numbered `nr`, dated with the report's date box.
Towar TowarZwrotu(const WierszRaportuDziennego& w, long long nr, const QString& dataUtargu);
// The takings line that reverses a returned row: its quantity negated, bare with a decimal point.
PozycjaUtargu LiniaZwrotu(const WierszRaportuDziennego& w);
// The same line in the return document, with the receipt number typed and the day of the working date.
PozycjaZwrotu PozycjaDokumentuZwrotu(const PozycjaUtargu& linia, const QString& nrParagonu, const QString& dataListy);

struct WynikZwrotu {
    bool zwrocono = false;    // every file written
    int numer = 0;            // the return document's number in its month
    bool wydrukowano = false;
};
WynikZwrotu ZwrocTowarDoZbioru(OknoRaportuDziennego& okno, AppState& stan, Uslugi& uslugi);
