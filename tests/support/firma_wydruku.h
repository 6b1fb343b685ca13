#pragma once
// The own firm of the document printout tests: HANDEL of ZIELIŃSKI PIOTR in Kraków, warehouse M, the margin
// of three blanks on a laser printer, the issuer and the advertising line, with the default VAT slots.
struct AppState;

void UstawFirmeWydruku(AppState& stan);
