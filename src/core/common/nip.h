#pragma once
// Tax numbers (NIP) and bank account numbers as bare characters for the tax files, declarations and
// comparisons between documents.
#include <QString>

class Dialogs;

// Checks a typed NIP by its check digit (weights 6, 5, 7, 2, 3, 4, 5, 6, 7, modulus 11) and tells the user
// the outcome in one of four messages; the caller goes on whatever it is.
void SprawdzNip(const QString& nip, Dialogs& dialogi);
// True when the ten characters carry a matching check digit (a character that is not a digit counts as 0).
bool CyfraKontrolnaNipZgodna(const QString& nip);

// The NIP without blanks and dashes, at most its first 15 characters, trimmed ("PL 123-456-78-90" gives
// "PL1234567890").
void OczyscNip(QString& nip);
// A text of 13 or more characters: its first 13 characters after trimming, without blanks and dashes.
void NipBezKresek(QString& nip);
// An account number of 27 or more characters: its first 33 characters without blanks; a shorter text is
// returned unchanged.
QString KontoBezSpacji(const QString& konto);
