#include "core/formats/wyciag_bankowy.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"

#include <vector>

namespace {
// The lines of the file's bytes; the CR of a CR LF end is no part of its line. The bytes stand one for one for
// the characters of the code page, so the lines, tags and places found in them are those of the text.
std::vector<QByteArrayView> Linie(QByteArrayView bajty) {
    std::vector<QByteArrayView> linie;
    qsizetype od = 0;
    while (od < bajty.size()) {
        qsizetype koniec = bajty.indexOf('\n', od);
        if (koniec < 0) koniec = bajty.size();
        QByteArrayView l = bajty.sliced(od, koniec - od);
        if (l.endsWith('\r')) l.chop(1);
        linie.push_back(l);
        od = koniec + 1;
    }
    return linie;
}

struct BrakZnacznika {
    QString znacznik;
};

// Where the tag first stands in the line, letter case ignored; -1 when it is missing. The tags begin with "<",
// and a letter of the code page outside ASCII never matches an ASCII letter of a tag.
qsizetype ZnajdzZnacznik(QByteArrayView linia, QByteArrayView znacznik) {
    const qsizetype m = znacznik.size();
    for (qsizetype p = linia.indexOf(znacznik[0]); p >= 0 && p + m <= linia.size(); p = linia.indexOf(znacznik[0], p + 1)) {
        qsizetype i = 1;
        for (; i < m; ++i) {
            const auto a = static_cast<unsigned char>(linia[p + i]), b = static_cast<unsigned char>(znacznik[i]);
            if (a == b) continue;
            const unsigned char z = a | 0x20;
            if (a >= 0x80 || z < 'a' || z > 'z' || z != (b | 0x20)) break;
        }
        if (i == m) return p;
    }
    return -1;
}

// The text between the first start tag and the first end tag of the line, as TekstMiedzyZnacznikami takes it.
QString Wartosc(QByteArrayView linia, QByteArrayView poczatek, QByteArrayView koniec) {
    const qsizetype p1 = ZnajdzZnacznik(linia, poczatek) + 1;  // 0 when missing
    const qsizetype p2 = ZnajdzZnacznik(linia, koniec) + 1;
    const qsizetype od = p1 + poczatek.size();
    const qsizetype ile = p2 - od;
    if (ile < 0 || od < 1) throw BrakZnacznika{QString::fromLatin1(koniec)};
    return ZWindows1250(linia.sliced(od - 1, ile));
}
}  // namespace

QString NazwaWyciagu(int rok, int numer) {
    return QStringLiteral("M010") + QString::number(rok % 10) + QString::number(numer).rightJustified(3, u'0') +
           QStringLiteral(".txt");
}

OdczytWyciagu CzytajWyciagBankowy(const QByteArray& bajty, const QString& konto) {
    OdczytWyciagu wynik;
    const std::vector<QByteArrayView> linie = Linie(bajty);
    const qsizetype liczba = static_cast<qsizetype>(linie.size());
    bool wBloku = false;
    QString data;
    qsizetype i = 0;
    try {
        for (; i < liczba; ++i) {
            const QByteArrayView b = linie[static_cast<std::size_t>(i)];
            if (!wBloku) {
                // A header line is read as text; the others are compared and searched as bytes.
                if (!b.startsWith("<SALDO><NRB>") && !b.startsWith("<NRB>")) continue;
                const QString tekst = ZWindows1250(b);
                const QStringView l = tekst;
                if (l.startsWith(u"<SALDO><NRB>")) {
                    wBloku = l.mid(12, 26) == konto;
                    data = l.mid(l.size() - 17, 10).toString();
                } else if (l.startsWith(u"<NRB>")) {
                    wBloku = l.mid(5, 26) == konto;
                    data = l.mid(l.size() - 18, 10).toString();
                }
                continue;
            }
            if (b == "</KONTO>") {
                wBloku = false;
                continue;
            }
            if (b != "<OPERACJA>") continue;
            if (i + 5 >= liczba) {
                wynik.przerwanie = QStringLiteral("plik kończy się wewnątrz operacji w linii ") + QString::number(i + 1);
                return wynik;
            }
            OperacjaWyciagu o;
            o.data = data;
            const QByteArrayView l2 = linie[static_cast<std::size_t>(i + 2)];
            const QByteArrayView l4 = linie[static_cast<std::size_t>(i + 4)];
            const QByteArrayView l5 = linie[static_cast<std::size_t>(i + 5)];
            i += 2;
            o.konto = Wartosc(l2, "<L0>", "</L0>");
            o.nazwa = Wartosc(l2, "<L1>", "</L1>");
            o.adres = Wartosc(l2, "<L2>", "</L2>");
            i += 2;
            o.opis5 = Wartosc(l4, "<L5>", "</L5>");
            o.opis6 = Wartosc(l4, "<L6>", "</L6>");
            ++i;
            o.opis9 = Wartosc(l5, "<L9>", "</L9>");
            o.kwota = Wartosc(l5, "<KW>", "</KW>");
            wynik.operacje.push_back(std::move(o));
        }
    } catch (const BrakZnacznika& b) {
        wynik.przerwanie = QStringLiteral("brak znacznika ") + b.znacznik + QStringLiteral(" w linii ") + QString::number(i + 1);
        return wynik;
    }
    if (wBloku) wynik.przerwanie = QStringLiteral("plik kończy się bez znacznika </KONTO>");
    return wynik;
}
