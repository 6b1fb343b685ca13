#pragma once
// The number readers, money roundings and fixed-width columns taken on a field of a record.
//
// A data-file item is a number in one of two forms: a bare number is read with its decimal point, a
// quoted text with the decimal comma (error 13 when it is not a number); an empty item is 0. Each reader
// here gives what its text or number form in common gives for that value.
#include "core/common/formaty.h"
#include "core/common/kwota_prosta.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/item.h"

#include <optional>

// The regional reader of a record field's value, without building a text for the usual stored forms.
double LiczbaRegionalna(const Item& pole);

// The number at the start of a field's value with a decimal point, as LiczbaZKropka reads the value's text (a
// VAT rate: "23", "zw", "np" and "" read as 23 and 0); a short whole number or letter code is read off the
// bytes without building a text.
double LiczbaZKropka(const Item& pole);

// The number at the start of a field's value with a decimal point or comma, 0 when it begins with none, as
// the text reader reads the value, without building a text.
double LiczbaZKropkaLubPrzecinkiem(const Item& pole);

// The same on an item as a pass over a file hands it on.
double LiczbaZKropkaLubPrzecinkiem(const WidokPozycji& pole);

// A regional number, else the number at the start of the value with a decimal point (0 when none): "12,5" and
// "12.5" are 12,5, "1.234,5" is 1,234 and a text that is no number 0.
double LiczbaRegionalnaLubZKropkaNaPoczatku(const Item& pole);
double LiczbaRegionalnaLubZKropkaNaPoczatku(const WidokPozycji& pole);

// True when the value of an item as a pass over a file hands it on is `tekst` (bytes with no quote among them): the
// usual quoted text is compared as it stands in the bytes, without looking for its closing quote first.
inline bool WartoscPolaRowna(const WidokPozycji& pole, QByteArrayView tekst) {
    const QByteArrayView s = pole.surowe();
    if (!s.startsWith('"')) return pole.wartoscBajty() == tekst;
    // The text is `tekst` when `tekst` follows the opening quote and the closing quote (or the end) follows it.
    const qsizetype n = tekst.size();
    return s.size() > n && (n == 0 || s[1] == tekst[0]) && s.sliced(1, n) == tekst &&
           (s.size() == n + 1 || s[n + 1] == '"');
}

// The plain amount of an item as a pass over a file hands it on ("12,50", "-3", "7.5", quoted or bare), taken apart
// straight off the bytes the item is written as, its closing quote found on the way: false for any other form
// (blanks around the value, an empty value, any other text), whose value's bytes the readers above take. Where it
// gives true, the parts are those KwotaProstaZBajtow finds in the value's bytes.
inline bool KwotaProstaPola(const WidokPozycji& pole, CzesciKwotyProstej& k) {
    const QByteArrayView s = pole.surowe();
    const char* p = s.data();
    const char* const koniec = p + s.size();
    if (p == koniec) return false;
    const bool cudzyslow = *p == '"';
    const char* const stop = RozlozKwoteProstaOd(p + (cudzyslow ? 1 : 0), koniec, k, true);
    return stop && k.liczbaCyfr > 0 && (stop == koniec || (cudzyslow && *stop == '"'));
}

// A data-file item as a number, by its form as above.
double LiczbaZPozycji(const Item& pozycja);

// A data-file item as a number by its form as above, nothing instead of error 13: nothing as well for an empty
// value (an empty item or the empty text "").
std::optional<double> LiczbaZPozycjiBezBledu(const Item& pozycja);
// The same with an empty value of either form 0.
std::optional<double> LiczbaZPozycjiLubPustaBezBledu(const Item& pozycja);
// The same, error 13 (with no text named) for a text that is no number.
double LiczbaZPozycjiLubPusta(const Item& pozycja);

// An amount, a price or a quantity stored by a document or a book entry: a decimal comma or a decimal point,
// an empty item 0; anything else is no number (error 13).
double LiczbaPrzecinekLubKropka(const Item& pole);
// The same for an amount, price or quantity that must be there: an empty item fails with error 13 too.
double LiczbaWymagana(const Item& pole);
// The same on an item as a pass over a file hands it on: a plain amount is read off its bytes.
double LiczbaWymagana(const WidokPozycji& pole);

// The value of a field in a number pattern: a bare number is read with its decimal point, a text is
// formatted as FormatujLiczbe formats a text.
QString FormatujLiczbe(const Item& pole, QStringView wzor);

// The roundings of a field, by its form as above.
float ZaokraglijKwote(const Item& kwota);
float ZaokraglijDoZlotych(const Item& kwota);  // an empty value gives 0

// The fixed-width columns of a field: a bare number is put in as its value, a text as the text form puts it.
QString FormatKwoty7(const Item& pole);
QString FormatKwoty8(const Item& pole);
QString FormatKwoty9(const Item& pole);
QString FormatKwoty10(const Item& pole);
QString FormatKwoty11(const Item& pole);
QString FormatKwoty13(const Item& pole);
QString FormatLiczby3(const Item& pole);
QString FormatLiczby5(const Item& pole);
