#pragma once
// The system clock set through the system's time service (timedatectl), which asks for the right to do so.
#include "core/ports/czas_systemowy.h"

class CzasSystemowyTimedatectl : public UstawianieCzasu {
public:
    QString UstawCzasSystemowy(const QDateTime& nowy) override;
};
