#pragma once
// The file test, the printer prompt and the file error messages shared by every window.
#include "core/ports/dialogs.h"

#include <QString>

// "tak" when a file (not a folder) exists at the path, "nie" otherwise; a relative path is taken from
// the current folder.
QString PlikIstnieje(const QString& sciezka);

// "Upewnij się czy drukarka jest gotowa!": true unless the answer is No.
bool SprawdzDrukarke(Dialogs& dialogs);

// "Wartość 1 234 567,89 nie mieści się na formularzu - wydruk nie został wykonany !" titled `tytul`: a number
// that a pre-printed form cannot hold whole, said instead of printing it cut.
void PokazLiczbePozaFormularzem(Dialogs& dialogs, const QString& liczba, const QString& tytul);

// The messages for a missing file (53) and for nothing left to delete (5); other errors pass silently.
void PokazBladPliku(Dialogs& dialogs, int numerBledu);
