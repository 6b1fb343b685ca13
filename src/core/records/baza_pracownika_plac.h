#pragma once
// <payroll>\<firm>\Bazy\<code>.dta of the outside payroll program: an employee's base, BazaPracownikaPlac records of
// 155 items, one item a line, read to the end of the file. Every item keeps the form it was read in; the rewrite
// goes through <code>.Tym beside it.
#include "core/formats/item.h"

#include <QByteArray>
#include <array>
#include <vector>

inline constexpr int LiczbaPozycjiBazyPlac = 155;

struct BazaPracownikaPlac {
    std::array<Item, LiczbaPozycjiBazyPlac> pozycje{};
    // Item `nr` as the payroll program numbers them, 1 to 155: 2 surname, 3 first name, 9 the bonus, 15 the
    // addition, 154 a sequence number; 1, 51, 87, 88 and 155 are always texts.
    const Item& operator[](int nr) const { return pozycje[static_cast<std::size_t>(nr - 1)]; }
    Item& operator[](int nr) { return pozycje[static_cast<std::size_t>(nr - 1)]; }
};

// The records of a base file; `caly` is false when the file ends inside a record (that record is left out).
struct OdczytBazyPlac {
    std::vector<BazaPracownikaPlac> rekordy;
    bool caly = true;
};
OdczytBazyPlac CzytajBazePracownika(QByteArray dane);
// The records one item a line; items 1, 51, 87, 88 and 155 written as quoted texts whatever form they were read in.
QByteArray ZapiszBazePracownika(const std::vector<BazaPracownikaPlac>& rekordy);
