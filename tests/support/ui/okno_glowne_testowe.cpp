/*
 * Builds a main window over a prepared program folder; uruchom has to run before wpis, which goes
 * through the window created there.
 */
#include "support/ui/okno_glowne_testowe.h"

#include "support/program_testowy.h"

#include <QMenuBar>

OknoGlowneTestowe::OknoGlowneTestowe(bool demo)
    : SrodowiskoStartu({.fixture = demo ? QStringLiteral("demo") : QString(),
                        .teraz = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7))}) {
    if (demo)
        folder.zapisz(QStringLiteral("instalka.dat"),
                      InstalkaDat(folder.sciezka(), QStringLiteral("DEMO"), 1, QStringLiteral("14-12-2026")));
}

bool OknoGlowneTestowe::uruchom() {
    okno = std::make_unique<frmTorvan>(stan, uslugi, czas);
    // The callback holds this, so the object must outlive its window's use and stay where it is.
    okno->UstawZakonczenie([this] { ++zakonczenia; });
    return okno->Uruchom(opcjeStartu());
}

QAction* OknoGlowneTestowe::wpis(const QString& nazwa) const { return WpisWMenu(*okno->menuBar(), nazwa); }
