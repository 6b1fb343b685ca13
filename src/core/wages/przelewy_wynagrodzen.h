#pragma once
// "Do Przelewu": the net commissions of the sheet as bank transfers for the home-banking program. The month's
// package <folder>\<F>\DoECorponet\<F>WynagrodzeniaZa<yyyy><mm>.TXT is written whole, one line a transfer, and
// one record a transfer is appended to the history <folder>\<F>\<F>.dat, both in one save.
#include "core/wages/wynagrodzenia.h"

class Clock;
class Dialogs;
struct AppState;

struct WynikPrzelewow {
    bool zapisano = false;
    QString folderPaczki;  // where the package stands, for Label2
    int wyslanych = 0;
};

// `folderPrzelewow`: the fixed transfer folder the platform gives (a test its temporary folder). A row is sent
// when its account is 26 digits once its blanks are removed and its net commission is above 0; the others are
// named. `przedZamiana` lets tests stop the save at its steps.
WynikPrzelewow PrzelewyWynagrodzen(const ArkuszWynagrodzen& a, const AppState& stan, const QString& folderPrzelewow,
                                   const Clock& zegar, Dialogs& dialogs,
                                   const PunktPrzepisania& przedZamiana = {});
