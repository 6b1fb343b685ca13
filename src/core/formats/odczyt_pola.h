#pragma once
// The number readers, money roundings and fixed-width columns taken on a field of a record.
//
// A data-file item is a number in one of two forms: a bare number is read with its decimal point, a
// quoted text with the decimal comma (error 13 when it is not a number); an empty item is 0. Each reader
// here gives what its text or number form in common gives for that value.
#include "core/common/formaty.h"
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

// A regional number, else the number at the start of the value with a decimal point (0 when none): "12,5" and
// "12.5" are 12,5, "1.234,5" is 1,234 and a text that is no number 0.
double LiczbaRegionalnaLubZKropkaNaPoczatku(const Item& pole);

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
