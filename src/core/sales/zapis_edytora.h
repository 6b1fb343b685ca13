#pragma once
// "&Zapisz zmiany" of the invoice editor: the invoice shown written back into its file as one save of
// several files, so that a failure leaves every file as it was.
#include "core/documents/plik_faktury.h"
#include "core/formats/plik_danych.h"
#include "core/sales/edytor_faktury.h"

struct AppState;
class Dialogs;

// Checks the boxes, builds the file from the number box (a whole number 1 to 99 999) and the sale date (a
// real date), and writes the invoice: header from the boxes, one line a grid row. The file opened is
// rewritten; boxes that name another existing invoice are refused; a new name (number or month changed) is
// written as a new file, the opened file staying, and that month's counter of the sales numbering table is
// raised to the number in the same save. Another warehouse's invoice and one read only in part are refused.
// True when the invoice was saved ("Faktura zapisana " shown).
// `punkt` is called at each step of the save (tests stop it there).
bool ZapiszFaktureEdytora(EdytorFaktury& e, AppState& stan, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt = {});

// The invoice of the boxes as its file holds it: the header and one line a grid row.
PlikFaktury FakturaZEdytora(const EdytorFaktury& e, int numer, const QString& dataListy);
// Header item 21 from the code boxes: every part padded to its width, so that the field is always 135
// characters long.
QString KodyJpkZEdytora(const EdytorFaktury& e);
// "&Koniec" with changes waiting asks whether to save them: Tak saves (a refused save keeps the editor
// open), Nie closes and writes none of them, Anuluj stays. True when the editor may close.
bool ZamknijEdytorFaktury(EdytorFaktury& e, AppState& stan, Dialogs& dialogs);
