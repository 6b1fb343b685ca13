#pragma once
// Koszty\Koszt<yyyy>.dta: the year file of the monthly shared-cost summaries (PlikKosztowWspolnych). Twelve
// records, months 1 to 12 in order, one to a line, no header: numbers bare with a decimal point, texts quoted.
// Every save writes the indicator in force into all twelve records.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <vector>

struct MiesiacKosztowWspolnych {
    Item NrMiesiaca;          // 1 the month 1 to 12
    Item PrzychodNetto;       // 2 total net revenue of the month
    Item PrzychodZwolniony;   // 3 exempt revenue of the month
    Item KosztWspolnyNetto;   // 4 net total of the shared costs
    Item VatNaliczony;        // 5 input VAT of the month
    Item VatWspolny;          // 6 VAT total of the shared costs
    Item WskaznikProporcji;   // 7 the proportion indicator in force
    Item KwotaZmniejszenia;   // 8 the reduction of input VAT, whole units
    Item Rezerwa9, Rezerwa10;   // 9, 10 spare numbers, 0
    Item Rezerwa11, Rezerwa12;  // 11, 12 spare texts, ""
    TORVAN_POLA(NrMiesiaca, PrzychodNetto, PrzychodZwolniony, KosztWspolnyNetto, VatNaliczony, VatWspolny,
                WskaznikProporcji, KwotaZmniejszenia, Rezerwa9, Rezerwa10, Rezerwa11, Rezerwa12)
};

// Koszty\Koszt<yyyy>.dta under the firm folder, and the temporary name its save goes through.
Sciezka PlikKosztowWspolnych(const QString& katalogFirmy, const QString& rok);
QString NazwaTymczasowaKosztowWspolnych(const QString& rok);

// A month never saved: its number, zeros, the indicator given and two empty texts.
MiesiacKosztowWspolnych PustyMiesiacKosztowWspolnych(int miesiac, const Item& wskaznik);

// The records of a file's bytes; `urwany` when it ends inside one (that record is not kept).
struct OdczytKosztowWspolnych {
    std::vector<MiesiacKosztowWspolnych> miesiace;
    bool urwany = false;
};
OdczytKosztowWspolnych CzytajKosztyWspolne(const QByteArray& bajty);
QByteArray ZapiszKosztyWspolne(const std::vector<MiesiacKosztowWspolnych>& miesiace);
