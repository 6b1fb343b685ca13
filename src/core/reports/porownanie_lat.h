#pragma once
// frmPorownanieLat's computation: ten years of the tax book side by side, from the closed months of the year
// files of the ten years that end with the working year. Three bars a year (P revenue, K expenses, Z profit
// before tax) and two level lines for the average P and K over the years found.
#include "core/reports/wykres.h"

struct AppState;
class Dialogs;

struct PolaPorownaniaLat {
    QString txtSkala;
    QString txtHaslo;
};

struct WynikPorownaniaLat {
    bool przeliczono = false;
    int latZnalezionych = 0;
};

Wykres ProjektPorownaniaLat();
WynikPorownaniaLat PrzeliczPorownanieLat(AppState& stan, const PolaPorownaniaLat& pola, Wykres& wykres, Dialogs& dialogs);
