/*
 * Builds the application object, then the state, clock and services, then the main window that
 * uses them, and runs the event loop. All are locals of one function, so the window is destroyed
 * before what it refers to.
 */
#include "ui/app/aplikacja.h"

#include "core/app/ustawienia_pulpitu.h"
#include "core/common/app_state.h"
#include "core/common/program.h"
#include "platform/czas_systemowy.h"
#include "ui/app/frm_torvan.h"
#include "ui/app/uslugi_programu.h"
#include "ui/common/wyglad.h"

#include <QApplication>
#include <QDir>

int UruchomAplikacje(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(TytulProgramu());
    UstawPolskiWyglad(app);
    AppState stan;
    WczytajUstawieniaPulpitu(stan.pulpit);
    CzasSystemowyTimedatectl czas;
    UslugiProgramu uslugiProgramu;
    Uslugi& uslugi = uslugiProgramu.uslugi();
    // The program is started in the folder that holds its workstation record.
    frmTorvan okno(stan, uslugi, czas);
    bool koniec = false;
    // If this runs inside Uruchom, quit() has no event loop to stop yet; the flag makes the check
    // below return.
    okno.UstawZakonczenie([&koniec] {
        koniec = true;
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    if (!okno.Uruchom(OpcjeUruchomienia{QDir::currentPath(), {}}) || koniec) return 0;
    okno.show();
    return app.exec();
}
