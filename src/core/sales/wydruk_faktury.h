#pragma once
// The printout of the goods invoice on the screen, saved or not: one sheet marked "ORYGINAŁ" and one marked
// "KOPIA" for each copy asked for, each sheet a print document of its own (a dot-matrix printer gets one
// sheet "Oryginał/Kopia"), in fixed-pitch text: the seller and the buyer, the lines, the VAT summary by rate,
// the totals with their conversion to PLN, the amount to pay in figures and in words, the payment and the
// signatures. Every total is worked out from the lines printed.
#include "core/sales/dane_faktury.h"

#include <QString>

struct AppState;
struct Uslugi;

struct WynikWydrukuFaktury {
    int arkusze = 0;           // the sheets ended and sent to the printer
    bool pokazKurs = false;    // an invoice in a currency: the rate boxes and their labels show
    QString kurs, dataKursu;   // the rate boxes as the printout leaves them
};

// Asks "Upewnij się czy drukarka jest gotowa!" first; a currency invoice without a rate or its date (or
// with a rate or a date that is not one) shows "Próba drukowania faktury dewizowej bez podania kursu NBP i
// Daty kursu " and prints nothing. Sets MarginesWydruku to three blanks.
WynikWydrukuFaktury DrukujFakture(AppState& stan, const DaneFaktury& f, Uslugi& uslugi);
