#pragma once
// The debt files of a firm, one Dlug record of 38 items per receivable: dlug\Dlugi.dta (open debts),
// dlug\Splaty.dta (debts moved out once repaid) and raty\Raty.dta (shop instalments). A record is written as
// one line; readers take its 38 items whatever the line breaks (the delivery note writes 33 items on one
// line and five more on a line each, other writers one item per line).
//
// Here too are the rules by which every reader turns a record back into amounts, dates and keys.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/formats/przeglad_wybranych_pol.h"
#include "core/formats/sciezka.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct AppState;

struct SplataDlugu {
    Item DataSplaty;   // "dd-mm-yyyy", empty while not paid
    Item KwotaSplaty;  // always a quoted text: "0", "50", "12,35"
};

constexpr int LiczbaSplatDlugu = 9;
// The items (1 for the first) a debt record's sums are read from: the amount owed, the amount of each repayment
// (0 to LiczbaSplatDlugu - 1) and the due date.
constexpr int PozycjaKwotyDlugu = 11;
constexpr int PozycjaKwotySplaty(std::size_t splata) { return 14 + 2 * static_cast<int>(splata); }
constexpr int PozycjaTerminuSplaty = 31;

struct Dlug {
    Item NrKolejny;    // 1 record number, a bare whole number
    Item Nazwisko;     // 2 surname or firm name of the debtor
    Item Imie;         // 3 first name, or the firm name continued
    Item Miejscowosc;  // 4 town
    Item Ulica;        // 5 street
    Item Telefon;      // 6
    Item Poczta;       // 7 post office
    Item NrDomu;       // 8 house number
    Item NrFaktury;    // 9 document number, five digits for invoices and delivery notes ("00044")
    Item DataZakupu;   // 10 sale date "dd-mm-yyyy"
    Item KwotaDlugu;   // 11 amount owed: a text with a decimal comma, or a bare number with a point
    Item Kod;          // 12 postal code
    std::array<SplataDlugu, LiczbaSplatDlugu> Splaty;  // 13 to 30, date and amount of each repayment
    Item TerminSplaty;       // 31 due date "dd-mm-yyyy"
    Item Uwagi;              // 32 remarks; the invoice file name for debts made by an invoice
    Item Lokal;              // 33 flat number
    Item Skrot;              // 34 the customer's short name
    Item Nip;                // 35 NIP or PESEL
    Item DataPrzeniesienia;  // 36 the working date of the move to the paid file
    Item Limit;              // 37 credit limit as typed
    Item PoleZapasowe;       // 38 spare; in the instalment file the number of instalments

    TORVAN_POLA(NrKolejny, Nazwisko, Imie, Miejscowosc, Ulica, Telefon, Poczta, NrDomu, NrFaktury, DataZakupu,
                KwotaDlugu, Kod, Splaty[0].DataSplaty, Splaty[0].KwotaSplaty, Splaty[1].DataSplaty,
                Splaty[1].KwotaSplaty, Splaty[2].DataSplaty, Splaty[2].KwotaSplaty, Splaty[3].DataSplaty,
                Splaty[3].KwotaSplaty, Splaty[4].DataSplaty, Splaty[4].KwotaSplaty, Splaty[5].DataSplaty,
                Splaty[5].KwotaSplaty, Splaty[6].DataSplaty, Splaty[6].KwotaSplaty, Splaty[7].DataSplaty,
                Splaty[7].KwotaSplaty, Splaty[8].DataSplaty, Splaty[8].KwotaSplaty, TerminSplaty, Uwagi, Lokal,
                Skrot, Nip, DataPrzeniesienia, Limit, PoleZapasowe)
};

constexpr int LiczbaPozycjiDlugu = 38;

// The three files of Dlug records, each with the temporary file of its rewrites.
enum class PlikDlugow {
    Dlugi,   // dlug\Dlugi.dta, dlug\DlugiT.dta
    Splaty,  // dlug\Splaty.dta, dlug\SplatyT.dta
    Raty,    // raty\Raty.dta, raty\RatyT.dta
};
Sciezka SciezkaDlugow(const QString& katalogFirmy, PlikDlugow plik);
QString NazwaTymczasowaDlugow(PlikDlugow plik);

// The records of a file in order, up to the first one that does not read whole.
using OdczytDlugow = OdczytZbioru<Dlug>;
OdczytDlugow CzytajDlugi(QByteArray bajty);
// Read all: every record of the file; LicznikRekordow holds the number of records read. Error 53 (76 without
// its folder) when the file is missing.
OdczytDlugow CzytajDlugi(const QString& katalogFirmy, PlikDlugow plik, int& LicznikRekordow);

