#pragma once
// plik_akcyzy.h: the excise document of the coal of a sales invoice, AKCYZAZ\AC<yy><mm><nnnnn>.txt of the
// firm folder: a header line of 15 items and one line of 25 items for each invoice line that carries a CN
// or PKWiU code, in the invoice's order. The invoice line's items travel as the invoice file holds them;
// the excise register multiplies item 3 (the quantity) by item 4 (the rate per tonne) on every line.
#include "core/formats/item.h"

#include <QDate>
#include <QString>
#include <vector>

struct NaglowekAkcyzy {
    Item NumerAkcyzy;        // 1 the five-digit excise number
    Item MagazynFaktury;     // 2 the invoice's warehouse symbol (invoice item 22), as read
    Item Wystawiajacy;       // 3 surname and first name of the person who issues documents
    Item SkrotFirmy;         // 4 the active firm's short name
    Item MiejsceWystawienia; // 5 the firm's town
    Item DataWystawienia;    // 6 the invoice's issue date "dd-mm-yyyy"
    Item Zapas7;             // 7 empty
    Item Przewoznik;         // 8 the carrier: the issuing person
    Item NazwaNabywcy;       // 9 invoice items 2 and 3 joined by a blank
    Item AdresNabywcy;       // 10 invoice items 5 to 10 joined by blanks
    Item NumerFaktury;       // 11 invoice item 18, as read
    Item NipNabywcy;         // 12 invoice item 4, as read: empty for a household
    Item PeselNabywcy;       // 13
    Item Zapas14, Zapas15;   // 14, 15 the number 0

    TORVAN_POLA(NumerAkcyzy, MagazynFaktury, Wystawiajacy, SkrotFirmy, MiejsceWystawienia, DataWystawienia, Zapas7,
                Przewoznik, NazwaNabywcy, AdresNabywcy, NumerFaktury, NipNabywcy, PeselNabywcy, Zapas14, Zapas15)
};

struct PozycjaAkcyzy {
    Item Nazwa, CenaNetto, Ilosc;  // 1 to 3 invoice line items 1 to 3, as read (the quantity in tonnes)
    Item StawkaAkcyzy;             // 4 the rate per tonne, as item 20
    Item StawkaVat, DataWystawienia, JednostkaMiary, CenaNettoZakupu, ZnacznikPozycji, CenaBrutto, DataZakupu,
        CenaBruttoZakupu, KodCN, DataSprzedazy, NrFakturyZakupu, KodTowaru, Dostawca, NrTowaru, Grupa;  // 5 to 19 as read
    Item StawkaAkcyzyTony;         // 20 the rate per tonne of the line's CN code; 0 for a line of no excise code
    Item WartoscOpalowa;           // 21 the calorific value; 0 for a line of no excise code
    Item KodCnAkcyzy;              // 22 the CN code of the settings' excise entry; empty for no excise code
    Item Zapas23, Zapas24;         // 23, 24 ""
    Item Zapas25;                  // 25 the number 0

    TORVAN_POLA(Nazwa, CenaNetto, Ilosc, StawkaAkcyzy, StawkaVat, DataWystawienia, JednostkaMiary, CenaNettoZakupu,
                ZnacznikPozycji, CenaBrutto, DataZakupu, CenaBruttoZakupu, KodCN, DataSprzedazy, NrFakturyZakupu,
                KodTowaru, Dostawca, NrTowaru, Grupa, StawkaAkcyzyTony, WartoscOpalowa, KodCnAkcyzy, Zapas23, Zapas24,
                Zapas25)
};

struct PlikAkcyzy {
    NaglowekAkcyzy naglowek;
    std::vector<PozycjaAkcyzy> pozycje;
};

QByteArray ZapiszPlikAkcyzy(const PlikAkcyzy& plik);
// The document in its bytes; `urwany` when the file ends inside a record.
struct OdczytAkcyzy {
    PlikAkcyzy plik;
    bool urwany = false;
};
OdczytAkcyzy CzytajPlikAkcyzy(QByteArray bajty);

// "AKCYZAZ\AC<yy><mm><nnnnn>.txt": the year and month of the invoice's sale date and the excise number.
QString SciezkaPlikuAkcyzy(const QDate& dataSprzedazy, int numer);
