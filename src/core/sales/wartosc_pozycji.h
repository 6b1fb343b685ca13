#pragma once
// What the lines of a saved sales invoice are worth, read the same way by every reader that values a month
// of invoices for the book or for a tax file: each line by its invoice's own VAT method, a line correction
// as its lines after the correction less its lines before it, and an invoice in euro at the rate its
// currency block holds.
#include "core/documents/plik_faktury.h"
#include "core/formats/item.h"
#include "core/formats/odczyt_pola.h"

#include <QString>
#include <cstddef>
#include <optional>

// The line's VAT rate in per cent: 0 for the rates "0", "np", "zw" and an empty one, otherwise the value of
// its text (error 13 when it is no number).
double StawkaLinii(const PozycjaFaktury& p);

// One line's net, VAT and gross, each rounded to grosze.
struct WartoscLinii {
    float netto = 0, vat = 0, brutto = 0;
};
// From net (price x quantity, its VAT at the line's rate) or from gross (quantity x gross price, the net
// taken out of it). The rates "0", "np", "zw" and an empty one are 0 %.
WartoscLinii WycenLinie(const PozycjaFaktury& p, bool odBrutto);
// The same at the rate `stawka`, the line's StawkaLinii read already.
WartoscLinii WycenLinie(const PozycjaFaktury& p, bool odBrutto, double stawka);
// The invoice's own VAT method: its 13-character header item 16 beginning with anything but "0" means VAT
// from gross values; any other item, from net.
bool VatOdBruttoFaktury(const NaglowekFaktury& naglowek);

// The exchange rate of an invoice whose lines are in euro (1 for PLN), from the currency block of its last
// line; a rate that is no number above 0 fails with error 13.
double KursFaktury(const PlikFaktury& faktura);
// The invoice a line correction corrects: the number and the sale date its note names ("…:A/00012/05/2024 z
// 15-05-2024"), as "Rachunki\Fs<yy><mm><nnnnn>.dat"; nothing when the note names none.
std::optional<QString> FakturaKorygowana(const QString& adnotacja);

// Which lines of a document count negated.
struct UkladKorekty {
    bool korekta = false;         // the note begins "Korekta pozycji do faktury"
    bool taxFree = false;         // the note begins "Korekta pozycji TAXFREE"
    bool korektaPozycji = false;  // either of the two with lines marked "FK"
    std::size_t przed = 0;        // a line correction's lines before the correction: N of header item 16
    bool kompletny = true;        // false: a line correction whose lines are not 2 x N (N of at least 1)

    // A line correction's first N lines, and the "FS" lines of an older TAX FREE correction.
    bool ujemna(std::size_t i, const PozycjaFaktury& p) const {
        return korektaPozycji ? i < przed : (taxFree && p.ZnacznikPozycji.tekst().startsWith(u"FS"));
    }
};
UkladKorekty UkladKorektyFaktury(const PlikFaktury& faktura);
