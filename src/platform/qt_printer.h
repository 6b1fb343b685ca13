#pragma once
// The Printer port on the default system printer through Qt, or into a PDF file when the environment
// variable TORVAN_WYDRUK_PDF (or the setting passed in) names one.
#include "core/ports/printer.h"

#include <memory>

// Nothing when no PDF file is named and the system has no printer at all: the caller tells the user
// instead of printing into nowhere.
std::unique_ptr<Printer> NowyWydrukSystemowy(const QString& plikPdf = {});
// The message shown when there is no printer to print on.
QString BrakDrukarki();

// The font the printer uses for a font the system asks for: "Courier New" is Liberation Mono, which has
// the same metrics, and the face "Italic" is Liberation Mono in italic.
QString CzcionkaDrukarki(const QString& nazwa);
