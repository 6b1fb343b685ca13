#pragma once
// plik_faktury_zakupu.h: one purchase invoice, Faktury\Fz<yy><mm><nnnnn>.dat of the firm folder: a header
// line of 19 items and one line of 19 items for each invoice line, in the order of the purchase window's
// line grid; and the daily purchase register zk\ZK<ddmmyyyy>.dta, to which every line of every purchase
// invoice saved on that working date is appended. Every item is a quoted text.
//
// The monthly purchase register, the purchase editor, the payables, the book posting and the supplier
// turnover read these records; each keeps the form it was read in, so an unchanged invoice goes back byte
// for byte.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"
#include "core/records/pozycja_utargu.h"

#include <QDate>
#include <QString>
#include <vector>

struct NaglowekFakturyZakupu {
    Item StatusZaplaty;        // 1 23 characters, see StatusZaplatyZakupu below
    Item NazwaKontrahenta;     // 2
    Item NazwaKontrahentaCd;   // 3 name continued (a natural person's first name)
    Item Nip;                  // 4 as typed; 13 or more characters lose their blanks and dashes
    Item KodPoczta;            // 5 " " postal code " " post office
    Item Miejscowosc;          // 6
    Item Ulica;                // 7
    Item NrDomu;               // 8
    Item NrLokalu;             // 9
    Item SkrotKontrahenta;     // 10 the supplier's short name: the turnover finds its invoices by it
    Item RodzajKontrahenta;    // 11 the payer-kind letter
    Item KodyZakupu;           // 12 10 characters, see KodyZakupu below
    Item OpisDokumentu;        // 13 TypDokumentuZakupu & "Faktura zakupu     :" & the file's full path
    Item Waluta;               // 14 "PLN" unless typed otherwise
    Item KontoKontrahenta;     // 15
    Item NumerFaktury;         // 16 the supplier's own invoice number
    Item DataZakupu;           // 17 "dd-mm-yyyy": the file is filed under its month
    Item SposobPlatnosci;      // 18 the payment form's text
    Item TerminIWplyw;         // 19 due date "-" receipt date, 21 characters

    TORVAN_POLA(StatusZaplaty, NazwaKontrahenta, NazwaKontrahentaCd, Nip, KodPoczta, Miejscowosc, Ulica, NrDomu,
                NrLokalu, SkrotKontrahenta, RodzajKontrahenta, KodyZakupu, OpisDokumentu, Waluta, KontoKontrahenta,
                NumerFaktury, DataZakupu, SposobPlatnosci, TerminIWplyw)
};

// One line: grid columns 1 to 6, 19, 8 to 18 and 20 of the purchase window's line grid.
struct PozycjaFakturyZakupu {
    Item Nazwa;                // 1 upper case when added
    Item CenaNettoZakupu;      // 2 net purchase unit price, as typed
    Item Ilosc;                // 3 "#####0.00" when added, as typed when edited
    Item WartoscNetto;         // 4 plain number text, decimal comma
    Item StawkaVat;            // 5 the purchase VAT rate text
    Item WartoscBrutto;        // 6 plain number text: the supplier turnover sums it
    Item KwalifikacjaKosztow;  // 7 "Towar" for goods that enter stock, another text for a cost
    Item JednostkaMiary;       // 8
    Item DataZakupu;           // 9
    Item CenaNettoSprzedazy;   // 10
    Item CenaBruttoSprzedazy;  // 11 "######0.00" when added
    Item NumerFaktury;         // 12 the supplier's invoice number
    Item Kontrahent;           // 13 the supplier's short name
    Item Grupa;                // 14 GrupaTowaru, 15 characters
    Item CenaBruttoZakupu;     // 15
    Item Uwagi;                // 16
    Item KodTowaru;            // 17
    Item PKWiU;                // 18 PKWiU or CN code
    Item Rozszerzenie;         // 19 RozszerzeniePozycji, 66 characters

