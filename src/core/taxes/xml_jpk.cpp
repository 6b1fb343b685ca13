/*
 * Turns the program's texts, amounts and dates into the bytes of an XML document and joins them
 * into lines. Text is reduced to ASCII with character references, amounts are worked out in whole
 * grosze so that no fraction is lost in printing, and dates become year-month-day. LinieXml then
 * appends the finished pieces to its buffer and does no escaping itself, so a value has to pass
 * through the matching converter before it is handed to element.
 */
#include "core/taxes/xml_jpk.h"

#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"


namespace {

void DopiszOdwolanie(QByteArray& wynik, char32_t kod) {
    wynik += "&#";
    wynik += QByteArray::number(static_cast<qulonglong>(kod));
    wynik += ';';
}

// Characters that XML does not carry at all, and the control characters, become a blank.
bool ZnakSterujacy(char32_t kod) {
    return kod < 0x20 || kod == 0x7F || (kod >= 0x80 && kod <= 0x9F) || kod == 0xFFFE || kod == 0xFFFF ||
           (kod >= 0xD800 && kod <= 0xDFFF);
}

}  // namespace

// A negative limit means no limit. With the text "  A  B " the two leading blanks are skipped, the
// inner ones stay and the last is cut, which gives "A  B"; with a limit of 2 the count is used up
// by "A" and a blank, and the result is "A".
QByteArray TekstXml(const QString& tekst, int najwiecejZnakow) {
    // The ampersand and the Polish letters as the program always writes them into XML; what that leaves is
    // plain characters and the references it made, each of which begins with the only "&" left.
    const QString polskie = PolskieZnakiDoXml(tekst);
    QByteArray wynik;
    wynik.reserve(polskie.size() + 8);
    // Characters are counted as the schema counts them (a reference is one); blanks before the first other
    // character are skipped, and the text ends after its last other character within the element's length.
    qsizetype koniec = 0;
    int znakow = 0;
    const qsizetype n = polskie.size();
    for (qsizetype i = 0; i < n && (najwiecejZnakow < 0 || znakow < najwiecejZnakow); ++i) {
        const char16_t c = polskie[i].unicode();
        if (c == u'&') {
            // The reference is copied whole and counted once, so the limit can't cut it in half.
            // The inner loop stops one past the semicolon, and the step back lets the outer loop's
            // own increment move on correctly.
            const qsizetype srednik = polskie.indexOf(u';', i);
            for (; i <= srednik; ++i) wynik += static_cast<char>(polskie[i].unicode());
            --i;
            ++znakow;
            koniec = wynik.size();
            continue;
        }
        char32_t kod = c;
        // A surrogate pair is joined into one code point and counted once: U+1F600 is written as
        // &#128512;. A surrogate without its partner stays in the D800-DFFF range and becomes a
        // blank below.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(polskie[i + 1].unicode())) {
            kod = QChar::surrogateToUcs4(c, polskie[i + 1].unicode());
            ++i;
        }
        if (ZnakSterujacy(kod) || kod == u' ') {
            if (znakow == 0) continue;
            // The blank is written but koniec stays behind it, so it survives only if another
            // character follows.
            wynik += ' ';
            ++znakow;
            continue;
        }
        if (kod == u'<') {
            wynik += "&lt;";
        } else if (kod == u'>') {
            wynik += "&gt;";
        } else if (kod == u'"') {
            wynik += "&quot;";
        } else if (kod == u'\'') {
            wynik += "&apos;";
        } else if (kod < 0x80) {
            wynik += static_cast<char>(kod);
        } else {
            DopiszOdwolanie(wynik, kod);
        }
        ++znakow;
        koniec = wynik.size();
    }
    wynik.truncate(koniec);
    return wynik;
}

// A text of nothing but blanks or control characters also comes out of TekstXml empty and so
// becomes "brak".
QByteArray TekstXmlWymagany(const QString& tekst, int najwiecejZnakow) {
    QByteArray wynik = TekstXml(tekst, najwiecejZnakow);
    if (wynik.isEmpty()) wynik = QByteArrayLiteral("brak");
    return wynik;
}

