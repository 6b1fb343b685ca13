#pragma once
// The monthly settlement of revenue, costs and income from the start of the year to the month in the tax book
// window's boxes, on one page, from the month records of the year file alone: cumulative ("N") or with the
// stocktaking values ("R").
#include "core/books/ramka_rejestru.h"

struct AppState;
struct Uslugi;

// The figures of the settlement, from January to the printed month.
struct FiguryRozliczenia {
    KwotaWydruku zakupy, koszty, przychod;  // P, K and Rev, cumulative
    KwotaWydruku przed;                     // purchases and costs to the end of the month before
    KwotaWydruku zakupyMiesiaca, kosztyMiesiaca;
    KwotaWydruku remanentPoczatkowy, remanentKoncowy;
    int miesiacRemanentu = 0;               // the latest month with a closing stock above 0; 0 none
    QString dataRemanentuPoczatkowego;      // header item 6 as stored
    QString nazwa, nazwisko, imie;          // the firm and owner of the year file's header
};

// Asks for the form and prints; false when nothing was printed (a bad period, a year file missing or not
// whole, Cancel), each after its message. The firm line names the own firm, or with `firmaRoku` the firm of
// the year file's header (the financial ledger's settlement).
bool DrukujRozliczenieMiesieczne(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno,
                                 bool firmaRoku = false);
