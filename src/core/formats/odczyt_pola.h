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

#include <cstring>
#include <optional>

// The regional form of a record field's value, without building a text for the usual stored forms; a value that
// is no regional number fails with error 13, or with Niepoprawny::LiczbaNaPoczatku gives the leading number of its
// text with a decimal point (0 when none): "12,5" and "12.5" are 12,5, "1.234,5" is 1,234 and "abc" 0.
double LiczbaRegionalna(const Item& pole, Niepoprawny niepoprawny = Niepoprawny::Blad);
// The same on an item as a pass over a file hands it on: a plain amount is read off its bytes.
double LiczbaRegionalna(const WidokPozycji& pole, Niepoprawny niepoprawny);

// The leading number of a field's value, as the text reader reads the value's text, without building a text
// (a VAT rate with Przecinek::KonczyLiczbe: "23", "zw", "np" and "" read as 23 and 0).
double LiczbaNaPoczatku(const Item& pole, Przecinek przecinek);
// The same on an item as a pass over a file hands it on.
double LiczbaNaPoczatku(const WidokPozycji& pole, Przecinek przecinek);
// LiczbaNaPoczatku(pole, Przecinek::JakKropka) as TekstLiczby writes it.
QString TekstLiczbyNaPoczatku(const Item& pole);

// A whole number of a field's value as Calkowita reads its text (a record or line count), a value of digits alone
// read off its bytes without building a text.
inline int Calkowita(const WidokPozycji& pole, Zaokraglenie zaokraglenie) {
    if (const std::optional<int> cyfry = LiczbaZCyfr(pole.wartoscBajty(), 1, 9)) return *cyfry;
    return Calkowita(pole.tekst(), zaokraglenie);
}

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
// Whether the item that starts at the first byte of `bajty` (the bytes from there on) may have the value `tekst` (bytes
// with no quote among them), told before its end is looked for: false for a quoted text whose first bytes are not
// `tekst`, true for any other (whose value then has to be read).
inline bool WartoscMozeBycRowna(QByteArrayView bajty, QByteArrayView tekst) {
    if (bajty.isEmpty() || bajty[0] != '"') return true;
    const qsizetype n = tekst.size();
    // (the first and the last byte first: names of a family share their first bytes)
    return bajty.size() > n && (n == 0 || (bajty[1] == tekst[0] && bajty[n] == tekst[n - 1] &&
                                           std::memcmp(bajty.data() + 1, tekst.data(), static_cast<std::size_t>(n)) == 0));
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

namespace detail {
// LiczbaDokumentu of an item that is no plain amount.
double LiczbaDokumentuInnej(const Item& pole, Pusty pusty);
}  // namespace detail

// A data-file item as a number, by its form as above. An item written with no value at all is 0; the empty text
// "" is error 13 naming it, or with Pusty::Zero 0, and a text that is no number is then error 13 naming no text.
double LiczbaZPozycji(const Item& pozycja, Pusty pusty = Pusty::JakNiepoprawny);
// The same, nothing instead of error 13: with Pusty::JakNiepoprawny nothing as well for an empty value of either
// form (an empty item or the empty text ""), with Pusty::Zero 0 for it.
std::optional<double> LiczbaZPozycji(const Item& pozycja, Pusty pusty, const std::nothrow_t&);

// An amount, a price or a quantity stored by a document or a book entry: a decimal comma or a decimal point (read
// as the comma when the text holds no comma), a bare number read with its point; anything else is no number
// (error 13 naming it). An empty or blank value is 0, or with Pusty::JakNiepoprawny an empty item is error 13 too
// (an amount, price or quantity that must be there).
inline double LiczbaDokumentu(const Item& pole, Pusty pusty) {
    // A plain amount straight off its bytes (a bare number never holds the comma that ends an item), without a call.
    CzesciKwotyProstej k;
    if (KwotaProstaPola(pole.widok(), k)) return k.wartosc();
    return detail::LiczbaDokumentuInnej(pole, pusty);
}
// The same on an item as a pass over a file hands it on: a plain amount is read off its bytes.
double LiczbaDokumentu(const WidokPozycji& pole, Pusty pusty);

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
