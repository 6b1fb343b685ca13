#pragma once
// The charts of accounts of the financial ledger, in the firm's FK folder: a chart file <short name>.txt of
// KontoPlanu lines (PlanKont) and the register of charts ZbiorPlanow.txt of PozycjaZbioruPlanow lines, which
// names the charts and marks the one in use.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <optional>
#include <vector>

struct KontoPlanu {
    Item NrKol;      // 1 the line's position, 1 for the first; bare
    Item Grupa;      // 2 the group of the account
    Item Numer;      // 3 the account number
    Item Poziom;     // 4 the level
    Item Nazwa;      // 5 the account name
    Item Status;     // 6 "Analityczne" or "Syntetyczne"
    Item Rodzaj;     // 7 "Jednostronne" or "Dwustronne"
    Item BoWn, BoMa;          // 8, 9 opening balance, debit and credit
    Item ObrotWn, ObrotMa;    // 10, 11 turnover
    Item ObrNarWn, ObrNarMa;  // 12, 13 cumulative turnover
    Item SaldoWn, SaldoMa;    // 14, 15 balance
    Item OnOff;      // 16 "On" in use, "Off" switched off, compared without regard to case
    Item DataZapisu; // 17 the working date when the line was first written
    Item Zapas18, Zapas19, Zapas20;
    TORVAN_POLA(NrKol, Grupa, Numer, Poziom, Nazwa, Status, Rodzaj, BoWn, BoMa, ObrotWn, ObrotMa, ObrNarWn, ObrNarMa,
                SaldoWn, SaldoMa, OnOff, DataZapisu, Zapas18, Zapas19, Zapas20)
};

struct PozycjaZbioruPlanow {
    Item NrPlanu;         // 1 the chart's number, 1 to 6, kept in the form read
    Item SkrotPlanu;      // 2 the chart's short name, its file FK\<short name>.txt
    Item DataUtworzenia;  // 3 "dd-mm-yyyy"
    Item Administrator;   // 4 the administrator's surname
    Item Zapas5;          // 5 kept in the form read
    Item Aktywnosc;       // 6 "1" the active chart, "0" the others
    Item NazwaPlanu;      // 7
    Item Zapas8;          // 8 kept in the form read
    TORVAN_POLA(NrPlanu, SkrotPlanu, DataUtworzenia, Administrator, Zapas5, Aktywnosc, NazwaPlanu, Zapas8)
};

// The register FK\ZbiorPlanow.txt of a firm folder.
Sciezka PlikZbioruPlanow(const QString& katalogFirmy);
// The chart file FK\<short name>.txt; nothing for a short name that would lead the name out of the folder.
std::optional<Sciezka> PlikPlanuKont(const QString& katalogFirmy, const QString& skrot);

// The records that read whole, and where reading stopped (0 when the file read whole).
OdczytZbioru<KontoPlanu> CzytajPlanKont(QByteArray dane);
OdczytZbioru<PozycjaZbioruPlanow> CzytajZbiorPlanow(QByteArray dane);
// The short name of the register's active chart (the first line with "1" in field 6); nothing when none is.
std::optional<QString> AktywnyPlanKont(const std::vector<PozycjaZbioruPlanow>& zbior);
