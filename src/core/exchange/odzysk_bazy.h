#pragma once
// The recovery of the active firm's goods file from one of its copies in Kopie (*.arh): the chosen copy
// replaces bazy\Towary.dta whole, through the goods file's temporary file and one rename after the busy
// test, so that the current file goes only with a successful replacement. The copy stays in Kopie.
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"

#include <QStringList>

struct AppState;

// The folder of the copies and the copies it holds, by name.
QString FolderKopiiTowarow(const AppState& stan);
QStringList KopieTowarow(const AppState& stan);

// cmdOdzysk with the name in txtWybranyPlik. True when the goods file was replaced.
bool OdzyskajPlikTowarowy(const AppState& stan, const QString& wybranyPlik, Dialogs& dialogs,
                          const PunktPrzepisania& przedZamiana = {});
