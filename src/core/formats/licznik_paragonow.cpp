#include "core/formats/licznik_paragonow.h"

#include "core/formats/plik_danych.h"
#include "core/formats/towar.h"

Sciezka SciezkaLicznikaParagonow(const QString& katalogFirmy) {
    return ZnajdzSciezkeTworzac(katalogFirmy, u"parametry\\Numerator.dta");
}

LicznikParagonow CzytajLicznikParagonow(const Sciezka& plik, bool* pelny) {
    QByteArray bajty = CzytajPlik(plik);
    const bool pustaNaKoncu = KonczySiePustaPozycja(bajty);
    CzytnikPozycji czytnik(std::move(bajty));
    LicznikParagonow l;
    int brakujace = 0;
    std::apply([&](auto&... pole) { ((czytnik.koniec() ? (++brakujace, pole = Item()) : (pole = czytnik.nastepny())), ...); },
               l.pola());
    if (pelny) *pelny = brakujace <= (pustaNaKoncu ? 1 : 0);
    return l;
}

void ZapiszLicznikParagonow(const Sciezka& plik, const LicznikParagonow& licznik) {
    QByteArray linia;
    ZapiszRekord(linia, licznik, Ksztalt::WierszNaRekord);
    ZapisPrzezPlikTymczasowy(plik, QStringLiteral("NumeratorZ.dta"), linia);
}
