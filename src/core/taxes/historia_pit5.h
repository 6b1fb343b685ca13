#pragma once
// The PIT-5 history frmHistoriaPIT5: one row for every month of the working date's year saved with "&Zapisz",
// computed again from the month's inputs by the month's own computation, so that a row shows the tax due and
// the advance the window showed for it.
#include "core/documents/deklaracja_pit5.h"
#include "core/taxes/pit5.h"

#include <QStringList>
#include <vector>

struct AppState;
class Dialogs;

// A grid row: the month as saved, then P1, P2, PR, K1, K2, KR, D1, D2, DR, S1, S2, SR (negative or 0), Z, H,
// N and W, each as its number text.
struct WierszHistoriiPIT5 {
    QString miesiac;
    double P1 = 0, P2 = 0, PR = 0, K1 = 0, K2 = 0, KR = 0, D1 = 0, D2 = 0, DR = 0, S1 = 0, S2 = 0, SR = 0;
    double Z = 0, H = 0, N = 0, W = 0;
    QStringList komorki() const;
};
// The row of a saved month: its items 19, 24, 25, 28, 33, 34, 37, 38, 39 and 74 (the flat rate when 1).
WierszHistoriiPIT5 ObliczWierszHistorii(const DeklaracjaPIT5& r, const UstawieniaPIT5& u);

// The grid's headings, columns 0 to 16.
const QStringList& NaglowkiHistoriiPIT5();

struct HistoriaPIT5 {
    QString caption;
    std::vector<WierszHistoriiPIT5> wiersze;
};
// The window's opening: the caption, the settings read afresh and the rows of the saved months, in month
// order; a missing month is passed over, a month that does not read ends the reading (named in a message).
// With no month read, "Brak zapisu PIT5 miesiaca " and the working date.
HistoriaPIT5 CzytajHistoriePIT5(AppState& stan, Dialogs& dialogs);
