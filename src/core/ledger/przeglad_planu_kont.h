#pragma once
// frmPrzegladPlanuKont: the chart editor of the financial ledger. It lists the chart that the register of charts
// marks active (creating a missing register and filling a missing chart from the built-in template), and edits
// it: an account switched on or off, changed in the grid or sorted changes only the grid until "&Zapisz zmiany"
// writes the grid back; an account appended or deleted changes the chart file at once.
//
// The editor keeps the chart it listed: its append, delete and save act on that chart, whatever the register
// window shows meanwhile. Every write is a whole one-line append or a rewrite through <plan>T.txt under the
// file's hold; a failure is named, leaves the file as it was and keeps the grid. A chart that did not read whole
// is written by nobody.
#include "core/documents/plan_kont.h"
#include "core/formats/plik_danych.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

// One row of a chart grid: items 1 to 16 of its account line in columns 0 to 15.
struct WierszPlanuKont {
    std::array<QString, 16> kolumny;
    QString DataZapisu;      // item 17 as listed, written back by the save
    std::size_t linia = 0;   // the index of its line in the chart file when it was listed
    bool wylaczony = false;  // the "OnOff" cell is shown red (an account listed as switched off)
    bool operator==(const WierszPlanuKont&) const = default;
};

// The rows of a chart file's accounts, in file order; items 1 to 17 as read.
std::vector<WierszPlanuKont> WierszePlanu(const std::vector<KontoPlanu>& konta);

// Writes the built-in template into the chart file of `skrot` (through <skrot>T.txt), item 17 the working date.
// Throws Blad when the file cannot be written; the file is then as it was.
void ZapiszWzorzecKont(const AppState& stan, const QString& skrot);

struct PrzegladPlanuKont {
    QString caption, txtRok, Label2;
    std::vector<WierszPlanuKont> wiersze;  // grid row r is wiersze[r - 1]
    QStringList listaNrKonta, listaNazwa;  // the lists of cmbNrKonta and cmbNazwa, filled at loading only
    int WierszKonta = 0;                   // the grid row of the last click, 0 until the first
    int gornyWiersz = 0;                   // the first row to scroll into view after an append; 0 none

    // The entry panel Frame3 and what its fields hold.
    bool Frame3 = false, cmdDopiszKonto = true, cmdZmien = false;  // shown
    QString txtGrupa, cmbNrKonta = QStringLiteral("Wybierz konto"), lbPoziom = QStringLiteral("1"),
                      cmbNazwa = QStringLiteral("Wybierz lub wpisz"), cmbStatus = QStringLiteral("Analityczne"),
                      cmbRodzaj = QStringLiteral("Jednostronne"), cmbAktywnosc = QStringLiteral("On"), lbNrKol;

    // The chart of the last listing: its short name, its file, whether it read whole and its rows as read, which
    // tell whether the grid holds changes not yet saved.
    QString skrot;
    std::optional<PlikFolderuFK> plik;
    bool plikCaly = false;
    std::vector<WierszPlanuKont> zPliku;
};

// The loading: caption, year, the listing, the two lists and the panel's start.
void OtworzPrzegladPlanuKont(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs);
// The listing: the active chart from the register into the grid, SkrotPlanuKont and Label2 set. False when
// nothing could be listed (no active chart, a register or chart that could not be made or read).
bool WczytajPlanKont(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs);

// A click on grid row `wiersz` (1 for the first account), column `kolumna`: the row is chosen; in column 15 the
// account's activity is asked for and put into the cell.
void KliknieciePlanuKont(PrzegladPlanuKont& p, int wiersz, int kolumna, Dialogs& dialogs);
// "&Dodaj konto": the panel for a new account.
void OtworzPanelNowegoKonta(PrzegladPlanuKont& p);
// "&Dopisz &konto": the panel appended to the chart file as its next line, the chart listed again.
bool DopiszKontoPlanu(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs);
// "&Edytuj wybrane konto": the panel on the chosen row.
void EdytujKontoPlanu(PrzegladPlanuKont& p, Dialogs& dialogs);
// "Zmień w siatce": the panel back into the chosen row.
void ZmienKontoWSiatce(PrzegladPlanuKont& p);
// "&Usuń wybrane konto": the account the chosen row shows removed from the chart file, the rest numbered from 1.
bool UsunKontoPlanu(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});
// "&Sortowanie kont": rows `od` to `doWiersza` (grid rows) sorted by account number, or every row when they
// are one row.
void SortujKontaPlanu(PrzegladPlanuKont& p, int od, int doWiersza, Dialogs& dialogs);
// "&Zapisz zmiany": the grid written into the chart file, the chart listed again.
bool ZapiszPlanZSiatki(PrzegladPlanuKont& p, AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana = {});
