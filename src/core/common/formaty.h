#pragma once
// Fixed-width number columns of the text printouts: the value in the member's number pattern, blanks put
// in front, and the rightmost characters kept up to the width. Amounts have two decimals, whole numbers
// none; a value too wide for its column is given whole, wider than the column, so no digit is lost.
//
// The text forms take a number text with the decimal comma; an empty text gives an empty formatted text
// (the amount formats then return one blank fewer than their width) and any other text is right-aligned
// as it is.
#include <QString>

QString FormatKwoty7(double wartosc);
QString FormatKwoty7(const QString& tekst);
QString FormatKwoty8(double wartosc);
QString FormatKwoty8(const QString& tekst);
QString FormatKwoty9(double wartosc);
QString FormatKwoty9(const QString& tekst);
QString FormatKwoty10(double wartosc);
QString FormatKwoty10(const QString& tekst);
QString FormatKwoty11(double wartosc);
QString FormatKwoty11(const QString& tekst);
QString FormatKwoty13(double wartosc);
QString FormatKwoty13(const QString& tekst);
// Whole numbers; zero prints nothing, so the column is all blanks.
QString FormatLiczby3(double wartosc);
QString FormatLiczby3(const QString& tekst);
QString FormatLiczby5(double wartosc);
QString FormatLiczby5(const QString& tekst);

// A text right-aligned in `szerokosc` characters; wider, it is given whole.
QString DoPrawejCaly(const QString& tekst, int szerokosc);

// The five-digit number of a document in its file name and in its records: the last five characters of
// "00000" followed by the trimmed number text (12 gives "00012", 123456 gives "23456").
QString NumerDokumentuTekst(const QString& numer);
QString NumerDokumentuTekst(long long numer);
