#pragma once
// What the receipt queue's operations share: the lines they book into the day's takings with the card
// storno after them, the firm folder of their journal and the spelling of their messages.
#include "core/common/bledy.h"
#include "core/fiscal/kolejka_paragonu.h"
#include "core/formats/plik_danych.h"

#include <optional>

struct AppState;

// The firm folder that holds the journal of a save; none when the short name cannot name a folder (the
// save then fails on its first path).
QString FolderZapisuParagonu(const AppState& stan);

// "Błąd nr 53 w lini 10 Nie znaleziono pliku": the general message of the queue's operations.
WzorBledu BladOgolnyParagonu();
// " Błąd nr 8002 w lini 75 - nie podłączona drukarka fiskalna lub podłączona do niewłaściwego portu!"
WzorBledu BladPortuKasy();

// The takings line of a queue line: field 1, the quantity and the purchase price without blanks, and the
// prices the receipt charged, as the window shows them (the net price in "######0.00"); fields 8 to 15 as
// the line holds them. Field 15 keeps the earlier price only as information.
PozycjaUtargu LiniaKsiegowana(const PozycjaUtargu& linia, const WierszParagonu& wiersz);

// The card storno after lines N + 1 to N + n of the day: "Storno utargu płatne Kartą za poz. od " ...,
// quantity "1", minus the sum of the lines' values (each rounded to grosze), so that it cancels them to the
// grosz in the day's cash; fields 9 to 15 of `ostatnia`.
PozycjaUtargu LiniaStornaKarty(int N, const std::vector<PozycjaUtargu>& ksiegowane, const PozycjaUtargu& ostatnia,
                               const QString& dataListy);

// Takes the working day's takings into the save: a day whose file is missing (or empty) gets its carry-over
// line in the same save, its lines are counted under its hold, and `linie` are appended, with the card storno
// after them when `karta` and any line was booked. The number of lines the day held before them (the
// carry-over line included); nothing when the file ends inside a line (its message shown). The caller opens
// the day (OtworzDzien) once the save stands, for what else the day's opening writes.
std::optional<int> PrzygotujUtarg(ZapisWieluPlikow& zapis, const AppState& stan, Dialogs& dialogs,
                                  const std::vector<PozycjaUtargu>& linie, bool karta, const PozycjaUtargu& ostatnia);
