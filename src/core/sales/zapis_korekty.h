#pragma once
// What a correction of a sales invoice writes besides its own document, as steps of the one save of several
// files that writes the document and takes its number: the goods given back to stock as new records at the
// end of the goods file, and the takings lines of the working day, each followed, for an invoice not paid in
// cash, by the "F" line of the opposite amount, so that the day's cash moves only for cash invoices.
#include "core/formats/plik_danych.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"

#include <QString>
#include <vector>

struct AppState;

// Appends the records to bazy\Towary.dta, numbered from the file's highest Nr + 1 on (their Nr set here),
// read under the file's hold; a file cut inside a record is refused with error 62. Gives the first number.
// The takings lines that name the goods take these numbers. The save (with its journal) takes the file's new
// content whole, so the goods file has no other step in the same save.
long long DopiszTowaryKorekty(ZapisWieluPlikow& zapis, const AppState& stan, std::vector<Towar>& towary, int krok);

// The lines for the working day's takings file, opened first (with its carry-over line) when it is missing.
// After each line of a value other than 0 comes, when `platnosc` (the corrected invoice's payment form) is
// not cash, the "F" line of the opposite value in the wording of that form, naming document `numer`.
void DopiszUtargKorekty(ZapisWieluPlikow& zapis, const AppState& stan, const std::vector<PozycjaUtargu>& linie,
                        const QString& platnosc, const QString& numer, int krok);

// The value a takings line brings into the day's cash: quantity times gross price, rounded to grosze.
double WartoscLiniiUtargu(const PozycjaUtargu& u);
