/*
 * Lays numbers out in right-aligned columns of fixed width. Each line of the macro table makes two
 * functions, one for a double and one for a number text, which pass through FormatujLiczbe and
 * then WKolumnie. Document numbers go another way: they are filled with zeros and do lose digits
 * beyond five.
 */
#include "core/common/formaty.h"

#include "core/common/liczby.h"

namespace {

// A value wider than its column is printed whole: the line is pushed, never a digit of an amount lost.
QString WKolumnie(const QString& sformatowany, int blanki, int szerokosc) {
    // Must come before right(), which cuts from the left: 12345,67 in a column of 7 would
    // otherwise print as 2345,67.
    if (sformatowany.size() >= szerokosc) return sformatowany;
    return (QString(blanki, u' ') + sformatowany).right(szerokosc);
}

}  // namespace

// The empty u"" joins with the pattern next to it and makes the whole literal UTF-16.
#define TORVAN_FORMAT_KOLUMNY(nazwa, wzor, blanki, szerokosc)                                                    \
    QString nazwa(double wartosc) { return WKolumnie(FormatujLiczbe(wartosc, u"" wzor), blanki, szerokosc); } \
    QString nazwa(const QString& tekst) { return WKolumnie(FormatujLiczbe(tekst, u"" wzor), blanki, szerokosc); }

TORVAN_FORMAT_KOLUMNY(FormatKwoty7, "###0.00", 6, 7)
TORVAN_FORMAT_KOLUMNY(FormatKwoty8, "####0.00", 7, 8)
TORVAN_FORMAT_KOLUMNY(FormatKwoty9, "#####0.00", 8, 9)
TORVAN_FORMAT_KOLUMNY(FormatKwoty10, "######0.00", 9, 10)
TORVAN_FORMAT_KOLUMNY(FormatKwoty11, "#######0.00", 10, 11)
TORVAN_FORMAT_KOLUMNY(FormatKwoty13, "########0.00", 12, 13)
TORVAN_FORMAT_KOLUMNY(FormatLiczby3, "####", 4, 3)
TORVAN_FORMAT_KOLUMNY(FormatLiczby5, "#####", 5, 5)

#undef TORVAN_FORMAT_KOLUMNY

QString DoPrawejCaly(const QString& tekst, int szerokosc) { return WKolumnie(tekst, szerokosc, szerokosc); }

QString NumerDokumentuTekst(const QString& numer) { return (QStringLiteral("00000") + numer.trimmed()).right(5); }

QString NumerDokumentuTekst(long long numer) { return NumerDokumentuTekst(QString::number(numer)); }
