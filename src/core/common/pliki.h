#pragma once
// File tests, the printer prompt and the file error messages shared by every window.
#include "core/ports/dialogs.h"

#include <QString>

// "tak" when a file (not a folder) exists at the path, "nie" otherwise; a relative path is taken from
// the current folder.
QString PlikIstnieje(const QString& sciezka);

// Tests before a rewrite that no other writer holds the file: tries to take it for writing while denying
// other writers, and lets it go at once. A missing file is created empty and counts as free. A busy file
// is reported in a message and answers true.
bool PlikZajety(const QString& sciezka, Dialogs& dialogs);

// "Upewnij się czy drukarka jest gotowa!": true unless the answer is No.
bool SprawdzDrukarke(Dialogs& dialogs);

// The messages for a missing file (53) and for nothing left to delete (5); other errors pass silently.
void PokazBladPliku(Dialogs& dialogs, int numerBledu);
