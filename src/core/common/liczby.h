#pragma once
// The readers and writers of number texts.
//
// A number text is read in one of three forms, each reader named after its form; what a reader makes of an
// empty text, of a text that is no number and of a decimal separator other than its own is an argument:
// - the leading number (LiczbaNaPoczatku): the number at the start of a text written with a decimal point,
//   up to the first character that cannot continue it; it never fails, and a text that does not begin with
//   a number gives 0. With Przecinek::KonczyLiczbe a comma ends the number, so a stored text with a decimal
//   comma loses its decimals; Przecinek::JakKropka reads it as the point, as PrzecinekNaKropke before the
//   reading does;
// - the regional form (LiczbaRegionalna): the whole text a number with a decimal comma (the Polish settings
//   of the boxes), blanks as thousands separators; error 13 on a text that is not a number, or nothing with
//   std::nothrow;
// - the decimal point form (LiczbaZKropka): the whole text a number in C notation with a decimal point, an
//   exponent allowed, nothing for any other text.
// Whole numbers are read by Calkowita and LiczbaZCyfr; stored amounts of the plain form straight off their
// bytes by KwotaProstaZBajtow and the two after it.
//
// Numbers go into texts in two ways, both with a decimal comma and no thousands separator: the general
// text of a number (up to 15 significant digits for a double, 7 for a single, no trailing zeros) and the
// number patterns of the data files and printouts ("0.00", "#####0.00", "######0.00", "####").
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <new>
#include <optional>

// A comma in a text read with a decimal point: the end of the number, or the decimal point itself.
enum class Przecinek { KonczyLiczbe, JakKropka };
// A decimal point in a text read with the decimal comma: no number (1.5 is not one), or the comma itself.
enum class Kropka { Nie, JakPrzecinek };
// An empty or blank text: no number like any other text that is not one, or 0.
enum class Pusty { JakNiepoprawny, Zero };
// A number past the range of a double ("1E400"): its infinity, or no number.
enum class Nieskonczona { Liczba, Brak };
// A record field that is no regional number: error 13, or the leading number of its text.
enum class Niepoprawny { Blad, LiczbaNaPoczatku };
// A whole number of a text: halves rounded away from zero ("2.5" is 3, "-2.5" -3) or to the even one ("2.5" is 2,
// "3.5" 4, as the default rounding mode rounds).
enum class Zaokraglenie { OdZera, DoParzystej };

// The leading number of a text: blanks, tabs and line ends skipped anywhere ("1 234.5" is 1234,5), any other
// white space not (" \u00A012,5" is 0: callers whose box may hold it trim the text first).
double LiczbaNaPoczatku(QStringView tekst, Przecinek przecinek);
// The same on a stored value's bytes (digits, signs and separators are the same bytes in every code page the
// files use), without building a text; a plain amount is read straight off them.
double LiczbaNaPoczatku(QByteArrayView bajty, Przecinek przecinek);

// The regional form, error 13 naming the text read (the text cut of its blanks with Pusty::Zero, with its
// points read as commas with Kropka::JakPrzecinek) when it is no number: "1.234,5" is none with Kropka too.
double LiczbaRegionalna(QStringView tekst, Kropka kropka = Kropka::Nie, Pusty pusty = Pusty::JakNiepoprawny);
// The same giving nothing instead of error 13 ("12,5", "12.5", " 7 " and with Pusty::Zero "" are numbers with
// Kropka::JakPrzecinek, "1.234,5" and "12 zł" are not); an amount box that holds a finite amount or none reads
// with Nieskonczona::Brak.
std::optional<double> LiczbaRegionalna(QStringView tekst, Kropka kropka, Pusty pusty, const std::nothrow_t&,
                                       Nieskonczona nieskonczona = Nieskonczona::Liczba);
// The regional form of a stored value's Windows-1250 bytes: the usual plain amounts ("12,50", "-3") are read
// straight from the bytes, without building a text; anything else goes to the text reader.
double LiczbaRegionalna(QByteArrayView bajty);
// True when the regional form takes the text (an empty one is no number).
bool JestLiczbaRegionalna(QStringView tekst, Kropka kropka = Kropka::Nie);

// The decimal point form: the whole text a number in C notation, blanks around it cut, none inside it, an
// exponent allowed; with Przecinek::JakKropka a comma is read as the point. Nothing for an empty text, any
// other text and an infinity.
std::optional<double> LiczbaZKropka(QStringView tekst, Przecinek przecinek);
// True for a plain decimal number with a decimal comma or point, blanks around it ignored: a sign, digits
// and a fraction ("12", "-3,5", ",5", "7."); no blank inside, no exponent, no thousands separator.
bool JestLiczbaDziesietna(const QString& tekst);

