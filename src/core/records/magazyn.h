#pragma once
// Magazyny\Magazyny.dat of a firm: the warehouse list, one Magazyn record of 14 items per line.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <vector>

struct Magazyn {
    Item NrMagazynu;             // 1 the line's position, always two characters (" 1" to "99", "01")
    Item Symbol;                 // 2 one character
    Item Miejsce;                // 3 place
    Item Odpowiedzialny;         // 4 person responsible, surname first
    Item SciezkaMagazynu;        // 5 the warehouse's data folder (a firm folder, no trailing separator)
    Item SciezkaOddzialu2;       // 6
    Item SciezkaOddzialu3;       // 7
    Item Zapas8, Zapas9, Zapas10, Zapas11, Zapas12;
    Item SkrotFirmy;             // 13 the firm whose list this is
    Item PoziomKosztowOddzialu;  // 14 the branch's monthly cost level
    TORVAN_POLA(NrMagazynu, Symbol, Miejsce, Odpowiedzialny, SciezkaMagazynu, SciezkaOddzialu2, SciezkaOddzialu3,
                Zapas8, Zapas9, Zapas10, Zapas11, Zapas12, SkrotFirmy, PoziomKosztowOddzialu)
};

constexpr int LiczbaPozycjiMagazynu = 14;
constexpr int NajwiecejMagazynow = 99;  // the number has two characters

// The list under a firm folder.
Sciezka PlikMagazynow(const QString& katalogFirmy);

// Every line; error 53 (or 76) when missing.
std::vector<Magazyn> CzytajMagazyny(const Sciezka& plik);
// Writes the whole list through MagazynyT.dat beside it.
void ZapiszMagazyny(const Sciezka& plik, const std::vector<Magazyn>& magazyny);

// A warehouse number right-aligned in two characters: " 1", "12".
QString NumerMagazynu(int numer);

// How windows list a warehouse: number, ".", symbol, " - ", place ("01.A - Kraków").
QString TekstMagazynu(const Magazyn& magazyn);
// The symbol back from such a text: the character after the first point (empty when there is none).
QString SymbolZTekstuMagazynu(const QString& tekst);
