/*
 * Reads an employee base from bytes into 155-item records and writes them back one item a line;
 * reading stops at the first record that is not whole.
 */
#include "core/records/baza_pracownika_plac.h"

OdczytBazyPlac CzytajBazePracownika(QByteArray dane) {
    OdczytBazyPlac wynik;
    CzytnikPozycji czytnik(std::move(dane));
    while (!czytnik.koniec()) {
        BazaPracownikaPlac r;
        Item* pola[LiczbaPozycjiBazyPlac];
        for (int i = 0; i < LiczbaPozycjiBazyPlac; ++i) pola[i] = &r.pozycje[static_cast<std::size_t>(i)];
        // A record with all 155 items is still dropped when the last one is cut.
        if (czytnik.czytajPola(pola, LiczbaPozycjiBazyPlac) < LiczbaPozycjiBazyPlac || czytnik.ostatniaUrwana()) {
            wynik.caly = false;
            break;
        }
        wynik.rekordy.push_back(std::move(r));
    }
    return wynik;
}

QByteArray ZapiszBazePracownika(const std::vector<BazaPracownikaPlac>& rekordy) {
    QByteArray wynik;
    // A copy, since the forcing to text must not reach the caller's records.
    for (BazaPracownikaPlac r : rekordy) {
        for (int nr : {1, 51, 87, 88, 155})
            if (!r[nr].jestTekstem()) r[nr] = Item::Tekst(r[nr].tekst());
        ZapiszPozycje(wynik, std::vector<Item>(r.pozycje.begin(), r.pozycje.end()), Ksztalt::PozycjaNaWiersz);
    }
    return wynik;
}