// A whole number (a record or line number) as an int, checked before the conversion: 0 when it is no finite
// number that an int holds (a tax number shifted into a record-number item). Callers round or truncate
// first, as their reading does.
int Calkowita(double liczba);
// A whole number of a text (a record, server or firm number): the leading number with a decimal point of the
// text cut of its white space, rounded as `zaokraglenie` says, 0 as above when an int does not hold it.
int Calkowita(QStringView tekst, Zaokraglenie zaokraglenie);
// A whole number written out in decimal, the whole text (a sign in front, white space around it allowed): a
// month or a year cut out of a date, a number in a file name, a port, a column number typed. Nothing for any
// other text and for a number the type does not hold; int and long long.
template <class T = int>
std::optional<T> LiczbaCalkowita(QStringView tekst);
// The same of stored bytes.
template <class T = int>
std::optional<T> LiczbaCalkowita(QByteArrayView bajty);
// The number of a text of ASCII digits only, between `najmniej` and `najwiecej` of them (a year "2026", a
// month "3" or "03", a typed document number "000123"): nothing for any other text, a blank, a sign or a
// digit of another script among them. The text is read as it is given: callers cut its blanks first where
// their box allows them.
std::optional<int> LiczbaZCyfr(QStringView tekst, int najmniej, int najwiecej);
// The same of stored bytes (digits are the same bytes in every code page the files use); inline, as passes over
// every record of a file read their numbers with it.
inline std::optional<int> LiczbaZCyfr(QByteArrayView bajty, int najmniej, int najwiecej) {
    if (bajty.size() < najmniej || bajty.size() > najwiecej) return std::nullopt;
    long long n = 0;
    for (const char c : bajty) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        if (n > 2147483647) return std::nullopt;
    }
    return static_cast<int>(n);
}
// The number of bytes of hexadecimal digits only (0-9, a-f, A-F), between `najmniej` and `najwiecej` of them: the
// byte code of an RTF escape \'e6. Nothing for any other bytes.
std::optional<int> LiczbaSzesnastkowa(QByteArrayView bajty, int najmniej, int najwiecej);
// The value a single-precision number stands for: its text of seven significant digits read back (the single
// 0.23 is 0.2300000041723251 but stands for 0.23).
double WartoscPojedynczej(float liczba);

// The whole number of the ASCII digits that stored bytes begin with, read up to the first byte that is no digit
// ("12" of "12,5" or of "12abc"), and no further once it has reached 10^12 (the digits after it are not read):
// a record number read leniently. Nothing when the bytes do not begin with a digit.
inline std::optional<long long> CyfryNaPoczatku(QByteArrayView bajty) {
    long long n = 0;
    qsizetype i = 0;
    for (; i < bajty.size() && bajty[i] >= '0' && bajty[i] <= '9' && n < 1'000'000'000'000LL; ++i)
        n = n * 10 + (bajty[i] - '0');
    if (i == 0) return std::nullopt;
    return n;
}

// A stored amount of the plain form alone: an optional minus, up to 15 digits and one decimal comma or point
// ("12,50", "-3", "7.5"), read straight off its bytes; nothing for any other bytes. Every reader gives such an
// amount this value.
std::optional<double> KwotaProstaZBajtow(QByteArrayView bajty);
// The same form with up to 13 whole digits and two decimals, a decimal point taken only where `kropka` allows it,
// in whole grosze: what GroszeKwoty gives for the value the readers give it. Nothing for any other bytes.
std::optional<std::int64_t> GroszeProsteZBajtow(QByteArrayView bajty, bool kropka);
// The leading number of a stored value's bytes in billionths (a price or quantity of a goods file): blanks before
// it, a sign, the whole digits, a decimal comma or point and the decimals, those past the ninth left off; in the
// exponent form the leading number with a point, rounded to the billionth. Bytes that do not begin with a number
// give 0; nothing for a number past `najwiecej` whole units.
__extension__ typedef __int128 Miliardowki;
std::optional<Miliardowki> MiliardowkiNaPoczatku(QByteArrayView bajty, long long najwiecej);
// The same form with a decimal comma or point and at most `miejsca` decimals (0 to 9) as a whole number of units of
// 10^-miejsca, straight from its digits (12,5 in thousandths is 12500), while that number has at most 18 digits.
// Nothing for any other bytes.
std::optional<std::int64_t> JednostkiProsteZBajtow(QByteArrayView bajty, int miejsca);

// The general text of an amount kept in whole grosze (a sum of a printout, a deposit), made straight from the
// whole number, as TekstLiczby(grosze / 100.0) gives it ("12,5", "-0,07", "40").
QString TekstLiczbyGroszy(std::int64_t grosze);
// The general text of a number: "1234,5", "0,3", "-12", "0"; exponent form past the digits it holds
// ("1E+15", "1,5E-05").
QString TekstLiczby(double wartosc);
// The same for a single-precision number: at most seven significant digits (1234567,875 gives "1234568").
QString TekstLiczbyPojedynczej(float wartosc);

// The value in a number pattern: # a digit printed only when significant, 0 a digit always printed, the
// point the decimal comma. Rounded half away from zero at the last printed digit on the value's decimal
// form of 15 significant digits; a minus sign in front of a negative value; no thousands separator.
// FormatujLiczbe(2.675, u"0.00") is "2,68", FormatujLiczbe(0, u"####") is "".
QString FormatujLiczbe(double wartosc, QStringView wzor);
// The same for a text: a number text (decimal comma) is formatted, an empty text gives an empty text and
// any other text is returned as it is.
QString FormatujLiczbe(const QString& tekst, QStringView wzor);
// The same with the digits in front of the decimal comma grouped by thousands with a no-break blank, as
// the Polish settings group them ("######,0.00": 1234,5 gives "1 234,50").
QString FormatujLiczbeGrupowana(double wartosc, QStringView wzor);
