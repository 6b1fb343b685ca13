#pragma once
// The production workers of a firm, normy\Ludzie.dta: the list as the window shows it, a new worker appended
// with the next Nr, the chosen worker's edit saved and the chosen worker deleted, each rewrite through
// normy\LudzieT.dta and one rename, the numbers then running 1 to n.
#include "core/formats/plik_danych.h"
#include "core/records/pracownik.h"

#include <QString>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

// The boxes of the worker panel frameDodajOsobe.
struct PanelPracownika {
    QString txtNazwisko, txtImie, txtPesel, txtUwagi;
};

struct ListaPracownikow {
    std::vector<Pracownik> pracownicy;  // the worker grid's rows 1 to n, in file order
    bool brakPliku = false;
};
// The workers of the file; a missing file shows the window load's message, a file that does not read whole
// is named and listed as far as read.
ListaPracownikow WczytajPracownikow(const AppState& stan, Dialogs& dialogs);

// The worker grid's row `wiersz` (1 for the first) in the panel; nothing for no row chosen.
std::optional<PanelPracownika> PanelWiersza(const ListaPracownikow& lista, int wiersz);

// "Dopisz &Osobę": the panel appended as a worker numbered the file's highest Nr + 1 (the normy folder made
// when missing). The list read again, or nothing after " Bład".
std::optional<ListaPracownikow> DopiszPracownika(const AppState& stan, Dialogs& dialogs, const PanelPracownika& panel);
// "Zapisz zmian&Y w pracownikach": the worker of row `wiersz` takes the panel and the working date; the
// others keep every item but their Nr. Nothing when no row is chosen or after " Bład".
std::optional<ListaPracownikow> ZapiszPracownika(const AppState& stan, Dialogs& dialogs, const ListaPracownikow& lista,
                                                 int wiersz, const PanelPracownika& panel,
                                                 const PunktPrzepisania& przedZamiana = {});
// "&Usuń osobę": the worker of row `wiersz` out of the file, without a question. Nothing when no row is chosen
// or after " Bład".
std::optional<ListaPracownikow> UsunPracownika(const AppState& stan, Dialogs& dialogs, const ListaPracownikow& lista,
                                               int wiersz, const PunktPrzepisania& przedZamiana = {});
