#pragma once
// Koszty\PrzychodyIkoszty<yy>.dat: the monthly revenue and costs of the costs window (PlikPrzychodowIKosztow),
// named by the working year's last two digits. Twelve records in month order, one to a line, nine items:
// numbers bare with a decimal point, an empty item as nothing between the commas.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <vector>

struct MiesiacPrzychodowIKosztow {
    Item NrMiesiaca;  // 1 the month 1 to 12
    Item Przychod;    // 2 revenue of the month
    Item Koszty;      // 3 costs of the month
    Item InneKoszty;  // 4 other costs, written empty
    Item Wynik;       // 5 revenue − total costs
    Item Rezerwa6, Rezerwa7, Rezerwa8, Rezerwa9;  // 6 to 9 spare numbers, carried
    TORVAN_POLA(NrMiesiaca, Przychod, Koszty, InneKoszty, Wynik, Rezerwa6, Rezerwa7, Rezerwa8, Rezerwa9)
};

// The file of the working date's year (its last two digits) under the firm folder, and its temporary name.
Sciezka PlikPrzychodowIKosztow(const QString& katalogFirmy, const QString& dataListy);
QString NazwaTymczasowaPrzychodowIKosztow(const QString& dataListy);

// The twelve records of a new file: the month number, 0, 0, two empty items and four zeros.
std::vector<MiesiacPrzychodowIKosztow> NowePrzychodyIKoszty();

struct OdczytPrzychodowIKosztow {
    std::vector<MiesiacPrzychodowIKosztow> miesiace;
    bool urwany = false;  // the file ends inside a record (that record is not kept)
};
OdczytPrzychodowIKosztow CzytajPrzychodyIKoszty(const QByteArray& bajty);
QByteArray ZapiszPrzychodyIKoszty(const std::vector<MiesiacPrzychodowIKosztow>& miesiace);
