#pragma once
// The save of a delivery note: the note file WZ\Wz<yy><mm><nnnnn>.dat, its number in the NumW<yy>.dat
// table, the stock of its goods lowered in bazy\Towary.dta and, when it is not paid in cash, a debt in
// dlug\Dlugi.dta, all as one save of several files, so that every file is new or every file is as it was.
//
// The first phase writes nothing: it checks the boxes (the number a whole number 1 to 99 999, the sale
// date a real date, from which alone the names are built), holds and reads the numbering table, the goods
// file (after the busy test) and the debts register, and prepares each new content: the note, the table,
// the goods file rewritten once with every line applied in line order, the register with the debt
// appended. The second replaces them in that order. A failure shows "Błąd nr. " with its step, never
// "Wz zapisana ", and leaves the save button to the user.
#include "core/documents/plik_faktury.h"
#include "core/formats/plik_danych.h"

#include <QString>

struct AppState;
class Dialogs;
struct WzNaEkranie;

struct WynikZapisuWz {
    bool zapisano = false;
    QString numer;  // the number box after the save: the number taken, with a blank in the sign's place
    QString plik;   // "Wz<yy><mm><nnnnn>.dat"
};

// The location labels of the steps that the error messages name.
namespace KrokZapisuWz {
constexpr int Sprawdzenie = 1000, Wz = 1, Numeracja = 10, Towary = 50, Dlugi = 222;
}

// Saves the note of the window. While the number box holds the opening's proposal the note takes the next
// number of the sale date's month; a typed number is taken as typed, the month's range raised to hold it,
// and refused when its note exists. Cash ("Gotowka" or "Gotówka" at the end of the payment text) writes
// no debt. On success every line's column 9 becomes "WZ", LicznikPozycji 0 and "Wz zapisana " is shown.
WynikZapisuWz ZapiszWz(AppState& stan, WzNaEkranie& wz, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});

// The note's header from the window's boxes, `numer` its five digits: the customer's record position,
// the boxes, the VAT mark, an empty item 16 and PlatnoscITermin.
NaglowekFaktury NaglowekWz(const WzNaEkranie& wz, const QString& numer);
// One line record for each line, item k the text of column k, item 9 the mark `znacznik`.
std::vector<PozycjaFaktury> LinieWz(const WzNaEkranie& wz, QStringView znacznik);
