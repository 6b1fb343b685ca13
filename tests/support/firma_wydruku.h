#pragma once
// The own firm of the document printout tests: HANDEL of ZIELIŃSKI PIOTR in Kraków, warehouse M, the margin
// of three blanks on a laser printer, the issuer and the advertising line, with the default VAT slots.
#include "core/sales/pozycje_faktury.h"

#include <QString>

struct AppState;

void UstawFirmeWydruku(AppState& stan);

// A line of one "szt" at the net value `netto` as a printout reads it: name, rate, net and gross values and
// the PKWiU.
WierszPozycji LiniaWydruku(const QString& nazwa, const QString& vat, const QString& netto, const QString& brutto,
                           const QString& pkwiu = QStringLiteral("0"));
