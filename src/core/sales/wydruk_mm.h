#pragma once
// The printout of the MM the window holds at that moment, saved or not: the title with the number, the
// firm, the two warehouses, the table of lines with the VAT summary, the value in figures and in words and
// the signatures, in fixed-pitch text. Each copy ("ORYGINAŁ" and "KOPIA", or the one "Oryginał/Kopia" of a
// dot-matrix printer) is a print job of its own. The table and its summary are the delivery note's
// (DrukujTabeleDokumentu) with the MM's rows as data (PlanStawekMM, InneStawkiMM), so that the MM correction and the PM
// printouts are tables of differences over this one.
#include "core/sales/wydruk_wz.h"

#include <QString>

struct AppState;
struct MMNaEkranie;
struct Uslugi;

// The MM's summary rows: slot A, "5", slot B, slot D with their VAT, then "0" and "zw" without; slot A one
// blank further left than the rest.
const std::vector<RzadStawkiDokumentu>& PlanStawekMM();
// Any other rate text: a row of its own without VAT, labelled with its text alone.
const InneStawkiDokumentu& InneStawkiMM();

// Asks "Upewnij się czy drukarka jest gotowa!" first. `RodzajWydruku` "FP" titles the document "Dokument MM ",
// anything else "MM  Nr ". Gives the jobs the printer took.
int DrukujDokumentMM(const AppState& stan, const MMNaEkranie& mm, const QString& RodzajWydruku, Uslugi& uslugi);
