#pragma once
// nota_ksiegowa.h: one accounting note, Noty\Nota<mm-yyyy><nnnnn>.dat of the firm folder: one record of 45
// items written item by item (items 1 to 6 one a line, each of the five rows a line of three items, items 22
// to 45 one a line). The ten amounts are bare numbers with a decimal point; readers take the items in order
// and do not count on the line ends.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QDate>
#include <QString>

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

// The note read from its file: error 53 when missing, 76 when its folder is, 62 naming the file when it
// ends before its 45th item.
NotaKsiegowa CzytajNoteKsiegowa(const Sciezka& plik);

// "Noty\Nota" + mm-yyyy + the five-digit number + ".dat": the name of note `numer` of the month of `miesiac`.
QString SciezkaNotyKsiegowej(const QDate& miesiac, long long numer);
