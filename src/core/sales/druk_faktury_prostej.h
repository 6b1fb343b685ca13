#pragma once
// The margin invoice (second-hand goods under the margin procedure) and the simplified invoice of the
// invoice in the editor: one layout of gross prices, quantities and gross values without a VAT summary,
// printed as the editor shows it, one print document per copy. The two differ only in the texts of
// OdmianaFakturyProstej.
#include "core/sales/druk_faktury_vat.h"

enum class FakturaProsta { Marza, Uproszczona };

// cmdFakturaMarza and cmdUproszczonyRachunek: the printout's own question ("Czy napewno chcesz drukować
// fakturę z Marży ?" or "... Rachunek UPROSZCZONY ?") and "Upewnij się czy drukarka jest gotowa!" first.
// The number is the document's own (its warehouse symbol, LbMagazyn). The deposit box is read once with
// the decimal comma, for the paid line and the amount due alike. A failure shows " Błąd " + number +
// " w linii " + step, drops the document under way and prints nothing more.
WynikDrukuFaktury DrukujFaktureProsta(AppState& stan, const EdytorFaktury& e, const OpcjeDrukuFaktury& opcje,
                                      Uslugi& uslugi, FakturaProsta rodzaj);
