#pragma once
// The readers and writers of number texts.
//
// The point reader takes the number at the start of a text written with a decimal point and stops at the
// first other character, so a comma ends the number and a text that does not begin with a number gives 0.
// It is applied after PrzecinekNaKropke; a stored text read by it without that loses its decimals.
// The regional reader takes a whole text with a decimal comma (the Polish settings) and fails with error
// 13 on a text that is not a number.
//
// Numbers go into texts in two ways, both with a decimal comma and no thousands separator: the general
// text of a number (up to 15 significant digits for a double, 7 for a single, no trailing zeros) and the
// number patterns of the data files and printouts ("0.00", "#####0.00", "######0.00", "####").
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

double LiczbaZKropka(QStringView tekst);
// The same on a stored value's bytes with every comma read as the point, as PrzecinekNaKropke and then the
// point reader read it, without building a text.
double LiczbaZKropkaLubPrzecinkiem(QByteArrayView bajty);
// A stored amount of the plain form alone: an optional minus, up to 15 digits and one decimal comma or point
// ("12,50", "-3", "7.5"), read straight off its bytes; nothing for any other bytes. Every reader gives such an
// amount this value.
std::optional<double> KwotaProstaZBajtow(QByteArrayView bajty);
// The same form with up to 13 whole digits and two decimals, a decimal point taken only where `kropka` allows it,
// in whole grosze: what GroszeKwoty gives for the value the readers give it. Nothing for any other bytes.
std::optional<std::int64_t> GroszeProsteZBajtow(QByteArrayView bajty, bool kropka);
// The same form with a decimal comma or point and at most `miejsca` decimals (0 to 9) as a whole number of units of
// 10^-miejsca, straight from its digits (12,5 in thousandths is 12500), while that number has at most 18 digits.
// Nothing for any other bytes.
std::optional<std::int64_t> JednostkiProsteZBajtow(QByteArrayView bajty, int miejsca);
// The same on a text: the number at its start with a decimal point or comma (every comma read as the point,
// as PrzecinekNaKropke and then the point reader read it), blanks skipped, 0 when it begins with none.
double LiczbaZKropkaLubPrzecinkiem(QStringView tekst);
// The same after the white space around the text is cut, any white space (a no-break blank, a form feed) as
// well as the blanks and tabs the reader skips anyway: " \u00A012,5" is 12,5 here and 0 above.
double LiczbaZKropkaLubPrzecinkiemPoBialychZnakach(QStringView tekst);
// A whole number (a record or line number) as an int, checked before the conversion: 0 when it is no finite
// number that an int holds (a tax number shifted into a record-number item). Callers round or truncate
// first, as their reading does.
int CalkowitaLubZero(double liczba);
// A whole number of a text (a record, server or firm number): the point reader's number after the white space
// around the text is cut, rounded half away from zero ("2.5" is 3, "-2.5" -3), 0 as CalkowitaLubZero gives it.
int CalkowitaZKropki(QStringView tekst);
// The same rounded half to even ("2.5" is 2, "3.5" 4), as the default rounding mode rounds.
int CalkowitaZKropkiDoParzystej(QStringView tekst);
// The number of a text of ASCII digits only, between `najmniej` and `najwiecej` of them (a year "2026", a
// month "3" or "03", a typed document number "000123"): nothing for any other text, a blank, a sign or a
// digit of another script among them. The text is read as it is given: callers cut its blanks first where
// their box allows them.
std::optional<int> LiczbaZCyfr(QStringView tekst, int najmniej, int najwiecej);
// The same of stored bytes (digits are the same bytes in every code page the files use).
std::optional<int> LiczbaZCyfr(QByteArrayView bajty, int najmniej, int najwiecej);
double LiczbaRegionalna(QStringView tekst);
// The regional reader that gives `zamiast` instead of failing.
double LiczbaRegionalna(QStringView tekst, double zamiast);
// The regional reader of a stored value's Windows-1250 bytes: the usual plain amounts ("12,50", "-3") are
// read straight from the bytes, without building a text; anything else goes to the text reader.
double LiczbaRegionalnaZBajtow(QByteArrayView bajty);
// True when the regional reader takes the text.
bool JestLiczbaRegionalna(QStringView tekst);
// The regional reader of a text with a decimal comma or point: every point read as the comma, so "12.5" is
// 12,5; a text that is not a number, an empty one too, fails with error 13 ("1.234,5" among them).
double LiczbaRegionalnaLubZKropka(QStringView tekst);
// True when the reader above takes the text.
bool JestLiczbaRegionalnaLubZKropka(QStringView tekst);
// The regional reader that gives 0 for an empty or blank text.
double LiczbaRegionalnaLubPusta(QStringView tekst);
// True for a plain decimal number with a decimal comma or point, blanks around it ignored: a sign, digits
// and a fraction ("12", "-3,5", ",5", "7."); no blank inside, no exponent, no thousands separator.
bool JestLiczbaDziesietna(const QString& tekst);
// The regional reader with a decimal comma or point that gives 0 for an empty or blank text: the text cut of
// its blanks, every point read as the comma, error 13 on anything else.
double LiczbaRegionalnaLubZKropkaLubPusta(QStringView tekst);
// The same that gives nothing instead of error 13 ("12,5", "12.5", " 7 " and "" are numbers, "1.234,5" and
// "12 zł" are not). A number past the range of a double is its infinity ("1E400").
std::optional<double> LiczbaRegionalnaLubZKropkaLubPustaBezBledu(QStringView tekst);
// The same that gives nothing for an infinity as well: an amount box holds a finite amount or none.
std::optional<double> LiczbaRegionalnaLubZKropkaLubPustaSkonczona(QStringView tekst);
// The whole text a number in C notation with a decimal point or comma (every comma read as the point):
// blanks around it cut, none inside it, an exponent allowed; nothing for an empty text, any other text and
// an infinity.
std::optional<double> LiczbaCalegoTekstuZKropkaLubPrzecinkiem(QStringView tekst);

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
