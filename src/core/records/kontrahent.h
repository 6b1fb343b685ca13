#pragma once
// kontrah\kontrah.dta: the supplier file of a firm, one Kontrahent record of 29 items per supplier, each item
// on a line of its own. A supplier's record number is its position in the file, and item 1 repeats it.
//
// Every item keeps the form it was read in, so a record that an operation does not change goes back into the
// file byte for byte.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <vector>

struct Kontrahent {
    Item Nr;                 // 1 the record number, a bare whole number
    Item Nazwa;              // 2 firm name, or the surname of a person
    Item NazwaCd;            // 3 name continued, or the first name
    Item Miejscowosc;        // 4 town, upper case; the post office when the town was left empty
    Item Ulica;              // 5
    Item Telefon;            // 6
    Item KodPocztowy;        // 7 "dd-ddd"
    Item Nip;                // 8 as typed up to 10 characters, a longer text without blanks and dashes
    Item RodzajPlatnikaVat;  // 9 "V" VAT payer, "R" flat-rate farmer, "U" no VAT payer, "K" cash method, "S" split
    Item Poczta;             // 10 post office
    Item NrDomu;             // 11
    Item Wojewodztwo;        // 12
    Item KodKontrahenta;     // 13 the firm's own code of the supplier, a free text
    Item Rachunek1;          // 14 first bank account
    Item Uwagi;              // 15
    Item Skrot;              // 16 short name, upper case; the payables register finds a supplier by it
    Item KodyKontrahenta;    // 17 packed country and document codes, see KodyKontrahenta below
    Item Rachunek2;          // 18
    Item Fax;                // 19
    Item Komorka;            // 20
    Item Mail;               // 21
    Item Www;                // 22
    Item Powiat;             // 23
    Item Gmina;              // 24
    Item WyborRachunku;      // 25 "1": the second account is the chosen one; empty: the first
    Item Regon;              // 26 REGON, or the PESEL of a person
    Item NrLokalu;           // 27 flat number
    Item DataZmiany;         // 28 "dd-mm-yyyy", the working date of the last change
    Item WalutaKontrahenta;  // 29 "PLN" unless another is chosen

    TORVAN_POLA(Nr, Nazwa, NazwaCd, Miejscowosc, Ulica, Telefon, KodPocztowy, Nip, RodzajPlatnikaVat, Poczta, NrDomu,
                Wojewodztwo, KodKontrahenta, Rachunek1, Uwagi, Skrot, KodyKontrahenta, Rachunek2, Fax, Komorka, Mail,
                Www, Powiat, Gmina, WyborRachunku, Regon, NrLokalu, DataZmiany, WalutaKontrahenta)
    // Item `pozycja` (1 to 29).
    const Item& pole(int pozycja) const;
    Item& pole(int pozycja);
};

constexpr int LiczbaPozycjiKontrahenta = 29;

// The packed item 17: the country name in 12 characters, the NIP country code and the seat code in 2 each,
// the document type code ("VAT", "MPP" or nothing) and the goods-group code in the last 2.
struct KodyKontrahenta {
    QString Kraj;
    QString KodKrajuNip;
    QString KodKrajuSiedziby;
    QString KodTypuDokumentu;
    QString KodGrupyTowarowej;

    // The parts padded with blanks or cut to their widths; the type code as given.
    QString Spakuj() const;
    // The document type code the supplier card writes for a payer kind: "VAT" for "V", "MPP" for "S".
    static QString TypDokumentu(const QString& rodzajPlatnika);
    // The country and the two codes, by position, of an item that holds them (at least 16 characters);
    // false for a shorter item.
    static bool RozpakujKraj(const QString& kody, KodyKontrahenta& wynik);
};

// kontrah\kontrah.dta under a firm folder.
Sciezka PlikKontrahentow(const QString& katalogFirmy);

// Who rewrites the supplier file; each names its own temporary file in the kontrah folder.
enum class PrzepisanieKontrahentow {
    Edycja,         // the supplier card, the supplier correction of the purchase invoice: tymczK.dta
    Usuniecie,      // Tym.dta
    Sortowanie,     // kontrahTM.dta
    UsunieciePodwojnych,  // kontrah1.dta
};
QString NazwaTymczasowaKontrahentow(PrzepisanieKontrahentow rodzaj);

// The records of the file in order, up to the first one that does not read whole: one cut short by the end
// of the file, or one whose item 1 is not a whole number (the records after it would be read out of step).
using OdczytKontrahentow = OdczytZbioru<Kontrahent>;
OdczytKontrahentow CzytajKontrahentow(QByteArray bajty);
// The check of item 1 by which those readers stop: a whole number, bare or quoted, blanks around it allowed.
bool NumerKontrahentaPoprawny(const Item& nr);
bool NumerKontrahentaPoprawny(WidokPozycji nr);
// Error 53 (76 without its folder) when the file is missing.
OdczytKontrahentow CzytajKontrahentow(const Sciezka& plik);
// The same records, each split when first asked for (the supplier list).
RekordyNaZadanie<Kontrahent> CzytajKontrahentowNaZadanie(QByteArray bajty);
// Error 53 (76 without its folder) when the file is missing.
RekordyNaZadanie<Kontrahent> CzytajKontrahentowNaZadanie(const Sciezka& plik);

// The records, each item on a line of its own ended by CR LF.
QByteArray ZapiszKontrahentow(const std::vector<Kontrahent>& kontrahenci);

// Item 1 of every record set to its position: 1, 2, 3 ...
void PrzenumerujKontrahentow(std::vector<Kontrahent>& kontrahenci);

// Appends `nowy` at the end of the file (created when missing) with item 1 the number of records in the file
// plus one, counted now. Gives that number. ZbiorNiepelny when the file does not read whole.
int DopiszKontrahenta(const Sciezka& plik, Kontrahent nowy);

// Writes the file anew from `kontrahenci` through the temporary file of `rodzaj`; the old file stays whole
// until the new one takes its name.
void PrzepiszKontrahentow(const Sciezka& plik, PrzepisanieKontrahentow rodzaj,
                          const std::vector<Kontrahent>& kontrahenci, const PunktPrzepisania& przedZamiana = {});
// The same for the file held from its read (`blokada`), so that nothing another workstation writes in between is lost.
void PrzepiszKontrahentow(BlokadaZapisu& blokada, PrzepisanieKontrahentow rodzaj,
                          const std::vector<Kontrahent>& kontrahenci, const PunktPrzepisania& przedZamiana = {});
