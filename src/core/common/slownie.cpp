#include "core/common/slownie.h"

#include "core/common/app_state.h"

#include <QStringList>

namespace {

const char* const kSetki[] = {"sto", "dwieście", "trzysta", "czterysta", "pięćset",
                              "sześćset", "siedemset", "osiemset", "dziewięćset"};
const char* const kDziesiatki[] = {"dziesięć", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt",
                                   "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
const char* const kJednosci[] = {"jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
const char* const kNascie[] = {"jedenaście", "dwanaście", "trzynaście", "czternaście", "piętnaście",
                               "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};

bool Liczy(QChar c) { return c >= u'1' && c <= u'9'; }
int Cyfra(QChar c) { return c.unicode() - u'0'; }
QString Slowo(const char* const* tabela, QChar c) { return QString::fromUtf8(tabela[Cyfra(c) - 1]); }

// A group of three digits (hundreds, tens, units) in three slots with its unit word after the last word
// of the group: " tys." or " mln."; `poGrupie` is appended after that unit word when every lower digit is
// "0" (the złoty unit after the thousands or millions).
void SlowaGrupy(QChar s, QChar d, QChar j, const QString& jednostka, const QString& poGrupie, QString slot[3]) {
    if (Liczy(s)) {
        slot[0] = Slowo(kSetki, s);
        if (d == u'0' && j == u'0') slot[0] += u' ' + jednostka + poGrupie;
    }
    if (d == u'1' && j == u'0') {
        slot[1] = Slowo(kDziesiatki, d);
    } else if (Liczy(d) && d != u'1') {
        slot[1] = Slowo(kDziesiatki, d);
    }
    if (Liczy(d) && j == u'0') slot[1] += u' ' + jednostka + poGrupie;
    if (Liczy(j)) slot[2] = (d == u'1' ? Slowo(kNascie, j) : Slowo(kJednosci, j)) + jednostka + poGrupie;
}

// Tens and units of a unit (złoty or grosze) in two slots, the unit after the last word.
void SlowaDwochCyfr(QChar d, QChar j, const QString& jednostka, QString& slotD, QString& slotJ) {
    if (d == u'1' && j == u'0') {
        slotD = Slowo(kDziesiatki, d) + jednostka;
    } else if (Liczy(d) && d != u'1') {
        slotD = Slowo(kDziesiatki, d);
        if (j == u'0') slotD += jednostka;
    }
    if (Liczy(j)) slotJ = (d == u'1' ? Slowo(kNascie, j) : Slowo(kJednosci, j)) + jednostka;
}

}  // namespace

QString KwotaSlownie(const QString& kwota, QStringView waluta) {
    const bool euro = waluta == u"EUR";
    const QString zlote = euro ? QStringLiteral(" EUR") : QStringLiteral(" zł.");
    const QString grosze = euro ? QStringLiteral(" ct.") : QStringLiteral(" gr.");

    const QString calosc = QString(9, u' ') + kwota;
    const QString c = calosc.right(9);  // c[0..5] hundreds of thousands to units, c[6] separator, c[7..8] grosze
    const bool zlotePuste = c[3] == u'0' && c[4] == u'0' && c[5] == u'0';
    const bool tysiacePuste = c[0] == u'0' && c[1] == u'0' && c[2] == u'0';

    // The millions: every digit in front of the last nine characters, in groups of three from the right.
    QString miliony;
    for (QChar z : calosc.left(calosc.size() - 9))
        if (z.isDigit() && z.unicode() < 128) miliony += z;
    while (miliony.startsWith(u'0')) miliony.remove(0, 1);
    QStringList przod;
    if (!miliony.isEmpty()) {
        static const char* const kJednostkiDuze[] = {" mln.", " mld.", " bln.", " bld."};
        const int grup = static_cast<int>((miliony.size() + 2) / 3);
        const QString pelne = QString((grup * 3) - miliony.size(), u'0') + miliony;
        for (int g = 0; g < grup; ++g) {
            const int poziom = grup - 1 - g;  // 0 millions, 1 milliards, ...
            const QString trzy = pelne.mid(g * 3, 3);
            if (trzy == u"000") continue;
            bool nizszePuste = tysiacePuste && zlotePuste;
            for (int h = g + 1; h < grup; ++h) nizszePuste = nizszePuste && pelne.mid(h * 3, 3) == u"000";
            QString slot[3];
            const QString jednostka = QString::fromUtf8(kJednostkiDuze[std::min(poziom, 3)]);
            SlowaGrupy(trzy[0], trzy[1], trzy[2], jednostka, nizszePuste ? zlote : QString(), slot);
            przod << slot[0] << slot[1] << slot[2];
        }
    }

    QString s[8];
    SlowaGrupy(c[0], c[1], c[2], QStringLiteral(" tys."), zlotePuste ? zlote : QString(), s);
    if (Liczy(c[3])) {
        s[3] = Slowo(kSetki, c[3]);
        if (c[4] == u'0' && c[5] == u'0') s[3] += zlote;
    }
    SlowaDwochCyfr(c[4], c[5], zlote, s[4], s[5]);
    SlowaDwochCyfr(c[7], c[8], grosze, s[6], s[7]);

    QStringList sloty = przod;
    for (const QString& slot : s) sloty << slot;
    return (sloty.join(u' ') + QString(91, u' ')).left(94);
}

QString KwotaSlownie(const QString& kwota, const AppState& stan) { return KwotaSlownie(kwota, stan.klient.Waluta); }
