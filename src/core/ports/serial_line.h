#pragma once
// A serial line to a device that only listens (the fiscal printer): opened by the port number the firm's
// settings give (1 for the first serial port), written to, closed. Nothing is ever read from it.
//
// Failures are thrown as Blad with the serial errors' own numbers: 8002 for a port that does not exist,
// 8005 for a port another program holds, 8015 for line settings the port refuses, 8010 for a write that
// does not leave the port (NumerBledu in core/common/bledy.h).
#include <QByteArray>
#include <QString>

class SerialLine {
public:
    virtual ~SerialLine() = default;

    // Opens port `numer` with line settings in the form "9600,N,8,1" (speed, parity, data bits, stop bits).
    virtual void Otworz(int numer, const QString& ustawienia) = 0;
    // Writes the bytes and returns once they have left the port; a port that takes none of them for a few
    // seconds fails with 8010, what is left unsent dropped.
    virtual void Wyslij(const QByteArray& bajty) = 0;
    // Closes the port; closing a closed line does nothing.
    virtual void Zamknij() = 0;
};
