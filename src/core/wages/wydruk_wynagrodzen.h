#pragma once
// "Dr&Ukuj": the wages sheet as it stands, in landscape: the month's employees or, in the annual view, the months
// of one employee, and the totals of the summary labels, as a table of 17 columns ruled with "|", "-" and "=".
#include "core/ports/uslugi.h"
#include "core/wages/wynagrodzenia.h"

#include <QStringList>

struct AppState;

// The lines after the firm line and the title, each with the margin in front.
QStringList LinieWydrukuWynagrodzen(const ArkuszWynagrodzen& a, const QString& margines);
// The printer question, then the printout; the margin is four blanks from then on. A printer that fails is named
// and the job abandoned; false then.
bool DrukujWynagrodzenia(const ArkuszWynagrodzen& a, AppState& stan, Uslugi& uslugi);
