#pragma once
// The corrections of the takings from the daily takings report: the cash of the previous day carried into
// the day shown, the number offered for a KP or KW cash document, a manual entry and the deletion of a line.
#include "core/fiscal/raport_dzienny.h"

#include <QString>
#include <QStringList>

#include <optional>

struct AppState;
class Dialogs;

// ---- "&Kasa dnia poprzedniego"

// The latest earlier day that has a takings file, searched back from the day before `dzien` over day names
// 31 down to 1 of every month (names of days that do not exist are simply missing).
struct DzienPoprzedni {
    QString dzien;         // "dd-mm-yyyy"; empty when none was found
    bool przed2005 = false;   // the search reached the year 2004
    bool trzyMiesiace = false;  // 90 day names in a row had no file
};
DzienPoprzedni SzukajDniaPoprzedniego(const QString& katalogFirmy, const QString& dzien);

// Appends the carry-over line with the previous day's cash to the file of the day the report shows and adds
// its row and its amount to the report. Nothing when the day already holds a carry-over line; the messages
// when no earlier day is found. True when the line was appended.
bool PrzeniesKaseDniaPoprzedniego(OknoRaportuDziennego& okno, const AppState& stan, Dialogs& dialogs);

// ---- "Do KP+/KW-"

enum class RodzajDokumentuKasowego { KP, KW };
// A KP when the values of the marked rows sum above 0, a KW otherwise (no mark included).
RodzajDokumentuKasowego RodzajDokumentuZZaznaczonych(const OknoRaportuDziennego& okno);
// The number offered for the kind the marked rows ask for, into NumerKP or NumerKPKW; a missing counter of
// the working date's year is made together with its missing twin. Nothing on a counter that cannot be read.
std::optional<RodzajDokumentuKasowego> ZaproponujNumerKasowy(AppState& stan, const OknoRaportuDziennego& okno);

// ---- "&Wpisz pozycje"

// The descriptions the entry box offers, in order.
const QStringList& OpisyWpisuDoUtargu();
// The typed amount as it is stored (decimal comma), or nothing when it is no number: digits with one
// decimal comma or point and an optional minus sign in front.
std::optional<QString> KwotaWpisu(const QString& kwota);
// The manual entry appended to the working day's file. Added to the report's rows and cash when the report
// shows the working day; otherwise a notice names the day the entry went to. False, after its message, when
// the description or the amount is missing or the amount is no number.
bool WpiszPozycjeUtargu(OknoRaportuDziennego& okno, const AppState& stan, const QString& opis, const QString& kwota,
                        Dialogs& dialogs);

// ---- "&Usuń pozycje"

// After a question naming it, the line at the report's current row is taken out of the file of the day the
// report shows, through utarg\UDT<date>.dta; the kept lines stay byte for byte, and the report is refilled.
// False when nothing was deleted (no row, No, a missing or unreadable file).
bool UsunPozycjeUtargu(OknoRaportuDziennego& okno, AppState& stan, Dialogs& dialogs);
