#pragma once
// The files of the outside payroll program, read only: the employee list <payroll>\<firm>\instal.dat
// (PracownikPlac records of 9 items) and one card file a month and employee <payroll>\<firm>\karta\<code><yy><mm>.dta
// (WpisKartyPracownika records of 177 items), both read item by item to the end of the file. Every item keeps
// the form it was read in; only the items a reader uses are parsed, by that reader.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <array>
#include <optional>
#include <vector>

struct PracownikPlac {
    Item Nazwisko;  // 1 the employee's name
    Item Kod;       // 2 the employee's code: its first 8 characters name the card files
    Item Pozycja3;  // 3
    Item Status;    // 4 the status ("W")
    Item Nazwa2;    // 5 a second name part
    Item Pozycja6, Pozycja7, Pozycja8;
    Item Pozycja9;  // 9 any value
    TORVAN_POLA(Nazwisko, Kod, Pozycja3, Status, Nazwa2, Pozycja6, Pozycja7, Pozycja8, Pozycja9)
};

inline constexpr int LiczbaPozycjiKartyPlac = 177;

struct WpisKartyPracownika {
    std::array<Item, LiczbaPozycjiKartyPlac> pozycje{};
    // Item `nr` as the payroll program numbers them, 1 to 177.
    const Item& operator[](int nr) const { return pozycje[static_cast<std::size_t>(nr - 1)]; }
    Item& operator[](int nr) { return pozycje[static_cast<std::size_t>(nr - 1)]; }
};

// The records of a card file; `urwany` when the file ends inside a record (that record is left out).
struct OdczytKartyPracownika {
    std::vector<WpisKartyPracownika> wpisy;
    bool urwany = false;
};
OdczytKartyPracownika CzytajKartePracownika(QByteArray bajty);

// The employee code as it names the card files: item 2 cut or filled with blanks to 8 characters, then the
// blanks at both ends removed.
QString KodKartyPracownika(const PracownikPlac& p);
// True when the code can name a file of the karta folder: not empty, not dots alone, no path separator, no
// drive colon and no character a file name cannot hold.
bool KodKartyBezpieczny(const QString& kod);

// The payroll folder of a firm and its files: <payroll>\<firm>, its instal.dat and its karta folder.
struct FolderPlac {
    Sciezka firma;
    Sciezka lista;
    Sciezka karty;
};
FolderPlac FolderPlacFirmy(const QString& sciezkaPlac, const QString& skrotFirmy);
