#pragma once
// The TAX FREE document (frmTAXFREE): the refund form for a traveller filled from a saved sales invoice, or
// a saved document shown again; its save, which takes the next TAX FREE number of the month of the date of
// issue and writes the invoice's copy under it in one save; and the printout of the form, a sheet
// "Oryginał" and a sheet "Kopia" drawn from the form's table.
//
//     TaxFreeNaEkranie e = OtworzTaxFree(stan, edytor.plikFaktury, {}, dialogs);   // a new document
//     e.pola["txtKraj"] = "Ukraina";
//     ZapiszTaxFree(stan, e, dialogs);                                            // " Zapisana TAXFREE nr 00001"
//     DrukujTaxFree(e, *uslugi.nowyWydruk(), dialogs);
#include "core/documents/plik_faktury.h"
#include "core/formats/plik_danych.h"

#include <QHash>
#include <QString>
#include <optional>

class Dialogs;
class Printer;
struct AppState;

// The values of one invoice line on the form, each rounded to grosze.
struct PozycjaTaxFree {
    float cenaNetto = 0, netto = 0, vat = 0, brutto = 0;
};
// One line valued in its document's mode: `odNetto` (the mode character "0") takes the net price out of the
// gross price and the VAT from the net value, otherwise the VAT is taken out of the gross value. The rates
// "0", "np", "zw" and an empty one are 0 %; an empty gross price is the net price with its VAT. A price or
// quantity that is no number fails with error 13.
PozycjaTaxFree PrzeliczPozycjeTaxFree(const PozycjaFaktury& p, bool odNetto);
// The document's mode: the first character of header item 16 when it has 13 characters, otherwise the
// firm's own setting of VAT from gross values. True for VAT from net values.
bool TrybOdNettoTaxFree(const AppState& stan, const NaglowekFaktury& naglowek);

// The form as the window shows it.
struct TaxFreeNaEkranie {
    QHash<QString, QString> pola;  // every box and label by its control name (formularz_tax_free.h)
    QString plikFaktury;           // the invoice the save copies, a full path; empty: nothing to save
    QString plikZapisany;          // the stored copy shown; empty for a new document
    int numer = 0;                 // the preview of a new document, the number of a stored one
    bool zapisany = false;         // the document shown has its file (a stored one, or once saved)
    std::optional<QString> logo;   // the full path of Dane\Logo1.bmp when it is there
    bool przyciski = true;         // "&Zapis" and "&Drukuj" shown: after a printout only "&Koniec" is
};

// Fills the form. With `plikZapisany` (a TAX FREE file of the register and its number) the stored copy is
// shown; otherwise a new document of the invoice `plikFaktury` with the next number of the month of its
// sale date as the preview. The seller is the own firm; the traveller's country and passport come from
// `kraj` and `pesel`. A missing logo, more than five lines or an unreadable file are said in a message;
// the boxes keep what was filled before.
TaxFreeNaEkranie OtworzTaxFree(const AppState& stan, const QString& plikFaktury, Dialogs& dialogs,
                               const QString& plikZapisany = {}, int numer = 0, const QString& kraj = {},
                               const QString& pesel = {});

// "&Zapis": the country must be given and the date of issue be a real "dd-mm-yyyy" date. The next number of
// that month and the invoice's copy under TAXFREE\TAXFREE<mm-yyyy><nnnnn>.dat are one save: a failure takes
// no number and leaves no file, and a file of that name already there is refused with the counter as it
// was. True when saved: the document then holds its file and number. `przedZamiana` runs before each of
// the two files takes its place (tests stop the save there).
bool ZapiszTaxFree(const AppState& stan, TaxFreeNaEkranie& e, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});

// Whether "&Drukuj" may print: the document must be saved and the country given (a message says why not).
bool MoznaDrukowacTaxFree(const TaxFreeNaEkranie& e, Dialogs& dialogs);
// One sheet of the form on `p`, every element at its place, the mark box showing `znak`.
void DrukujArkuszTaxFree(const TaxFreeNaEkranie& e, const QString& znak, Printer& p);
// "&Drukuj": the sheet "Oryginał", then the sheet "Kopia", each a document of its own, with no printer
// question; afterwards only "&Koniec" is offered. False when refused.
bool DrukujTaxFree(TaxFreeNaEkranie& e, Printer& oryginal, Printer& kopia, Dialogs& dialogs);
