/*
 * Finds, reads and rewrites the one-record receipt counter of a firm, with the path found first
 * and handed to the other two functions.
 */
#include "core/records/licznik_paragonow.h"

#include "core/formats/plik_danych.h"

Sciezka SciezkaLicznikaParagonow(const QString& katalogFirmy) {
    return ZnajdzSciezkeTworzac(katalogFirmy, u"parametry\\Numerator.dta");
}

OdczytLicznikaParagonow CzytajLicznikParagonow(const Sciezka& plik) {
    CzytnikPozycji czytnik(CzytajPlik(plik));
    OdczytLicznikaParagonow odczyt;
    // The record is filled before it is judged, so a short file still hands on the items it had.
    odczyt.pelny = RekordCaly<LicznikParagonow>(CzytajRekord(czytnik, odczyt.licznik), czytnik);
    return odczyt;
}

void ZapiszLicznikParagonow(const Sciezka& plik, const LicznikParagonow& licznik, const QString& nazwaTymczasowa) {
    QByteArray linia;
    ZapiszRekord(linia, licznik, Ksztalt::WierszNaRekord);
    ZapisPrzezPlikTymczasowy(plik, nazwaTymczasowa, linia);
}
