#pragma once
// Pit5\wplaty<firm><yyyy>.dta: the yearly payments sheet of the owner, twelve WierszWplat lines of twelve
// items, months 1 to 12 in order; numbers bare with a decimal point, an empty item as nothing between the
// commas ("3,812.5,66.6,270.4,150,0,-45,,,,,"). The PIT-5 month save changes item 5 of one line; every
// other item goes back as it was read.
#include "core/formats/item.h"

#include <array>
#include <optional>
#include <vector>

struct WierszWplat {
    Item Miesiac;           // 1 the month 1 to 12
    Item SkladkiZUS;        // 2 the owner's social insurance contributions
    Item FunduszPracy;      // 3 the Labour Fund contribution
    Item SkladkaZdrowotna;  // 4 the deductible part of the health contribution
    Item WplataPit5;        // 5 the PIT-5 advance of the month
    Item WplataPit4;        // 6 the PIT-4 payment
    Item WplataVat7;        // 7 the VAT-7 payment; negative: an excess carried over
    Item Zapas8, Zapas9, Zapas10, Zapas11, Zapas12;  // spare, empty
    TORVAN_POLA(Miesiac, SkladkiZUS, FunduszPracy, SkladkaZdrowotna, WplataPit5, WplataPit4, WplataVat7, Zapas8,
                Zapas9, Zapas10, Zapas11, Zapas12)
};

struct PlikWplat {
    std::array<WierszWplat, 12> wiersze;
};

// A new sheet: line n holds n and eleven empty items.
PlikWplat NowyPlikWplat();
// The lines of a file's bytes that read whole, in order up to the first that does not; `caly` when they are
// exactly twelve whole lines of twelve items.
struct OdczytPlikuWplat {
    std::vector<WierszWplat> wiersze;
    bool caly = false;
};
OdczytPlikuWplat CzytajWierszeWplat(const QByteArray& bajty);
// The sheet of a file's bytes; nothing unless they hold exactly twelve whole lines of twelve items.
std::optional<PlikWplat> CzytajPlikWplat(const QByteArray& bajty);
// Twelve lines of twelve items.
QByteArray ZapiszPlikWplat(const PlikWplat& plik);
