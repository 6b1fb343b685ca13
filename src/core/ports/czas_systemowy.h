#pragma once
// Setting the operating system's date and time. The platform asks the system's own time service, which
// asks the user for the right to do so; the program itself never runs with raised rights.
#include <QDateTime>
#include <QString>

class UstawianieCzasu {
public:
    virtual ~UstawianieCzasu() = default;
    // Sets the system clock to `nowy`; an empty text when done, otherwise what the system answered.
    virtual QString UstawCzasSystemowy(const QDateTime& nowy) = 0;
};
