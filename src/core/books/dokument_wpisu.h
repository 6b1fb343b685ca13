#pragma once
// "Pokaż fakture" of the tax book window: the document a book entry was pulled from. The number cell of a
// sales entry names its invoice of the window's month; a purchase entry keeps its invoice file's path in
// field 32, which the purchase pull writes. Any other cell or entry opens nothing.
#include "core/books/dopisanie_wpisu.h"
#include "core/books/miesiac_ksiegi.h"

#include <QString>

enum class OknoDokumentu { Zadne, FakturaSprzedazy, RejestrZakupow };

struct DokumentWpisu {
    OknoDokumentu okno = OknoDokumentu::Zadne;
    QString MagazynDokumentu;      // the first character of column 1, whatever the cell chosen
    QString PlikDokumentu;         // a sales entry: "Fs<yy><mm><nnnnn>.dat" without its folder
    QString WybranaFakturaZakupu;  // a purchase entry: its column 1
};

// What the entry `wiersz` opens from its cell in column `kolumna`.
DokumentWpisu DokumentWpisuKsiegi(const OkresOkna& okres, const WierszKsiegi& wiersz, int kolumna);
