#pragma once
// The TAX FREE documents of a month (frmZestawienieTAXFREE): the opening listing of the month's numbers,
// the filtered listing of a month or a whole year by customer name or NIP, each document valued as the
// TAX FREE window values it and converted from euro at its own rate; the row click that opens a stored
// document, the printout, and the deletion that gives back the month's last number.
//
//     std::optional<ZestawienieTaxFree> z = ListujTaxFree(stan, "03", "2024", dialogs);
//     z = ListujTaxFreeFiltr(stan, "", "2024", "Kowalski", "", dialogs);    // the year, one customer
#include "core/formats/plik_danych.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class Dialogs;
struct AppState;
struct PlikFaktury;
struct Uslugi;

namespace KolumnaTaxFree {
enum : int { NrKol, NrTAXFREE, DataFaktur, Nazwisko, Imie, Nip, Netto, Vat, Brutto, WTymEUR, DataKursu, KursNBP, RodzajF,
             NrFakturyS, Liczba };
}
struct WierszZestawieniaTaxFree {
    std::array<QString, KolumnaTaxFree::Liczba> kolumny;
    QString plik;     // the full path of the row's document; empty for a number without its file
    int numer = 0;
    int miesiac = 0;  // the month whose number it is
};
struct ZestawienieTaxFree {
    int miesiac = 0;  // the month listed; 0 for a whole year
    int rok = 0;
    bool filtrowane = false;  // the listing of "&Pokaż zmiany": 13 columns
    std::vector<WierszZestawieniaTaxFree> wiersze;
    QString lbRazemNetto, LbRazemVAT, LbRazemBrutto, lbRazemWaluta;
};

// A document's values in PLN: every line valued in the document's own mode, the lines of a correction
// counted negated, a document in euro converted at its lines' rate. Nothing when it cannot be valued (a
// price that is no number, a blank or unreadable euro rate).
struct WartoscTaxFree {
    double netto = 0, vat = 0, brutto = 0;  // in PLN, each a sum of grosze
    bool euro = false;
    double czescEuro = 0;   // the net (settlement "01") or gross sum in euro
    QString dataKursu, kurs;  // as the currency block holds them
};
std::optional<WartoscTaxFree> WycenTaxFree(const AppState& stan, const PlikFaktury& dokument);

// The opening listing: every number of the month's range in `txtMM` of the year `txtRok` (a missing table
// is made first). A month box not of 1 to 12 or a year not of four digits is refused with a message.
std::optional<ZestawienieTaxFree> ListujTaxFree(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                                Dialogs& dialogs);
// "&Pokaż zmiany": the month, or every month when the box is empty or 0, of the customer named (header
// item 2 or 11, whole, without regard to case) or of the NIP given (dashes and blanks not counted); all
// documents when both are empty. A missing document stops the listing from a month later than the working
// date's month in the working date's year.
std::optional<ZestawienieTaxFree> ListujTaxFreeFiltr(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                                     const QString& nazwa, const QString& nip, Dialogs& dialogs);

// A click on a row's number: the stored document to show and its traveller (country, PESEL and currency of
// the first customer of klient.dta whose names are the document's; empty, empty and "PLN" without one).
struct DokumentWiersza {
    QString plik;
    int numer = 0;
    QString kraj, pesel, waluta = QStringLiteral("PLN");
};
std::optional<DokumentWiersza> DokumentWierszaTaxFree(const AppState& stan, const ZestawienieTaxFree& z, int wiersz,
                                                      Dialogs& dialogs);

// "&Drukuj zestawienie", Courier New 8. False when the printer was not ready or the printout failed.
bool DrukujZestawienieTaxFree(const ZestawienieTaxFree& z, const AppState& stan, Uslugi& uslugi);

// "&Usuń TAXFREE" on a row: asked first; the document deleted and the month's last number given back when
// it was that number, in one save; then the reminder about the day's takings. A document already gone is
// named and changes nothing. True when the user confirmed (the register then opens again).
bool UsunTaxFreeZZestawienia(const AppState& stan, const ZestawienieTaxFree& z, int wiersz, Dialogs& dialogs,
                             const ZapisWieluPlikow::PunktKroku& punkt = {});
