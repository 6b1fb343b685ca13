/*
 * Wires the platform services into one Uslugi object, which refers to the sibling members that the
 * same class owns.
 */
#include "ui/app/uslugi_programu.h"

#include "platform/curl_ftp_client.h"
#include "platform/libxlsxwriter_workbook.h"
#include "platform/qt_printer.h"
#include "platform/qt_serial_line.h"
#include "ui/common/linia_kasy.h"

#include <QDir>

UslugiProgramu::UslugiProgramu()
    : uslugi_{dialogs_, launcher_, zegar_, [this] {
                  // The closure uses dialogs_ through this, so the object must stay where it was
                  // built. With no printer the user sees a message and the caller still gets null.
                  std::unique_ptr<Printer> wydruk = NowyWydrukSystemowy();
                  if (!wydruk)
                      dialogs_.Komunikat(BrakDrukarki(), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Sprawdź Drukarkę"));
                  return wydruk;
              }} {
    uslugi_.sejf = &sejf_;
    uslugi_.archiwizator = &archiwizator_;
    uslugi_.nowaLinia = [] { return LiniaZOczekiwaniem(NowaLiniaSzeregowa()); };
    uslugi_.nowySkoroszyt = NowySkoroszytXlsx;
    uslugi_.nowyKlientFtp = NowyKlientFtp;
#ifdef Q_OS_WIN
    uslugi_.folderPrzelewow = QStringLiteral("C:/Przelewy");
#else
    uslugi_.folderPrzelewow = QDir::homePath() + QStringLiteral("/Przelewy");
#endif
}
