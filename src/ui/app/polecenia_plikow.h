#pragma once
// The menu commands that keep and replace the firm's files: the year archives, the full backup and the
// imports of customers and suppliers from ZKW files.
#include "ui/app/menu_glowne.h"

void DodajPoleceniaPlikowFirmy(PoleceniaMenu& p, AppState& stan, Uslugi& uslugi);
