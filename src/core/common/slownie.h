#pragma once
// The amount in Polish words that invoices, corrections, cash documents and transfers print on one line:
// always exactly 94 characters. Units are abbreviated (" tys.", " zł.", " gr."), and " EUR" and " ct."
// when the document's currency `Waluta` is exactly "EUR".
//
// The amount text is given as the documents write it, with two decimals and no thousands separator
// ("1234,56"); its last nine characters are the hundreds of thousands down to the grosze (the decimal
// separator, comma or point, is not read) and the digits in front of them are the millions, written first
// with " mln.". A minus sign has no word. Words stand in eight slots (hundreds, tens and units of thousands
// and of złoty, tens and units of grosze) joined by single blanks, empty slots included, so that small
// amounts begin with blanks.
#include <QString>

struct AppState;

QString KwotaSlownie(const QString& kwota, QStringView waluta);
QString KwotaSlownie(const QString& kwota, const AppState& stan);  // the currency of the customer group