    TORVAN_POLA(Nazwa, CenaNettoZakupu, Ilosc, WartoscNetto, StawkaVat, WartoscBrutto, KwalifikacjaKosztow,
                JednostkaMiary, DataZakupu, CenaNettoSprzedazy, CenaBruttoSprzedazy, NumerFaktury, Kontrahent, Grupa,
                CenaBruttoZakupu, Uwagi, KodTowaru, PKWiU, Rozszerzenie)
};

struct PlikFakturyZakupu {
    NaglowekFakturyZakupu naglowek;
    std::vector<PozycjaFakturyZakupu> pozycje;
};

struct OdczytFakturyZakupu {
    PlikFakturyZakupu faktura;
    bool urwany = false;  // the file ended inside a record (the last line then has its missing items empty)
};
OdczytFakturyZakupu CzytajFaktureZakupu(QByteArray bajty);
// Error 53 when the file is missing, 76 when its folder is.
OdczytFakturyZakupu CzytajFaktureZakupu(const Sciezka& plik);
// The header and one line for each invoice line, each ended by CR LF.
QByteArray ZapiszFaktureZakupu(const PlikFakturyZakupu& faktura);

// ---- the packed items

// Header item 1 as the purchase window writes it: a cash invoice two blanks, its gross total in 10, "G" and
// the working date in 10; any other invoice 23 blanks (no payment recorded yet).
QString StatusZaplatyZakupu(bool gotowka, const QString& bruttoRazem, const QString& dataListy);
// A payment form is cash when the whole of it, in upper case, is "GOTOWKA" (trailing blanks make it another).
bool ZakupZaGotowke(const QString& sposob);

// The purchase document types, three characters each; the cash method keeps its trailing blank.
inline constexpr char16_t kTypFzv[] = u"FZV", kTypVrr[] = u"VRR", kTypMpp[] = u"MPP", kTypImp[] = u"IMP",
                          kTypMk[] = u"MK ", kTypWew[] = u"WEW";

// Header item 12: always 10 characters, every part at its width, so that the book posting reads its types.
struct KodyZakupu {
    QString symbolMagazynu;  // 1
    QString kodKrajuNip;     // 2-3, and again 4-5; an empty code is written "PL"
    QString typ;             // 6-8 TypDokumentuZakupu
    QString kodGrupy;        // 9-10

    QString Spakuj() const;
    static KodyZakupu Rozpakuj(const QString& pole);
};

// Line item 19 and the first item of a register line: 66 characters.
struct RozszerzeniePozycji {
    QString wiersz;        // 1-2 the grid row when added or last edited, right-aligned
    QString vatSprzedazy;  // 3-4 the sale VAT rate text, right-aligned
    bool vatDlaTowaru = false;  // 5 "1": positions 3-4 are the rate the new goods record takes
    QString zapas;         // 7-16 the minimum stock, right-aligned

    QString Spakuj() const;
    static RozszerzeniePozycji Rozpakuj(const QString& pole);
};

// ---- the file names, from a parsed date and number

// "Fz" + yy + mm of the purchase date + the five-digit number + ".dat".
QString NazwaPlikuFakturyZakupu(const QDate& dataZakupu, long long numer);
// The same under the firm folder's Faktury.
QString SciezkaPlikuFakturyZakupu(const QDate& dataZakupu, long long numer);

// ---- the daily purchase register

// A register line has the columns of a takings line: NrTowaru holds the line's RozszerzeniePozycji, Rabat
// its goods code, NrKatalogowy its PKWiU and CenaBruttoPierwotna its gross purchase price.
using PozycjaZakupuDziennego = PozycjaUtargu;

// "zk\\ZK" + ddMMyyyy of the working date + ".dta".
QString SciezkaRejestruZakupow(const QDate& dzien);
// The register line of an invoice line, its name in upper case.
PozycjaZakupuDziennego PozycjaRejestruZakupow(const PozycjaFakturyZakupu& linia);
