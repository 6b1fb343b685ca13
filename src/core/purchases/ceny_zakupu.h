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

// What the price block of one window does otherwise than another's: the entry window's price block and the
// editor of a saved invoice run the same arithmetic, with these texts and choices of their own.
struct OdmianaCen {
    QString tytulBleduCenyNetto;        // Enter on a net purchase price that is no number
    bool vatSprzedazyPrzedVatZakupu;    // a key in the purchase rate first checks the sale rate box
    QString bladCenyVatZakupu, bladIlosciVatZakupu;  // the number tests of a key in the purchase rate
    PolePozycji poEnterVatZakupu;       // where Enter in the purchase rate goes
    bool stawkiZTabeli;                 // the margin takes the rates only from the configured table
    QString brakCenyDlaMarzy;           // a margin without a purchase price; empty: nothing is said
    bool bledyMarzy;                    // a margin that is no number is told
    bool nettoZPolaWTrybieNetto;        // after "Ne" the margin keeps the typed net sale price
    bool nettoDwaMiejsca;               // the net sale price from a gross one with two decimals
    bool marzaKrotko;                   // the margin from a gross sale price in the short number form
    QString brakCenyNe;                 // "Ne" without a net purchase price
    QString brakSprzedazyNe;            // "Ne" without a net sale price
    bool stopBezCenyNe;                 // ... ends "Ne"
    QString brakBruttoBr;               // "Br" without a gross sale price
    bool liczbaBruttoBr;                // "Br" tests the gross sale price as a number
    bool marzaBezCenyPusta;             // "Br" without a purchase price empties the margin instead of asking
    QString bladKwotyBrutto, tytulBleduKwotyBrutto;  // Enter on a gross sale price that is no number
};
// The purchase entry window's and the saved invoice editor's.
const OdmianaCen& CenyWpisuZakupu();
const OdmianaCen& CenyEdytoraZakupu();

struct WynikCen {
    PolePozycji fokus = PolePozycji::Brak;  // Brak: the focus stays
    bool zaznacz = false;                   // the new box's text selected
};

// Enter in the net purchase price: the gross purchase price from it, and the sale rate starts as the purchase
// rate.
WynikCen EnterCenaNettoZakupu(PolaPozycjiZakupu& p, Dialogs& dialogs, const OdmianaCen& o = CenyWpisuZakupu());
// A key in the purchase rate box, from its text before the key.
WynikCen KlawiszVatZakupu(PolaPozycjiZakupu& p, bool enter, Dialogs& dialogs, const OdmianaCen& o = CenyWpisuZakupu());
// A key in the sale rate box: the sale prices follow the margin again.
WynikCen KlawiszVatSprzedazy(const PolaPozycjiZakupu& p, TrybCeny& tryb, bool enter, Dialogs& dialogs);
// Enter in the margin (the editor: every change of it): the sale prices by the price mode; a typed margin
// acts as typed (12,5 as 12,5 %).
WynikCen EnterMarza(PolaPozycjiZakupu& p, TrybCeny tryb, const StawkiVat& stawki, Dialogs& dialogs,
                    const OdmianaCen& o = CenyWpisuZakupu());
// Enter in the gross sale price: the net sale price and the margin from it.
WynikCen EnterCenaBruttoSprzedazy(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& dialogs,
                                  const OdmianaCen& o = CenyWpisuZakupu());
// "Ne": the gross sale price and the margin from the net sale price.
WynikCen PrzyciskNetto(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& dialogs, const OdmianaCen& o = CenyWpisuZakupu());
// "Br": the net sale price and the margin from the gross sale price; `zSlownika` the same after a pick from
// the goods dictionary, without the number check of the gross price and silent on errors.
WynikCen PrzyciskBrutto(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& dialogs, bool zSlownika = false,
                        const OdmianaCen& o = CenyWpisuZakupu());
// After a pick from the goods dictionary: the net sale price and the margin from the gross sale price.
inline WynikCen PrzeliczCenyZeSlownika(PolaPozycjiZakupu& p, TrybCeny& tryb, Dialogs& dialogs) {
    return PrzyciskBrutto(p, tryb, dialogs, true);
}
// "Ceny Netto Zakup" (`wgBrutto` false) and "Ceny Brutto Zakup": the other purchase price from the one given,
// the net sale price from the margin and the gross sale price from the net sale price and the sale rate.
// " Przeliczono pozycje wg Ceny zakupu brutto" only when every step succeeded.
bool PrzeliczWgCenZakupu(PolaPozycjiZakupu& p, bool wgBrutto, Dialogs& dialogs);
