#pragma once
// Customer orders turned into a sales invoice: the saved order of the order window ("Wykonaj &Fakture ")
// or the orders marked in the order register ("&Wykonaj fakture z wybranych zamówień "). One operation
// does both; what differs is data (ZamianaZamowienNaFakture).
//
// Every check runs before the first write: at least one order, every order file there, none invoiced or
// sold on a receipt, all of the first one's customer (header fields 2, 3 and 4) and of one currency, no
// invoice under the new number. Then one save of several files writes the invoice, the sales counter,
// every order with its marks (every line's field 9 the invoice's file name), the goods file (the stock of
// every line lowered and every tag of the orders removed, in one rewrite) and the day's takings (the
// invoice's lines, a "Z" reversal of each deposit and, for a payment that is not cash, the "F" line of
// what is left), so that every file is new or every file is as it was. The invoice is numbered, dated and
// filed in the working month.
#include "core/formats/plik_danych.h"
#include "core/sales/zamiana_na_fakture.h"

#include <QString>
#include <vector>

struct AppState;
class Dialogs;
struct ZamowienieNaEkranie;
struct ZestawienieZamowien;

// The location labels of the steps that the error messages name.
namespace KrokFakturyZZamowien {
constexpr int Numer = 9, Odczyt = 33, Faktura = 34, Numeracja = 92, Zamowienie = 96, Towary = 50, Utarg = 387;
}

struct ZamianaZamowienNaFakture {
    std::vector<QString> pliki;  // the orders' file names "Zs<yy><mm><nnnnn>.dat", in order
    bool scalanie = false;       // lines of one name and gross price become one line with the quantities summed
    // The order window's conversion: the note names the order with its date, the order's header takes the
    // note, the car number, the deposit status and the remark, and the takings lines name the invoice.
    bool zOkna = false;
    QString nrSamochodu, uwaga;
};

using WynikZamianyZamowien = FakturaZamiany;

// The conversion itself, without the question. On success PlikDokumentu (the invoice), WybranyWiersz
// (header field 1) and MagazynDokumentu (SymbolMagazynu) are set for the invoice editor and
// " Faktura została wykonana a towary wpisane do utargu dziennego " is shown. A refusal shows its
// message; a failure shows "Bład nr" and the step. Neither writes anything.
WynikZamianyZamowien ZamienZamowieniaNaFakture(AppState& stan, const ZamianaZamowienNaFakture& z, Dialogs& dialogs,
                                               const ZapisWieluPlikow::PunktKroku& punkt = {});

// "Wykonaj &Fakture " of the order window: asks, then converts the order file the window loaded or saved
// and shows "Faktura wykonana ". The order window then hands over to the invoice editor and closes.
WynikZamianyZamowien FakturaZZamowienia(AppState& stan, const ZamowienieNaEkranie& zamowienie, Dialogs& dialogs,
                                        const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Wykonaj fakture z wybranych zamówień " of the register: asks, takes the rows marked "Do faktury" whose
// order exists and whose name, first name and NIP columns still match it, converts them and shows
// "Faktura zapisana ". On success the rows read "Przen" and the invoice number, and lbFakturaSprzedazy
// names the invoice and the customer of row `biezacy`.
WynikZamianyZamowien FakturaZWybranychZamowien(AppState& stan, ZestawienieZamowien& zestawienie, int biezacy,
                                               QString& lbFakturaSprzedazy, Dialogs& dialogs,
                                               const ZapisWieluPlikow::PunktKroku& punkt = {});
