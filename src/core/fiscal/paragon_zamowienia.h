#pragma once
// The fiscal receipt of a saved customer order ("Wykonaj Paragon" of the order window), for a customer who
// is no VAT payer: the order's lines go to the fiscal printer in the protocol's one send; once the printer
// has taken every frame the receipt is kept as paragon\ZS<yy><mm><nnnnn>.ZAT and the order is marked, as
// one save of several files. Takings and stock stay untouched.
//
// Everything is refused before the first frame: no fiscal printer or an order with VAT, an order never
// saved, an order already invoiced or receipted (its marks, or its kept receipt), a line the printer would
// not take. A port that fails writes nothing, so the receipt can be made again.
#include "core/formats/plik_danych.h"

struct AppState;
struct Uslugi;
struct ZamowienieNaEkranie;

// The receipt of the order file the window loaded or saved; a refusal for want of a printer or for VAT
// hides the button (bezParagonu). True when it was sent and booked.
bool DrukujParagonZamowienia(AppState& stan, ZamowienieNaEkranie& zamowienie, const Uslugi& uslugi,
                             const ZapisWieluPlikow::PunktKroku& punkt = {});
