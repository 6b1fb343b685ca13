#include "core/jpk/xml_jpk.h"

#include "core/common/kodowanie.h"
#include "core/common/zaokraglenia.h"

#include <algorithm>
#include <type_traits>


namespace {

// A decimal character reference "&#n;" written at `w`; gives the end.
char* Odwolanie(char* w, char32_t kod) {
    char cyfry[10];
    int n = 0;
    do {
        cyfry[n++] = static_cast<char>('0' + kod % 10);
        kod /= 10;
    } while (kod != 0);
    *w++ = '&';
    *w++ = '#';
    while (n > 0) *w++ = cyfry[--n];
    *w++ = ';';
    return w;
}

// Characters that XML does not carry at all, and the control characters, become a blank.
bool ZnakSterujacy(char32_t kod) {
    return kod < 0x20 || kod == 0x7F || (kod >= 0x80 && kod <= 0x9F) || kod == 0xFFFE || kod == 0xFFFF ||
           (kod >= 0xD800 && kod <= 0xDFFF);
}

char* Dopisz(char* w, const char* tekst, int dlugosc) {
    for (int i = 0; i < dlugosc; ++i) *w++ = tekst[i];
    return w;
}

// The characters of a text held in memory: a pair of surrogates is one character.
struct ZnakiUtf16 {
    const char16_t* z;
    qsizetype n;
    char32_t operator()(qsizetype& i) const {
        const char16_t c = z[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(z[i + 1])) return QChar::surrogateToUcs4(c, z[++i]);
        return c;
    }
};
// The characters of a stored text: one for each byte of the code page.
struct ZnakiWindows1250 {
    const unsigned char* z;
    char32_t operator()(qsizetype& i) const { return z[i] < 0x80 ? char32_t{z[i]} : ZnakWindows1250(z[i]); }
};

// A character written as it is: printable ASCII other than the five the escaping replaces.
constexpr bool ZnakZwykly(char32_t kod) {
    return kod > u' ' && kod < 0x7F && kod != u'<' && kod != u'>' && kod != u'"' && kod != u'\'' && kod != u'&';
}

// The escaping of TekstXml over `n` units of a text, written at `w`; gives the end of what it wrote, at most
// ten bytes a character for at most `najwiecejZnakow` characters (all of them when below 0).
template <class Znaki>
char* Ucieczka(Znaki znak, qsizetype n, int najwiecejZnakow, char* const poczatek) {
    // One pass over the characters straight into the bytes. The ampersand is the letter "i" and every character
    // outside ASCII (the Polish letters among them) its decimal reference, as PolskieZnakiDoXml writes them.
    // Characters are counted as the schema counts them (a reference is one); blanks before the first other
    // character are skipped, and the text ends after its last other character within the element's length.
    const qsizetype znakowNajwyzej = najwiecejZnakow < 0 ? n : std::min<qsizetype>(n, najwiecejZnakow);
    char* w = poczatek;
    char* koniec = poczatek;
    qsizetype znakow = 0;
    for (qsizetype i = 0; i < n && znakow < znakowNajwyzej; ++i) {
        if constexpr (std::is_same_v<Znaki, ZnakiWindows1250>) {
            // A run of bytes that stand for themselves is copied as it is.
            if (ZnakZwykly(znak.z[i])) {
                const qsizetype ile = std::min(n - i, znakowNajwyzej - znakow);
                qsizetype k = 1;
                while (k < ile && ZnakZwykly(znak.z[i + k])) ++k;
                w = std::copy_n(reinterpret_cast<const char*>(znak.z + i), k, w);
                znakow += k;
                koniec = w;
                i += k - 1;
                continue;
            }
        }
        const char32_t kod = znak(i);
        if (ZnakZwykly(kod)) {
            *w++ = static_cast<char>(kod);
            ++znakow;
            koniec = w;
            continue;
        }
        if (ZnakSterujacy(kod) || kod == u' ') {
            if (znakow == 0) continue;
            *w++ = ' ';
            ++znakow;
            continue;
        }
        switch (kod) {
        case u'&': *w++ = 'i'; break;
        case u'<': w = Dopisz(w, "&lt;", 4); break;
        case u'>': w = Dopisz(w, "&gt;", 4); break;
        case u'"': w = Dopisz(w, "&quot;", 6); break;
        case u'\'': w = Dopisz(w, "&apos;", 6); break;
        default: w = Odwolanie(w, kod); break;
        }
        ++znakow;
        koniec = w;
    }
    return koniec;
}

// The longest escaped form of a text of `n` units: ten bytes a character ("&#1114111;").
qsizetype NajwiecejBajtow(qsizetype n, int najwiecejZnakow) {
    return (najwiecejZnakow < 0 ? n : std::min<qsizetype>(n, najwiecejZnakow)) * 10;
}

template <class Znaki>
QByteArray TekstXmlZeZnakow(Znaki znak, qsizetype n, int najwiecejZnakow) {
    QByteArray wynik;
    const qsizetype miejsce = NajwiecejBajtow(n, najwiecejZnakow);
    if (miejsce <= 0) return wynik;
    wynik.resize(miejsce);
    wynik.truncate(Ucieczka(znak, n, najwiecejZnakow, wynik.data()) - wynik.data());
    return wynik;
}

ZnakiWindows1250 Znaki1250(QByteArrayView bajty) { return {reinterpret_cast<const unsigned char*>(bajty.data())}; }

}  // namespace

