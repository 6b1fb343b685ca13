#pragma once
// "Pobierz dane z kasiązki       Vat Sprzedaży    i Zakupu": the sales and purchase boxes of the VAT-7
// declaration collected from the saved tax book of the declared month.
//
// One set of rules decides which box every amount of a book entry reaches (UdzialWpisuVAT7, PodzielWpisVAT7), for the
// collection and for the register rows of the JPK_V7M file alike, so that the boxes equal the sums of the
// rows beside them:
// - an entry whose fields 18 to 29 are all 0 reaches no box;
// - an intra-EU supply ("SprzedFaktWDT" with revenue in field 7 or 8) gives P_21 its nets of fields 18 and
//   24, and nothing else of its sales;
// - revenue from sales (field 7, or a "KorTAXFREE" entry) splits by fields 18 to 23, other revenue (field 8)
//   by fields 24 to 29 in the same way: slot D to P_13, slot C to P_15, slot B to P_17, exempt to P_10, the
//   former 22 % and slot A to P_19, with their VAT (0,22 and slot A's rate) to P_20;
// - a purchase of goods (field 9, or a "KorZakupVAT" or "KorPozZakVAT" entry with its net in field 22) gives
//   P_43 the VAT of fields 19 to 22; costs (fields 10, 11, 13) the VAT of fields 25 to 28, to P_41 with the
//   net of field 11 in P_40 for a fixed asset or its correction, otherwise to P_43; the VAT at slot A of a
//   car ("50" in field 33) counts half;
// - P_42 takes the stored nets: the goods net and fields 10 and 13.
#include "core/taxes/deklaracja_vat7.h"

#include <array>
#include <cstdint>

struct AppState;
struct WpisKsiegi;
class PolaWpisuKsiegi;
class Dialogs;

// The VAT fractions of slots A to D: each rate text divided by 100 in single precision, as every VAT of the
// book is computed.
struct UlamkiVAT7 {
    float A = 0.23f, B = 0.08f, C = 0.05f, D = 0.0f;
};
UlamkiVAT7 UlamkiVAT7Stanu(const AppState& stan);

// What one book entry gives the declaration's boxes. Nets and the sales VAT are whole grosze, each VAT
// rounded to grosze on its own; the input VAT is in half grosze, since the car rule halves a rounded VAT.
struct UdzialWpisuVAT7 {
    bool pominiety = true;  // every field 18 to 29 is 0
    std::int64_t P10 = 0, P13 = 0, P15 = 0, P17 = 0, P19 = 0, P21 = 0;  // nets, grosze
    std::int64_t P20 = 0;   // the VAT of the nets in P19, each at its own rate, grosze
    std::int64_t P16 = 0, P18 = 0;  // the VAT of the nets in P15 and P17, grosze (the register rows' K_16, K_18)
    std::int64_t P40 = 0, P42 = 0;  // nets, grosze
    std::int64_t P41Polgrosze = 0, P43Polgrosze = 0;  // input VAT, half grosze
    std::int64_t wspolnyPolgrosze = 0;  // the input VAT of a shared cost ("1" in field 36), half grosze
};
// Amount fields are read with a decimal comma or point; error 13 only for an amount past what the files hold.
UdzialWpisuVAT7 PodzielWpisVAT7(const WpisKsiegi& wpis, const UlamkiVAT7& ulamki);
// The same rule over the entry's amount fields as a reader of its own took them: kwoty[n] is field n, for
// fields 7 to 11, 13 and 18 to 29. Each VAT is the net at the rate's decimal fraction, as the book's VAT split
// computes it, rounded to grosze.
UdzialWpisuVAT7 PodzielKwotyVAT7(const WpisKsiegi& wpis, const std::array<double, 45>& kwoty, const UlamkiVAT7& ulamki);
// The same over the fields of an entry a pass over chosen fields read (the kind and fields 33 and 36 among them).
UdzialWpisuVAT7 PodzielKwotyVAT7(const PolaWpisuKsiegi& wpis, const std::array<double, 45>& kwoty,
                                 const UlamkiVAT7& ulamki);

// The collection over `d`: the boxes P_10, P_13, P_15 to P_21 and P_40 to P_43 from the month file of the
// declared period (read once), txtWskaznikProporcji and the reduction of input VAT on shared costs from the
// year file of the period's year when the month has shared costs. Nothing else changes, neither in the
// declaration nor in the shared variables. A period that is no month, a missing book, or a book that does not
// read whole is reported and leaves the boxes as they were.
WynikVAT7 PobierzDaneZKsiazki(const DeklaracjaVAT7& d, const AppState& stan, Dialogs& dialogs);
