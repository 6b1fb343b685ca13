#pragma once
// The PIT-5 window's files: its opening with the taxpayer data, "Z&apisz dane" (the taxpayer data), "&Zapisz"
// (the month's declaration together with its advance in the payments sheet) and "&Pobierz ze zbioru
// miesiąca" (a saved month back into the boxes).
//
// Every period is checked before a file name is built from it. No reader changes a shared variable: the
// working date and the telephone a file keeps stay in the file.
#include "core/documents/deklaracja_pit5.h"
#include "core/formats/plik_danych.h"
#include "core/taxes/pit5.h"

struct AppState;
class Dialogs;

// The record of each file from the window's boxes: the taxpayer data (the month's amounts empty, the short
// names kept) and a month (its period as checked, the short names empty).
DanePodatnikaPIT5 DanePodatnikaZOkna(const OknoPIT5& o, const AppState& stan);
DeklaracjaPIT5 DeklaracjaZOkna(const OknoPIT5& o, const OkresMiesiaca& okres, const AppState& stan);

// The window as it opens: the working date, the month before it, the taxpayer data of Pit5\<firm>.dta. A
// missing file is made from the own firm's record after its message; a file that does not read whole is named
// and fills no box.
WynikPIT5 OtworzPIT5(const AppState& stan, Dialogs& dialogs);

// "Z&apisz dane": the taxpayer data through its temporary file; "Zapisane ! " once it stands.
WynikPIT5 ZapiszDanePIT5(const OknoPIT5& o, const AppState& stan, Dialogs& dialogs);

// "&Zapisz": the month's file and item 5 of the month's line of the year's payments sheet, in one save, so that
// a failure leaves both as they were; "Zapisane ! " once both stand. A missing sheet is made with its twelve
// months; a sheet that does not read as twelve lines of twelve items is named and nothing is written.
// `punkt` lets tests stop the save at its steps.
WynikPIT5 ZapiszMiesiacPIT5(const OknoPIT5& o, const AppState& stan, Dialogs& dialogs,
                            const ZapisWieluPlikow::PunktKroku& punkt = {});

// "&Pobierz ze zbioru  miesiąca": the month's file into the boxes; the options, the short names, the date
// and the totals stay. A missing file gives the information message; a file that does not read whole is named.
WynikPIT5 WczytajMiesiacPIT5(const OknoPIT5& o, const AppState& stan, Dialogs& dialogs);

// A saved month file: `jest` false when it is missing, `rekord` empty when it does not read as 78 items.
struct OdczytMiesiacaPIT5 {
    std::optional<DeklaracjaPIT5> rekord;
    bool jest = false;
};
OdczytMiesiacaPIT5 CzytajMiesiacPIT5(const Sciezka& plik);
