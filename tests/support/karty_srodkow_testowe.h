#pragma once
// Fixed-asset card lines for tests, each item written as it stands in the file (quotes included), with the
// items a test names changed: KartaTestowa({{7, "\"30\""}}, {RokTestowy({{13, "\"12\""}})}).
#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

using ZmianyPozycji = std::map<int, QString>;

// A year line of 14 items: 2024, value 10000, rate 20, write-off 2000 and 166,67, 9 months, "rok 1".
QString RokTestowy(const ZmianyPozycji& zmiany = {});
// A header of 23 items (card 1, value 10000, rate 20, monthly 166,67, method "1", 5 years, 60 months) with item
// 11 the number of `lata`, followed by the year lines.
QString KartaTestowa(const ZmianyPozycji& zmiany = {}, const std::vector<QString>& lata = {RokTestowy()});
// The cards of a month's write-off on 15-03-2024: 1 being written off 1166,67 a month; 2 put into use this
// month; 3 ended; 4 leased; 5 express, 500 a month; 6 written off in full; 7 sold, its monthly 0.
QString KartyAmortyzacjiMiesiaca();
// The cards in the file's own encoding.
QByteArray BajtyKart(const QString& tekst);

// One form a card file may stand in, with what it is.
struct FormaPlikuKart {
    const char* opis;
    QByteArray dane;
};
// The card file `wzor` (as the writer writes it) in every form a reader meets: as it is, with LF line ends, with the
// header of card `numer` over two lines, with a second card of that number (named `nazwaDrugiej`) before the card
// after it, and with empty lines and an end mark after the last card.
std::vector<FormaPlikuKart> FormyPlikuKart(const QByteArray& wzor, int numer, const QString& nazwaDrugiej);
