#pragma once
// The save of a customer order ("&Zapisz zamówienie"): the order file ZamowieniaS\Zs<yy><mm><nnnnn>.dat,
// the reservation tags of its lines in bazy\Towary.dta and, for a new order, its number in
// Parametry\NumZS<yy>.dat, all as one save of several files, so that every file is new or every file is
// as it was.
//
// The first phase writes nothing: it checks the boxes (the number a whole number 1 to 99 999, the order
// date a real date, from which alone the names are built, the rate of an order in EUR), holds and reads
// the counter table, the order file and the goods file (after the busy test) and prepares each new
// content: the order, the goods file rewritten once with the order's old tags taken out and one tag for
// each current line, the table advanced. The second replaces them. A failure shows "Błąd nr " with its
// step, never "Zamówienie zapisane ", and leaves the save button to the user.
//
// The order the window loaded from the register is saved again under its own name (DopiszDoZamowienia,
// after its question): its first status is kept and it takes no number.
#include "core/formats/plik_danych.h"

#include <QString>

struct AppState;
class Dialogs;
struct ZamowienieNaEkranie;

struct WynikZapisuZamowienia {
    bool zapisano = false;
    QString numer;  // the number box after the save, with a blank in the sign's place
    QString plik;   // "Zs<yy><mm><nnnnn>.dat"
};

// The steps that the error messages name.
namespace KrokZapisuZamowienia {
constexpr int Sprawdzenie = 1000, Numer = 1001, Zamowienie = 1, Towary = 84, ZapisTowarow = 88, Numeracja = 110;
}

// Saves the order of the window. While the number box holds the opening's proposal a new order takes the
// next number of the order date's month; a typed number is taken as typed, the month's range raised to
// hold it, and refused when its order exists. On success the number box shows the number, LicznikPozycji
// is 0, PlikDokumentu the order's name and "Zamówienie zapisane " is shown.
WynikZapisuZamowienia ZapiszZamowienie(AppState& stan, ZamowienieNaEkranie& z, Dialogs& dialogs,
                                       const ZapisWieluPlikow::PunktKroku& punkt = {});
