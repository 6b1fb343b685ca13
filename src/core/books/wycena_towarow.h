#pragma once
// The stock value of a goods file as the month closing books it: price (item 4) x quantity (item 6) of every
// record with a quantity above 0, summed exactly and rounded once.
#include <QByteArray>
#include <QString>
#include <optional>

// The exact values below: billionths of a billionth of a unit, wider than 64 bits.
__extension__ typedef __int128 WartoscDokladna;

// The value of the goods of one goods file: the exact sum of price x quantity of the records whose quantity
// is above 0, in billionths of a billionth of a unit, with the records counted. Nothing when the file ends
// inside a record. A price, a quantity, a product or a sum past the largest amount the data files hold
// fails with error 6 naming the record and `plik`, before anything is written.
struct WartoscTowarow {
    WartoscDokladna wartosc = 0;
    long long rekordy = 0;
};
std::optional<WartoscTowarow> WycenTowary(const QByteArray& bajty, const QString& plik = {});
// Adds one file's value to the stock of all warehouses; past the largest amount it fails with error 6
// naming `plik`.
void DodajWartoscTowarow(WartoscDokladna& suma, WartoscDokladna wartosc, const QString& plik);
// A sum of WycenTowary rounded once to whole units, a half going to the even unit.
long long ZaokraglijWartoscTowarow(WartoscDokladna wartosc);
