#pragma once
// The expiry notices of the schedule: the notice window's template, its printout and mail, and the printout
// of the notices of every due event, two to a sheet. The notice window reads the schedule window's boxes
// (by control name) at the moment it loads, prints or mails.
#include "core/records/zdarzenie_terminarza.h"

#include <QHash>
#include <QString>
#include <optional>

struct AppState;
struct Uslugi;
struct WlasnaFirma;
class Dialogs;
class Launcher;

using BoksyTerminarza = QHash<QString, QString>;

// The firm address line of the notices: postal code, post office, town (unless it is the post office),
// street, house and flat.
QString AdresFirmyZawiadomienia(const WlasnaFirma& f);

// The notice window's load: the template with the values of the schedule entry on show (when its event name
// is not empty), and the caption. A missing template in an existing Terminarz folder is written with the texts
// of a new one, which the boxes take, the caption "Zawiadomienie". Nothing after the message of any other
// failure.
struct OtwarcieZawiadomienia {
    WzorZawiadomienia wzor;
    QString tytul = QStringLiteral("Zawiadomienie");
};
std::optional<OtwarcieZawiadomienia> OtworzZawiadomienie(const AppState& stan, Dialogs& dialogs,
                                                         const QString& katalogFirmy, const BoksyTerminarza& t);
// "&Zapisz": the boxes written as the template, replacing it whole through its rewrite. True when written.
bool ZapiszZawiadomienie(const WzorZawiadomienia& boksy, Dialogs& dialogs, const QString& katalogFirmy);
// "&Drukuj": one notice from the boxes and the schedule entry on show.
void DrukujZawiadomienie(const WzorZawiadomienia& boksy, const BoksyTerminarza& t, AppState& stan, Uslugi& uslugi);
// "&Wyslij maila ": the notice handed to the mail program, to the schedule entry's e-mail address.
void WyslijZawiadomienie(const WzorZawiadomienia& boksy, const BoksyTerminarza& t, Dialogs& dialogs, Launcher& launcher);
// "&Drukuj Wybrane" of the schedule window: one notice for every active event whose action date has come.
void DrukujWybraneZawiadomienia(AppState& stan, Uslugi& uslugi, const QString& katalogFirmy);

// A notice mail to a customer: the address trimmed and checked (the warning about a missing address when it
// is empty or no plain address), then the link with the subject "Informacja / zawiadomienie" handed to the
// desktop's mail program. Gives the link handed over ("" none).
QString WyslijMailKlientowi(const QString& adres, const QString& tresc, Dialogs& dialogs, Launcher& launcher);
