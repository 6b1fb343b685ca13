#pragma once
// klienci\klient.dta: the customer file of a firm, one Klient record of 38 items per customer, each item on a
// line of its own. A customer's record number is its position in the file, and item 1 repeats it: quoted by
// most writers, bare after a delete; an item never filled is an empty line. Readers take every form alike.
//
// Every item keeps the form it was read in, so a record that an operation does not change goes back into the
// file byte for byte.
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <vector>

struct Klient {
    Item Nrkl;                 // 1 the record number, the record's position
    Item NazwiskoKl;           // 2 firm name or surname
    Item ImieKl;               // 3 firm name continued, or first name
    Item MiejscowoscKl;        // 4 town
    Item UlicaKl;              // 5 street
    Item TelefonKl;            // 6
    Item KodKl;                // 7 postal code "nn-nnn"
    Item NipKl;                // 8 NIP
    Item VatKl;                // 9 payer type: V, U, R, M, N, S
    Item PocztaKl;             // 10 post office
    Item NrDomuKl;             // 11 house number
    Item WojewKL;              // 12 voivodeship
    Item PlatnikKl;            // 13 reserved, carried unchanged
    Item NrRachunku1KL;        // 14 bank account 1
    Item UwagiKL;              // 15 remarks
    Item SkrotKl;              // 16 short name, upper case: the key of the packaging ledger and of the debts
    Item KodNrKl;              // 17 reserved
    Item NrRachunku2KL;        // 18 bank account 2
    Item FAXKL;                // 19
    Item KomorkaKL;            // 20 mobile phone
    Item MailKL;               // 21
    Item WWWKL;                // 22
    Item PowiatKL;             // 23 county
    Item GminaKL;              // 24 commune
    Item NrAktywnegoKontaKl;   // 25 empty: account 1 is active; "1": account 2
    Item RegKl;                // 26 reserved
    Item NrLokaluKl;           // 27 flat number
    Item OdbiorcaKl;           // 28 recipient
    Item Rabat1Kl;             // 29 standing discount in per cent
    Item KodKrajuSiedziby;     // 30 "PL" for Polish customers
    Item KodKrajuNadaniaNIP;   // 31 "PL" for Polish customers
    Item KRAJ;                 // 32 country, "POLSKA" for Polish customers
    Item PeselKl;              // 33 PESEL, or a traveller's passport number
    Item NrSamochodu;          // 34 car registration
    Item NRIdentyfikacyjnyKL;  // 35 reserved
    Item NipSEU;               // 36 EU country prefix of the NIP; empty for Polish customers
    Item WalutaKL;             // 37 "PLN" or "EUR"
    Item NrKontaWnMa;          // 38 ledger sub-account: "201-" and item 1

    TORVAN_POLA(Nrkl, NazwiskoKl, ImieKl, MiejscowoscKl, UlicaKl, TelefonKl, KodKl, NipKl, VatKl, PocztaKl, NrDomuKl,
                WojewKL, PlatnikKl, NrRachunku1KL, UwagiKL, SkrotKl, KodNrKl, NrRachunku2KL, FAXKL, KomorkaKL, MailKL,
                WWWKL, PowiatKL, GminaKL, NrAktywnegoKontaKl, RegKl, NrLokaluKl, OdbiorcaKl, Rabat1Kl,
                KodKrajuSiedziby, KodKrajuNadaniaNIP, KRAJ, PeselKl, NrSamochodu, NRIdentyfikacyjnyKL, NipSEU,
                WalutaKL, NrKontaWnMa)

    // Item `pozycja` (1 to 38).
    const Item& pole(int pozycja) const;
    Item& pole(int pozycja);
};

constexpr int LiczbaPozycjiKlienta = 38;

// The customer boxes that every sales document's window fills alike from the record, by control name.
template <class Okno>
void PokazKlientaWPolach(Okno& o, const Klient& k) {
    o.txtNazwisko = k.NazwiskoKl;
    o.txtImie = k.ImieKl;
    o.txtNip = k.NipKl;
    o.txtSkrotK = k.SkrotKl;
    o.txtKodK = k.KodKl;
    o.txtPoczta = k.PocztaKl;
    o.txtMiejscowosc = k.MiejscowoscKl;
    o.txtUlica = k.UlicaKl;
    o.txtNrDomu = k.NrDomuKl;
    o.txtNrLokalu = k.NrLokaluKl;
    o.txtOdbiorca = k.OdbiorcaKl;
    o.txtTelefon = k.TelefonKl;
    o.txtRabaTS = k.Rabat1Kl;
    o.TxtNrSamochodu = k.NrSamochodu.tekst() == u"0" ? QString() : k.NrSamochodu.tekst();
}

// The ledger sub-account of a record number: "201-" and the number.
QString KontoWnMaKlienta(const QString& numer);

// klienci\klient.dta under a firm folder.
Sciezka PlikKlientow(const QString& katalogFirmy);

// Who rewrites the customer file; each names its own temporary file in the klienci folder.
enum class PrzepisanieKlientow {
    Karta,      // the customer card's save, the buyer corrections of the invoice windows: tymczK.dta
    Usuniecie,  // Tym.dta
    Porzadek,   // the sort and the duplicate removal: klientTM.dta
};
QString NazwaTymczasowaKlientow(PrzepisanieKlientow rodzaj);

// The records of the file in order, up to the first one the end of the file cuts short.
using OdczytKlientow = OdczytZbioru<Klient>;
OdczytKlientow CzytajKlientow(QByteArray bajty);
// Error 53 (76 without its folder) when the file is missing.
OdczytKlientow CzytajKlientow(const Sciezka& plik);
// The same records, each split when first asked for (the customer list).
RekordyNaZadanie<Klient> CzytajKlientowNaZadanie(const Sciezka& plik);

// The records, each item on a line of its own ended by CR LF.
QByteArray ZapiszKlientow(const std::vector<Klient>& klienci);

// Item 1 of every record set to its position, as a quoted text (the sort, the duplicate removal) or a bare
// number (the delete); items 2 to 38 stay as read.
void PrzenumerujKlientow(std::vector<Klient>& klienci, bool numerJakoTekst);

// Appends `nowy` at the end of the file (created when missing) with item 1 the number of records in the file
// plus one, counted now, as a text, and item 38 "201-" and the number. Gives that number. ZbiorNiepelny when
// the file does not read whole: nothing is written.
int DopiszKlienta(const Sciezka& plik, Klient nowy);

// Writes the file anew from `klienci` through the temporary file of `rodzaj`; the old file stays whole until
// the new one takes its name.
void PrzepiszKlientow(const Sciezka& plik, PrzepisanieKlientow rodzaj, const std::vector<Klient>& klienci,
                      const PunktPrzepisania& przedZamiana = {});
// The same for the file held from its read (`blokada`), so that nothing another workstation writes in between is lost.
void PrzepiszKlientow(BlokadaZapisu& blokada, PrzepisanieKlientow rodzaj, const std::vector<Klient>& klienci,
                      const PunktPrzepisania& przedZamiana = {});
