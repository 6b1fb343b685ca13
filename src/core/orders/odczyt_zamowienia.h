#pragma once
// A saved customer order read back: its valuation line by line (what the order register lists and the
// order window shows), whether it was invoiced, and the name the register hands to the order window.
#include "core/documents/plik_zamowienia.h"

#include <QString>

// One order line valued with the installation's VatOdBrutto: with the flag set from its net unit price
// (net = r(q × price), VAT = r(rate × net / 100)), without it from its gross unit price (unit net =
// r(gross × 100 / (100 + rate)), unit VAT = r(gross − unit net), net and VAT r(q × each)); r is the money
// rounding in single precision. The rate is 0 for "", "0", "np" and "zw" in any letter case.
struct WycenaPozycjiZamowienia {
    float cenaNetto = 0;  // the unit net price: computed without the flag, the stored one with it
    bool cenaWyliczona = false;
    float netto = 0, vat = 0, brutto = 0;
};
WycenaPozycjiZamowienia WycenPozycjeZamowienia(const PozycjaZamowienia& linia, bool vatOdBrutto);

// An invoice or a receipt was made of the order: positions 86 to 97 of header item 21 read
// "Zrealizowane", or item 9 of its last line begins with "Fs" or reads "ZS" and five digits (the mark of
// the invoice from chosen orders).
bool ZamowienieZrealizowane(const PlikZamowienia& zamowienie);

// A name the order register may hand over: "Zs" + nine digits + ".dat".
bool PoprawnaNazwaZamowienia(const QString& nazwa);
