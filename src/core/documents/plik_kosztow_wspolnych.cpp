/*
 * Finds the path of the yearly shared-cost file, turns its bytes into month records and back, and
 * builds the record of a month without data.
 */
#include "core/documents/plik_kosztow_wspolnych.h"

Sciezka PlikKosztowWspolnych(const QString& katalogFirmy, const QString& rok) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("Koszty\\Koszt%1.dta").arg(rok));
}

QString NazwaTymczasowaKosztowWspolnych(const QString& rok) { return QStringLiteral("Koszt%1T.dta").arg(rok); }

MiesiacKosztowWspolnych PustyMiesiacKosztowWspolnych(int miesiac, const Item& wskaznik) {
    MiesiacKosztowWspolnych r;
    r.NrMiesiaca = Item::Liczba(miesiac);
    for (Item* p : {&r.PrzychodNetto, &r.PrzychodZwolniony, &r.KosztWspolnyNetto, &r.VatNaliczony, &r.VatWspolny,
                    &r.KwotaZmniejszenia, &r.Rezerwa9, &r.Rezerwa10})
        *p = Item::Liczba(0);
    r.WskaznikProporcji = wskaznik;
    // These two spares are texts, so they go out as quoted empty texts and not as the bare 0 of
    // the spare numbers.
    r.Rezerwa11 = r.Rezerwa12 = Item::Tekst({});
    return r;
}

OdczytKosztowWspolnych CzytajKosztyWspolne(const QByteArray& bajty) {
    // A record cut off at the end is dropped; the whole months before it are still returned with
    // urwany set.
    OdczytRekordow<MiesiacKosztowWspolnych> o = CzytajRekordy<MiesiacKosztowWspolnych>(bajty, RekordUrwany::Odrzuc);
    return {std::move(o.rekordy), o.urwany};
}

QByteArray ZapiszKosztyWspolne(const std::vector<MiesiacKosztowWspolnych>& miesiace) {
    return ZapiszRekordy(miesiace, Ksztalt::WierszNaRekord);
}
