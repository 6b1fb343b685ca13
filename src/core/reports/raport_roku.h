#pragma once
// frmRaportRoku's computation, "&Przelicz": the stock values of the goods file, one bar a month for the
// month's gross profit (and its costs), the year's gross sales, profit, margin, costs and net profit, from
// the takings files of a year or from the tax book's year file of that year.
#include "core/reports/wspolne_raportow.h"
#include "core/reports/wykres.h"

#include <optional>

struct AppState;
class Dialogs;

enum class ZrodloKosztowRoku { Stale, Zmienne, ZKsiegi };  // Option1, Option2, Option3 of "Poziom Kosztów"

struct PolaRaportuRoku {
    QString txtRRRR;   // the year of the takings files and the year file, four digits
    QString txtSkala;  // the chart scale as typed
    QString txtHaslo;
    ZrodloKosztowRoku zrodlo = ZrodloKosztowRoku::Stale;
};

struct WynikRaportuRoku {
    bool przeliczono = false;  // the password gate let the computation run
    // "Nz", "Bz", "Ns", "Bs" (Label4, Label6, Label5, Label7), once the goods file was read whole.
    std::optional<WartosciMagazynu> magazyn;
    QStringList urwane;  // takings files cut inside a line; their whole lines counted on their own day
};

// The chart as the window's design places it, before any computation.
Wykres ProjektRaportuRoku();

// The computation; every figure goes into `wykres` (value labels included), messages through `dialogs`.
// SkalaWykresow takes the scale box, in memory only.
WynikRaportuRoku PrzeliczRaportRoku(AppState& stan, const PolaRaportuRoku& pola, Wykres& wykres, Dialogs& dialogs);
