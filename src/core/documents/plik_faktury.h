#pragma once
// plik_faktury.h: one sales invoice, Rachunki\Fs<yy><mm><nnnnn>.dat of the firm folder: a header line of
// 22 items and one line of 19 items for each invoice line, in the order of the invoice's line grid. Every
// reader and writer of sales invoices (the invoice windows, the editor, the register, the corrections, the
// delivery notes, orders and TAX FREE documents kept in the same records) goes through these records.
//
// Every item keeps the form it was read in, so an invoice that an operation does not change goes back into
// its file byte for byte. The goods invoice packs header fields 16, 17, 20 and 21 and line field 4 into
// fixed-width blocks; the service invoice writes plain box texts there and fields 5 to 10 as typed, so the
// readers below trim and never count on a width.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

struct NaglowekFaktury {
    Item NrRekorduKlienta;  // 1 position of the customer's record in klient.dta, bare
    Item Nazwisko;          // 2 surname or firm name
    Item Imie;              // 3 first name, or the firm name continued
    Item Nip;               // 4 as typed (the service invoice: the EU prefix and the NIP)
    Item KodPocztowy;       // 5 6 characters (as typed by the service invoice, as are 6 to 10)
    Item Poczta;            // 6 20 characters
    Item Miejscowosc;       // 7 20 characters
    Item Ulica;             // 8 20 characters
    Item NrDomu;            // 9 4 characters
    Item NrLokalu;          // 10 4 characters
    Item Skrot;             // 11 the customer's short name
    Item RodzajDokumentu;   // 12 bare: a KodTypuSprzedazy number (goods invoice), a RodzajFaktury one (service)
    Item Telefon;           // 13
    Item WplataCzesciowa;   // 14 the part already paid, decimal comma; empty when the box was
    Item Adnotacja;         // 15 origin or correction note; empty on a new invoice
    Item ZnacznikiFaktury;  // 16 13 characters, see ZnacznikiFaktury below
    Item PlatnoscITermin;   // 17 26 characters, see PlatnoscITermin below
    Item NumerFaktury;      // 18 NumerDokumentuTekst
    Item DataSprzedazy;     // 19 "dd-mm-yyyy"
    Item BlokOdbiorcy;      // 20 156 characters, or empty without a recipient
    Item KodyJpk;           // 21 135 characters (the service invoice: the car number box)
    Item MagazynFaktury;    // 22 SymbolMagazynu of the installation that saved it

    TORVAN_POLA(NrRekorduKlienta, Nazwisko, Imie, Nip, KodPocztowy, Poczta, Miejscowosc, Ulica, NrDomu, NrLokalu,
                Skrot, RodzajDokumentu, Telefon, WplataCzesciowa, Adnotacja, ZnacznikiFaktury, PlatnoscITermin,
                NumerFaktury, DataSprzedazy, BlokOdbiorcy, KodyJpk, MagazynFaktury)
};

struct PozycjaFaktury {
    Item Nazwa;             // 1
    Item CenaNetto;         // 2 net unit price, "######0.00"
    Item Ilosc;             // 3 "######0.00"
    Item BlokWaluty;        // 4 21 characters, see BlokWaluty below (a PLN service line: its net value)
    Item StawkaVat;         // 5 a text of StawkiVat
    Item DataWystawienia;   // 6 issue date, the same in every line
    Item JednostkaMiary;    // 7
    Item CenaNettoZakupu;   // 8 "######0.00"
    Item ZnacznikPozycji;   // 9 "FP" for goods of Pozostale.dta, "FS" otherwise
    Item CenaBrutto;        // 10 gross unit price after the discount, "######0.00"
    Item DataZakupu;        // 11
    Item CenaBruttoZakupu;  // 12 gross unit purchase price, as the goods list showed it
    Item PKWiU;             // 13
    Item DataSprzedazy;     // 14 the sale date when the line was added
    Item NrFakturyZakupu;   // 15 "PozSprzedaz" for goods of Pozostale.dta
    Item KodTowaru;         // 16
    Item Dostawca;          // 17 "wlasne" for goods of Pozostale.dta
    Item NrTowaru;          // 18 the Nr of the goods record whose stock the sale lowers
    Item Grupa;             // 19 GrupaTowaru, 15 characters

    TORVAN_POLA(Nazwa, CenaNetto, Ilosc, BlokWaluty, StawkaVat, DataWystawienia, JednostkaMiary, CenaNettoZakupu,
                ZnacznikPozycji, CenaBrutto, DataZakupu, CenaBruttoZakupu, PKWiU, DataSprzedazy, NrFakturyZakupu,
                KodTowaru, Dostawca, NrTowaru, Grupa)
};

struct PlikFaktury {
    NaglowekFaktury naglowek;
    std::vector<PozycjaFaktury> pozycje;
};

// An invoice read from its bytes, and whether the file ended inside a record (the last line then has its
// missing items empty; a file that ends inside the header has no lines).
struct OdczytFaktury {
    PlikFaktury faktura;
    bool urwany = false;
};
OdczytFaktury CzytajFakture(QByteArray bajty);
// Error 53 when the file is missing, 76 when its folder is.
OdczytFaktury CzytajFakture(const Sciezka& plik);
// The header line and one line for each invoice line, each ended by CR LF.
QByteArray ZapiszFakture(const PlikFaktury& faktura);

// ---- the file name

