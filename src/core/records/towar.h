#pragma once
// towar.h: one line of a goods file (bazy\Towary.dta, bazy\Pozostale.dta, bazy\Przec<code>.dta).
//
// Nineteen items a record, in file order. Every item keeps the form it was read in, so a record that an
// operation does not change goes back into the file byte for byte.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <vector>

struct Towar {
    Item Nr;                      // 1 position of the record in its file, 1 for the first line
    Item Nazwa;                   // 2
    Item Dostawca;                // 3 supplier's short name; "NNNN" for goods added by hand
    Item CenaNettoZakupu;         // 4 decimal comma
    Item StawkaVat;               // 5 one of the VAT-rate texts ("23", "zw" ...)
    Item Ilosc;                   // 6 "#####0.00", decimal comma
    Item CenaBruttoSprzedazy;     // 7 decimal comma
    Item JednostkaMiary;          // 8
    Item DataZakupu;              // 9 "dd-mm-yyyy"
    Item Grupa;                   // 10 GrupaTowaru, 15 characters
    Item CenaBruttoZakupu;        // 11 decimal comma
    Item IloscSprzedana;          // 12 empty until the first sale from the goods list
    Item PKWiU;                   // 13
    Item DataOstatniejSprzedazy;  // 14
    Item NrPozycjiFakturyZakupu;  // 15 line of the purchase invoice; "brak" for goods added by hand
    Item NrFakturyZakupu;         // 16 "wpis ręczny" for goods added by hand
    Item KodTowaru;               // 17 catalogue number or goods code
    Item Uwagi;                   // 18 remarks; "Zam..." marks goods reserved by a customer order
    Item ZapasMinimalny;          // 19

    TORVAN_POLA(Nr, Nazwa, Dostawca, CenaNettoZakupu, StawkaVat, Ilosc, CenaBruttoSprzedazy, JednostkaMiary, DataZakupu,
                Grupa, CenaBruttoZakupu, IloscSprzedana, PKWiU, DataOstatniejSprzedazy, NrPozycjiFakturyZakupu,
                NrFakturyZakupu, KodTowaru, Uwagi, ZapasMinimalny)
};

// The goods group of field 10: the group name in 13 characters and the group code in 2.
struct GrupaTowaru {
    QString nazwa;  // without the padding
    QString kod;    // without the padding

    // The 15-character form: the name cut or padded with blanks to 13, the code right-justified in 2.
    QString Spakuj() const;
    static QString Spakuj(const QString& nazwa, const QString& kod);
    // Splits a stored field at character 13; both parts lose their padding.
    static GrupaTowaru Rozpakuj(const QString& pole);
    // The group of a record whose group was never chosen: "Ogolna       00".
    static QString Ogolna() { return QStringLiteral("Ogolna       00"); }

    // Group names compare without regard to letter case or Polish diacritics ("OGOLNA", "OGÓLNA" and
    // "Ogólna" are one group); codes compare without their padding.
    static QString KluczNazwy(const QString& nazwa);
    bool tenSam(const GrupaTowaru& inna) const;
};

// Every record of a goods file. Error 53 when the file is missing.
std::vector<Towar> CzytajTowary(const Sciezka& plik);
// The records of a goods file's bytes; a record the end of the file cuts short has its missing items empty.
OdczytRekordow<Towar> CzytajTowary(QByteArray bajty);
// The lines of a goods file, one record a line ended by CR LF.
QByteArray ZapiszTowary(const std::vector<Towar>& towary);
