#include "ui/app/aplikacja.h"

#include "core/common/app_state.h"
#include "core/common/program.h"
#include "core/ports/uslugi.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_launcher.h"
#include "platform/qt_printer.h"

#include <QApplication>
#include <QLabel>
#include <QDir>

int UruchomAplikacje(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(TytulProgramu());
    AppState stan;
    stan.firma.SciezkaProgramu = QDir::currentPath();
    QtDialogs dialogs;
    QtLauncher launcher;
    ZegarSystemowy zegar;
    Uslugi uslugi{dialogs, launcher, zegar, [] { return NowyWydrukSystemowy(); }};
    (void)uslugi;
    QLabel okno(QStringLiteral("Folder programu: ") + stan.firma.SciezkaProgramu);
    okno.setWindowTitle(TytulProgramu());
    okno.resize(480, 120);
    okno.show();
    return app.exec();
}
