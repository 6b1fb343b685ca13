#pragma once
// Laying a received data package, or the controls package of the program folder, over the active firm's
// folder. The whole archive is read and checked before anything is written: every entry must be a regular
// file or a folder whose name splits at "/" and "\" into plain components (no "..", root or drive), so that
// nothing lands outside the firm folder, and for a data package its first component must be one of the
// package's folders. The files replace those of the same names as one save with its journal in the firm
// folder: a failure leaves the folder as it was, a crash past the journal is finished at the next start.
// Nothing of a package is run, and the files written get no execute permission.
#include "core/formats/plik_danych.h"
#include "core/ports/praca_w_tle.h"

#include <QString>

struct AppState;
struct Uslugi;

struct WynikRozpakowania {
    bool rozpakowano = false;
    int pliki = 0;      // the files written
    QString przyczyna;  // what failed, for the message
};

// `cmdRozpakuj` of the FTP window: `nazwa` is the file chosen in its local list, always taken from the firm's
// internet folder; it must be one plain name that begins with the firm's package code in any letter case. The
// reading, checking and writing of the package is the long piece that `wTle` runs.
WynikRozpakowania RozpakujPaczkeDanych(AppState& stan, Uslugi& uslugi, const QString& nazwa,
                                       const ZapisWieluPlikow::PunktKroku& punkt = {}, const PracaWTle& wTle = {});

// "&Rozpakowanie kontrolek": asks what to do; answer 1 unpacks <short name>Kontrolki.7z of the program folder
// into the firm folder, any other answer or Cancel does nothing.
WynikRozpakowania RozpakujKontrolki(AppState& stan, Uslugi& uslugi, const ZapisWieluPlikow::PunktKroku& punkt = {});
