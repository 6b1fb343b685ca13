#pragma once
// The SerialLine port on a real serial device through QSerialPort.
//
// Port number n is the device the workstation's setting "KasaFiskalna/Port<n>" names in the user's settings
// file of the program; without one, the system's n-th serial device (/dev/ttyS<n-1>). The environment
// variable TORVAN_PORT_KASY, when set, names the device for every port number, as TORVAN_WYDRUK_PDF names
// the file of every printout.
#include "core/ports/serial_line.h"

#include <memory>

class QSettings;

// The device of port `numer`, looked up as above in `ustawienia`.
QString UrzadzeniePortu(int numer, QSettings& ustawienia);
// The same in the user's settings file of the program.
QString UrzadzeniePortu(int numer);

std::unique_ptr<SerialLine> NowaLiniaSzeregowa();
