#pragma once
// The edits of a corrected line in the lower grid ("Winno być") of the two correction windows: the name,
// the net price, the VAT rate and the gross price of a row, each asked in an input box, with the row's
// dependent cells computed again. The quantity is each window's own: the new correction takes a decrease
// that goes back to stock, the saved one a signed change of the grid alone.
#include "core/sales/edytor_faktury.h"

struct AppState;
class Dialogs;

enum class OknoKorekty { Nowa, Zapisana };

// A VAT cell as a rate: 0 for "zw", "np", "0" and an empty text; otherwise its leading number (in the saved
// window a decimal comma ends it).
double StawkaKorekty(const QString& vat, OknoKorekty okno);

// "Poz." and the row number, "." and its name: the first line of every prompt.
QString PozycjaKorekty(int w, const WierszEdytora& r);

// Column 1, 2, 5 or 10 of row `r` (row number `w`) edited; false when the answer was cancelled or refused
// (nothing changed). A VAT answer outside StawkiVat is refused with the editor's message.
bool ZmienKomorkeKorekty(WierszEdytora& r, int w, int kolumna, OknoKorekty okno, const AppState& stan, Dialogs& dialogs);

// The difference in words and the refund or payment text: `roznica` the gross after less before; gives the
// amount without its sign in "#########0.00" (TekstKwotySlownie).
QString KwotaDoRozliczenia(double roznica);

// The 20 column headings of the correction grids, upper ("Nr.kol", "CenaNetto") or lower ("Nr.poz",
// "CNetto"), and their widths in twips.
const QStringList& NaglowkiKorekty(bool dolna);
int SzerokoscKolumnyKorekty(int kolumna, bool dolna);
