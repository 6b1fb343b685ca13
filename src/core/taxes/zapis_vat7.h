#pragma once
// The saved declaration's three commands: "&Zapisz" writes the file of the declared period, "Ze z&bioru"
// loads a period's file back, "&Pobierz z poprzed." takes last month's surplus into P_39.
//
// Every period is checked before a file name is built from it; a month or year that is no period gives a
// message and touches no file. None of the three changes a shared variable: a loaded declaration keeps its
// declarant with it (DeklaracjaVAT7::firma), and the carry-over reads nothing of last month's file but the
// tax paid (item 61) and the amount carried over (item 68).
#include "core/formats/plik_danych.h"
#include "core/taxes/deklaracja_vat7.h"

struct AppState;
class Dialogs;

// Writes the file of the window's period (the working date's month and year when txtMM is empty) through
// its temporary file, so that a failed save leaves the old file whole; "Zapisane ! " only once the new file
// stands. A failure is reported. `przedZamiana` lets tests stop the save before the rename.
WynikVAT7 ZapiszVAT7(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs,
                     const PunktPrzepisania& przedZamiana = {});

// Asks for the period ("mmRRRR", the working date's month and year by default; cancelling answers that too)
// and loads its file over the window. A period that is none, a missing file and a file that does not hold a
// whole declaration are reported and change nothing.
WynikVAT7 WczytajVAT7(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs);

// The carry-over from the month before the window's period: P_39 takes last month's P_62 when it is above 0,
// and is set to "0" after a message when last month's tax to pay was above 0. A missing file, or one that
// does not read or holds no number there, is reported and leaves P_39 as it was.
WynikVAT7 PobierzZPoprzedniegoVAT7(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs);
