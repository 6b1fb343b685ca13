#pragma once
// The deposit window (frmZaliczka) on plain data: the deposit it opens for each of its openers, the save, the
// settlement option, the amount to pay, the three entries of a deposit in the day's takings (the deposit paid,
// its settlement by a storno line, its return) and the three confirmations printed for the customer.
//
// The window keeps the record it shows: its position in the deposits file as read and its items 1 and 14.
// Every rewrite reads the file again under its hold and changes the record at that position only while it
// still holds those two items, so that an action never changes another deposit.
#include "core/formats/plik_danych.h"
#include "core/ports/uslugi.h"
#include "core/records/zadatek.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct AppState;

// The stored deposit the window shows: its position (1 for the first record; 0 while the deposit is new) and
// its items 1 and 14 as read.
struct ZadatekOkna {
    int pozycja = 0;
    QString numer, klucz;
};

struct OknoZaliczki {
    QString lbNrZaliczki, txtDataWplaty, txtNazwisko, txtImie, txtAdres, txtNazwaTowaru, txtCenaTowaru, txtKwotaZaliczki,
        txtDataDostawy, txtDoZaplaty, txtTelefonKl, txtUwaga, txtDoDokumentu;
    // The frame "Moduł rozliczenia".
    QString txtDataRozliczenia, txtStornoZaliczka, txtKwotaRozliczenia;
    QString Label15, lbZapisano;
    QStringList LstHistoria;
    bool Option2 = false;  // "Rozliczenie" chosen; "Nie rozliczono" otherwise
    // What is shown.
    bool FrameRozliczenie = false, Option1Widoczny = true, lbZapisanoWidoczny = true;
    bool cmdZapiszZaliczke = true, cmdDoUtargu = true, cmdStornoDoUtargu = true, CmdZwrotZadatku = true;

    int TrybZadatku = 0;     // 0 a new deposit, 2 a stored one
    QString klucz;           // the link key the deposit is (or will be) saved under
    ZadatekOkna zadatek;     // the stored deposit shown
};

// The history list of a deposit's events, one line for each.
QStringList LinieHistoriiZadatku(const std::vector<ZdarzenieZadatku>& zdarzenia);

// Opening: the stored deposit asked for (the register's position with its link key, or the first record
// holding the link key NumerDokumentuPowiazanego), else a new deposit under that key from the hand-over
// values. TrybZadatku of the shared state follows the window.
OknoZaliczki OtworzZaliczke(AppState& stan);
// The day the calendar of the delivery date opens on: the working date.
QDate DataKalendarzaZaliczki(const AppState& stan);

// "Rozliczenie" chosen: the frame shown with the working date, the amount to pay and minus the deposit.
void WybierzRozliczenie(OknoZaliczki& o, const AppState& stan);
// The amount to pay while the deposit is typed: on a key (two decimals) and after a change (the plain number).
QString DoZaplatyPrzyKlawiszu(const OknoZaliczki& o);
QString DoZaplatyPoZmianie(const OknoZaliczki& o);

// "&Zapisz zadatek". True when the deposit was written.
bool ZapiszZaliczke(AppState& stan, Dialogs& dialogs, OknoZaliczki& o);

// The three entries in the day's takings: the takings line and the deposit's record in one save. True when
// both were written. `punkt` stops the save at a step, for tests.
bool WpiszZadatekDoUtargu(AppState& stan, Dialogs& dialogs, OknoZaliczki& o, const ZapisWieluPlikow::PunktKroku& punkt = {});
bool WpiszStornoZadatku(AppState& stan, Dialogs& dialogs, OknoZaliczki& o, const ZapisWieluPlikow::PunktKroku& punkt = {});
bool ZwrocZadatek(AppState& stan, Dialogs& dialogs, OknoZaliczki& o, const ZapisWieluPlikow::PunktKroku& punkt = {});

// The confirmations, from the boxes as they stand. False when nothing was printed.
enum class PotwierdzenieZadatku { Wplata, Rozliczenie, Zwrot };
bool DrukujPotwierdzenieZadatku(AppState& stan, const Uslugi& uslugi, const OknoZaliczki& o, PotwierdzenieZadatku rodzaj);
