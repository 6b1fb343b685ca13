#pragma once
// The charts of accounts of the financial ledger, in the firm's FK folder: a chart file <short name>.txt of
// KontoPlanu lines (PlanKont) and the register of charts ZbiorPlanow.txt of PozycjaZbioruPlanow lines, which
// names the charts and marks the one in use.
#include "core/common/bledy.h"
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <array>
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

// A file of the firm's FK folder, FK\<name>.txt, and the temporary file FK\<name>T.txt its rewrite goes through.
struct PlikFolderuFK {
    Sciezka plik;
    QString tymczasowy;  // a plain file name in the same folder
};
// The file of `nazwa` (blanks around it dropped); error 52 for a name that would not stay inside the folder.
PlikFolderuFK PlikWFolderzeFK(const QString& katalogFirmy, const QString& nazwa);
// The register FK\ZbiorPlanow.txt of a firm folder, rewritten through ZbiorPlanowT.txt.
PlikFolderuFK PlikZbioruPlanow(const QString& katalogFirmy);
// The chart file FK\<short name>.txt, rewritten through <short name>T.txt; error 52 as PlikWFolderzeFK.
PlikFolderuFK PlikPlanuKont(const QString& katalogFirmy, const QString& skrot);

// The records that read whole, and where reading stopped (0 when the file read whole).
OdczytZbioru<KontoPlanu> CzytajPlanKont(QByteArray dane);
OdczytZbioru<PozycjaZbioruPlanow> CzytajZbiorPlanow(QByteArray dane);
// The files' bytes, one record a line; items keep the form they were read in.
QByteArray ZapiszPlanKont(const std::vector<KontoPlanu>& konta);
QByteArray ZapiszZbiorPlanow(const std::vector<PozycjaZbioruPlanow>& zbior);

// An account line built in memory: item 1 the bare number `nrKol`, items 2 to 20 the quoted texts `pozycje`.
KontoPlanu NoweKontoPlanu(int nrKol, const std::array<QString, 19>& pozycje);

// The register's active chart: the first line with "1" in field 6 whose short name names a file of the FK folder.
// Active lines before it whose short name does not are left out, each with its error 52.
struct AktywnyPlanZbioru {
    int linia = -1;  // the index of the line in the register; -1 when no line is active
    QString skrot;   // field 2 of that line
    PlikFolderuFK plik;
    std::vector<Blad> odrzucone;
};
AktywnyPlanZbioru ZnajdzAktywnyPlan(const QString& katalogFirmy, const std::vector<PozycjaZbioruPlanow>& zbior);

// The six chart kinds in the order of the default register and of the option buttons that pick them.
struct RodzajPlanuKont {
    QStringView skrot;   // field 2, the name of the chart file
    QStringView nazwa;   // field 7
};
extern const std::array<RodzajPlanuKont, 6> RodzajePlanowKont;
// The register a firm gets when it has none: the six kinds, only the last ("PlanW") active, field 3 the working
// date, field 4 the surname of the person who issues documents, fields 5 and 8 empty texts.
std::vector<PozycjaZbioruPlanow> DomyslnyZbiorPlanow(const QString& dataListy, const QString& administrator);

// The built-in template of a new chart: 19 synthetic accounts, level 1, one-sided, switched on, every amount
// "0,00". Two of them carry the number "400".
struct KontoWzorca {
    QStringView grupa, numer, nazwa;
};
extern const std::array<KontoWzorca, 19> WzorzecKont;
// The template's lines numbered 1 to 19, item 17 the working date.
std::vector<KontoPlanu> KontaWzorca(const QString& dataListy);
