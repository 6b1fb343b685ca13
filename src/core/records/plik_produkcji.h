#pragma once
// The month production files of a warehouse, in the firm folder's Produkcja folder: the month's product list
// (<symbol>PR<mm><yyyy>.dat, one TowarDoProdukcji a line) and the workers' production cards of the month
// (<symbol>KR<mm><yyyy>.dta). Each has its temporary twin with "T" before the extension. The names are built
// only from a month and a year already checked (OkresMiesiaca), so that a typed box can name no other file.
//
// Here too are the number readers every reader of the product list uses.
#include "core/formats/item.h"
#include "core/formats/okres_miesiaca.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <optional>
#include <vector>

struct TowarDoProdukcji {
    Item Nazwa;          // 1 name of the product or service; "Nowy towar" for a row added and not named yet
    Item IloscSzt;       // 2 pieces to produce in the month
    Item IloscOperacji;  // 3 operations per piece
    Item NormaCzasu;     // 4 time norm per piece, a decimal comma
    Item CzasProd;       // 5 production time as shown when saved; no reader takes it
    Item NormaWartosci;  // 6 value norm per piece, a decimal comma
    Item WartosPr;       // 7 production value as shown when saved; no reader takes it
    Item StawkaVat;      // 8 VAT rate text
    Item StatAk;         // 9 "P" goes to production, "N" does not
    Item Zapas10, Zapas11, Zapas12, Zapas13, Zapas14;  // always ""

    TORVAN_POLA(Nazwa, IloscSzt, IloscOperacji, NormaCzasu, CzasProd, NormaWartosci, WartosPr, StawkaVat, StatAk,
                Zapas10, Zapas11, Zapas12, Zapas13, Zapas14)
};

// The two month files of production.
enum class PlikMiesiacaProdukcji {
    ListaTowarow,  // PR ... .dat
    KartyPracownikow,  // KR ... .dta
};
struct NazwyPlikuProdukcji {
    QString plik;         // "Produkcja\\<symbol>PR<mm><yyyy>.dat", under the firm folder
    QString tymczasowy;   // "<symbol>PR<mm><yyyy>T.dat", in the same folder
};
NazwyPlikuProdukcji PlikiMiesiacaProdukcji(PlikMiesiacaProdukcji rodzaj, const QString& SymbolMagazynu,
                                           const OkresMiesiaca& okres);


// The lines of a list in order, up to the first that does not read whole: one cut short, or one whose norm
// is no number (the rows after it would be valued wrongly).
using OdczytListyProdukcji = OdczytZbioru<TowarDoProdukcji>;
OdczytListyProdukcji CzytajListeProdukcji(QByteArray bajty);

// A line of the list as the product grid's columns 1 to 9 give it, the texts through the codec (a double
// quote stored as two apostrophes) and five empty spare items.
TowarDoProdukcji TowarZKomorek(const QString (&kolumny)[9]);
QByteArray ZapiszListeProdukcji(const std::vector<TowarDoProdukcji>& lista);
