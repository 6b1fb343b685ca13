#pragma once
// The operations of the receipt queue window on the queue paragon\Paragon.tym: the fiscal receipt of the
// whole queue or of the selected lines, the move of the selected lines into the day's takings without a
// receipt, the return of a line to stock and the deletion of a line.
//
// A receipt is checked and prepared before its first frame: the queue read and its lines valid, the
// receipt number and a free archive name, the new counter, the queue that stays, the takings lines with
// their card storno. They form one journalled save, prepared before the first frame and finished after the
// last, so that a receipt that may have printed is always archived, counted and booked, also after a crash
// (the next start finishes it), and never sent twice; a port error drops the save and changes nothing.
#include "core/fiscal/kolejka_paragonu.h"
#include "core/formats/plik_danych.h"

struct AppState;
struct Uslugi;

// "paragon\p" & the day "dd-mm-yyyy" & the receipt number with leading zeros to four digits & ".par";
// five digits and more stand unpadded.
QString NazwaArchiwumParagonu(const QString& dzien, int numer);

struct WynikParagonuKolejki {
    bool wykonano = false;  // archived, counted and booked (and sent when a printer is linked)
    bool blad = false;      // ended by an error message: the whole-queue receipt closes its window
    int numer = 0;          // the receipt number
    Sciezka archiwum;
};

// Which lines make the receipt.
enum class ZakresParagonu {
    CalaKolejka,  // cmdDrukujFiskalny: the whole queue; the receipt-open flag becomes "0", the window closes
    Wybrane,      // cmdParagonPozycja: the selected lines; the others stay queued, the flag stays "1"
};

// The receipt from the window's rows. With a printer linked the port is tested first, the whole queue asks
// about every 0% line (No leaves it off the receipt, not off the archive and the takings), and the frames go
// out between the save's preparation and its finish. `punkt` stops the save where a crash could (tests).
WynikParagonuKolejki DrukujParagonKolejki(AppState& stan, const Uslugi& uslugi, const OknoParagonu& okno,
                                          ZakresParagonu zakres, const ZapisWieluPlikow::PunktKroku& punkt = {});

// cmdDoUtarguB: after the question naming the current row, the selected rows are appended to the day's
// takings at their shown prices, followed by the card storno when "Tak" is chosen; the other rows stay
// queued with their shown prices and column 16. The queue and the takings are one save. True when written.
bool PrzeniesWybraneDoUtargu(AppState& stan, Dialogs& dialogs, const OknoParagonu& okno, int biezacyWiersz);

// cmdWrocPozycjeDoMagazynu: the current row leaves the queue and its quantity goes back to the goods records
// of its number in bazy\Towary.dta (Ilosc up, IloscSprzedana down). The goods file and the queue are one
// save, the goods file first; a number that no record has keeps the line queued. True when returned.
bool WrocPozycjeDoMagazynu(AppState& stan, Dialogs& dialogs, const OknoParagonu& okno, int biezacyWiersz,
                           const ZapisWieluPlikow::PunktKroku& punkt = {});

// cmdUsunPozycje: after the question, the queue is written from the other rows through Paragon1.tym. True
// when written.
bool UsunPozycjeKolejki(AppState& stan, Dialogs& dialogs, const OknoParagonu& okno, int biezacyWiersz);
