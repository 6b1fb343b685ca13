#pragma once
// frmRaportMiesieczny's computation: the stock values of the goods file, one bar a day for the day's gross
// profit on sales, the daily cost and the average daily profit as level lines, the month's profit bar, the
// month's sales and purchases with their VAT and the VAT to pay or to deduct.
#include "core/reports/wspolne_raportow.h"
#include "core/reports/wykres.h"

#include <optional>

struct AppState;
class Dialogs;

struct PolaRaportuMiesiecznego {
    QString txtmm, TxtRRRR;  // go into the file names as typed
    QString txtSkala;
    QString txtPoziomKosztow;
    QString txtHaslo;
};

// The totals, each the plain text of a whole number.
struct SumyMiesiaca {
    QString LbSprzNetto, lbSprzedazBrutto, lbVATNaliczony, lbZakupNetto, LBZakupBrutto, LbVatZakupu;
    QString lbVatDoZaplaty, lbVatDoOdliczenia;
};

struct WynikRaportuMiesiecznego {
    bool przeliczono = false;
    std::optional<WartosciMagazynu> magazyn;  // Label3, Label4, Label5, Label13
    std::optional<QString> lbKosztydzienne;
    std::optional<QString> lbSredniUtarg;      // set only when a day made a profit
    std::optional<SumyMiesiaca> sumy;
    QStringList urwane;
};

// The daily cost of a cost level: rounded to a whole number halves to even, divided by 26, remainder dropped.
long long KosztDzienny(double poziomKosztow);

Wykres ProjektRaportuMiesiecznego();
// PoziomKosztow and SkalaWykresow take the boxes, in memory only.
WynikRaportuMiesiecznego PrzeliczRaportMiesieczny(AppState& stan, const PolaRaportuMiesiecznego& pola, Wykres& wykres,
                                                  Dialogs& dialogs);
