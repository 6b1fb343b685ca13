#pragma once
// The import of customers and suppliers from the list files of the ZKW program: kilient.dta and dostawcy.dta in
// the active firm's folder, ten items a record. The customer or supplier file is written anew from the list
// through its temporary file and one rename after the last list record was read whole, so that a missing, cut
// or empty list leaves it as it was.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"

struct AppState;

// One record of a ZKW list file.
struct RekordZkw {
    Item Nazwa;        // 1 a customer's surname or a firm's name
    Item Imie;         // 2 first name or second name line
    Item Ulica;        // 3
    Item NrDomu;       // 4
    Item KodPocztowy;  // 5
    Item Miejscowosc;  // 6
    Item Telefon;      // 7
    Item Uwagi;        // 8
    Item Skrot;        // 9 short name
    Item Dodatek;      // 10 read and not used
    TORVAN_POLA(Nazwa, Imie, Ulica, NrDomu, KodPocztowy, Miejscowosc, Telefon, Uwagi, Skrot, Dodatek)
};

enum class MigracjaZkw {
    Klienci,     // mnuMigracjazZKW: kilient.dta into klienci\klient.dta
    Kontrahenci  // mnuMigracjaKontrahentow: dostawcy.dta into kontrah\kontrah.dta
};

// The target file's whole new content from the list's records, numbered from 1.
QByteArray PlikZMigracji(MigracjaZkw rodzaj, const std::vector<RekordZkw>& rekordy);

struct WynikMigracji {
    bool zapisano = false;
    int rekordy = 0;
};
// The menu entry: the two questions, the import, and "Rekord przetworzony!" after every run.
WynikMigracji MigrujZZkw(const AppState& stan, MigracjaZkw rodzaj, Dialogs& dialogs,
                         const PunktPrzepisania& przedZamiana = {});
