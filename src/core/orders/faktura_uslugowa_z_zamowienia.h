#pragma once
// The order handed over to the service invoice ("Wykonaj fakture Usługową" of the order window): the
// lines of the window's lines grid go into the day's takings, followed by one "Z" line that cancels
// their money to the grosz (the service invoice records its own takings), and the stock of each line's
// goods record (by its goods number) falls, with the date of the last sale the working date. The goods
// file is rewritten once, only the stock and that date change; a line without a goods number changes no
// goods. The takings and the goods file are one save of several files: a failure writes nothing and
// hands nothing over. The order file is neither read nor marked.
#include "core/formats/plik_danych.h"
#include "core/sales/faktura_uslugowa.h"

#include <optional>

struct AppState;
class Dialogs;
struct ZamowienieNaEkranie;

namespace KrokUslugiZZamowienia {
constexpr int Utarg = 3, Towary = 7;
}

// After its question and the save, " Towary wpisane do utargu dziennego "; the order's number and deposit
// for the service invoice window. Nothing on No, a refusal or a failure.
std::optional<ZamowienieDoFaktury> PrzekazZamowienieDoFakturyUslugowej(AppState& stan, const ZamowienieNaEkranie& zamowienie,
                                                                       Dialogs& dialogs,
                                                                       const ZapisWieluPlikow::PunktKroku& punkt = {});
