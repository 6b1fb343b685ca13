#pragma once
// Dates of the reports and period files.
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

// A date written year first ("2024-05-17", also "2024/05/17") becomes day first ("17-05-2024"); a text whose
// third character is "-" is day first already and stays.
QString& OdwrocDate(QString& tekst);

// The Polish name of a month 1 to 12 ("Styczeń" ... "Grudzien"); any other number gives an empty text.
QString NazwaMiesiaca(int miesiac);
// The month as a number text ("03"); error 13 when it is not a number.
QString NazwaMiesiaca(const QString& miesiac);

// The date of a stored "dd-mm-yyyy" (Windows-1250 bytes) as QDate reads it with "dd-MM-yyyy"; nothing when it
// is no real date. Ten bytes of digits and two dashes with a year from 1000 on are read straight off them.
std::optional<QDate> DataZBajtow(QByteArrayView bajty);

// The day of the year, 1 January being 1.
std::int16_t DzienRoku(const QDate& data);
// The last day of the date's month: 28, 29, 30 or 31.
int OstatniDzienMiesiaca(const QDate& data);
