#pragma once
// The excise document of an invoice holding coal: the numbered excise file AKCYZAZ\AC<yy><mm><nnnnn>.txt,
// written from the saved invoice file with the number taken from the "NumAC" counter in one save, and the
// delivery document of coal products printed from what the editor shows.
#include "core/formats/plik_danych.h"

#include <QString>
#include <optional>

struct AppState;
struct EdytorFaktury;
struct Uslugi;
class Dialogs;
class Printer;

// After the last document of a printout of an invoice holding coal: "Faktura zawiera towar akcyzowy ...".
// Yes saves the excise document and, once it is saved, prints the delivery document twice. Gives the new
// excise number (lbNrAkcyzy shows it beside "Akcyza Nr"); nothing after No or a failed save.
std::optional<QString> PytanieOAkcyze(AppState& stan, const EdytorFaktury& e, Uslugi& uslugi,
                                      const ZapisWieluPlikow::PunktKroku& punkt = {});

// Takes the next excise number of the sale date's month and writes the excise file from the invoice file
// the editor opened, in one save: the number is taken only when the file is written. A missing table of
// the sale year (it is made by the excise numbering window, not here), a table that does not read, an
// invoice that does not read whole or a failed write shows a message naming it; nothing is then changed.
// A missing AKCYZAZ folder is made. Sets NumerDokumentuPowiazanego and ends with "Dokument akcyzy
// zapisany !".
std::optional<QString> ZapiszDokumentAkcyzy(AppState& stan, const EdytorFaktury& e, Dialogs& dialogs,
                                            const ZapisWieluPlikow::PunktKroku& punkt = {});

// One copy of the delivery document of the excise number `numer`; the buyer counts as a household (coal
// exempt from excise) when the NIP box is empty or "0". Sets MarginesWydruku to three blanks.
void DrukujDokumentAkcyzy(AppState& stan, const EdytorFaktury& e, const QString& numer, Printer& p);

// The buyer of an excise document is a household (its coal exempt from excise) when its NIP is empty, blanks
// only, or "0": the delivery document prints it so and the excise register sums it so.
bool NabywcaDomowy(const QString& nip);
