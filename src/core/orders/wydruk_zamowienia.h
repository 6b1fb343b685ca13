#pragma once
// The printout of the customer order the order window shows, saved or not: the title with the number, the
// seller with its accounts, the orderer, the table of lines with the VAT summary by rate, the totals, for a
// currency order the conversion at the NBP rate, the deposit, the amount to pay in figures and in words,
// the payment and the signatures, in fixed-pitch text. The summary is the delivery note's routine with the
// order's rows (PlanStawekZamowienia). "ORYGINAŁ" and as many "KOPIA" sheets as the copies box says, or the
// one "Oryginał/Kopia" of a dot-matrix printer, each a print job of its own.
//
// The printout reads the window and changes no shared setting: its margin is its own three blanks and each
// amount is spelled in its own units.
#include "core/delivery/wydruk_wz.h"

#include <QString>
#include <vector>

struct AppState;
struct Uslugi;
struct ZamowienieNaEkranie;

// The order's summary rows: slot A, "5", slot B and slot D with the VAT as gross less net, then "0", "zw"
// and "np" without; slot A one blank further left than the rest.
const std::vector<RzadStawkiDokumentu>& PlanStawekZamowienia();

// CmdDrukFs. A currency order (Waluta neither empty, "0" nor "PLN") shows its currency fields and needs a rate
// of four decimals and a real rate date, else it is refused before anything is printed ("Próba drukowania
// zamówienia dewizowego bez podania kursu NBP i Daty kursu ", "Źle wpisana data waluty !"); the boxes are
// never rewritten. A copies box or a deposit that is no number is reported before the printer is asked.
// Then "Upewnij się czy drukarka jest gotowa!". Gives the jobs the printer took.
int DrukujZamowienie(const AppState& stan, ZamowienieNaEkranie& z, const QString& cmbIloscKopii, Uslugi& uslugi);
