#pragma once
// The services of the About box: the maker's web page and the help request mailed from the user's
// own mail program.
#include "core/common/poczta.h"
#include "core/ports/dialogs.h"
#include "core/ports/launcher.h"

struct AppState;

// "Version 1.0.3": the version line of the About box.
QString TekstWersjiOProgramie();

// The help-request link: "mailto:" + the address + a subject and body, all percent-encoded.
QString LinkProsbyOPomoc(const QString& adres);

// Hands the help request to the desktop's mail handler. A missing or malformed firm e-mail address
// gives the message about the missing address and no link. A failed hand-over ends quietly.
void WyslijProsbeOPomoc(const AppState& stan, Dialogs& dialogs, Launcher& launcher);

// Opens the maker's web page (an http or https address from the workstation's settings) with the
// desktop's URL handler; says so when there is no such address or it cannot be opened.
void OtworzStroneProducenta(const AppState& stan, Dialogs& dialogs, Launcher& launcher);
