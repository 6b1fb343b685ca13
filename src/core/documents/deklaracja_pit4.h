#pragma once
// Pit4\<firm><MM><RRRR>.dta: the firm's monthly PIT-4 declaration, one record of 57 items, one item a line.
// Items 1, 5, 7, 9 to 14, 16, 18 and 54 to 56 are the payer's header, 19 to 42 the eight rows of income
// sources (number of taxpayers, sum paid, advance), 43 to 52 the boxes 44 to 53 of part C as their texts, 53
// the explanation.
#include "core/formats/item.h"
#include "core/formats/okres_miesiaca.h"
#include "core/formats/sciezka.h"

#include <array>
#include <optional>

inline constexpr int LiczbaPozycjiPIT4 = 57;

struct DeklaracjaPIT4 {
    std::array<Item, LiczbaPozycjiPIT4> pozycje{};
    // Item `nr` as the file numbers them, 1 to 57.
    Item& operator[](int nr) { return pozycje[static_cast<std::size_t>(nr - 1)]; }
    const Item& operator[](int nr) const { return pozycje[static_cast<std::size_t>(nr - 1)]; }
};

// The items of the payer's header that the declaration carries from save to load.
inline constexpr int PozycjeNaglowkaPIT4[] = {1, 5, 7, 9, 10, 11, 12, 13, 14, 16, 18, 54, 55, 56};

// The declaration of a file's bytes; nothing unless they hold 57 whole items and item 1 is a whole number.
std::optional<DeklaracjaPIT4> CzytajDeklaracjePIT4(QByteArray bajty);
// The 57 items, one a line.
QByteArray ZapiszDeklaracjePIT4(const DeklaracjaPIT4& d);
// Pit4\<firm><MM><RRRR>.dta of a firm folder, the month in two digits.
Sciezka PlikDeklaracjiPIT4(const QString& katalogFirmy, const QString& skrotFirmy, const OkresMiesiaca& okres);
