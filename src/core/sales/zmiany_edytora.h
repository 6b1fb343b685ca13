#pragma once
// The changes of a saved invoice in the editor: a line changed in the line grid, goods sold from the goods
// grid, a line removed, the payment method changed, the amount paid, the due date picked on its calendar,
// and the customer written back into the customer file.
//
// A change works out at once, with its questions and messages, what it does to the goods files, the
// invoice's receipt queue, the day's takings and the debts register, and keeps it with the editor
// (EdytorFaktury::zmiany); the save of the invoice writes it with the invoice file as one save, so that the
// invoice and those files always agree: a closed editor whose changes were not saved leaves every file as
// it was. The customer update alone is written when it is made: it changes the customer file, not the
// invoice.
//
// The day's cash follows what the customer paid in cash: an invoice not paid in cash stands reversed in
// the takings ("F" lines), and every takings line the editor writes for it is followed by an "F" line of
// the opposite value, so that the cash of the day never counts money that was not paid in cash.
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/sales/edytor_faktury.h"

#include <QString>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

// ---- the payment methods

// What a payment method text does: its days to the due date, whether it asks to enter the invoice into the
// debts register, and the wording of its reversal in the takings (none for cash).
struct OpisPlatnosci {
    int dni = 0;
    bool pytanieODlug = false;
    std::optional<QString> storno;  // "-przelewem", "- zapłacono kartą płatniczą"; none for cash
};
OpisPlatnosci OpiszPlatnosc(const QString& sposob);
// Cash for the takings: the method, blanks around it not counting, ends in "Gotowka".
bool PlatnoscGotowkowa(const QString& sposob);
// The card wording: the method begins with "KARTA" in any letter case.
bool PlatnoscKarta(const QString& sposob);
// Cash for the debts register: the method, blanks around it not counting, begins with "Gotowka".
bool PlatnoscBezDlugu(const QString& sposob);

// ---- the goods grid as the changes see it

// The rows of MSFlexGrid11 and the goods file they come from.
struct SiatkaTowarowZmian {
    const std::vector<WierszTowaru>& wiersze;
    PlikTowarowy zrodlo = PlikTowarowy::Towary;
};
// A cell of the goods grid that a change rewrote (row index into the rows, column of KolumnaTowaruEdytora).
struct ZmianaKomorkiTowaru {
    int wiersz = 0;
    int kolumna = 0;
    QString tekst;
};

// What a change did: whether the invoice changed, and the goods grid cells to show anew.
struct WynikZmiany {
    bool zmieniono = false;
    std::vector<ZmianaKomorkiTowaru> towary;
};

// ---- the line grid (MSFlexGrid18)

// A click on the line grid, Enter in it, or a move of its current cell: the change of the cell recorded in
// WierszPozycji (1 for the first line) and KolumnaPozycji. Column 1 the name, 2 the net unit price, 3 a
// quantity sold in addition (+/-), 5 the VAT rate, 10 the gross unit price, 13 the PKWiU; any other column
// changes no cell. The totals are worked out again; a quantity change moves the stock of the line's goods
// file, rewrites a waiting receipt queue and adds a takings line; every change of the gross total changes
// the invoice's debt by as much when the invoice is not paid in cash.
WynikZmiany ZmienPozycjeEdytora(EdytorFaktury& e, AppState& stan, const SiatkaTowarowZmian& siatka, Dialogs& dialogs);

// The totals of the line grid: lbNetto, lbVAT and LbWartoscBrSprz from columns 4 and 6 of the lines.
void SumyPozycjiEdytora(EdytorFaktury& e);

// ---- the goods grid (MSFlexGrid11)

// A click on the goods grid (KolumnaSiatki and WierszSiatki set by the caller, WierszSiatki 1 for the first
// row) or Enter in it (ZnacznikKlawisza 1): column 5 changes the row's gross price in the grid only; column
// 2, or any column after Enter, sells the row's goods onto the invoice: a new line, the totals raised, the
// stock of the chosen goods file lowered, the receipt queue and the takings given the line, the debt
// raised by its gross value.
WynikZmiany KliknijTowarEdytora(EdytorFaktury& e, AppState& stan, const SiatkaTowarowZmian& siatka, Dialogs& dialogs);

// ---- "&Usuń pozycje"

// Removes the line WierszPozycji: the totals lowered, and the line carried out as a quantity change of minus
// its quantity (stock back to the line's goods file, the waiting queue rewritten, a takings line with the
// negative quantity, the debt lowered). The only line of an invoice cannot be removed.
WynikZmiany UsunPozycjeEdytora(EdytorFaktury& e, AppState& stan, const SiatkaTowarowZmian& siatka, Dialogs& dialogs);

// ---- payment, amount paid and dates

// A choice from CmbSposobPlatnosci: the due date "dd-mm-yyyy" and its days, the amount paid and left, the
// invoice entered into the debts register after "Tak" (a phone number needed, an invoice already entered
// refused), and the takings: a change from cash to another method reverses the invoice, a change back to
// cash cancels that reversal. A sale date that is no date changes nothing.
bool ZmienSposobPlatnosciEdytora(EdytorFaktury& e, AppState& stan, Dialogs& dialogs);
// Enter in CmbSposobPlatnosci: the due date and its days only.
void TerminZSposobuPlatnosci(EdytorFaktury& e, Dialogs& dialogs);
// A change of txtZadatek: LbPozostajeDoSplaty the gross total less the amount paid; an empty box becomes
// "0,00", an amount not above 0 leaves the whole gross total to pay.
void ZmienZadatekEdytora(EdytorFaktury& e);
// A day picked on one of the three calendars, written "dd-mm-yyyy"; the due date's calendar works out the
// days from the sale date ("Brak ustalonej daty! " without two dates).
enum class KalendarzEdytora { DataSprzedazy, TerminPlatnosci, DataKursu };
void WybierzDateEdytora(EdytorFaktury& e, KalendarzEdytora kalendarz, const QDate& dzien, Dialogs& dialogs);

// ---- waiting changes, closing and the receipt buttons

// True while changes of the editor wait for the save.
bool ZmianyCzekaja(const EdytorFaktury& e);
// The receipt buttons refuse while changes wait, so that no receipt prints lines the files do not hold: the
// message is shown and true returned.
bool OdmowaParagonuPrzyZmianach(const EdytorFaktury& e, Dialogs& dialogs);

// The waiting changes as steps of the invoice's save, after the invoice file: the goods files (each once,
// with every move), the receipt queue, the takings lines and the debts register. False when a goods file is
// held by another workstation (its message shown): the save is then not to go on.
bool ZapiszZmianyEdytora(ZapisWieluPlikow& zapis, const EdytorFaktury& e, AppState& stan, Dialogs& dialogs);

// ---- the customer (the update of the customer file itself: PoprawKlientaEdytora, klient_faktury.h)

// "&Opakowania": the customer handed over to the packaging ledger; false, after its message, without a
// short name.
bool PrzekazKlientaDoOpakowan(const EdytorFaktury& e, AppState& stan, Dialogs& dialogs);
// "TAX FREE": the customer's PESEL or passport number handed over once the window is shown.
void PrzekazKlientaDoTaxFree(const EdytorFaktury& e, AppState& stan);
