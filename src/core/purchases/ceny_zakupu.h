#pragma once
// The price block of a purchase line: the net and gross purchase price, the two VAT rates, the margin and
// the net and gross sale price, as the Enter keys, the buttons "Ne" and "Br", the dictionary pick and the two
// recomputation options fill them in. Everything here works on the fields of the line being typed.
#include "core/purchases/pozycje_zakupu.h"

class Dialogs;

// Where the sale prices of the line come from.
enum class TrybCeny : int {
    tcMarza = 0,   // they follow the margin
    tcNetto = 1,   // the net sale price was given ("Ne")
    tcBrutto = 2,  // the gross sale price was given ("Br", Enter in it, the dictionary pick)
    tcCzyszczenie = 3,  // the fields are being cleared after an add: Enter in the margin does nothing
};

struct WynikCen {
    PolePozycji fokus = PolePozycji::Brak;  // Brak: the focus stays
    bool zaznacz = false;                   // the new box's text selected
};

// Enter in the net purchase price: the gross purchase price from it, and the sale rate starts as the purchase
// rate.
WynikCen EnterCenaNettoZakupu(PolaPozycjiZakupu& p, Dialogs& dialogs);
// A key in the purchase rate box, from its text before the key.
WynikCen KlawiszVatZakupu(PolaPozycjiZakupu& p, bool enter, Dialogs& dialogs);
// A key in the sale rate box: the sale prices follow the margin again.
WynikCen KlawiszVatSprzedazy(const PolaPozycjiZakupu& p, TrybCeny& tryb, bool enter, Dialogs& dialogs);
// Enter in the margin: the sale prices by the price mode; a typed margin acts as typed (12,5 as 12,5 %).
WynikCen EnterMarza(PolaPozycjiZakupu& p, TrybCeny tryb, const StawkiVat& stawki, Dialogs& dialogs);
// Enter in the gross sale price: the net sale price and the margin from it.
WynikCen EnterCenaBruttoSprzedazy(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& dialogs);
// "Ne": the gross sale price and the margin from the net sale price.
WynikCen PrzyciskNetto(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& dialogs);
// "Br": the net sale price and the margin from the gross sale price; `zSlownika` the same after a pick from
// the goods dictionary, without the number check of the gross price and silent on errors.
WynikCen PrzyciskBrutto(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& dialogs, bool zSlownika = false);
// "Ceny Netto Zakup" (`wgBrutto` false) and "Ceny Brutto Zakup": the other purchase price from the one given,
// the net sale price from the margin and the gross sale price from the net sale price and the sale rate.
// " Przeliczono pozycje wg Ceny zakupu brutto" only when every step succeeded.
bool PrzeliczWgCenZakupu(PolaPozycjiZakupu& p, bool wgBrutto, Dialogs& dialogs);
