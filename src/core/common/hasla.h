#pragma once
// Passwords that are only checked: the access password, the administrator password and the workstation
// password. They are kept in their files as a salted Argon2id hash text, never in the clear. A value
// written by an older installation may still be the plain password: it is accepted as it stands and
// replaced by its hash the next time its file is written.
#include <QString>

// True when the stored text is a hash made by ZakodujHaslo (and not a plain password of an older file).
bool JestSkrotemHasla(const QString& zapisane);

// The hash text of a password; an empty password stays empty (no password). With Qt::CaseInsensitive the
// password is hashed in upper case, so that the check ignores letter case.
QString ZakodujHaslo(const QString& jawne, Qt::CaseSensitivity wielkosc = Qt::CaseSensitive);

// True when `podane` is the password kept in `zapisane` (a hash, or a plain value of an older file).
// An empty stored password matches only an empty answer.
bool HasloZgodne(const QString& zapisane, const QString& podane, Qt::CaseSensitivity wielkosc = Qt::CaseSensitive);

// The administrator rule of the workstation: true when the workstation remembers the administrator
// password, so that the administrator functions open without asking. Both stored forms are compared:
// the same text, two plain texts that differ only in letter case, or a plain value that the other one's
// hash accepts (letter case not counting).
bool HaslaStanowiskaIAdministratoraRowne(const QString& hasloStanowiska, const QString& hasloAdministratora);

// The stored form of a workstation password (typed, or a plain value read from an older file) before it
// is written: empty stays empty, a hash stays as it is, a password equal to the administrator password
// (letter case not counting, as the administrator check goes) takes the administrator's own hash text,
// and any other password its own hash.
QString HasloStanowiskaDoZapisu(const QString& hasloLubZapisane, const QString& hasloAdministratora);
