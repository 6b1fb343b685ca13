#pragma once
// Changing entries already in the month file: "&Edytuj pozycje" loads the entry of the row chosen last into
// the entry form, "&Zapisz zmiany" writes the form over that entry, "&Usuń pozycje" removes it.
//
// The form is filled from the row's record, not from its cells: the remark, the address, the car cost, the
// NIP and a tax-free correction's revenue come back as stored. The save writes over the entry the edit
// loaded, whatever row was clicked since.
//
// An operation acts on the one record the row holds, at its place in the file, and only while the record
// there still equals it item for item; otherwise the user is told the month has changed and nothing is
// written. Rows not yet in the file (pulled ones) are refused: the sort writes them first. The month file is
// rewritten through ksieT.dta and one rename, so a failure leaves it as it was.
#include "core/books/dopisanie_wpisu.h"
#include "core/formats/plik_danych.h"

// The row `wiersz` (from 1, as the grid numbers them) when an operation may act on its entry; nothing after
// the message of a refusal.
const WierszKsiegi* WierszWPliku(const ModelKsiegi& model, int wiersz, Dialogs& dialogs, const QString& tytul);

// The entry "&Edytuj pozycje" loaded: the row's record and its place in the file.
struct WpisWEdycji {
    WpisKsiegi wpis;
    int pozycjaWPliku = -1;
};

// The month's entries read under `blokada` for a writer of the entry `r`: nothing, after a message titled
// `tytul`, when the file does not read whole or no longer holds that entry, item for item, at its place.
std::optional<std::vector<WpisKsiegi>> RekordyZWpisem(const BlokadaZapisu& blokada, const PlikiKsiegiMiesiecznej& ksiega,
                                                      const WpisWEdycji& r, Dialogs& dialogs, const QString& tytul);

// The four rows of the type list for an entry kind (sales kinds "FSV   ", "FP    ", "WEW   ", "RO    ").
QStringList ListaTypowEdycji(const QString& rodzaj);
// Fills the form from the entry of row `wiersz` (from 1). The frame's caption "Pozycja nr. N" and the type
// list go to `caption` and `typy`. Nothing after the message of a refusal.
std::optional<WpisWEdycji> CmdEdytujPozycje_Click(FormularzWpisu& f, const AppState& stan, const ModelKsiegi& model,
                                                  int wiersz, Dialogs& dialogs, QString* caption = nullptr,
                                                  QStringList* typy = nullptr);
// The loaded entry's fields from the form (steps of the save's field table); the record's number, field 16's
// positions 86 to 110, fields 32, 35, 41 to 44 and field 36 (unless the rule replaces it) are kept.
WpisKsiegi WpisZmieniony(FormularzWpisu& f, WpisKsiegi wpis, int liczbaPol);
// The save: the checks, the record replaced at its place, every record's amounts normalised, the month
// reloaded and the form reset. True when written; `wczytany` is then cleared. A refusal or failure writes
// nothing and keeps the form and the button.
bool CmdZapiszZmiany_Click(FormularzWpisu& f, AppState& stan, const OkresOkna& okres, ModelKsiegi& model,
                           std::optional<WpisWEdycji>& wczytany, Dialogs& dialogs,
                           const PunktPrzepisania& przedZamiana = {});

// The deletion of the entry of row `wiersz` (from 1) after a Yes/No question naming it; the month reloaded.
// True when the record was removed.
bool cmdUsunPozycje_Click(AppState& stan, const OkresOkna& okres, ModelKsiegi& model, int wiersz, Dialogs& dialogs,
                          const PunktPrzepisania& przedZamiana = {});
