/*
 * Rewrites characters of texts, cuts out what stands between two markers, pads texts to a width
 * and computes a frame's checksum. Functions taking a QString& change the caller's text and return
 * that same reference, so calls can be chained; those taking a const text leave it alone. The
 * forms of TekstMiedzyZnacznikami all end in the one on views, which searches through
 * ZnajdzBezWielkosci and throws Blad when the end marker is missing or stands too early.
 */
#include "core/common/teksty.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"

// Each double quote becomes two apostrophes, so the text grows by one character for each.
QString& ZamienCudzyslowy(QString& tekst) {
    if (tekst.contains(u'"')) tekst.replace(u'"', QStringLiteral("''"));
    return tekst;
}

QString ZamienCudzyslowy(const QString& tekst) {
    QString kopia = tekst;
    // `kopia` is not const, so this picks the overload that changes its argument instead of
    // calling itself.
    return ZamienCudzyslowy(kopia);
}

// Replaces every comma, not just the last: "1,234,5" becomes "1.234.5".
QString& PrzecinekNaKropke(QString& tekst) {
    if (!tekst.isEmpty() && tekst != u"0") tekst.replace(u',', u'.');
    return tekst;
}

QString& KropkaNaPrzecinek(QString& tekst) {
    if (!tekst.isEmpty() && tekst != u"0") tekst.replace(u'.', u',');
    return tekst;
}

QString ZKropkaNaPrzecinek(const QString& tekst) {
    QString t = tekst;
    return KropkaNaPrzecinek(t);
}

// "abc" becomes "a b c": n characters take 2n - 1, the size reserved below.
QString& RozstrzelTekst(QString& tekst) {
    if (tekst.size() < 2) return tekst;
    QString wynik;
    wynik.reserve(tekst.size() * 2 - 1);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (i) wynik += u' ';
        wynik += tekst[i];
    }
    tekst = wynik;
    return tekst;
}

QString& ZamienAmpersand(QString& tekst) {
    if (tekst.contains(u'&')) tekst.replace(u'&', u'i');
    return tekst;
}

// Only the listed letters become decimal references ("ą" gives "&#261;") and "&" becomes "i";
// everything else, "<" and ">" included, passes unchanged.
QString PolskieZnakiDoXml(const QString& tekst) {
    static const char16_t kLitery[] = u"ĄąĆćĘęŁłŃńÓóŚśŹźŻż";
    QString wynik;
    wynik.reserve(tekst.size() + 16);
    for (QChar c : tekst) {
        if (c == u'&') {
            wynik += u'i';
            continue;
        }
        bool polska = false;
        for (const char16_t* l = kLitery; *l; ++l)
            if (c.unicode() == *l) polska = true;
        if (polska)
            wynik += QStringLiteral("&#%1;").arg(c.unicode());
        else
            wynik += c;
    }
    return wynik;
}

namespace {
// The first place of `wzor` in `tekst` without regard to case. A marker that begins with a character that has
// no case ("<") is found by that character first, which is much faster over long statement files.
qsizetype ZnajdzBezWielkosci(QStringView tekst, QStringView wzor) {
    // An empty marker is given a letter here, so that it goes to indexOf and never reaches wzor[0]
    // below.
    const char16_t pierwszy = wzor.isEmpty() ? u'a' : wzor[0].unicode();
    // Setting bit 0x20 turns an ASCII capital into its small letter, so one range test covers both
    // cases.
    const bool bezWielkosci = pierwszy < 128 && !((pierwszy | 0x20) >= u'a' && (pierwszy | 0x20) <= u'z');
    if (!bezWielkosci) return tekst.indexOf(wzor, 0, Qt::CaseInsensitive);
    const auto rowne = [](QChar a, QChar b) {
        if (a == b) return true;
        if (a.unicode() < 128 && b.unicode() < 128) {
            const char16_t m = a.unicode() | 0x20;
            // The range test is needed because "[" and "{" also differ by that bit alone, yet are
            // not the same letter.
            return m >= u'a' && m <= u'z' && m == (b.unicode() | 0x20);
        }
        return a.toCaseFolded() == b.toCaseFolded();
    };
    // The places only grow, so the search can stop at the first one where the marker no longer
    // fits.
    for (qsizetype p = tekst.indexOf(wzor[0]); p >= 0 && p + wzor.size() <= tekst.size(); p = tekst.indexOf(wzor[0], p + 1)) {
        qsizetype i = 1;
        while (i < wzor.size() && rowne(tekst[p + i], wzor[i])) ++i;
        if (i == wzor.size()) return p;
    }
    return -1;
}
}  // namespace

// Positions count from 1. For "<a>xy</a>" with "<a>" and "</a>", p1 is 1, p2 is 6, `poczatek` 4
// and `ile` 2, which gives "xy". The result points into `tekst` and must not outlive its
// characters.
QStringView TekstMiedzyZnacznikami(QStringView tekst, QStringView znacznikPoczatku, QStringView znacznikKonca) {
    const qsizetype p1 = ZnajdzBezWielkosci(tekst, znacznikPoczatku) + 1;  // 0 when missing
    const qsizetype p2 = ZnajdzBezWielkosci(tekst, znacznikKonca) + 1;
    const qsizetype poczatek = p1 + znacznikPoczatku.size();
    const qsizetype ile = p2 - poczatek;
    if (ile < 0 || poczatek < 1)
        throw Blad(NumerBledu::NiepoprawneWywolanie, OpisBledu(NumerBledu::NiepoprawneWywolanie));
    return tekst.mid(poczatek - 1, ile);
}

QString& TekstMiedzyZnacznikami(QString& tekst, const QString& znacznikPoczatku, const QString& znacznikKonca) {
    // toString() copies the characters before the assignment replaces the text that the view
    // points into.
    tekst = TekstMiedzyZnacznikami(QStringView(tekst), QStringView(znacznikPoczatku), QStringView(znacznikKonca)).toString();
    return tekst;
}

QString& TekstMiedzyZnacznikami(QString& tekst, const AppState& stan) {
    return TekstMiedzyZnacznikami(tekst, stan.znaczniki.ZnacznikPoczatku, stan.znaczniki.ZnacznikKonca);
}

// XOR of the Windows-1250 bytes, starting from 255: "A" (0x41) gives "BE" and an empty text "FF".
// Values below 16 come out as one digit, without a leading zero.
QString SumaKontrolnaRamki(const QString& tekst) {
    unsigned wartosc = 255;
    for (char b : DoWindows1250(tekst)) wartosc ^= static_cast<unsigned char>(b);
    return QString::number(wartosc, 16).toUpper();
}

QString DoLewej(const QString& tekst, int szerokosc) { return tekst.leftJustified(szerokosc, u' ', true); }

// A text that is too long loses its beginning here and its end in DoLewej: at width 4 "abcdef"
// gives "cdef" here, "abcd" there.
QString DoPrawej(const QString& tekst, int szerokosc) {
    return (QString(szerokosc, u' ') + tekst).right(szerokosc);
}

// Works on its own copy of the list. Each place must already exist in it, and the last change to a
// place wins.
QStringList TekstyZeZmianami(QStringList teksty, std::initializer_list<std::pair<int, QString>> zmiany) {
    for (const auto& [miejsce, tekst] : zmiany) teksty[miejsce] = tekst;
    return teksty;
}
