#pragma once
// Wyposazenie\Wyposazenie.dta of a firm: its equipment register, one entry of ten items a line, rewritten
// through Wyposazenie\WyposazenieT.dta.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QString>

struct PozycjaWyposazenia {
    Item NrPozycji;            // 1 a bare whole number; 1, 2, 3 ... in file order
    Item NazwaWyposazenia;     // 2
    Item DataZakupu;           // 3 "dd-mm-yyyy"
    Item NumerDowodu;          // 4 the purchase document
    Item WartoscNetto;         // 5 as typed, decimal comma
    Item Lokalizacja;          // 6
    Item Uwagi;                // 7
    Item OsobaOdpowiedzialna;  // 8
    Item Zapas9;               // 9 0; nothing in the first entry of a new file
    Item Zapas10;              // 10 ""; nothing in the first entry of a new file

    TORVAN_POLA(NrPozycji, NazwaWyposazenia, DataZakupu, NumerDowodu, WartoscNetto, Lokalizacja, Uwagi,
                OsobaOdpowiedzialna, Zapas9, Zapas10)
};

using OdczytWyposazenia = OdczytZbioru<PozycjaWyposazenia>;
OdczytWyposazenia CzytajWyposazenie(QByteArray dane);

// Wyposazenie\Wyposazenie.dta under the firm folder; the folder is made when missing.
Sciezka SciezkaWyposazenia(const QString& katalogFirmy);
inline const QString NazwaTymczasowaWyposazenia = QStringLiteral("WyposazenieT.dta");
