#pragma once
// The PIT-5 files of the Pit5 folder of a firm: the taxpayer data Pit5\<firm>.dta (DanePodatnikaPIT5) and
// one declaration a month Pit5\<firm><MM><YYYY>.dta (DeklaracjaPIT5). Both are one record of 78 items, one
// item a line, the same family filled two ways: the taxpayer file leaves the month's amounts empty and keeps
// the firms' short names in items 75 and 76, a month file keeps its amounts and leaves those two empty.
#include "core/formats/item.h"
#include "core/formats/okres_miesiaca.h"
#include "core/formats/sciezka.h"

#include <array>
#include <optional>

inline constexpr int LiczbaPozycjiPIT5 = 78;

struct RekordPIT5 {
    std::array<Item, LiczbaPozycjiPIT5> pozycje{};
    // Item `nr` as the files number them, 1 to 78.
    Item& operator[](int nr) { return pozycje[static_cast<std::size_t>(nr - 1)]; }
    const Item& operator[](int nr) const { return pozycje[static_cast<std::size_t>(nr - 1)]; }
};
using DanePodatnikaPIT5 = RekordPIT5;
using DeklaracjaPIT5 = RekordPIT5;

// The record of a file's bytes; nothing when they do not hold 78 whole items.
std::optional<RekordPIT5> CzytajRekordPIT5(QByteArray bajty);
// The 78 items, one a line.
QByteArray ZapiszRekordPIT5(const RekordPIT5& r);

// The three PIT-5 files of a firm and a checked period: the taxpayer data, the month's declaration (its
// month in two digits) and the year's payments sheet, with the payments sheet's temporary name.
struct PlikiPIT5 {
    Sciezka danePodatnika;  // Pit5\<firm>.dta
    Sciezka deklaracja;     // Pit5\<firm><MM><YYYY>.dta
    Sciezka wplaty;         // Pit5\wplaty<firm><YYYY>.dta
    QString nazwaTymczasowaWplat;  // wplatyT<firm><YYYY>.dta
};
PlikiPIT5 PlikiPIT5Firmy(const QString& katalogFirmy, const QString& skrotFirmy, const OkresMiesiaca& okres);
