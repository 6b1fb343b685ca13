#pragma once
// A pass over the records of a file's bytes without a list of them all, for a load that keeps only what it
// makes of each record (grid rows, a total, the highest number).
#include "core/formats/item.h"

#include <QByteArray>
#include <utility>

// Every whole record of the bytes in order, as CzytajRekordy reads them, handed to `wpis` one after another.
// One record is read into again and again: `wpis` copies or moves out what it keeps. True when the bytes end
// inside the last record, which is left out (RekordUrwany::Odrzuc).
template <class Rekord, class Wpis>
bool PrzejdzRekordy(QByteArray dane, Wpis&& wpis) {
    CzytnikPozycji czytnik(std::move(dane));
    Rekord r;
    while (!czytnik.koniec()) {
        if (!RekordCaly<Rekord>(CzytajRekord(czytnik, r), czytnik)) return true;
        wpis(r);
    }
    return false;
}
