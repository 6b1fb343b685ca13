#include "core/formats/wyciag_bankowy.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/teksty.h"

#include <QStringList>

namespace {
// The lines of the file; the CR of a CR LF end is no part of its line.
QStringList Linie(const QByteArray& bajty) {
    QStringList linie = ZWindows1250(bajty).split(u'\n');
    if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
    for (QString& l : linie)
        if (l.endsWith(u'\r')) l.chop(1);
    return linie;
}

struct BrakZnacznika {
    QString znacznik;
};

QString Wartosc(const QString& linia, const QString& znacznik) {
    QString t = linia;
    try {
        return TekstMiedzyZnacznikami(t, u'<' + znacznik + u'>', QStringLiteral("</") + znacznik + u'>');
    } catch (const Blad&) {
        throw BrakZnacznika{QStringLiteral("</") + znacznik + u'>'};
    }
}
}  // namespace

QString NazwaWyciagu(int rok, int numer) {
    return QStringLiteral("M010") + QString::number(rok % 10) + QString::number(numer).rightJustified(3, u'0') +
           QStringLiteral(".txt");
}

OdczytWyciagu CzytajWyciagBankowy(const QByteArray& bajty, const QString& konto) {
    OdczytWyciagu wynik;
    const QStringList linie = Linie(bajty);
    bool wBloku = false;
    QString data;
    qsizetype i = 0;
    try {
        for (; i < linie.size(); ++i) {
            const QString& l = linie[i];
            if (!wBloku) {
                if (l.startsWith(u"<SALDO><NRB>")) {
                    wBloku = l.mid(12, 26) == konto;
                    data = l.mid(l.size() - 17, 10);
                } else if (l.startsWith(u"<NRB>")) {
                    wBloku = l.mid(5, 26) == konto;
                    data = l.mid(l.size() - 18, 10);
                }
                continue;
            }
            if (l == u"</KONTO>") {
                wBloku = false;
                continue;
            }
            if (l != u"<OPERACJA>") continue;
            if (i + 5 >= linie.size()) {
                wynik.przerwanie = QStringLiteral("plik kończy się wewnątrz operacji w linii ") + QString::number(i + 1);
                return wynik;
            }
            OperacjaWyciagu o;
            o.data = data;
            const QString& l2 = linie[i + 2];
            const QString& l4 = linie[i + 4];
            const QString& l5 = linie[i + 5];
            i += 2;
            o.konto = Wartosc(l2, QStringLiteral("L0"));
            o.nazwa = Wartosc(l2, QStringLiteral("L1"));
            o.adres = Wartosc(l2, QStringLiteral("L2"));
            i += 2;
            o.opis5 = Wartosc(l4, QStringLiteral("L5"));
            o.opis6 = Wartosc(l4, QStringLiteral("L6"));
            ++i;
            o.opis9 = Wartosc(l5, QStringLiteral("L9"));
            o.kwota = Wartosc(l5, QStringLiteral("KW"));
            wynik.operacje.push_back(std::move(o));
        }
    } catch (const BrakZnacznika& b) {
        wynik.przerwanie = QStringLiteral("brak znacznika ") + b.znacznik + QStringLiteral(" w linii ") + QString::number(i + 1);
        return wynik;
    }
    if (wBloku) wynik.przerwanie = QStringLiteral("plik kończy się bez znacznika </KONTO>");
    return wynik;
}
