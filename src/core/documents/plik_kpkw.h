#pragma once
// KP\Kp<nnnnn><dd-mm-yyyy>.dta and KW\Kw<nnnnn><dd-mm-yyyy>.dta: one cash voucher (PlikKPKW) of the firm, the
// register of issued vouchers. The header NaglowekKPKW, then one PozycjaKPKW for each line of the voucher,
// every item a quoted text but the header's spare items 7 to 9, which are empty (nothing between the commas).
#include "core/formats/item.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

struct NaglowekKPKW {
    Item Numer;        // 1 five digits
    Item Nazwisko;     // 2 surname or firm name
    Item Imie;         // 3 first name or the rest of the name
    Item Adres;        // 4
    Item NumerKonta;   // 5 the settlement account
    Item Data;         // 6 "dd-mm-yyyy"
    Item Zapas7, Zapas8, Zapas9;  // 7 to 9 empty
    TORVAN_POLA(Numer, Nazwisko, Imie, Adres, NumerKonta, Data, Zapas7, Zapas8, Zapas9)
};

struct PozycjaKPKW {
    Item NrKol;         // 1 the row of the takings line
    Item Nazwa;         // 2
    Item Brutto;        // 3 gross unit price
    Item Ilosc;         // 4
    Item WartoBrutto;   // 5 gross value
    Item Winien;        // 6
    Item Ma;            // 7
    Item Zapas8, Zapas9;  // 8 and 9 empty texts
    TORVAN_POLA(NrKol, Nazwa, Brutto, Ilosc, WartoBrutto, Winien, Ma, Zapas8, Zapas9)
};

struct PlikKPKW {
    NaglowekKPKW naglowek;
    std::vector<PozycjaKPKW> pozycje;
};

enum class RodzajKPKW { KP, KW };

// "KP\\Kp0001215-03-2021.dta" of a voucher numbered 1 to 99 999 dated on a real date; nothing otherwise.
std::optional<QString> NazwaPlikuKPKW(RodzajKPKW rodzaj, int numer, const QDate& data);
// The folder of the kind's vouchers under the firm folder, "KP" or "KW".
QString FolderKPKW(RodzajKPKW rodzaj);

// The file's bytes: records ended by CR LF.
QByteArray ZapiszPlikKPKW(const PlikKPKW& plik);
// The voucher of a file's bytes; nothing when it ends inside a record.
std::optional<PlikKPKW> CzytajPlikKPKW(QByteArray bajty);