namespace {
// Trailing zeros of the fraction are dropped, and zZerem decides whether an amount below one zloty
// keeps its leading zero: 5 gives ".05" or "0.05", 150 gives "1.5" and -1200 gives "-12".
QByteArray Kwota(std::int64_t grosze, bool zZerem) {
    if (grosze == 0) return QByteArrayLiteral("0");
    const bool ujemna = grosze < 0;
    // Negating in unsigned arithmetic keeps the lowest 64-bit value valid, whose magnitude has no
    // signed counterpart.
    const std::uint64_t bezZnaku = ujemna ? 0 - static_cast<std::uint64_t>(grosze) : static_cast<std::uint64_t>(grosze);
    const std::uint64_t zlote = bezZnaku / 100;
    const unsigned ulamek = static_cast<unsigned>(bezZnaku % 100);
    QByteArray wynik;
    if (ujemna) wynik += '-';
    if (zlote != 0 || zZerem || ulamek == 0) wynik += QByteArray::number(static_cast<qulonglong>(zlote));
    if (ulamek != 0) {
        wynik += '.';
        wynik += static_cast<char>('0' + ulamek / 10);
        if (ulamek % 10 != 0) wynik += static_cast<char>('0' + ulamek % 10);
    }
    return wynik;
}
}  // namespace

QByteArray KwotaXml(std::int64_t grosze) { return Kwota(grosze, false); }
QByteArray KwotaXmlZZerem(std::int64_t grosze) { return Kwota(grosze, true); }
QByteArray KwotaXml(double kwota) { return Kwota(GroszeKwoty(kwota), false); }
QByteArray KwotaXmlZZerem(double kwota) { return Kwota(GroszeKwoty(kwota), true); }

QByteArray LiczbaXml(std::int64_t liczba) { return QByteArray::number(static_cast<qlonglong>(liczba)); }

// The date must be valid: an invalid QDate has zero parts and would be written as 0000-00-00.
QByteArray DataXml(const QDate& data) {
    char bufor[11];
    const int rok = data.year(), miesiac = data.month(), dzien = data.day();
    bufor[0] = static_cast<char>('0' + rok / 1000 % 10);
    bufor[1] = static_cast<char>('0' + rok / 100 % 10);
    bufor[2] = static_cast<char>('0' + rok / 10 % 10);
    bufor[3] = static_cast<char>('0' + rok % 10);
    bufor[4] = '-';
    bufor[5] = static_cast<char>('0' + miesiac / 10);
    bufor[6] = static_cast<char>('0' + miesiac % 10);
    bufor[7] = '-';
    bufor[8] = static_cast<char>('0' + dzien / 10);
    bufor[9] = static_cast<char>('0' + dzien % 10);
    bufor[10] = 0;
    return QByteArray(bufor, 10);
}

// Takes "05-03-2024" to "2024-03-05"; a wrong length, separator, digit or calendar date gives an
// empty result.
QByteArray DataKsiegiXml(const QString& ddmmyyyy) {
    const QString t = ddmmyyyy.trimmed();
    if (t.size() != 10 || t[2] != u'-' || t[5] != u'-') return {};
    auto liczba = [&t](int od, int ile) {
        int wynik = 0;
        for (int i = od; i < od + ile; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            wynik = wynik * 10 + (c - u'0');
        }
        return wynik;
    };
    const int dzien = liczba(0, 2), miesiac = liczba(3, 2), rok = liczba(6, 4);
    // The limit of 1000 rejects the -1 of a non-digit as well as years written with a leading
    // zero.
    if (dzien < 0 || miesiac < 0 || rok < 1000) return {};
    const QDate data(rok, miesiac, dzien);
    if (!data.isValid()) return {};
    return DataXml(data);
}

void LinieXml::linia(QByteArrayView tekst) {
    tresc_.append(tekst);
    tresc_.append("\r\n", 2);
}

// Gives a whole line: indent 2, name A and value x make two blanks, <A>x</A> and the line end.
void LinieXml::element(int wciecie, QByteArrayView nazwa, QByteArrayView wartosc) {
    tresc_.append(wciecie, ' ');
    tresc_.append('<');
    tresc_.append(nazwa);
    tresc_.append('>');
    tresc_.append(wartosc);
    tresc_.append("</", 2);
    tresc_.append(nazwa);
    tresc_.append(">\r\n", 3);
}
