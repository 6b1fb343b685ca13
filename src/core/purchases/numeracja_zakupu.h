#pragma once
// The purchase numbering table of one year, Parametry\NumZ<yy>.dat, as its editor shows and writes it: the
// first and the last number of every month.
#include "core/formats/tabela_numeracji.h"

#include <QString>
#include <optional>

struct AppState;
class Dialogs;

// The table of the year (two digits), made new (every month 0, 0) when it is missing.
TabelaNumeracji WczytajNumeracjeZakupu(const AppState& stan, const QString& rok);

// A number typed into a cell: a whole number 0 to 99 999; nothing for any other text.
std::optional<int> NumerZakupuWpisany(const QString& tekst);

// Writes the edited table of the year through Parametry\NumZT<yy>.dat after the question "Czy chcesz dokonać
// zmian w numeracji faktur zakupu ?". The table is read again first: when numbers were taken since `wczytana`
// was loaded, the user is asked before they are overwritten. True when the table was written.
bool ZapiszNumeracjeZakupu(const AppState& stan, const QString& rok, const TabelaNumeracji& wczytana,
                           const TabelaNumeracji& nowa, Dialogs& dialogs);
