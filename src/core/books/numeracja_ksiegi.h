#pragma once
// frmNumeracjaK: the numbering data of the year file: the start number of the year's entry numbering and the
// number of entries of each month, with the running number reached at the end of each month and of the year.
//
// The load makes a missing year file; the load and the save put the year file's tax office into the shared
// variables and leave the firm's name and owner as they are. A load or save that fails says so; the year
// file stays whole.
#include "core/documents/ksiega_roczna.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <array>

struct AppState;
class Dialogs;

struct NumeracjaKsiegi {
    QString txtNrStartowy;
    std::array<QString, 12> txtIloscPozycjiMiesiaca;  // element m-1 belongs to month m
    std::array<QString, 12> lbPozNarastajaco;
    QString lbNrKoncowy;
};

// A number as the numbering reads it: the leading number of the text (a decimal point belongs to it, any
// other character ends it, none gives 0), rounded to a whole number with a half going to the even one.
long long LiczbaNumeracji(const QString& tekst);

// The window's load. The boxes and labels filled as far as the file was read; false after the message of a
// failure.
bool WczytajNumeracjeKsiegi(NumeracjaKsiegi& n, AppState& stan, Dialogs& dialogs);
// "&Zapisz Zmiany": after the question, the start number stored as typed and each month's count as a bare
// number; the labels show the numbering as saved. True when the file was written.
bool CmdZapiszZmiany_Click(NumeracjaKsiegi& n, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});
