#pragma once
// Delivery notes (WZ) turned into a sales invoice: the notes marked in the register (a goods invoice, or
// the collective service invoice) or the one note open in the correction window. One operation does both;
// what differs is data (ZamianaWzNaFakture).
//
// Every check runs before the first write: at least one note, all of one customer (header fields 2, 3 and
// 4), none already invoiced ("WF") or sold on a receipt, no invoice or temporary copy under the new number.
// Then one save of several files writes the invoice, the sales counter, every converted note (header field
// 18 the invoice number, every line "WF") and the day's takings (the invoice's lines and, for a payment
// that is not cash, the reversing line), so that every file is new or every file is as it was. The number,
// the counter and the invoice's file name are those of the sale date of the first note, which the invoice
// header carries.
//
// The invoice lines read as every invoice line does: the note's net and gross values and its mark give
// way to the PLN currency block, the working date as the issue date and "FS".
#include "core/documents/plik_faktury.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/sales/zamiana_na_fakture.h"

#include <QString>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;
struct KorektaWz;
struct ZestawienieWz;

// The location labels of the steps that the error messages name.
namespace KrokFakturyZWz {
constexpr int Pytanie = 0, Numer = 9, Odczyt = 33, Faktura = 34, Numeracja = 92, Wz = 96, Scalanie = 103, Utarg = 387;
}

struct ZamianaWzNaFakture {
    std::vector<QString> pliki;        // the notes' file names "Wz<yy><mm><nnnnn>.dat", in order
    bool scalanie = true;              // lines of one name and gross price become one line with the quantities summed
    std::optional<QString> kodyJpk;    // header field 21 of the invoice in place of the first note's
    std::optional<QString> platnosc;   // the text whose first five letters "KARTA" give the card wording;
                                       // unset: header field 17 of the invoice
    Item rabatUtargu;                  // item 12 of the takings lines
};

struct WynikZamianyWz : FakturaZamiany {
    QString numerWz;                   // header field 18 of the first note before the conversion
    QString nazwisko;                  // header field 2 of the invoice
};

// The conversion itself, without the question: the checks, the save, and on success PlikDokumentu (the
// invoice), WybranyWiersz (header field 1) and MagazynDokumentu (SymbolMagazynu) for the invoice editor,
// " Faktura została wykonana a towary wpisane do utargu dziennego " and "Faktura zapisana ". A refusal
// shows its message; a failure shows "Bład nr" and the step, and neither shows "Faktura zapisana ".
WynikZamianyWz ZamienWzNaFakture(AppState& stan, const ZamianaWzNaFakture& z, Dialogs& dialogs,
                                 const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Wykonaj fakture z wybranych WZ " and "&Faktura zbiorcza usługowa" (`uslugowa`: header field 21 empty)
// of the register: asks, takes the rows marked "Do faktury" whose note exists and whose name, first name
// and NIP columns still match the note, and converts them. On success the converted rows read "Przen"
// and their number and `lbFakturaSprzedazy` names the invoice and the customer of row `biezacy`.
WynikZamianyWz FakturaZWybranychWz(AppState& stan, ZestawienieWz& zestawienie, int biezacy, bool uslugowa,
                                   QString& lbFakturaSprzedazy, Dialogs& dialogs,
                                   const ZapisWieluPlikow::PunktKroku& punkt = {});

// "Przenieś WZ do &Faktury" of the correction window: refused while changes wait; asks, then converts the
// note file the window opened, without merging its lines, header field 21 carrying the vehicle number,
// the deposit reference "WplataZad" + number + "/" + sale date and the remark. On success Label26 names the
// invoice, and the save and the minus note are hidden: the window's boxes no longer say what the file holds.
WynikZamianyWz FakturaZOtwartejWz(AppState& stan, KorektaWz& k, Dialogs& dialogs,
                                  const ZapisWieluPlikow::PunktKroku& punkt = {});

// Header field 21 of an invoice from the open note: the vehicle number in 10, 75 blanks, the deposit
// reference in 25 and the remark in 25, each padded with blanks and cut.
QString KodyJpkFakturyZWz(const QString& nrSamochodu, const QString& numerWz, const QString& dataSprzedazy,
                          const QString& uwaga);

// The lines of one name and gross price (as written) as one line at the place of the first, with the
// quantities summed exactly and written as the sum's text (also for a line with no namesake: 0,5 as ",5");
// a group that does not add up to more than 0 is dropped.
std::vector<PozycjaFaktury> ScalLinieFaktury(const std::vector<PozycjaFaktury>& linie);

// Quantities summed exactly, written as the merge writes them: no leading zero, a decimal comma (",5").
QString TekstSumyIlosci(const std::vector<QString>& ilosci);
