#pragma once
// Text helpers that every data-file writer and number reader relies on.
#include <QString>

// A double quote in a free text becomes two apostrophes; the text is changed in place and returned.
QString& ZamienCudzyslowy(QString& tekst);
QString ZamienCudzyslowy(const QString& tekst);

// Decimal comma to point before a number is read, point to comma for display; "" and "0" pass unchanged.
QString& PrzecinekNaKropke(QString& tekst);
QString& KropkaNaPrzecinek(QString& tekst);
