#pragma once
// The production workers of a firm, normy\Ludzie.dta: one Pracownik a line, in list order, valid for every
// month. Its temporary twin for rewrites is normy\LudzieT.dta.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <QString>

struct Pracownik {
    Item Nr;            // 1 position in the list from 1, a bare whole number
    Item Nazwisko;      // 2 surname
    Item Imie;          // 3 first name
    Item PESEL;         // 4 as typed, never checked
    Item DataWpisu;     // 5 the working date of the add or of the last edit save
    Item Uwagi;         // 6 remarks
    Item PoleZapasowe;  // 7 spare: nothing after the last comma, or ""; both read as empty

    TORVAN_POLA(Nr, Nazwisko, Imie, PESEL, DataWpisu, Uwagi, PoleZapasowe)
};

Sciezka SciezkaPracownikow(const QString& katalogFirmy);  // normy\Ludzie.dta
inline const QString kNazwaTymczasowaPracownikow = QStringLiteral("LudzieT.dta");

// The workers in order, up to the first record that does not read whole.
using OdczytPracownikow = OdczytZbioru<Pracownik>;
OdczytPracownikow CzytajPracownikow(QByteArray bajty);
