#pragma once
// The fiscal receipt of a saved delivery note ("Drukuj &Paragon" of the correction window), for a customer
// who is no VAT payer: the note's lines go to the fiscal printer in the protocol's one send, into the
// note's receipt lines file paragon\PF<yy><mm><nnnnn>.RWP and into the working day's takings. A note gets
// one receipt: the receipt lines file holding a line is the mark.
//
// Everything is checked before the first frame: a fiscal printer linked and the customer no VAT payer, no
// changes waiting in the window, the note not invoiced ("WF") and not receipted, every line one the printer
// takes. The receipt lines file and the takings are then prepared as one save of several files and put in
// place only once the printer has taken every frame; a port that fails writes nothing and the receipt can
// be made again.
#include "core/formats/plik_danych.h"

struct AppState;
struct KorektaWz;
struct Uslugi;

// Label26 after the receipt.
QString TekstParagonuWzWydrukowanego();  // "Paragon do tej WZ jest już wydrukowany !"

// The receipt of the note file the window opened; the button's visibility and Label26 are set in `k`.
// True when it was sent and booked.
bool DrukujParagonWz(AppState& stan, KorektaWz& k, const Uslugi& uslugi, const ZapisWieluPlikow::PunktKroku& punkt = {});
