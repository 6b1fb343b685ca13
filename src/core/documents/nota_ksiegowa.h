#pragma once
// nota_ksiegowa.h: one accounting note, Noty\Nota<mm-yyyy><nnnnn>.dat of the firm folder: one record of 45
// items written item by item (items 1 to 6 one a line, each of the five rows a line of three items, items 22
// to 45 one a line). The ten amounts are bare numbers with a decimal point; readers take the items in order
// and do not count on the line ends.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

struct NotaKsiegowa {
    Item NumerNoty;            // 1 five digits
    Item RodzajNoty;           // 2 "Nota księgowa"
    Item DataFaktury;          // 3 "dd-mm-yyyy" of the document the note concerns
    Item DataWystawienia;      // 4 issue date "dd-mm-yyyy"
    Item NrFakturyPowtorzony;  // 5 the same text as item 6
    Item NrFaktury;            // 6 what the note concerns
    Item Tresc1, Obciazenie1, Uznanie1;  // 7 to 21: five rows of text, charge and credit
    Item Tresc2, Obciazenie2, Uznanie2;
    Item Tresc3, Obciazenie3, Uznanie3;
    Item Tresc4, Obciazenie4, Uznanie4;
    Item Tresc5, Obciazenie5, Uznanie5;
    Item NazwaOdbiorcy;        // 22
    Item NazwiskoOdbiorcy;     // 23 always empty
    Item ImieOdbiorcy;         // 24
    Item NipOdbiorcy;          // 25 as typed
    Item KodOdbiorcy;          // 26
    Item PocztaOdbiorcy;       // 27
    Item AdresOdbiorcy;        // 28
    Item TelefonWystawcy;      // 29
    Item Zapas30, Zapas31, Zapas32, Zapas33, Zapas34, Zapas35, Zapas36, Zapas37, Zapas38, Zapas39, Zapas40, Zapas41,
        Zapas42, Zapas43, Zapas44, Zapas45;  // 30 to 45 always empty

    TORVAN_POLA(NumerNoty, RodzajNoty, DataFaktury, DataWystawienia, NrFakturyPowtorzony, NrFaktury, Tresc1,
                Obciazenie1, Uznanie1, Tresc2, Obciazenie2, Uznanie2, Tresc3, Obciazenie3, Uznanie3, Tresc4,
                Obciazenie4, Uznanie4, Tresc5, Obciazenie5, Uznanie5, NazwaOdbiorcy, NazwiskoOdbiorcy, ImieOdbiorcy,
                NipOdbiorcy, KodOdbiorcy, PocztaOdbiorcy, AdresOdbiorcy, TelefonWystawcy, Zapas30, Zapas31, Zapas32,
                Zapas33, Zapas34, Zapas35, Zapas36, Zapas37, Zapas38, Zapas39, Zapas40, Zapas41, Zapas42, Zapas43,
                Zapas44, Zapas45)
};
constexpr int LiczbaPozycjiNoty = 45;

constexpr int NajwyzszyNumerNoty = 99999;

// The note read from its file: error 53 when missing, 76 when its folder is, 62 naming the file when it
// ends before its 45th item.
NotaKsiegowa CzytajNoteKsiegowa(const Sciezka& plik);
// The note of a file's bytes and the number of items it had: fewer than 45 when the bytes end inside it
// (the items past the end are left empty).
struct OdczytNotyKsiegowej {
    NotaKsiegowa nota;
    int pozycji = 0;
    bool cala() const { return pozycji == LiczbaPozycjiNoty; }
};
OdczytNotyKsiegowej CzytajNoteKsiegowaZBajtow(QByteArray bajty);

// The file's 35 lines: items 1 to 6 one a line, each row one line of its three items, items 22 to 45 one a
// line. An unedited note read from a file is written back byte for byte.
QByteArray ZapiszNoteKsiegowa(const NotaKsiegowa& nota);

// An amount of the note as stored: a bare number with a decimal point in its shortest form (150, 12.5,
// 1234.57, 123456.78).
Item KwotaNoty(std::int64_t grosze);
// An amount item in grosze: a point or a comma, with or without a zero before it, an empty item 0; nothing
// for an item that is no amount.
std::optional<std::int64_t> GroszeNoty(const Item& kwota);

// "Noty\Nota" + mm-yyyy + the five-digit number + ".dat" under the firm folder: the name of note `numer`
// of month `miesiac` (1 to 12) of the four-digit year `rok`. Nothing for any other month, year or number
// (1 to 99 999), so that no name reaches another folder or a note the table cannot hold.
std::optional<QString> SciezkaNotyKsiegowej(int miesiac, int rok, long long numer);
