#pragma once
// dokument_zwrotu.h: the return documents of sold goods taken back from the takings, and their monthly
// counter, all in the folder Zwroty of the firm folder; yyyymm is the year and month of the working date.
//
// LicznikZwrotow, Zwroty\NumerZw<yyyymm>.dta: one quoted four-digit number a line, "0000" when the file is
// made, then one line per return document ("0001", "0002" ...). The last line is the number of the
// month's last document and so the count of the month's documents.
//
// DokumentZwrotu, Zwroty\Zw<yyyymm><nnnn>.dta: one PozycjaZwrotu a line, no header; the tax book reads the
// documents of a month from 0001 to the counter's last number.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <vector>

// One returned line: the reversing takings line of the returned row (quantity negative), with field 1 the
// number of the returned receipt and field 12 the day of the return.
struct PozycjaZwrotu {
    Item NrParagonu;           // 1 the returned receipt's number as typed; empty when it was not asked
    Item Nazwa, CenaNetto, StawkaVat, Ilosc, CenaBrutto, CenaNettoZakupu, DataZakupu, NrFakturyZakupu, Dostawca,
        Grupa;                 // 2 to 11 as in the takings line
    Item DzienZwrotu;          // 12 the day of the working date, two digits
    Item JednostkaMiary, NrKatalogowy, CenaBruttoPierwotna;  // 13 to 15 as in the takings line
    TORVAN_POLA(NrParagonu, Nazwa, CenaNetto, StawkaVat, Ilosc, CenaBrutto, CenaNettoZakupu, DataZakupu,
                NrFakturyZakupu, Dostawca, Grupa, DzienZwrotu, JednostkaMiary, NrKatalogowy, CenaBruttoPierwotna)
};

// The highest number of a month's return series.
inline constexpr int kNajwyzszyNumerZwrotu = 9999;

// "Zwroty\NumerZw<yyyymm>.dta" under the firm folder, for the period "yyyymm".
Sciezka SciezkaLicznikaZwrotow(const QString& katalogFirmy, const QString& okres);
// "Zwroty\Zw<yyyymm><nnnn>.dta" under the firm folder.
Sciezka SciezkaDokumentuZwrotu(const QString& katalogFirmy, const QString& okres, int numer);
// The number in four digits with leading zeros ("0007").
QString NumerZwrotuTekst(int numer);

// The number on the counter's last line, read from the counter file's bytes: the month's last return
// document and the count of its documents; 0 for an empty file. A last line that is no number gives -1.
int OstatniNumerZwrotu(const QByteArray& licznik);
// The counter of a month read from its file: 0 when the file is missing.
int LiczbaZwrotowMiesiaca(const QString& katalogFirmy, const QString& okres);
// The line a new number adds to the counter file: "nnnn" quoted, ended by CR LF.
QByteArray LiniaLicznikaZwrotow(int numer);

// Every line of a return document; error 53 naming it when it is missing, 62 when it ends inside a line.
std::vector<PozycjaZwrotu> CzytajDokumentZwrotu(const Sciezka& plik);
QByteArray ZapiszDokumentZwrotu(const std::vector<PozycjaZwrotu>& pozycje);
