#include "core/formats/wyciag_bankowy.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/teksty.h"

#include <vector>

namespace {
// The lines of the text; the CR of a CR LF end is no part of its line.
std::vector<QStringView> Linie(QStringView tekst) {
    std::vector<QStringView> linie;
    qsizetype od = 0;
    while (od < tekst.size()) {
        qsizetype koniec = tekst.indexOf(u'\n', od);
        if (koniec < 0) koniec = tekst.size();
        QStringView l = tekst.mid(od, koniec - od);
        if (l.endsWith(u'\r')) l.chop(1);
        linie.push_back(l);
        od = koniec + 1;
    }
    return linie;
}

struct BrakZnacznika {
    QString znacznik;
};

QString Wartosc(QStringView linia, QStringView poczatek, QStringView koniec) {
    try {
        return TekstMiedzyZnacznikami(linia, poczatek, koniec).toString();
    } catch (const Blad&) {
        throw BrakZnacznika{koniec.toString()};
    }
}
}  // namespace

QString NazwaWyciagu(int rok, int numer) {
    return QStringLiteral("M010") + QString::number(rok % 10) + QString::number(numer).rightJustified(3, u'0') +
           QStringLiteral(".txt");
}

OdczytWyciagu CzytajWyciagBankowy(const QByteArray& bajty, const QString& konto) {
    OdczytWyciagu wynik;
    const QString tekst = ZWindows1250(bajty);
    const std::vector<QStringView> linie = Linie(tekst);
    const qsizetype liczba = static_cast<qsizetype>(linie.size());
    bool wBloku = false;
    QString data;
    qsizetype i = 0;
    try {
        for (; i < liczba; ++i) {
            const QStringView l = linie[static_cast<std::size_t>(i)];
            if (!wBloku) {
                if (l.startsWith(u"<SALDO><NRB>")) {
                    wBloku = l.mid(12, 26) == konto;
                    data = l.mid(l.size() - 17, 10).toString();
                } else if (l.startsWith(u"<NRB>")) {
                    wBloku = l.mid(5, 26) == konto;
                    data = l.mid(l.size() - 18, 10).toString();
                }
                continue;
            }
            if (l == u"</KONTO>") {
                wBloku = false;
                continue;
            }
            if (l != u"<OPERACJA>") continue;
            if (i + 5 >= liczba) {
                wynik.przerwanie = QStringLiteral("plik kończy się wewnątrz operacji w linii ") + QString::number(i + 1);
                return wynik;
            }
            OperacjaWyciagu o;
            o.data = data;
            const QStringView l2 = linie[static_cast<std::size_t>(i + 2)];
            const QStringView l4 = linie[static_cast<std::size_t>(i + 4)];
            const QStringView l5 = linie[static_cast<std::size_t>(i + 5)];
            i += 2;
            o.konto = Wartosc(l2, u"<L0>", u"</L0>");
            o.nazwa = Wartosc(l2, u"<L1>", u"</L1>");
            o.adres = Wartosc(l2, u"<L2>", u"</L2>");
            i += 2;
            o.opis5 = Wartosc(l4, u"<L5>", u"</L5>");
            o.opis6 = Wartosc(l4, u"<L6>", u"</L6>");
            ++i;
            o.opis9 = Wartosc(l5, u"<L9>", u"</L9>");
            o.kwota = Wartosc(l5, u"<KW>", u"</KW>");
            wynik.operacje.push_back(std::move(o));
        }
    } catch (const BrakZnacznika& b) {
        wynik.przerwanie = QStringLiteral("brak znacznika ") + b.znacznik + QStringLiteral(" w linii ") + QString::number(i + 1);
        return wynik;
    }
    if (wBloku) wynik.przerwanie = QStringLiteral("plik kończy się bez znacznika </KONTO>");
    return wynik;
}
