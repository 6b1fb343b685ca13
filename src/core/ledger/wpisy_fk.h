#pragma once
// The writers of the financial ledger's month journal: "&Dopisz pozycje" (the entry and its copy in the
// account's yearly turnover file), "3.S&Ortuj i zapisz do pliku", "&Edytuj pozycje" with "&Zapisz zmiany",
// "&Weryfikacja wpisu" and "&Usuń pozycje".
//
// Every check runs before the first write, every write holds the month file from its read on, and a failure
// leaves each file as it was, keeps the entry frame as typed and is told. An operation on an entry acts on the
// one record its row holds, at its place in the file, only while the record there still equals it item for
// item. Rows the pulls added are not in the file: their edit and delete change the grid, the sort writes them.
#include "core/formats/plik_danych.h"
#include "core/ledger/dziennik_fk.h"
#include "core/ledger/ramka_fk.h"

#include <functional>
#include <optional>

struct AppState;
class Dialogs;

// The window's month as the command finds it: its period, journal and rates, and the period boxes.
struct MiesiacFK {
    OkresMiesiaca okres;
    PlikiKsiegiMiesiecznej dziennik;
    KontekstDziennikaFK kontekst;
    QString txtMM, txtRRRR;
};

// The amount and rate boxes must be empty or a plain number (comma or point, an optional minus, no grouping);
// false after the message naming the first that is not.
bool KwotyFKPoprawne(RamkaWpisuFK& f, const AppState& stan, Dialogs& dialogs, const QString& tytul);

// The add. True when the entry is in the month journal and in the account file and its row in the grid; the
// frame is then reset for the next entry of the same account.
bool CmdDodajPozycje_Click(RamkaWpisuFK& f, AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model,
                           Dialogs& dialogs);

// The entry a sorted month stores at position `r` (from 1): the number r, a decimal comma in fields 7 to 13 and
// 18 to 29, the purchases in "#######0.00", field 16 empty text, fields 37 to 44 empty items.
WpisKsiegi WpisSortowaniaFK(WpisKsiegi wpis, int r);
// The sort and save. `postep` hears every position written; `koniec` runs once the month is written and
// reloaded, before the message that says so. True when the month file was written.
bool CmdSortuj_Click(AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model, Dialogs& dialogs,
                     const std::function<void(int)>& postep = {}, const PunktPrzepisania& przedZamiana = {},
                     const std::function<void()>& koniec = {});

// The entry "&Edytuj pozycje" loaded: the row's record, its place in the file (-1 a pulled row) and its row.
struct WpisWEdycjiFK {
    WpisKsiegi wpis;
    int pozycjaWPliku = -1;
    int wiersz = 0;  // from 1
};
// Fills the frame from the record of row `wiersz` (from 1); nothing after the refusal of row 0 or a row past
// the end.
std::optional<WpisWEdycjiFK> CmdEdytujPozycje_Click(RamkaWpisuFK& f, const ModelDziennikaFK& model, int wiersz,
                                                    const KontekstDziennikaFK& k, Dialogs& dialogs);
// The loaded record with the frame's values, as the save's field table gives them.
WpisKsiegi WpisZmienionyFK(const RamkaWpisuFK& f, WpisKsiegi wpis);
// The save of the loaded entry. True when written (or, for a pulled row, changed in the grid); `wczytany` is
// then cleared and the frame reset. A refusal or failure keeps the frame and the button.
bool CmdZapiszZmiany_Click(RamkaWpisuFK& f, AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model,
                           std::optional<WpisWEdycjiFK>& wczytany, Dialogs& dialogs,
                           const PunktPrzepisania& przedZamiana = {});

// "&Weryfikacja wpisu": the totals and the VAT of each rate row; the warning when the nets and the VAT bases
// disagree.
void cmdWeryfikacja_Click(RamkaWpisuFK& f, const KontekstDziennikaFK& k, Dialogs& dialogs);
// "&Usuń pozycje": the entry of row `wiersz` (from 1) removed at once. True when removed.
bool cmdUsunPozycje_Click(AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model, int wiersz, Dialogs& dialogs,
                          const PunktPrzepisania& przedZamiana = {});
