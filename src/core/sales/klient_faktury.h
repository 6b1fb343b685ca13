#pragma once
// The buyer of the goods invoice: found in the customer file when the window opens, and corrected from the
// window's boxes back into the customer file.
#include <QString>

#include <optional>

struct AppState;
struct EdytorFaktury;
class Dialogs;

// The customer boxes of the window, by control name.
struct PolaKlientaFaktury {
    QString txtNazwisko, txtImie, txtNip, txtNIPSEU, txtPeselKl, txtSkrotK, txtKodK, txtPoczta, txtMiejscowosc,
        txtUlica, txtNrDomu, txtNrLokalu, txtOdbiorca, txtNrKontaKlienta, txtTelefon, txtRabaTS, txtKodNadaniaNIP,
        txtKodSiedziby, TxtNrSamochodu, cmbWalutaKl, cmbKodGrupyTowarowej;
};

// The customer record found at opening: its number and place in the file, its payer type and the boxes
// it fills.
struct KlientFaktury {
    QString NumerRekorduKlienta;  // item 1 as read
    int pozycja = 0;              // the record's place in the file, 1 for the first
    QString VatKl;                // item 9, the payer type
    QString klucz;                // items 2, 3 and 8 joined, as read: who the record was
    PolaKlientaFaktury pola;
};

// Reads klient.dta up to the first record whose name, first name and NIP, joined, are those handed over
// (NazwiskoKlienta, ImieKlienta, NipKlienta). Every record read sets KrajKlienta (an empty country is
// "POLSKA") and Waluta as it stands, so with no match they hold the last record's. NipZnormalizowany is the
// found NIP cleaned. Nothing when no record matches or the file cannot be read.
std::optional<KlientFaktury> ZnajdzKlientaFaktury(AppState& stan);

// "&Popraw dane klienta w zbiorze klientów": the found record, at its place and only while its item 1 is
// still NumerRekorduKlienta and it still names the same customer, takes the window's boxes; every other record is written back as read, through
// klienci\tymczK.dta. "Zmiany zostały wprowadzone" follows only a replaced file. Gives the names as stored
// (trimmed, their first letter in upper case), which the boxes then show; nothing when nothing was written.
struct ZapisanyKlient {
    QString nazwisko, imie;
};
std::optional<ZapisanyKlient> PoprawKlientaFaktury(AppState& stan, const KlientFaktury* klient,
                                                    const PolaKlientaFaktury& pola, const QString& typ,
                                                    Dialogs& dialogs);

// "Popraw klienta w zbiorze klientów" of the invoice editor, written at once: the record at the invoice's
// customer number (NumerKlientaFaktury) whose short name equals txtSkrotK, letter case ignored, takes the
// editor's customer boxes, through klienci\tymczK.dta; every other record is written back as read. An
// empty short name, or no such record, is reported and nothing is written. The payer type stays the
// stored letter; KrajKlienta and Waluta keep what they hold. True when the file was replaced ("Zmiany
// zostały wprowadzone"); the name boxes then show the names as stored.
bool PoprawKlientaEdytora(EdytorFaktury& e, AppState& stan, Dialogs& dialogs);
