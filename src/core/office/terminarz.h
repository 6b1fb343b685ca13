#pragma once
// The schedule window's work without the window: the grid of events with its colours and row bindings, the
// due-only view, the search, the planned and action dates, the year and days-left line, and the add, save
// and delete of an event. The customer's password (item 18) is sealed with a key the system keyring keeps
// for the program folder and the firm.
#include "core/records/zdarzenie_terminarza.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

struct AppState;
struct Uslugi;
class Dialogs;
class SejfHasel;

// A box of the entry frame and the item of the event it holds.
struct PoleZdarzenia {
    const char* nazwa;
    int pozycja;
};
// Every box, row by row as the frame shows them (item 25 is the status option, not a box).
std::span<const PoleZdarzenia> PolaZdarzenia();

// One grid row: the column texts, the record it stands for and its marks.
struct WierszTerminarza {
    QStringList kolumny;
    int nrZdarzenia = 0;
    bool akcja1 = false;        // green columns 6 and 7: action date 1 has come
    bool akcja2 = false;        // red columns 8 and 9: action date 2 has come
    bool znaleziony = false;    // light green: the first match of a search
    bool numerPogrubiony = false;
    bool pogrubiony = false;    // the whole row bold: the first match
};

struct StanTerminarza {
    std::vector<WierszTerminarza> wiersze;
    bool tylkoTermin = false;   // the due-only view (12 columns)
    int wybrany = -1;           // index of the chosen row; -1 none
    int gornyWiersz = -1;       // a row to scroll to the top; -1 none
    QString komunikatRoku;      // the year message kept from the opening
    QString Label7;
    QString frDodajZdarzenie = QStringLiteral("Zdarzenie ");
    QString lbIloscDni;
    bool cmdZapiszZmianyWidoczny = false;
    QHash<QString, QString> pola;  // every box by control name
    bool Option1 = true;            // "Aktywny"; "Nieaktywny" otherwise
    // Item 18 of the record last loaded and the text its box was given, so that a save keeps a password it
    // could not show.
    Item hasloWczytane;
    QString hasloPokazane;
    bool hasloNieczytelne = false;

    QString tekst(const QString& nazwa) const { return pola.value(nazwa); }
};

// The headers and widths (twips) of the 13 grid columns.
QStringList NaglowkiTerminarza();
std::span<const int> SzerokosciTerminarza();

// "Minęło dopiero  0 dni tego roku. Pozostało jeszcze  365" and the like, for the day `dzis`.
QString KomunikatRoku(const QDate& dzis);
// A count written as the window writes it: one blank before a number that is not negative.
QString LiczbaZeZnakiem(qint64 n);

// The opening: the year message from the system clock and the grid load.
StanTerminarza OtworzTerminarz(const AppState& stan, Uslugi& uslugi, const QString& katalogFirmy);
// The grid in the full view from the file; the boxes emptied and "Aktywny" set (not when the folder or the
// file is missing).
void ZaladujTerminarz(StanTerminarza& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy);
// A click on data row `wiersz` (index into wiersze): the record bound to it into the boxes.
void WybierzZdarzenie(StanTerminarza& s, int wiersz, const AppState& stan, Uslugi& uslugi, const QString& katalogFirmy);
// "&Dodaj zdarzenie": appended as the next number, its row added to the grid as it stands.
void DodajZdarzenie(StanTerminarza& s, const AppState& stan, Uslugi& uslugi, const QString& katalogFirmy);
// "&Zapisz zmiany": the record bound to the chosen row replaced by the boxes.
void ZapiszZmianyZdarzenia(StanTerminarza& s, const AppState& stan, Uslugi& uslugi, const QString& katalogFirmy);
// "&Usuń zdarzenie": the record bound to the chosen row deleted, the rest renumbered.
void UsunWybraneZdarzenie(StanTerminarza& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy);
// "&Szukaj": asks for a text and marks the cells that hold it, the first match chosen.
void SzukajWTerminarzu(StanTerminarza& s, Dialogs& dialogs);
// "&Tylko termin": the active records whose action date has come, numbered 1, 2, ... in column 0.
void PokazTylkoTermin(StanTerminarza& s, const AppState& stan, Dialogs& dialogs, const QString& katalogFirmy);

// True when an action-date item counts as a date that has come by the working date: exactly 10 characters and
// on or before it. Error 13 for 10 characters that are no date.
bool AkcjaNadeszla(const QString& dataAkcji, const QDate& dzienPracy);
// A "dd-mm-yyyy" text as a date (an invalid date when it is none).
QDate DataTerminarza(const QString& tekst);

// Enter in the months box: the planned date from the contract date and the months. Nothing (after its message)
// for a contract date that is no date, a months text that is no number or a negative one; the planned date as
// it stood for an empty months box.
std::optional<QString> DataPlanowanaUmowy(const QString& dataUmowy, const QString& iloscMiesiecy,
                                          const QString& dataPlanowana, Dialogs& dialogs);
// Enter in a days box: the planned date less the days (the number the text begins with, rounded half to even).
// Nothing (after its message) when the planned date is no date.
std::optional<QString> DataAkcjiZDni(const QString& dataPlanowana, const QString& dni, Dialogs& dialogs);
// A day picked as action date 1: the days from it to the planned date, as the window writes a count. Nothing
// (after its message) when the planned date is no date.
std::optional<QString> DniDoDatyPlanowanej(const QString& dataPlanowana, const QDate& akcja, Dialogs& dialogs);
// The postal code box changed: at exactly 6 characters the town and post office boxes from the lookup table.
void ZmienionoKodZdarzenia(StanTerminarza& s, const QString& kod);

// The keyring entry of the schedule's password key of a firm.
QString KluczSejfuTerminarza(const QString& sciezkaProgramu, const QString& skrotFirmy);
