/*
 * Turns the data of one transfer into a single comma-joined line. Names, address parts, title and
 * item 14 are cleaned first, because a stray comma or bar in them would shift what follows. The
 * amount is parsed digit by digit into whole grosze, and a text that is no number throws instead
 * of giving a line.
 */
#include "core/records/linia_przelewu.h"

#include "core/common/bledy.h"

#include <QStringList>

namespace {
// A free text made safe for the line: no item, name line or record can end inside it.
QString Czysty(const QString& t) {
    QString w = t;
    for (QChar& c : w)
        if (c == u',' || c == u'|' || c.unicode() < 0x20 || c.unicode() == 0x7f) c = u' ';
    return w;
}

QString Blok(const QString& nazwa, const QString& cd, const QString& kod, const QString& miejscowosc, const QString& ulica,
             const QString& dom) {
    return Czysty(nazwa) + u'|' + Czysty(cd) + u'|' + Czysty(kod) + u' ' + Czysty(miejscowosc) + u' ' + Czysty(ulica) + u' ' +
           Czysty(dom);
}

[[noreturn]] void ZlaKwota() { throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu)); }
}  // namespace

long long GroszeZTekstu(const QString& kwota) {
    const QString t = kwota.trimmed();
    qsizetype i = 0;
    bool ujemna = false;
    // One sign at most is taken: in "--5" the second minus stops the digit loop, and the check for
    // leftover text throws.
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ujemna = t[i++] == u'-';
    long long zlote = 0, grosze = 0;
    int cyfr = 0, ulamka = 0;
    bool trzecia = false;
    for (; i < t.size() && t[i].isDigit(); ++i, ++cyfr) {
        // Tested before the multiplication, so that neither this step nor the later zlote * 100
        // can overflow.
        if (zlote > 99999999999999LL) ZlaKwota();
        zlote = zlote * 10 + t[i].digitValue();
    }
    if (i < t.size() && (t[i] == u',' || t[i] == u'.')) {
        for (++i; i < t.size() && t[i].isDigit(); ++i, ++ulamka) {
            // The third decimal only decides the rounding and later ones are read over: "1,005"
            // gives 101, "1,0049" gives 100.
            if (ulamka < 2) grosze = grosze * 10 + t[i].digitValue();
            else if (ulamka == 2) trzecia = t[i].digitValue() >= 5;
        }
    }
    if (i != t.size() || (cyfr == 0 && ulamka == 0)) ZlaKwota();
    if (ulamka == 1) grosze *= 10;
    const long long wynik = zlote * 100 + grosze + (trzecia ? 1 : 0);
    return ujemna ? -wynik : wynik;
}

QString LiniaPrzelewu(const DaneLiniiPrzelewu& d) {
    const int linii = std::max(1, d.liniiTytulu);
    // Padding and cutting come before the slicing, so every slice has 35 characters, even for an
    // empty title; four lines hold 140 and the rest is dropped.
    const QString tytul = Czysty(d.tytul).leftJustified(35 * linii, u' ', true);
    QStringList linieTytulu;
    for (int i = 0; i < linii; ++i) linieTytulu << tytul.mid(35 * i, 35);
    const QStringList pola = {
        QStringLiteral("111"),
        d.data.toString(QStringLiteral("yyyyMMdd")),
        QString::number(GroszeZTekstu(d.kwota)),
        QStringLiteral("0"),
        QString(),
        d.kontoPlatnika,
        d.kontoOdbiorcy.trimmed(),
        Blok(d.nazwaPlatnika, d.nazwaPlatnikaCd, d.kodPlatnika, d.miejscowoscPlatnika, d.ulicaPlatnika, d.domPlatnika),
        Blok(d.nazwaOdbiorcy, d.nazwaOdbiorcyCd, d.kodOdbiorcy, d.miejscowoscOdbiorcy, d.ulicaOdbiorcy, d.domOdbiorcy),
        QStringLiteral("0"),
        QStringLiteral("0"),
        linieTytulu.join(u'|'),
        QString(30, u' '),
        Czysty(d.pole14).leftJustified(30, u' ', true),
    };
    return pola.join(u',');
}
