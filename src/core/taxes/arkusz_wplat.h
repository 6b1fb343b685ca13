#pragma once
// The payments sheet frmArkuszWplat as a model: the twelve months of one year's Pit5\wplaty<firm><yyyy>.dta
// as read, the totals row computed at the load, and the cells changed since the load. The sheet belongs to
// the year it was loaded for; its saves and imports never write another year's file. The save re-reads the
// file under its hold and writes the changed cells over what the file holds then, so that an advance the
// PIT-5 window saved meanwhile stays.
#include "core/documents/plik_wplat.h"
#include "core/formats/okres_miesiaca.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <array>
#include <optional>

struct AppState;
class Dialogs;

inline constexpr int WierszeArkuszaWplat = 14;  // the headings, twelve months, the totals
inline constexpr int KolumnyArkuszaWplat = 8;

struct ArkuszWplat {
    QString Caption;
    int rok = 0;      // the year the grid was loaded for
    int miesiac = 0;  // the month the PIT-5 window showed at the load
    // Cells of rows 0 to 13 and columns 0 to 7 as the grid shows them.
    std::array<std::array<QString, KolumnyArkuszaWplat>, WierszeArkuszaWplat> komorki{};
    // Cells of the month rows the user or an import changed since the load.
    std::array<std::array<bool, KolumnyArkuszaWplat>, WierszeArkuszaWplat> zmienione{};
    bool wczytany = false;  // the file read whole: only then may the sheet be saved
    bool maSumy = false;    // the totals row stands
    QString& komorka(int w, int k) { return komorki[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; }
    const QString& komorka(int w, int k) const {
        return komorki[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
    }
    void zmien(int w, int k, const QString& tekst);
};

struct WynikArkuszaWplat {
    ArkuszWplat arkusz;
    bool wykonano = false;
};

// The headings of row 0.
const std::array<QString, KolumnyArkuszaWplat>& NaglowkiArkuszaWplat();

// The sheet of a year, `miesiac` the month of the PIT-5 window. A missing file is made with twelve empty
// months; a file that does not read as twelve lines of twelve items is named, its rows that read are shown
// and it is not written back.
WynikArkuszaWplat WczytajArkuszWplat(const AppState& stan, int rok, int miesiac, Dialogs& dialogs);
// The sheet as the window opens it for the PIT-5 window's period; nothing loaded when it shows no period.
// The settings of dane\Dane.dta are read again first (the payroll folder among them; the tax-reducing amount
// keeps its value).
WynikArkuszaWplat OtworzArkuszWplat(AppState& stan, const std::optional<OkresMiesiaca>& okresPIT5,
                                    Dialogs& dialogs);

// A click on a cell: the input box's answer; "0", an empty answer and a cancelled box keep the cell.
// Column 0, row 0 and rows past 13 take no answer.
WynikArkuszaWplat ZmienKomorkeArkusza(const ArkuszWplat& a, int wiersz, int kolumna, Dialogs& dialogs);
// The prompt and the title of the input box of a cell.
QString PytanieKomorkiArkusza(const ArkuszWplat& a, int wiersz, int kolumna);
QString TytulKomorkiArkusza(int wiersz);

// "&Zapisz Zmiany": the changed cells over the file as it now stands, through wplatyT<firm><yyyy>.dta and one
// rename, then the sheet loaded again. `punkt` lets tests stop the save at its steps.
WynikArkuszaWplat ZapiszArkuszWplat(const ArkuszWplat& a, const AppState& stan, Dialogs& dialogs,
                                    const ZapisWieluPlikow::PunktKroku& punkt = {});

// "Import &Vat7": cell (m, 7) from the saved VAT-7 declaration of month m of the sheet's year.
WynikArkuszaWplat ImportujVat7DoArkusza(const ArkuszWplat& a, int miesiac, const AppState& stan, Dialogs& dialogs);
// "Import danych z płac": cells (m, 1), (m, 2), (m, 3), (m, 4) and (m, 6) from the payroll cards of month m.
WynikArkuszaWplat ImportujPlaceDoArkusza(const ArkuszWplat& a, int miesiac, const AppState& stan, Dialogs& dialogs);

// "&Export danych do pit 5": what goes into txtSumaZaliczek, txtSkladkiZUS and txtSkladkiNFZ for month m:
// the advances of months 1 to m - 1 and the contributions of months 1 to m; an empty or non-numeric cell is 0.
struct EksportArkuszaWplat {
    QString txtSumaZaliczek, txtSkladkiZUS, txtSkladkiNFZ;
};
EksportArkuszaWplat EksportArkuszaWplatDlaMiesiaca(const ArkuszWplat& a, int miesiac);
// The export for the PIT-5 window's period, with its message " Przeniesiono - wylicz i zapisz "; refused with a
// message, nothing sent, when that window is closed or shows another year than the sheet's.
std::optional<EksportArkuszaWplat> EksportujArkuszDoPIT5(const ArkuszWplat& a,
                                                         const std::optional<OkresMiesiaca>& okresPIT5,
                                                         Dialogs& dialogs);
