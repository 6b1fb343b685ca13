#include "ui/app/aplikacja.h"

#include "core/app/ustawienia_pulpitu.h"
#include "core/common/app_state.h"
#include "core/common/program.h"
#include "core/ports/uslugi.h"
#include "platform/czas_systemowy.h"
#include "platform/libarchive_archiver.h"
#include "platform/libxlsxwriter_workbook.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_launcher.h"
#include "platform/qt_printer.h"
#include "platform/qt_sejf_hasel.h"
#include "platform/qt_serial_line.h"
#include "ui/app/frm_torvan.h"
#include "ui/common/linia_kasy.h"
#include "ui/common/wyglad.h"

#include <QApplication>
#include <QDir>

int UruchomAplikacje(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(TytulProgramu());
    UstawPolskiWyglad(app);
    AppState stan;
    WczytajUstawieniaPulpitu(stan.pulpit);
    QtDialogs dialogs;
    QtLauncher launcher;
    ZegarSystemowy zegar;
    CzasSystemowyTimedatectl czas;
    Uslugi uslugi{dialogs, launcher, zegar, [&dialogs] {
                      std::unique_ptr<Printer> wydruk = NowyWydrukSystemowy();
                      if (!wydruk)
                          dialogs.Komunikat(BrakDrukarki(), Przyciski::OK, Ikona::Krytyczna,
                                            QStringLiteral("Sprawdź Drukarkę"));
                      return wydruk;
                  }};
    QtSejfHasel sejf;
    uslugi.sejf = &sejf;
    LibarchiveArchiver archiwizator;
    uslugi.archiwizator = &archiwizator;
    uslugi.nowaLinia = [] { return LiniaZOczekiwaniem(NowaLiniaSzeregowa()); };
    uslugi.nowySkoroszyt = NowySkoroszytXlsx;
#ifdef Q_OS_WIN
    uslugi.folderPrzelewow = QStringLiteral("C:/Przelewy");
#else
    uslugi.folderPrzelewow = QDir::homePath() + QStringLiteral("/Przelewy");
#endif
    // The program is started in the folder that holds its workstation record.
    frmTorvan okno(stan, uslugi, czas);
    bool koniec = false;
    okno.UstawZakonczenie([&koniec] {
        koniec = true;
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    if (!okno.Uruchom(OpcjeUruchomienia{QDir::currentPath(), {}}) || koniec) return 0;
    okno.show();
    return app.exec();
}
