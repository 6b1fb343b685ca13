#pragma once
// licznik_paragonow.h: the receipt counter of a firm, parametry\Numerator.dta: one line of 11 items.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

struct LicznikParagonow {
    Item NumerParagonu;    // 1 number of the last fiscal receipt
    Item ParagonOtwarty;   // 2 "1" while sold lines wait in the receipt queue, "0" after a receipt
    Item PortKasy;         // 3 copy of the fiscal printer port setting
    Item Rezerwa4, Rezerwa5, Rezerwa6, Rezerwa7, Rezerwa8, Rezerwa9, Rezerwa10, Rezerwa11;  // 4 to 11 spare

    TORVAN_POLA(NumerParagonu, ParagonOtwarty, PortKasy, Rezerwa4, Rezerwa5, Rezerwa6, Rezerwa7, Rezerwa8, Rezerwa9,
                Rezerwa10, Rezerwa11)
    bool otwarty() const { return ParagonOtwarty.tekst() == QStringLiteral("1"); }
};

// The file under the firm folder.
Sciezka SciezkaLicznikaParagonow(const QString& katalogFirmy);

// The counter as read, and whether all 11 items were there (the missing ones are empty).
struct OdczytLicznikaParagonow {
    LicznikParagonow licznik;
    bool pelny = false;
};
// Error 53 when the file is missing.
OdczytLicznikaParagonow CzytajLicznikParagonow(const Sciezka& plik);
// Writes the counter anew as one line of 11 items, through parametry\NumeratorZ.dta (the save of the firm
// window names its own temporary file, NumeratorS.dta).
void ZapiszLicznikParagonow(const Sciezka& plik, const LicznikParagonow& licznik,
                            const QString& nazwaTymczasowa = QStringLiteral("NumeratorZ.dta"));
