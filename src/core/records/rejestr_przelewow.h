#pragma once
// rejestr_przelewow.h: the transfer register of a firm, Przelewy\<short name>.dat of the firm folder: the
// history of the transfer orders printed from the payables window. Each transfer adds one WpisPrzelewu of
// five items, each item on a line of its own (a text in double quotes, an empty item as an empty line);
// nothing is ever changed or removed.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QDate>
#include <QString>
#include <vector>

struct AppState;

struct WpisPrzelewu {
    Item Data;   // 1 the system date of the print, "dd,mm,yyyy"
    Item Skrot;  // 2 the supplier's short name in upper case, filled with "_" and cut to eight characters
    Item Konto;  // 3 the payee's account; the transfer order printout leaves it empty
    Item Kwota;  // 4 the amount as typed
    Item Opis;   // 5 the title in upper case at 52 characters, padded to 70, then "|"

    TORVAN_POLA(Data, Skrot, Konto, Kwota, Opis)
};

// The entry of a transfer printed on `dzien`.
WpisPrzelewu NowyWpisPrzelewu(const QDate& dzien, const QString& skrot, const QString& kwota, const QString& tytul);
// Item 2 as the register keeps it: "abc" gives "ABC_____".
QString SkrotPrzelewu(const QString& skrot);
// The month and year of item 1, from characters 4-5 and 7-10 whatever the separators; 0 when no number.
int MiesiacWpisu(const WpisPrzelewu& w);
QString RokWpisu(const WpisPrzelewu& w);

// The register of the active firm (its folder and its file name both from SkrotFirmy); error 52 when the
// short name is no plain file name. `tworzac`: a missing Przelewy folder is made.
Sciezka SciezkaRejestruPrzelewow(const AppState& stan, bool tworzac = false);

struct OdczytRejestruPrzelewow {
    std::vector<WpisPrzelewu> wpisy;
    bool urwany = false;  // the file ended inside an entry: the entries before it are kept
};
OdczytRejestruPrzelewow CzytajRejestrPrzelewow(QByteArray bajty);
// The five lines of one entry.
QByteArray ZapiszWpisPrzelewu(const WpisPrzelewu& wpis);
// Appends one entry to the active firm's register (the file and its Przelewy folder are made when missing).
void DopiszWpisPrzelewu(const AppState& stan, const WpisPrzelewu& wpis);
