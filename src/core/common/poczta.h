#pragma once
// Mail links handed to the desktop's mail program.
#include <QString>

// True for a plain e-mail address (name@domain.tld, no blanks, nothing that would change the link).
bool AdresEmailPoprawny(const QString& adres);

// "mailto:" + the address + "?subject=" + the subject + "&body=" + the body, every part percent-encoded, so that
// no "&", "?", "=" or "#" in a customer's or firm's text adds to the link or cuts it short.
QString LinkPocztowy(const QString& adres, const QString& temat, const QString& tresc);
