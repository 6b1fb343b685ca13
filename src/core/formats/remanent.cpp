/*
 * Finds, reads and rewrites the .REM file of one day under Remanenty, and works out what a line of
 * it is worth. The file is replaced through the temporary ReT.REM.
 */
#include "core/formats/remanent.h"

#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"

Sciezka SciezkaRemanentu(const QString& katalogFirmy, const QString& dzien) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("Remanenty\\Re") + dzien + QStringLiteral(".REM"));
}

std::vector<Remanent> CzytajRemanent(const Sciezka& plik) { return CzytajRekordy<Remanent>(CzytajPlik(plik)); }

void ZapiszRemanent(const Sciezka& plik, const std::vector<Remanent>& linie) {
    ZapisPrzezPlikTymczasowy(plik, QStringLiteral("ReT.REM"), ZapiszRekordy(linie, Ksztalt::WierszNaRekord));
}

double IloscRemanentu(const Remanent& linia) { return LiczbaZPozycji(linia.Ilosc); }

// Quantity and price are multiplied first and only the product goes to GroszeKwoty, so the price
// is not rounded by itself. A price held as text is parsed by LiczbaRegionalna instead.
std::int64_t WartoscRemanentuWGroszach(const Remanent& linia) {
    const Item& c = linia.CenaNettoZakupu;
    const double cena = c.jestLiczba() ? LiczbaZPozycji(c) : LiczbaRegionalna(c.tekst(), 0.0);
    return GroszeKwoty(IloscRemanentu(linia) * cena);
}