// The records of a debts file's bytes one after another, read as CzytajDlugi reads them but without keeping
// them (a listing of many debts looks at each record once and splits again only the few it shows).
using PrzegladDlugow = PrzegladRekordow<Dlug>;

// The records, one line each ended by CR LF.
QByteArray ZapiszDlugi(const std::vector<Dlug>& dlugi);
// Appends `nowy` as one line with item 1 the number of records in the file + 1, counted now; the file is
// created when missing. Gives that number. ZbiorNiepelny when the file does not read whole: nothing is
// written.
int DopiszDlug(const QString& katalogFirmy, PlikDlugow plik, Dlug nowy);
// Writes the file anew from `dlugi` through its temporary file.
void PrzepiszDlugi(const QString& katalogFirmy, PlikDlugow plik, const std::vector<Dlug>& dlugi,
                   const PunktPrzepisania& przedZamiana = {});

// ---- the rules every reader of a debt file uses

// The amount value of field 11 is read by LiczbaRegionalna(core/formats/odczyt_pola.h, Niepoprawny::LiczbaNaPoczatku):
// a number of the regional form (or a bare number) is taken as it is; any other text gives its leading
// number read with a decimal point, 0 when it has none.
// The nine repayments, each rounded to grosze, added in whole grosze. Error 13 when an amount that is not
// empty is not a number.
std::int64_t GroszeSplat(const Dlug& dlug);
double SumaSplat(const Dlug& dlug);
// The amount value of field 11 in grosze.
std::int64_t GroszeKwotyDlugu(const Dlug& dlug);
// What remains to be paid: the amount value less the repaid sum, in grosze and as an amount.
std::int64_t GroszeSalda(const Dlug& dlug);
double SaldoDlugu(const Dlug& dlug);
// An amount item by the amount value rule, in grosze.
std::int64_t GroszeWartosciKwoty(const Item& kwota);
// The instalment file reads its nine repayments by the amount value rule as well, each rounded to grosze, so
// that a repayment that is no number counts 0 there; its balance is the debt less that sum.
std::int64_t GroszeSplatRaty(const Dlug& dlug);
std::int64_t GroszeSaldaRaty(const Dlug& dlug);
// The repaid sum and the balance by the rule of the file the record comes from.
std::int64_t GroszeSplat(const Dlug& dlug, PlikDlugow plik);
std::int64_t GroszeSalda(const Dlug& dlug, PlikDlugow plik);
// The same rules on the items of a pass: the amount value of field 11, and the repaid sum of the nine repayment
// amounts (fields 14, 16 ... 30) by the rule of the file.
std::int64_t GroszeWartosciKwoty(const WidokPozycji& kwota);
std::int64_t GroszeSplat(const std::array<const WidokPozycji*, LiczbaSplatDlugu>& kwoty, PlikDlugow plik);
// How a repayment amount is stored: rounded to grosze, the shortest text with a decimal comma ("0" for an
// empty or zero amount, "50", "12,35"). Error 13 when the text is not a number.
QString TekstKwotySplaty(const QString& wpisana);
// The key that orders dates "dd-mm-yyyy": "yyyymmdd"; an empty date gives the empty key, smaller than all.
QString KluczTerminu(const QString& data);
// True when the key of the date `termin` holds orders before `kluczDnia` (a key as KluczTerminu gives), as the
// two texts compare; a date of plain digits and dashes is compared on its bytes.
bool TerminPrzed(const Item& termin, const QString& kluczDnia);
bool TerminPrzed(QByteArrayView termin, const QString& kluczDnia);  // on the stored value's bytes
// Item 1, the record's number, as a whole number rounded away from zero.
int NumerDlugu(const Dlug& dlug);
int NumerDlugu(const WidokPozycji& nr);  // item 1 as a pass hands it on
// The customer key of a record: surname, first name and short name joined.
QString KluczKlienta(const Dlug& dlug);
// The file name of the document of a debt, "Fs" + yy + mm + the five-digit number + ".dat", from a sale date
// "dd-mm-yyyy" and a number of five digits; nothing when either is not of that form.
std::optional<QString> PlikDokumentuDlugu(const Dlug& dlug);
// The same from the two items alone (the record need not be split).
std::optional<QString> PlikDokumentuDlugu(const Item& dataZakupu, const Item& nrFaktury);