// A document file's name: the prefix + yy + mm + the NumerDokumentuTekst of the number + ".dat", yy and mm
// those of the sale date.
QString NazwaPlikuDokumentu(QStringView przedrostek, const QDate& dataSprzedazy, long long numer);
// "Fs" + yy + mm + the NumerDokumentuTekst of the number + ".dat", yy and mm those of the sale date.
QString NazwaPlikuFaktury(const QDate& dataSprzedazy, long long numer);
// The same under the firm folder's Rachunki: "Rachunki\\Fs2405000012.dat".
QString SciezkaPlikuFaktury(const QDate& dataSprzedazy, long long numer);
// A date box's "dd-mm-yyyy"; nullopt when it holds no such date.
std::optional<QDate> DataZPola(const QString& tekst);

// ---- the number codes of header field 12

// The sales document types of the goods invoice's type box.
enum class KodTypuSprzedazy {
    ktsFsv = 1, ktsFp, ktsMpp, ktsSw, ktsMk, ktsTp, ktsEe, ktsTl, ktsTtWnt, ktsMrT, ktsMrUz, ktsWew, ktsRo
};
constexpr int LiczbaKodowTypuSprzedazy = 13;
// The code as KodyJpk holds it, six characters ("FSV   ", "TT_WNT").
QString KodTypu(KodTypuSprzedazy kod);
// "Faktura Vat", "Faktura Vat do paragonu" ...: the caption the save shows in the type label.
QString PodpisKoduTypu(KodTypuSprzedazy kod);
// The type of a type box's text: trimmed and padded to six characters, one of the 13 codes; nullopt for
// any other text.
std::optional<KodTypuSprzedazy> KodTypuZTekstu(const QString& tekst);

// The older invoice kinds of the service invoice, by the letters of the customer's payer type.
enum class RodzajFaktury { rfV = 1, rfU, rfM, rfR, rfN, rfS, rfE, rfVK };
// "V", "U", "M", "R", "N", "S", "E", "VK".
QString LiteraRodzaju(RodzajFaktury rodzaj);

// Which sales type an invoice has, for the readers that classify invoices for tax: the code in KodyJpk
// when field 21 is the 135-character block with a code (goods invoices and the editor), otherwise field 12
// read as a RodzajFaktury number (service invoices, invoices from delivery notes). At most one is set.
struct TypSprzedazy {
    std::optional<KodTypuSprzedazy> kod;
    std::optional<RodzajFaktury> rodzaj;
    // The code without its padding ("FP") or the kind's letter ("U"); empty when neither is known.
    QString tekst() const;
};
TypSprzedazy TypSprzedazyFaktury(const NaglowekFaktury& naglowek);

// ---- the packed fields

// Header field 16, 13 characters: the VAT method, "00", the discount left-aligned in 2, "00000,00".
struct ZnacznikiFaktury {
    bool vatOdBrutto = false;
    QString rabat;  // the discount box as typed

    // A discount box that holds no number is written as "0".
    QString Spakuj() const;
    // The discount is the number in positions 4 and 5, left- or right-aligned.
    static ZnacznikiFaktury Rozpakuj(const QString& pole);
    double procentRabatu() const;
};

// Header field 17, 26 characters: the payment form in 16 and the due date in 10.
struct PlatnoscITermin {
    QString forma;   // as the box holds it
    QString termin;  // "dd-mm-yyyy"

    QString Spakuj() const;
    // The form from positions 1 to 14 (trimmed), the due date from 17 to 26.
    static PlatnoscITermin Rozpakuj(const QString& pole);
    // The day count of "Przelew 3 dni" to "Przelew 90 dni", positions 9 and 10; 0 for the other forms.
    static int DniPlatnosci(const QString& pole);
};

// Header field 20, 156 characters; empty without a recipient name.
struct BlokOdbiorcy {
    QString nazwa, kodPocztowy, poczta, miejscowosc, adres, nip;

    QString Spakuj() const;
    static BlokOdbiorcy Rozpakuj(const QString& pole);
};

// Header field 21, 135 characters: car number, the two country codes, the sales type code, the goods
// group code, the sales procedure code, 41 reserved blanks, an order's status (blank on invoices) and the
// remark.
struct KodyJpk {
    QString nrSamochodu;       // 10
    QString kodKrajuNip;       // 2
    QString kodKrajuSiedziby;  // 2
    QString kodTypu;           // 6, trimmed and padded
    QString kodGrupy;          // right-aligned in 10: the first two characters of the group box
    QString procedura;         // the first 14 characters of the procedure box
    QString uwagi;             // right-aligned in 25, keeping its last characters
    QString status;            // 25 at positions 86 to 110, blank on invoices: an order's StatusZamowienia

    QString Spakuj() const;
    // The parts without their padding.
    static KodyJpk Rozpakuj(const QString& pole);
};

// Line field 4, 21 characters, the same in every line: currency, the rate's date right-aligned in 10,
// the rate right-aligned in 6, the VAT settlement ("02": VAT in the invoice currency).
struct BlokWaluty {
    QString waluta = QStringLiteral("PLN");
    QString dataKursu;
    QString kurs;
    QString rozliczenie = QStringLiteral("02");

    // The block of the goods invoice: an empty, "0" or "PLN" currency is "PLN", a rate date that is not
    // ten characters long the working date, a rate that is not six characters long "1,0000".
    static BlokWaluty ZOkna(const QString& waluta, const QString& dataKursu, const QString& kurs,
                            const QString& dataListy);
    QString Spakuj() const;
    // An item that does not begin with "EUR" (an empty one, the net value of a PLN service line) is PLN
    // with nothing else read.
    static BlokWaluty Rozpakuj(const QString& pole);
};
