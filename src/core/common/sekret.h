#pragma once
// Secrets a data file must keep but never in the clear (a customer's password in the schedule): sealed with a
// random key that only the system keyring holds. The stored form is a marked text: a fixed prefix, then the
// base64 of the nonce and the sealed bytes.
#include <QByteArray>
#include <QString>
#include <optional>

// A new random key, as the base64 text the keyring keeps.
QString NowyKluczSekretu();
// True for a text in the stored form (any other text is a plain value of an older file).
bool JestZapieczetowany(const QString& zapisany);
// The stored form of `jawny` under the key; an empty text stays empty. Nothing for a key that is not one.
std::optional<QString> Zapieczetuj(const QString& klucz, const QString& jawny);
// The text sealed in `zapisany`; nothing when it is not in the stored form or another key sealed it.
std::optional<QString> Odpieczetuj(const QString& klucz, const QString& zapisany);
