#pragma once
// wpis_ksiegi.h: one entry of the tax book's month file ksiega\ksie<yy><mm>.dta (KsiegaMiesieczna), one
// entry to a line, no header.
//
// The month's layout decides how many items every entry of the file has: 36 up to the period
// OkresZmianyUkladu ("yyyymm", compared as text) and 44 after it, fields 37 to 44 existing only then.
// Readers take a fixed number of items per entry and do not look at line ends, so an entry with an item
// too few puts every later entry of the file out of step. Amounts are texts with a decimal comma (a
// decimal point is read too); an amount not entered is "0".
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <array>
#include <vector>

struct WpisKsiegi {
    Item NrPozycji;              // 1 entry number, bare; 1, 2, 3 ... in file order after a sort
    Item Dzien;                  // 2 day of the month of the event, "01" to "31"
    Item NrDokumentu;            // 3 number of the document
    Item NazwaPodmiotu;          // 4 counterparty: firm name or surname and first name
    Item AdresPodmiotu;          // 5 " " postal code " " post office
    Item RodzajTransakcji;       // 6 the entry kind
    Item WartoscSprzedazy;       // 7 revenue from sales of goods and services
    Item PozostalePrzychody;     // 8 other revenue
    Item ZakupTowarow;           // 9 purchase of goods and materials
    Item KosztyUboczneZakupu;    // 10 incidental costs of purchase
    Item ZakupSrodkowTrwalych;   // 11 purchase of fixed assets
    Item KwotaWynagrodzen;       // 12 wages
    Item PozostaleWydatki;       // 13 other expenses
    Item DataWystawienia;        // 14 date of the document, "dd-mm-yyyy"
    Item Uwagi;                  // 15 remark, or a description of the kind
    Item ZnacznikiJPK;           // 16 JPK markers, 161 characters at fixed positions
    Item NipPodmiotu;            // 17 NIP of the counterparty
    Item NettoVatD;              // 18 net of the sales-and-purchases group at rate D
    Item NettoVatC;              // 19 ... at rate C
    Item NettoVatB;              // 20 ... at rate B
    Item NettoVat22;             // 21 ... at the former 22 %
    Item NettoVatA;              // 22 ... at rate A
    Item NettoZw;                // 23 ... exempt
    Item PozostaleNettoVatD;     // 24 net of the other group at rate D
    Item PozostaleNettoVatC;     // 25 ... at rate C
    Item PozostaleNettoVatB;     // 26 ... at rate B
    Item PozostaleNettoVat22;    // 27 ... at the former 22 %
    Item PozostaleNettoVatA;     // 28 ... at rate A
    Item PozostaleNettoZw;       // 29 ... exempt
    Item TypPlatnikaVat;         // 30 VAT payer type of the document ("V", "FP", "U", "FP    " ...)
    Item NettoNp;                // 31 net not subject to VAT, sales-and-purchases group
    Item KopiaNrDokumentu;       // 32 the document number once more, or empty
    Item ProcentOdliczeniaVat;   // 33 "100" or "50"
    Item PozostaleNettoNp;       // 34 net not subject to VAT, other group
    Item NrKontaFK;              // 35 account number, empty in the tax book
    Item KwalifikacjaKosztu;     // 36 "1" shared costs, "2" exempt, otherwise any other text
    Item Miejscowosc;            // 37 town of the counterparty (44-item layout only, as are 38 to 44)
    Item Ulica;                  // 38 street
    Item NrDomu;                 // 39 house number
    Item NrLokalu;               // 40 flat number
    Item Rezerwa41, Rezerwa42, Rezerwa43, Rezerwa44;  // 41 to 44 written empty, carried over unchanged

    TORVAN_POLA(NrPozycji, Dzien, NrDokumentu, NazwaPodmiotu, AdresPodmiotu, RodzajTransakcji, WartoscSprzedazy,
                PozostalePrzychody, ZakupTowarow, KosztyUboczneZakupu, ZakupSrodkowTrwalych, KwotaWynagrodzen,
                PozostaleWydatki, DataWystawienia, Uwagi, ZnacznikiJPK, NipPodmiotu, NettoVatD, NettoVatC, NettoVatB,
                NettoVat22, NettoVatA, NettoZw, PozostaleNettoVatD, PozostaleNettoVatC, PozostaleNettoVatB,
                PozostaleNettoVat22, PozostaleNettoVatA, PozostaleNettoZw, TypPlatnikaVat, NettoNp,
                KopiaNrDokumentu, ProcentOdliczeniaVat, PozostaleNettoNp, NrKontaFK, KwalifikacjaKosztu,
                Miejscowosc, Ulica, NrDomu, NrLokalu, Rezerwa41, Rezerwa42, Rezerwa43, Rezerwa44)

