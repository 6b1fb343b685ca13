#pragma once
// The wages and commissions sheet frmWynagrodzeniaProwizje as a model: the month figures of three branches
// (A revenue, B costs, C profit, D share of wages, E commission base), one row of 17 cells per employee, and
// the operations of its buttons that open, edit, delete, save and load a month (Koszty\ZyskiKoszty<yyyy><mm>.dat).
// Amounts are read from the cells as exact grosze; results are written back as the plain number text.
#include "core/documents/zyski_koszty.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

inline constexpr int KolumnyArkuszaWynagrodzen = 17;
inline constexpr int EtykietySumWynagrodzen = 14;

// The grid columns by their place.
namespace KolumnaWynagrodzen {
enum : int {
    Lp = 0, Nazwisko, Imie, PlacaBrutto, PlacaNetto, Wskaznik1, Prowizja1, Wskaznik2, Prowizja2, Wskaznik3, Prowizja3,
    RazemProwizja, Dodatki, ProwizjaBrutto, ProwizjaNetto, WyplataBrutto, WyplataNetto
};
}

struct WierszWynagrodzen {
    std::array<QString, KolumnyArkuszaWynagrodzen> komorki{};
    QString konto;            // the employee's account from the payroll program; rows read from a month file have none
    bool wyrozniony = false;  // the surname and first name drawn bold and red after a cell edit
    QString& operator[](int k) { return komorki[static_cast<std::size_t>(k)]; }
    const QString& operator[](int k) const { return komorki[static_cast<std::size_t>(k)]; }
};

struct ArkuszWynagrodzen {
    QString Frame1, Frame2;        // the captions of the figures' frame and the grid's frame
    QString Frame2Miesiaca;        // the grid frame's caption of the month view
    QString txtRok, cmbMiesiac, lbDataM;
    QStringList CmbMagazynyLista;  // "Magazyny " and the warehouse of the list's first line
    QString CmbMagazyny = QStringLiteral("Magazyny ");
    QStringList cmbSciezkaDoOdzialow;  // the three branch folders of the list's first line
    QString cmbSciezkaDoOdzialowTekst = QStringLiteral("Oddziały");
    int wybranyOddzial = -1;           // the entry picked: 0 branch I, 1 branch II, 2 branch III; -1 none
    std::array<QString, 3> NazwaOddzialu{};
    int podstawa = 1;  // 1 Option1 "Od Zysku", 2 Option2, 3 Option3
    QString Label12 = QStringLiteral("A. Przychód miesięczny netto +");
    QString Label13 = QStringLiteral("B. Koszty  miesięczne net     -");
    QString Label14 = QStringLiteral("C. Zysk miesięczny  netto  =");
    std::array<QString, 3> txtZysk{}, txtKoszty{}, txtZyskNetto{}, txtUdzial{}, txtProwizja{};
    QString txtZyskRazem, txtRazemKoszty, txtZyskNettoRazem, txtSredniUdzial, txtRazemProwizja;
    std::array<QString, EtykietySumWynagrodzen> etykiety{};  // the column totals under the grid, as NazwyEtykietSum
    std::vector<WierszWynagrodzen> wiersze;  // employee rows 1 to n
    int WidokRoczny = 0;                     // 1 while the grid shows the annual wages of one employee
    int wiersz = 0, kolumna = 0;             // the grid's current row (0: none) and column
    QString plikNiepelny;                    // a month file that did not read whole: never saved over
    QString Label2 = QStringLiteral("E. Podstawa prowizjii    Cx D");  // the package folder once transfers are written
};

// The control names of the summary labels, in the order of ArkuszWynagrodzen::etykiety.
const std::array<const char*, EtykietySumWynagrodzen>& NazwyEtykietSum();
// The headings of the grid, columns 6, 8 and 10 the branch names, and the widths in twips.
std::array<QString, KolumnyArkuszaWynagrodzen> NaglowkiWynagrodzen(const ArkuszWynagrodzen& a);
const std::array<int, KolumnyArkuszaWynagrodzen>& SzerokosciWynagrodzen();

// An amount of a box or cell as whole grosze: a decimal comma or point, an empty text 0; nothing for a text that
// is no number.
std::optional<std::int64_t> GroszeArkusza(const QString& tekst);
// The plain number text of an amount in grosze, with a decimal comma ("1234,5", "-150,5", "0").
QString TekstGroszyArkusza(std::int64_t grosze);
// The message that stops an operation at a box or cell that is no number.
void KomunikatNieLiczby(Dialogs& dialogs, const QString& pole, const QString& tekst);

// The sheet as the window opens it for the working date: the warehouse list, then the month file.
ArkuszWynagrodzen OtworzArkuszWynagrodzen(const AppState& stan, Dialogs& dialogs);
// An option button of the basis chosen: 2 and 3 relabel rows A to C, 1 leaves them.
void WybierzPodstaweWynagrodzen(ArkuszWynagrodzen& a, int podstawa);
// A click on cell (wiersz, kolumna), the row 1 for the first employee: the column's input box.
bool ZmienKomorkeWynagrodzen(ArkuszWynagrodzen& a, int wiersz, int kolumna, Dialogs& dialogs);
// "&Usuń osobe": the current row, unless it is the last employee.
bool UsunOsobeZArkusza(ArkuszWynagrodzen& a, Dialogs& dialogs);
// "&Zapisz": the month file of the year and month boxes through its temporary file and one rename.
bool ZapiszArkuszWynagrodzen(const ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs,
                             const PunktPrzepisania& przedZamiana = {});
// "Po&Bierz z miesiąca": the saved month of the year and month boxes, its commissions recomputed.
bool PobierzMiesiacArkusza(ArkuszWynagrodzen& a, const AppState& stan, Dialogs& dialogs);

// The period of the sheet's boxes, or nothing after a message saying why it is refused.
std::optional<OkresZyskowKosztow> OkresArkusza(const ArkuszWynagrodzen& a, Dialogs& dialogs);
// The message naming a month file that did not read whole.
void KomunikatNiepelnegoPliku(Dialogs& dialogs, const QString& plik);
