#pragma once
// Parametry\KodyPocztowe.dta of a firm: its register of postal addresses, one entry of 12 items a line.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

struct WpisKoduPocztowego {
    Item Nr;           // 1 position in the file as a text, renumbered from 1 by every rewrite
    Item KodPocztowy;  // 2 "00-000"
    Item Poczta;       // 3 post office
    Item Miejscowosc;  // 4 town
    Item Gmina;        // 5 commune
    Item Wojewodztwo;  // 6 voivodeship
    Item Powiat;       // 7 county
    Item Ulica;        // 8 street (set by the customer card; empty in entries made in the register)
    Item Nr1, Nr2, Nr3;  // 9-11 spare
    Item Zapas12;      // 12 spare

    TORVAN_POLA(Nr, KodPocztowy, Poczta, Miejscowosc, Gmina, Wojewodztwo, Powiat, Ulica, Nr1, Nr2, Nr3, Zapas12)
};

// Parametry\KodyPocztowe.dta under the firm folder.
Sciezka PlikKodowPocztowych(const QString& katalogFirmy);
