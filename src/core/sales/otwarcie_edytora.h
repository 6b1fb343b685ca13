#pragma once
// Opening a saved sales invoice in the editor: the file named by PlikDokumentu, in the folder of the warehouse
// named by MagazynDokumentu (Magazyny\Magazyny.dat), the goods grid and the group list, the invoice read and
// valued, the receipt state and the days to the due date.
#include "core/goods/lista_towarow.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/towary_edytora.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

struct AppState;
struct PozycjaFaktury;
class Dialogs;

struct OtwarcieEdytora {
    bool odmowa = false;   // the opening was refused (its message shown): the window closes
    QString tytul;         // "Korekta rachunku nr " and the file name
    QDate dataKalendarzy;  // the working date for the three calendars
    EdytorFaktury faktura;
    SiatkaTowarowEdytora towary;
    QStringList grupy;     // the list of CmbTylkoGrupa
};

// The opening, steps 1 to 26. A file name that is not an invoice's ("Fs", nine digits, ".dat") and a
// warehouse that Magazyny.dat does not list are refused. A reading that stops part-way (a goods file or an
// invoice file that cannot be read, a malformed item, a line without its gross price) is said in a message
// and leaves the invoice read only in part; the due days and the rest of the opening run all the same.
OtwarcieEdytora OtworzEdytorFaktury(AppState& stan, Dialogs& dialogs, const PostepWczytania& postep = {});

// True for the name form of an invoice file: "Fs", nine digits and ".dat".
bool NazwaPlikuFakturyPoprawna(const QString& nazwa);

// The folder of a warehouse's data as Magazyny.dat names it: a folder path under the program folder or from
// the root, each part matched without regard to letter case.
QString FolderMagazynu(const AppState& stan, const QString& sciezka);
QString FolderMagazynu(const QString& sciezkaProgramu, const QString& sciezka);

// Steps 11 to 22: the invoice file of `plik` read into the editor and valued. False when the reading
// stopped part-way (its message shown); what was read before stays.
bool CzytajFaktureDoEdytora(EdytorFaktury& e, const Sciezka& plik, AppState& stan, Dialogs& dialogs);

// A line of an invoice file as a row of the editor's line grid, before the valuation fills its values.
WierszEdytora WierszEdytoraZPozycji(const PozycjaFaktury& p);
// Only the cells of that row the valuation reads (the net and gross prices, the quantity, the rate and the net
// purchase price), the others empty: for a list that values many invoices and shows none of their lines.
WierszEdytora CenyWierszaEdytora(const PozycjaFaktury& p);

// Step 24: the days from the sale date to the due date into lbIloscDni; an empty due date takes the sale date.
// Without two dates of ten characters "Brak ustalonej daty! " is shown and the days are empty.
void DniDoTerminuEdytora(EdytorFaktury& e, Dialogs& dialogs);

// Step 23: the receipt queue of an invoice for a receipt, looked for when a fiscal printer is linked.
void StanParagonu(EdytorFaktury& e, AppState& stan);
