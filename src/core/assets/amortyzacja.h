#pragma once
// The depreciation rules of the fixed-asset cards and the number forms the register and the card windows
// read and show them in.
#include "core/formats/item.h"

#include <QString>
#include <optional>

// The write-off of rule 1, worked out from the value V and the rate R (percent): yearly Y = V x R / 100 and
// monthly M = Y / 12, each rounded to grosze as ZaokraglijKwote rounds; the months V / M when M > 0 and
// the years V / Y when Y > 0, rounded the same way. Computed in double precision.
struct WyliczenieAmortyzacji {
    double roczna = 0;
    double miesieczna = 0;
    std::optional<double> miesiace;  // nothing: the months box keeps its text
    std::optional<double> lata;      // nothing: the years box is emptied
};
WyliczenieAmortyzacji WyliczAmortyzacje(double wartosc, double stawka);

// Rule 2: the months of a card's first year, 12 minus the month of the date of start of use (its characters 4
// and 5; characters that are not digits count 0).
int MiesiacePierwszegoRoku(const QString& dataRozpoczecia);

// Rule 3: the year of a card's first record, the last four characters of the working date.
QString RokPierwszegoZapisu(const QString& dataListy);

// The method code of header item 16 for an option (1 to 4); an empty text for none.
const QString& KodSposobuAmortyzacji(int sposob);
// The option of a method code; 0 for an empty or unknown code.
int SposobAmortyzacjiZKodu(const QString& kod);

// A computed figure as the windows show it: plain number text, decimal comma, no trailing zeros (2000, 166,67).
QString TekstKwotySrodka(double wartosc);

// A box of the card windows as a number: a decimal comma or point, no grouping, an empty box 0; nothing when the
// text is no number.
std::optional<double> LiczbaPolaSrodka(const QString& tekst);