QByteArray TekstXml(const QString& tekst, int najwiecejZnakow) {
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.constData());
    return TekstXmlZeZnakow(ZnakiUtf16{z, tekst.size()}, tekst.size(), najwiecejZnakow);
}

QByteArray TekstXmlWymagany(const QString& tekst, int najwiecejZnakow) {
    QByteArray wynik = TekstXml(tekst, najwiecejZnakow);
    if (wynik.isEmpty()) wynik = QByteArrayLiteral("brak");
    return wynik;
}

namespace {
// The digits of a whole number written backwards from `koniec`; gives where they begin.
char* CyfryWstecz(char* koniec, std::uint64_t liczba) {
    do {
        *--koniec = static_cast<char>('0' + liczba % 10);
        liczba /= 10;
    } while (liczba != 0);
    return koniec;
}

// The amount's form written backwards from `koniec`; gives where it begins.
char* KwotaWstecz(char* const koniec, std::int64_t grosze, bool zZerem) {
    char* p = koniec;
    if (grosze == 0) {
        *--p = '0';
        return p;
    }
    const bool ujemna = grosze < 0;
    const std::uint64_t bezZnaku = ujemna ? 0 - static_cast<std::uint64_t>(grosze) : static_cast<std::uint64_t>(grosze);
    const std::uint64_t zlote = bezZnaku / 100;
    const unsigned ulamek = static_cast<unsigned>(bezZnaku % 100);
    // Put together backwards in place: the fraction, the whole part, the sign.
    if (ulamek != 0) {
        if (ulamek % 10 != 0) *--p = static_cast<char>('0' + ulamek % 10);
        *--p = static_cast<char>('0' + ulamek / 10);
        *--p = '.';
    }
    if (zlote != 0 || zZerem || ulamek == 0) p = CyfryWstecz(p, zlote);
    if (ujemna) *--p = '-';
    return p;
}

char* LiczbaWstecz(char* const koniec, std::int64_t liczba) {
    const bool ujemna = liczba < 0;
    char* p = CyfryWstecz(koniec, ujemna ? 0 - static_cast<std::uint64_t>(liczba) : static_cast<std::uint64_t>(liczba));
    if (ujemna) *--p = '-';
    return p;
}

// The date as "yyyy-mm-dd" at `w` (ten bytes).
void DataW(char* w, const QDate& data) {
    int rok = 0, miesiac = 0, dzien = 0;
    data.getDate(&rok, &miesiac, &dzien);  // one conversion of the day number for all three
    w[0] = static_cast<char>('0' + rok / 1000 % 10);
    w[1] = static_cast<char>('0' + rok / 100 % 10);
    w[2] = static_cast<char>('0' + rok / 10 % 10);
    w[3] = static_cast<char>('0' + rok % 10);
    w[4] = '-';
    w[5] = static_cast<char>('0' + miesiac / 10);
    w[6] = static_cast<char>('0' + miesiac % 10);
    w[7] = '-';
    w[8] = static_cast<char>('0' + dzien / 10);
    w[9] = static_cast<char>('0' + dzien % 10);
}

QByteArray Kwota(std::int64_t grosze, bool zZerem) {
    char bufor[32];
    char* const koniec = bufor + sizeof bufor;
    const char* p = KwotaWstecz(koniec, grosze, zZerem);
    return QByteArray(p, koniec - p);
}
}  // namespace

QByteArray KwotaXml(std::int64_t grosze) { return Kwota(grosze, false); }
QByteArray KwotaXmlZZerem(std::int64_t grosze) { return Kwota(grosze, true); }
QByteArray KwotaXml(double kwota) { return Kwota(GroszeKwoty(kwota), false); }
QByteArray KwotaXmlZZerem(double kwota) { return Kwota(GroszeKwoty(kwota), true); }

QByteArray LiczbaXml(std::int64_t liczba) {
    char bufor[32];
    char* const koniec = bufor + sizeof bufor;
    const char* p = LiczbaWstecz(koniec, liczba);
    return QByteArray(p, koniec - p);
}

QByteArray DataXml(const QDate& data) {
    char bufor[10];
    DataW(bufor, data);
    return QByteArray(bufor, 10);
}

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
    if (dzien < 0 || miesiac < 0 || rok < 1000) return {};
    const QDate data(rok, miesiac, dzien);
    if (!data.isValid()) return {};
    return DataXml(data);
}

