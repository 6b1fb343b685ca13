#pragma once
// "&Drukuj tabele": the payments sheet as the grid shows it, month rows and the totals row, as a table of
// ten-character cells on plain paper, for the firm's stamp and signature.
#include "core/ports/uslugi.h"
#include "core/taxes/arkusz_wplat.h"

#include <QStringList>

struct AppState;

// The lines of the table after its title, each with the margin in front.
QStringList LinieArkuszaWplat(const ArkuszWplat& a, const QString& margines);
// The printer question, then the printout; No prints nothing and leaves the margin as it was. The margin is
// two blanks from then on. A printer that fails gives its message; false then.
bool DrukujArkuszWplat(const ArkuszWplat& a, AppState& stan, Uslugi& uslugi);
