/*
 * Builds transfer register entries, reads them back and appends them to the active firm's file. A
 * new entry is turned into bytes and added at the end, so the earlier entries are not read on the
 * way.
 */
#include "core/records/rejestr_przelewow.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"

WpisPrzelewu NowyWpisPrzelewu(const QDate& dzien, const QString& skrot, const QString& kwota, const QString& tytul) {
    WpisPrzelewu w;
    w.Data = Item::Tekst(dzien.toString(QStringLiteral("dd,MM,yyyy")));
    w.Skrot = Item::Tekst(SkrotPrzelewu(skrot));
    w.Kwota = Item::Tekst(kwota);
    // Upper-casing comes before the cut because it can lengthen a text. The result is always 71
    // characters: "czynsz" gives "CZYNSZ", 64 blanks and the bar.
    w.Opis = Item::Tekst(tytul.toUpper().left(52).leftJustified(52, u' ').leftJustified(70, u' ') + u'|');
    return w;
}

QString SkrotPrzelewu(const QString& skrot) { return (skrot + QStringLiteral("________")).left(8).toUpper(); }

int MiesiacWpisu(const WpisPrzelewu& w) {
    // "05,03,2024" gives "03", so 3.
    return LiczbaCalkowita(QStringView(w.Data.tekst()).mid(3, 2)).value_or(0);
}

QString RokWpisu(const WpisPrzelewu& w) { return w.Data.tekst().mid(6, 4); }

Sciezka SciezkaRejestruPrzelewow(const AppState& stan, bool tworzac) {
    const QString& skrot = stan.firma.SkrotFirmy;
    // The short name serves as both folder and file name, so it is checked before a path is built
    // from it.
    SprawdzNazwe(skrot);
    const QString nazwa = skrot + QStringLiteral("\\Przelewy\\") + skrot + QStringLiteral(".dat");
    return tworzac ? ZnajdzSciezkeTworzac(stan.firma.SciezkaProgramu, nazwa) : ZnajdzSciezke(stan.firma.SciezkaProgramu, nazwa);
}

OdczytRejestruPrzelewow CzytajRejestrPrzelewow(QByteArray bajty) {
    OdczytRekordow<WpisPrzelewu> o = CzytajRekordy<WpisPrzelewu>(std::move(bajty), RekordUrwany::Odrzuc);
    return {std::move(o.rekordy), o.urwany};
}

QByteArray ZapiszWpisPrzelewu(const WpisPrzelewu& wpis) {
    QByteArray b;
    ZapiszRekord(b, wpis, Ksztalt::PozycjaNaWiersz);
    return b;
}

void DopiszWpisPrzelewu(const AppState& stan, const WpisPrzelewu& wpis) {
    DopiszDoPliku(SciezkaRejestruPrzelewow(stan, true), ZapiszWpisPrzelewu(wpis));
}
