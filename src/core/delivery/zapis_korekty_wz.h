#pragma once
// The saves of the delivery note correction: "&Zapisz korektę Wz", which writes the note as the window
// shows it with every effect its line operations left waiting, and "&Wykonaj Wz korekcyjną(minus)", which
// issues the minus note that reverses it. Each is one save of several files: a failure at any step leaves
// every file as it was and, for the correction, its effects still waiting.
#include "core/formats/plik_danych.h"

struct AppState;
class Dialogs;
struct KorektaWz;

// The location labels of the steps that the error messages name: 0 before the note file is taken, 1 from
// then on, and the steps of the other files.
namespace KrokKorektyWz {
constexpr int Sprawdzenie = 0, Wz = 1, Numeracja = 10, Towary = 50, Kolejka = 6, Utarg = 72, Dlugi = 222;
}

// Saves the correction. The number box (a whole number 1 to 99 999) and the sale date (a real date) name
// the file: the opened one is rewritten; another name is refused when its note exists, otherwise written
// with that month's last number raised to hold it, and the window goes on with it. One save writes the
// note (its lines marked as the opened file is marked at the save, "WF" once invoiced), the goods file
// once with every stock move, the takings lines of the working day (its carry-over line first when the
// day's file is new) and the new prices of the takings lines written before, the receipt queue lines,
// and the amount of the note's debt record (unless the payment is cash). True when "Wz zapisana " was shown.
bool ZapiszKorekteWz(AppState& stan, KorektaWz& k, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});

// The minus note: refused while changes wait; after "Czy chcesz wykonać WZ korekcyjną ! " (OK) one save
// takes the next number of the working month, writes the note of the working date with the lines' quantity
// and values negated and gives every line's quantity back to the goods file in one rewrite. The window then
// shows the minus note and works on its file, with the save and the minus buttons hidden. True when made.
bool WykonajWzMinusowa(AppState& stan, KorektaWz& k, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Koniec" or closing the window: with changes waiting asks whether to save them: Tak saves (a refused
// save keeps the window open), Nie closes and writes nothing, Anuluj stays. True when the window may close.
bool ZamknijKorekteWz(AppState& stan, KorektaWz& k, Dialogs& dialogs);
// The receipt and the conversion refuse while changes wait, so that no document is made from lines the
// files do not hold: the message is shown and true returned.
bool OdmowaPrzyZmianachKorektyWz(const KorektaWz& k, Dialogs& dialogs);
