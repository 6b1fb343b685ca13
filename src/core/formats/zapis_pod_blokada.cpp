// The writes of a writer that does not read the file first: the hold is taken for the write alone.
#include "core/formats/plik_danych.h"

void ZapisPrzezPlikTymczasowy(const Sciezka& plik, const QString& nazwaTymczasowa, const QByteArray& tresc,
                              const PunktPrzepisania& przedZamiana) {
    BlokadaZapisu(plik).przepisz(nazwaTymczasowa, tresc, przedZamiana);
}

void ZapisPrzezPlikTymczasowy(const Sciezka& plik, const QString& nazwaTymczasowa, const TrescWKawalkach& tresc,
                              const PunktPrzepisania& przedZamiana) {
    BlokadaZapisu(plik).przepisz(nazwaTymczasowa, tresc, przedZamiana);
}

void DopiszDoPliku(const Sciezka& plik, const QByteArray& rekordy) { BlokadaZapisu(plik).dopisz(rekordy); }
