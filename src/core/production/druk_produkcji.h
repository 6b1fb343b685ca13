#pragma once
// The printouts of production run on a new document of the default printer: no printer, a failure while
// printing or a document the print service does not take is named in a message and the document dropped.
#include "core/ports/printer.h"

#include <QString>
#include <functional>

struct Uslugi;

// The working date "dd-mm-yyyy" as the printouts head it: "dd, mm, yyyy".
QString DataKropkami(const QString& data);

// False when nothing was printed.
bool DrukujDokumentProdukcji(const Uslugi& uslugi, const std::function<void(Printer&)>& druk);
