#pragma once
// The main-menu commands that do more than open a window: the chart scale of the reports, the
// calculator, the hand-over of a new deposit and the hint about the firm's logo.
#include "core/ports/dialogs.h"
#include "core/ports/launcher.h"

#include <QStringList>

struct AppState;
struct WzorBledu;

// "S&kala wykresów": asks for the new scale (the current one proposed) and stores it as item 34 of
// dane\Dane.dta and in SkalaWykresow. An empty or cancelled answer changes nothing. A missing or short
// file is reported and left as it was. True when the scale was stored.
bool ZmienSkaleWykresow(AppState& stan, Dialogs& dialogs);
// " Błąd nr 62 - Zbiór Dane.dta ma mniej niż 38 pozycji (C:/.../Dane.dta)", critical, without a step: the
// scale could not be stored.
WzorBledu BladSkaliWykresow();

// Writes `skala` as item 34 of dane\Dane.dta (a quoted text), every other of the 38 items as read,
// through dane\tymczd.dta, and keeps it in SkalaWykresow. The parameters read on the way are refreshed
// from the file (the excise table and the access password excepted). Throws Blad when the file is
// missing or holds fewer than 38 items; the file is then not touched.
void ZapiszSkaleWykresow(AppState& stan, const QString& skala);

// "&Nowy zadatek": reads the deposits file zaliczki\zaliczki.dta of the active firm and sets the deposit
// hand-over values for a new deposit whose link key is one more than the highest whole-number key of the
// records read whole. A missing file or a record cut short is reported. Returns that key.
long long PrzygotujNowyZadatek(AppState& stan, Dialogs& dialogs);

// The calculator program to start: the configured one (a name found on the system path or an absolute
// path), or, when none is configured, the first desktop calculator found on the system path. Only
// absolute folders of the path are searched, never the current folder. Empty when nothing is found.
QString ZnajdzKalkulator(const QString& skonfigurowany, const QStringList& sciezkaSystemowa);
// The folders of the PATH variable.
QStringList SciezkaSystemowa();

// "&Kalkulator": starts the calculator without waiting for it; when none can be found, says so.
void UruchomKalkulator(const AppState& stan, Launcher& launcher, Dialogs& dialogs,
                       const QStringList& sciezkaSystemowa = SciezkaSystemowa());

// The click on the logo picture of the main window: how to put the firm's own logo there.
void PodpowiedzLoga(Dialogs& dialogs);
