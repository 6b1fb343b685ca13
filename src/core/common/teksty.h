#pragma once
// Text helpers that every data-file writer, number reader, printout and export relies on. The helpers that
// take their text in place change the caller's variable and return it.
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

struct AppState;

// A double quote in a free text becomes two apostrophes; the text is changed in place and returned.
QString& ZamienCudzyslowy(QString& tekst);
QString ZamienCudzyslowy(const QString& tekst);

// Decimal comma to point before a number is read, point to comma for display; "" and "0" pass unchanged.
QString& PrzecinekNaKropke(QString& tekst);
QString& KropkaNaPrzecinek(QString& tekst);
// The same on a copy, for display: the text given stays as it is.
QString ZKropkaNaPrzecinek(const QString& tekst);

// One blank between every two characters, for the boxes of tax forms ("ABCD" to "A B C D").
QString& RozstrzelTekst(QString& tekst);

// Every "&" becomes the letter "i" (texts written into XML files).
QString& ZamienAmpersand(QString& tekst);
// "&" becomes "i" and each Polish letter its decimal character reference ("Ź" to "&#377;").
QString PolskieZnakiDoXml(const QString& tekst);

// The text between the first start marker and the first end marker, both found without regard to case
// ("<L0>12,50</L0>" gives "12,50"). Error 5 and the text unchanged when the end marker is missing or stands
// before the end of the start marker.
QString& TekstMiedzyZnacznikami(QString& tekst, const QString& znacznikPoczatku, const QString& znacznikKonca);
// The same on a view of the text, without a copy; error 5 as above.
QStringView TekstMiedzyZnacznikami(QStringView tekst, QStringView znacznikPoczatku, QStringView znacznikKonca);
// The same with the markers of the shared state (`ZnacznikPoczatku`, `ZnacznikKonca`).
QString& TekstMiedzyZnacznikami(QString& tekst, const AppState& stan);

// The fiscal printer checksum of a command: 255 combined by exclusive or with the Windows-1250 code of every
// character, in upper-case hexadecimal without a leading zero ("abc" gives "9F", "" gives "FF").
QString SumaKontrolnaRamki(const QString& tekst);

// A text fitted to a cell of a fixed-width printout: left-aligned, followed by blanks and cut to its first
// `szerokosc` characters; right-aligned, preceded by blanks and cut to its last `szerokosc` characters.
QString DoLewej(const QString& tekst, int szerokosc);
QString DoPrawej(const QString& tekst, int szerokosc);

// `teksty` with the text of some places changed: a grid's headings made of another grid's, where a few differ.
QStringList TekstyZeZmianami(QStringList teksty, std::initializer_list<std::pair<int, QString>> zmiany);
