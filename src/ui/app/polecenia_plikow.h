#pragma once
// The menu commands that keep and replace the firm's files: the year archives, the full backup and the
// imports of customers and suppliers from ZKW files.
#include "core/ports/uslugi.h"

#include <QString>
#include <functional>
#include <map>

struct AppState;

// `p` is the menu's table of commands by entry name (PoleceniaMenu).
void DodajPoleceniaPlikowFirmy(std::map<QString, std::function<void()>>& p, AppState& stan, Uslugi& uslugi);
