#pragma once
// A SerialLine port for tests: keeps every write, and fails where a test asks it to.
#include "core/ports/serial_line.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// What a line throws to stand for the program stopping in the middle of a send (no Blad: nothing catches it).
struct AwariaTestowa {};

class LiniaTestowa {
public:
    // A new line of the services, writing into this record.
    std::unique_ptr<SerialLine> nowa();

    std::vector<QByteArray> zapisy;  // every write, in order
    QStringList zdarzenia;           // "otwórz 1 9600,N,8,1", "zamknij"
    std::optional<int> bladOtwarcia; // the error number Otworz throws
    int bladZapisuNr = -1;           // the write (0 the first) that fails with error 8010
    int awariaNr = -1;               // the write that throws AwariaTestowa
    bool otwarta = false;

    // Every byte written, in order.
    QByteArray bajty() const;
};
