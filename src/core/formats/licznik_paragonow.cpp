/*
 * Reads and replaces a counter file of one record; the new line is built in full before it goes
 * out through a temporary file.
 */
#include "core/formats/licznik_paragonow.h"

#include "core/formats/plik_danych.h"

Sciezka SciezkaLicznikaParagonow(const QString& katalogFirmy) {
    return ZnajdzSciezkeTworzac(katalogFirmy, u"parametry\\Numerator.dta");
}

LicznikParagonow CzytajLicznikParagonow(const Sciezka& plik, bool* pelny) {
    CzytnikPozycji czytnik(CzytajPlik(plik));
    LicznikParagonow l;
    const int przeczytane = CzytajRekord(czytnik, l);
    // A short file still gives the items it had; this flag alone tells it from a whole one.
    if (pelny) *pelny = przeczytane == LiczbaPol<LicznikParagonow>();
    return l;
}

void ZapiszLicznikParagonow(const Sciezka& plik, const LicznikParagonow& licznik, const QString& nazwaTymczasowa) {
    QByteArray linia;
    ZapiszRekord(linia, licznik, Ksztalt::WierszNaRekord);
    ZapisPrzezPlikTymczasowy(plik, nazwaTymczasowa, linia);
}
