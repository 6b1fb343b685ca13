/*
 * Writes payroll folders for tests: a list of employees for each firm and monthly cards made of
 * numbered items. WpisPracownika and WpisWlasciciela fill in the few items a test cares about,
 * BajtyKarty expands each into a full record, and ZapiszKartePlac puts the result where the card
 * belongs.
 */
#include "support/place_testowe.h"

#include "core/formats/item.h"

#include <QDir>

WpisKartyTestowy WpisPracownika(const char* zaliczka, const char* suma, const char* kod) {
    WpisKartyTestowy w;
    w.teksty[5] = QString::fromUtf8(kod);
    w.liczby[134] = QString::fromUtf8(zaliczka);
    w.liczby[138] = QString::fromUtf8(suma);
    return w;
}

WpisKartyTestowy WpisWlasciciela(const char* p107, const char* p167, const char* p101, const char* p131,
                                 const char* p95, const char* p138, const char* p139, const char* p127) {
    WpisKartyTestowy w;
    w.teksty[5] = QStringLiteral("051");
    // Each amount is paired with its item number, as the parameters do not come in numeric order.
    const std::pair<int, const char*> pozycje[] = {{107, p107}, {167, p167}, {101, p101}, {131, p131},
                                                   {95, p95},   {138, p138}, {139, p139}, {127, p127}};
    for (const auto& [nr, v] : pozycje) w.liczby[nr] = QString::fromUtf8(v);
    return w;
}

QByteArray BajtyKarty(const std::vector<WpisKartyTestowy>& wpisy) {
    QByteArray b;
    for (const WpisKartyTestowy& w : wpisy) {
        std::vector<Item> pozycje;
        // Items are numbered from 1, and a record always has 177 of them; an entry under a number
        // outside 1 to 177 is not written.
        for (int nr = 1; nr <= 177; ++nr) {
            // A text wins over a number given for the same item.
            if (w.teksty.count(nr)) pozycje.push_back(Item::Tekst(w.teksty.at(nr)));
            else if (w.liczby.count(nr)) pozycje.push_back(Item::LiczbaZTekstu(w.liczby.at(nr)));
            else if (nr <= 5 || nr == 147 || nr == 177) pozycje.push_back(Item::Tekst(QString()));
            else pozycje.push_back(Item::Liczba(0));
        }
        ZapiszPozycje(b, pozycje, Ksztalt::WierszNaRekord);
    }
    return b;
}

void ZapiszListePlac(const FolderTestowy& folder, const QString& plac, const QString& firma, const QStringList& kody) {
    QByteArray b;
    for (const QString& kod : kody) {
        // Code "010" gives the name "Nowak 010", so each name shows its code.
        const std::vector<Item> p = {Item::Tekst(QStringLiteral("Nowak ") + kod), Item::Tekst(kod), Item::Tekst({}),
                                     Item::Tekst(QStringLiteral("P")), Item::Tekst({}), Item::Tekst({}),
                                     Item::Tekst({}), Item::Tekst({}), Item::Liczba(0)};
        ZapiszPozycje(b, p, Ksztalt::WierszNaRekord);
    }
    folder.zapiszBajty(plac + u'\\' + firma + QStringLiteral("\\instal.dat"), b);
    // The card folder is made even when no card follows, so a firm without cards can be tested.
    QDir().mkpath(folder.sciezka() + u'/' + plac + u'/' + firma + QStringLiteral("/karta"));
}

// Code "010" and `yymm` "2403" give the file 0102403.dta.
void ZapiszKartePlac(const FolderTestowy& folder, const QString& plac, const QString& firma, const QString& kod,
                     const QString& yymm, const std::vector<WpisKartyTestowy>& wpisy) {
    folder.zapiszBajty(plac + u'\\' + firma + QStringLiteral("\\karta\\") + kod + yymm + QStringLiteral(".dta"),
                       BajtyKarty(wpisy));
}
