#pragma once
// The sale from the goods list straight into the receipt queue, the grid-only price change, and the
// move of a goods record between the two goods files.
//
// The goods files are changed by record number through their temporary files, never written from the
// grid, so a sorted or filtered list can neither drop nor reorder records, and prices changed only in
// the grid never reach a file.
#include "core/goods/lista_towarow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

struct AppState;

// What the grid row gives the sale: its cells as shown.
struct SprzedazTowaru {
    PlikTowarowy plik = PlikTowarowy::Towary;
    QStringList komorki;   // the 22 cells of the row
    QString rabat;         // the discount box
    int wierszSiatki = 0;  // WierszSiatki: the grid row the prompt names (1 for the first data row)
};

struct WynikSprzedazy {
    bool przyjetoIlosc = false;  // the quantity prompt was answered with a quantity: the receipt preview shows
    bool sprzedano = false;      // the stock was lowered and the queue line written
    QString nowaIlosc;           // column 2 of the row after the sale
};

// Asks for the quantity, lowers the stock of the record whose Nr is the row's number, then appends the
// queue line and marks the receipt open. When the stock cannot be lowered nothing is queued.
WynikSprzedazy SprzedajZListy(AppState& stan, const SprzedazTowaru& sprzedaz, Dialogs& dialogs);

// The receipt-queue line of a sale of `ilosc` from the row (exposed for the receipt examples).
struct PozycjaUtargu;
PozycjaUtargu LiniaSprzedazy(const QStringList& komorki, float ilosc, const QString& rabat);

// Rewrites the goods file with the stock of record `nr` lowered by `ilosc`: Ilosc, IloscSprzedana and
// DataOstatniejSprzedazy of that record change; every record's Ilosc is kept in "#####0.00".
// False when nothing was written (the message has been shown), also when no record has that number.
bool ZmniejszStanPoSprzedazy(AppState& stan, PlikTowarowy plik, const QString& nr, float ilosc, Dialogs& dialogs);
// "Błąd otwarcia baz towarowych 53 w lini 1", critical: the stock could not be lowered.
WzorBledu BladOtwarciaBazTowarowych();

// The grid-only price change of column 5: the new cells 5 and 6, or nullopt when nothing changes.
struct ZmianaCeny {
    QString cena, marza;
    bool blad = false;  // the typed price is not a decimal-comma number (the message has been shown)
};
// `wierszSiatki` is the grid row the prompt names.
std::optional<ZmianaCeny> ZmienCeneWSiatce(const QStringList& komorki, int wierszSiatki, Dialogs& dialogs);

// The move of the row's record to the other goods file.
struct PrzeniesienieTowaru {
    PlikTowarowy plik = PlikTowarowy::Towary;  // the file shown
    int wierszSiatki = 0;                      // WierszSiatki: 0 when no row was chosen
    QString tekstGrupy;                        // the group combo's text
    const WierszTowaru* wiersz = nullptr;      // the chosen row
};
// True when the record was moved: appended to the other file with its next number and taken out of the
// shown one, whose records after it move up one number. Every other item of both files stays as it was.
bool PrzeniesTowar(AppState& stan, const PrzeniesienieTowaru& p, Dialogs& dialogs);
// "Błąd nr  75 w lini 7 Błąd dostępu do ścieżki lub pliku": the shown file could not be rewritten; the other file keeps
// no copy of the record.
WzorBledu BladPrzepisaniaZrodla();