    // Field n (1 to 44) of the entry, as the book numbers its items.
    Item& pole(int n);
    const Item& pole(int n) const;
    // The number at the start of field n, a comma taken as a point.
    double liczba(int n) const;
};

// True for the usual zero of an amount field, the bare 0 or the text "0" or "0,00", told by the bytes as they
// stand: most amounts of an entry are one, and a reader of a whole month may take it as 0 without reading it.
inline bool KwotaZerowa(QByteArrayView surowe) {
    // Told by the length first: a reader of a whole month asks this of most fields of every entry.
    const char* b = surowe.data();
    switch (surowe.size()) {
    case 1: return b[0] == '0';
    case 3: return b[0] == '"' && b[1] == '0' && b[2] == '"';
    case 6: return b[0] == '"' && b[1] == '0' && b[2] == ',' && b[3] == '0' && b[4] == '0' && b[5] == '"';
    default: return false;
    }
}
inline bool KwotaZerowa(const Item& pole) { return KwotaZerowa(pole.surowe()); }

// The fields of an entry by their numbers as the rules that read stored bytes look at them: each field's bytes as
// the item stands, its value's bytes, and the item. A pass over chosen fields of a month hands its entries on in
// the same shape (PolaWpisuKsiegi), so that one rule serves both.
struct BajtyWpisuKsiegi {
    const WpisKsiegi& w;
    QByteArrayView surowe(int n) const { return w.pole(n).surowe(); }
    QByteArrayView wartosc(int n) const { return w.pole(n).wartoscBajty(); }
    const Item& item(int n) const { return w.pole(n); }
};

inline constexpr int kPolaKsiegiKrotkiej = 36;  // the layout up to OkresZmianyUkladu
inline constexpr int kPolaKsiegiDlugiej = 44;   // the layout after it

// The book period "yyyymm" of a date "dd-mm-yyyy": its last four characters and characters 4 and 5.
QString OkresKsiegi(const QString& data);
// 44 when the period "yyyymm" is greater, as text, than OkresZmianyUkladu; otherwise 36.
int LiczbaPolKsiegi(const QString& okres, const QString& okresZmianyUkladu);

// The month file of a period and the names its writers rewrite it through, all in its folder ksiega.
struct PlikiKsiegiMiesiecznej {
    QString okres;                  // "yyyymm"
    int liczbaPol = kPolaKsiegiKrotkiej;  // 36 or 44, for every entry of the file
    Sciezka plik;                   // ksiega\ksie<yy><mm>.dta
    Sciezka kopiaSortowania;        // ksiega\ksie<yy><mm>.tym, the copy taken before the sort rewrites the file
    QString tymczasowy;             // "ksieT.dta": saving a changed entry, deleting one
    QString tymczasowyZamkniecia;   // "ksieT<yy><mm>.dta": the month closing
};
// The month file of the month of `data` ("dd-mm-yyyy", usually DataListy) under the firm folder.
PlikiKsiegiMiesiecznej KsiegaMiesiecznaDnia(const QString& katalogFirmy, const QString& data,
                                            const QString& okresZmianyUkladu);

// The entries of a month file's bytes, `liczbaPol` items each, and whether the file ended inside the
// last one (that entry is then kept with its missing fields empty).
struct OdczytKsiegi {
    std::vector<WpisKsiegi> wpisy;
    bool urwany = false;
};
OdczytKsiegi CzytajWpisyKsiegi(QByteArray dane, int liczbaPol);
// Every entry of the month file; error 53 naming the file when it (or its folder) is missing, error 62 when it
// ends inside an entry.
std::vector<WpisKsiegi> CzytajKsiegeMiesieczna(const PlikiKsiegiMiesiecznej& ksiega);

// One entry as one line of `liczbaPol` items; with 36 the fields 37 to 44 are left out.
void ZapiszWpisKsiegi(QByteArray& wyjscie, const WpisKsiegi& wpis, int liczbaPol);
QByteArray ZapiszWpisyKsiegi(const std::vector<WpisKsiegi>& wpisy, int liczbaPol);
// The same from field `od` on (the line end included), with `zakup`, when given, in place of field 9; and
// through a writer of records, which copies the bytes of a run of entries that stand as they were read.
class PisarzRekordow;
void ZapiszWpisKsiegi(QByteArray& wyjscie, const WpisKsiegi& wpis, int liczbaPol, const Item* zakup, int od = 1);
void ZapiszWpisKsiegi(PisarzRekordow& pisarz, const WpisKsiegi& wpis, int liczbaPol, const Item* zakup = nullptr);
