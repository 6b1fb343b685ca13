#pragma once
// One line of a stocktaking file Remanenty\Re<dd-mm-yyyy>.REM: the goods of the active warehouse as they
// stood on that date, one line per goods item. No header, no totals.
//
// The quantity comes in two forms: the stocktaking run of the stock window writes it as a bare number with
// a decimal point ("12", "3.5"), the day opening and the goods list copy it from the goods file as quoted
// text with a decimal comma ("3,00"). Every reader takes both.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <vector>

struct Remanent {
    Item Dostawca, Nazwa, CenaNettoZakupu, Ilosc, DataZakupu, Grupa;
    TORVAN_POLA(Dostawca, Nazwa, CenaNettoZakupu, Ilosc, DataZakupu, Grupa)
};

// Remanenty\Re<dd-mm-yyyy>.REM of a firm folder.
Sciezka SciezkaRemanentu(const QString& katalogFirmy, const QString& dzien);

std::vector<Remanent> CzytajRemanent(const Sciezka& plik);  // error 53 when missing
// Writes the whole stocktaking file, replacing a file of that name, through a temporary file of its own
// beside it (Re<dd-mm-yyyy>T.REM).
void ZapiszRemanent(const Sciezka& plik, const std::vector<Remanent>& linie, const PunktPrzepisania& przedZamiana = {});
// The same with the lines already put together as the record writer puts them, in pieces written one after
// another.
void ZapiszRemanent(const Sciezka& plik, const std::vector<QByteArrayView>& tresc, const PunktPrzepisania& przedZamiana = {});

enum class ZapisRemanentu { Zapisany, JuzByl, Niemozliwy };
// Writes the stocktaking file only when there is none, and only whole: the lines go to a temporary file of
// their own in the same folder, which is then linked under the file's name; the link fails when the file
// has appeared meanwhile, so a date's file is never overwritten, even by two writers at once. On a file
// system without links the file is created only when it does not exist and removed again when it could
// not be written whole. Niemozliwy: a missing folder or a failed write, with no file left behind.
ZapisRemanentu ZapiszRemanentRaz(const Sciezka& plik, const std::vector<Remanent>& linie);

// The quantity in either form.
double IloscRemanentu(const Remanent& linia);
// The value of a line: ZaokraglijKwote(quantity x purchase net price), in grosze.
std::int64_t WartoscRemanentuWGroszach(const Remanent& linia);