void LinieXml::linia(QByteArrayView tekst) {
    tresc_.append(tekst);
    tresc_.append("\r\n", 2);
}

void LinieXml::element(int wciecie, QByteArrayView nazwa, QByteArrayView wartosc) {
    // The whole line is put together in place: one growth of the buffer at most.
    const qsizetype od = tresc_.size();
    const qsizetype n = nazwa.size(), m = wartosc.size();
    tresc_.resize(od + wciecie + 1 + n + 1 + m + 2 + n + 3);
    char* w = tresc_.data() + od;
    std::fill_n(w, wciecie, ' ');
    w += wciecie;
    *w++ = '<';
    w = std::copy_n(nazwa.data(), n, w);
    *w++ = '>';
    w = std::copy_n(wartosc.data(), m, w);
    *w++ = '<';
    *w++ = '/';
    w = std::copy_n(nazwa.data(), n, w);
    *w++ = '>';
    *w++ = '\r';
    *w = '\n';
}

namespace {
// An element of an escaped text put together in place at the end of `tresc`, with room for the longest
// escaped value, then cut to what was written; see LinieXml::elementBajtow.
template <class Znaki>
bool ElementTekstu(QByteArray& tresc, int wciecie, QByteArrayView nazwa, Znaki znaki, qsizetype dlugosc,
                   int najwiecejZnakow, bool wymagany) {
    const qsizetype od = tresc.size();
    const qsizetype n = nazwa.size();
    tresc.resize(od + wciecie + 1 + n + 1 + std::max<qsizetype>(NajwiecejBajtow(dlugosc, najwiecejZnakow), 4) + 2 + n + 3);
    char* w = tresc.data() + od;
    std::fill_n(w, wciecie, ' ');
    w += wciecie;
    *w++ = '<';
    w = std::copy_n(nazwa.data(), n, w);
    *w++ = '>';
    char* const wartosc = w;
    w = Ucieczka(znaki, dlugosc, najwiecejZnakow, w);
    if (w == wartosc) {
        if (!wymagany) {
            tresc.truncate(od);
            return false;
        }
        w = Dopisz(w, "brak", 4);
    }
    *w++ = '<';
    *w++ = '/';
    w = std::copy_n(nazwa.data(), n, w);
    *w++ = '>';
    *w++ = '\r';
    *w++ = '\n';
    tresc.truncate(w - tresc.constData());
    return true;
}
}  // namespace

bool LinieXml::elementBajtow(int wciecie, QByteArrayView nazwa, QByteArrayView bajty, int najwiecejZnakow,
                             bool wymagany) {
    return ElementTekstu(tresc_, wciecie, nazwa, Znaki1250(bajty), bajty.size(), najwiecejZnakow, wymagany);
}

bool LinieXml::elementTekstu(int wciecie, QByteArrayView nazwa, const QString& tekst, int najwiecejZnakow,
                             bool wymagany) {
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.constData());
    return ElementTekstu(tresc_, wciecie, nazwa, ZnakiUtf16{z, tekst.size()}, tekst.size(), najwiecejZnakow, wymagany);
}

void LinieXml::elementKwoty(int wciecie, QByteArrayView nazwa, std::int64_t grosze, bool zZerem) {
    char bufor[32];
    char* const koniec = bufor + sizeof bufor;
    const char* p = KwotaWstecz(koniec, grosze, zZerem);
    element(wciecie, nazwa, QByteArrayView(p, koniec - p));
}

void LinieXml::elementLiczby(int wciecie, QByteArrayView nazwa, std::int64_t liczba) {
    char bufor[32];
    char* const koniec = bufor + sizeof bufor;
    const char* p = LiczbaWstecz(koniec, liczba);
    element(wciecie, nazwa, QByteArrayView(p, koniec - p));
}

void LinieXml::elementDaty(int wciecie, QByteArrayView nazwa, const QDate& data) {
    const qint64 dzien = data.toJulianDay();
    if (!jestOstatni_ || dzien != ostatniDzien_) {
        DataW(ostatniaData_, data);
        ostatniDzien_ = dzien;
        jestOstatni_ = true;
    }
    element(wciecie, nazwa, QByteArrayView(ostatniaData_, 10));
}

void LinieXml::elementKodu(int wciecie, QByteArrayView nazwa, const QString& kod) {
    char bufor[32];
    if (kod.size() > qsizetype(sizeof bufor)) {
        element(wciecie, nazwa, kod.toLatin1());
        return;
    }
    for (qsizetype i = 0; i < kod.size(); ++i) {
        const char16_t c = kod[i].unicode();
        bufor[i] = c < 0x100 ? static_cast<char>(c) : '?';
    }
    element(wciecie, nazwa, QByteArrayView(bufor, kod.size()));
}
