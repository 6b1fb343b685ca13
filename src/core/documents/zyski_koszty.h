#pragma once
// Koszty\ZyskiKoszty<yyyy><mm>.dat of a firm: one month of the wages and commissions sheet, one item a line.
// A header of 18 items, then as many employee rows of 15 items as header item 8 says, numbered 1 to n.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct NaglowekZyskowKosztow {
    Item MiesiacArkusza;     // 1 the month text, as in the file's name
    Item PrzychodNetto1;     // 2 A of branch I: net revenue of the month, a bare number with a decimal point
    Item PrzychodNetto2;     // 3 A of branch II
    Item PrzychodNetto3;     // 4 A of branch III
    Item UdzialPlac1;        // 5 D of branch I: the share of wages in income, percent, as typed
    Item UdzialPlac2;        // 6
    Item UdzialPlac3;        // 7
    Item LiczbaPracownikow;  // 8 the number of employee rows that follow
    Item KosztyNetto1;       // 9 B of branch I: net costs of the month, bare
    Item KosztyNetto2;       // 10
    Item KosztyNetto3;       // 11
    Item PodstawaProwizji1;  // 12 E of branch I: the commission base, as shown
    Item PodstawaProwizji2;  // 13
    Item PodstawaProwizji3;  // 14
    Item PodstawaWyliczenia; // 15 1 from the profit, 2 from the days' net takings, 3 from the tax book
    Item Zapas16, Zapas17, Zapas18;  // always ""
    TORVAN_POLA(MiesiacArkusza, PrzychodNetto1, PrzychodNetto2, PrzychodNetto3, UdzialPlac1, UdzialPlac2, UdzialPlac3,
                LiczbaPracownikow, KosztyNetto1, KosztyNetto2, KosztyNetto3, PodstawaProwizji1, PodstawaProwizji2,
                PodstawaProwizji3, PodstawaWyliczenia, Zapas16, Zapas17, Zapas18)
};

struct PozycjaZyskowKosztow {
    Item NumerWiersza;        // 1 the row's position 1 to n
    Item NazwiskoPracownika;  // 2
    Item ImiePracownika;      // 3
    Item PlacaBrutto;         // 4 gross pay, as the grid shows it
    Item PlacaNetto;          // 5 net pay
    Item Zapas6;              // 6 ""
    Item Prowizja1;           // 7 commission from branch I
    Item Prowizja2;           // 8
    Item Prowizja3;           // 9
    Item Wskaznik1;           // 10 share index in branch I
    Item Wskaznik2;           // 11
    Item Wskaznik3;           // 12
    Item DodatkiPotracenia;   // 13 additions less deductions
    Item WyplataNetto;        // 14 net payout
    Item Zapas15;             // 15 ""
    TORVAN_POLA(NumerWiersza, NazwiskoPracownika, ImiePracownika, PlacaBrutto, PlacaNetto, Zapas6, Prowizja1, Prowizja2,
                Prowizja3, Wskaznik1, Wskaznik2, Wskaznik3, DodatkiPotracenia, WyplataNetto, Zapas15)
};

struct ZyskiKoszty {
    NaglowekZyskowKosztow naglowek;
    std::vector<PozycjaZyskowKosztow> pozycje;
};

// The year and month of a sheet from its year box (four digits) and month box (a number 1 to 12, "3" or "03").
struct OkresZyskowKosztow {
    int rok = 0;
    int miesiac = 0;
};
std::optional<OkresZyskowKosztow> OkresZTekstow(const QString& rok, const QString& miesiac);
// "Koszty\ZyskiKoszty202403.dat": the month always in two digits.
QString NazwaZyskowKosztow(const OkresZyskowKosztow& okres);
// The file under a firm folder, its Koszty folder made when missing.
Sciezka PlikZyskowKosztow(const QString& katalogFirmy, const OkresZyskowKosztow& okres);

// A month file as read: the header and the rows that read whole. `caly` is false when the file ends before its
// last row, its item 8 is no whole number or an item ends cut.
struct OdczytZyskowKosztow {
    ZyskiKoszty plik;
    bool naglowekCaly = false;  // the 18 items of the header read, item 8 a whole number
    bool caly = false;
};
OdczytZyskowKosztow CzytajZyskiKoszty(QByteArray dane);
QByteArray ZapiszZyskiKoszty(const ZyskiKoszty& plik);
