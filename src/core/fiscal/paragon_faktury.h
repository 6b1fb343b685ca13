#pragma once
// The fiscal receipt of a saved sales invoice (CmdDrukujParagon of the invoice editor) and the restore of a
// printed one (cmdPrzywrocParagon). The receipt is made from the invoice's queue paragon\PF<yy><mm><nnnnn>.FAK,
// rebuilt from the invoice when it is missing, and renamed ".RAH" ("_1.RAH" for goods added after the first
// receipt) once it is sent; the rename is one journalled save prepared before the first frame, so that a
// receipt that may have printed is always marked printed. A port error leaves ".FAK". Neither writes the
// takings or the receipt counter: the invoice's save booked its lines.
#include "core/formats/plik_danych.h"

struct AppState;
struct EdytorFaktury;
struct Uslugi;
class Dialogs;

// The texts the receipt shows in Label26.
QString TekstParagonWydrukowany();  // "Paragon do tego rachunku jest już wydrukowany !"
QString TekstParagonPrzywrocony();  // "Paragon do tego rachunku jest przywrócony !- drukuj"

// The receipt of the invoice in the editor; the buttons' visibility is set in `e`. True when it was sent
// (or, with no line to print, marked printed). `punkt` stops the save where a crash could (tests).
bool DrukujParagonFaktury(EdytorFaktury& e, AppState& stan, const Uslugi& uslugi,
                          const ZapisWieluPlikow::PunktKroku& punkt = {});

// The printed queue ".RAH" back to ".FAK", the name formed exactly as the receipt forms it. Nothing unless
// Label26 says the receipt is printed. True when renamed.
bool PrzywrocParagonFaktury(EdytorFaktury& e, AppState& stan, Dialogs& dialogs);
