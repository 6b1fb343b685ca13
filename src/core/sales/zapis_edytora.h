#pragma once
// "&Zapisz zmiany" of the invoice editor: the invoice shown written back into its file as one save of
// several files, so that a failure leaves every file as it was.
#include "core/formats/plik_danych.h"
#include "core/formats/plik_faktury.h"
#include "core/sales/edytor_faktury.h"

struct AppState;
class Dialogs;

// Checks the boxes, builds the file from the number box (a whole number 1 to 99 999) and the sale date (a
// real date), and writes the invoice: header from the boxes, one line a grid row. The file opened is
// rewritten; boxes that name another existing invoice are refused, and so, until the numbering table can be
// raised in the same save, is a new name (number or month changed). Another warehouse's invoice and one read
// only in part are refused.
// True when the invoice was saved ("Faktura zapisana " shown).
// `przedZamiana` is called as the new file is about to take the old one's place (tests stop the save there).
bool ZapiszFaktureEdytora(EdytorFaktury& e, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});

// The invoice of the boxes as its file holds it: the header and one line a grid row.
PlikFaktury FakturaZEdytora(const EdytorFaktury& e, int numer, const QString& dataListy);
// Header item 21 from the code boxes: every part padded to its width, so that the field is always 135
// characters long.
QString KodyJpkZEdytora(const EdytorFaktury& e);
