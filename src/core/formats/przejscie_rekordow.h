#pragma once
// A pass over the records of a file's bytes without a list of them all, for a load that keeps only what it
// makes of each record (grid rows, a total, the highest number).
#include "core/formats/item.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <tuple>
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

// For a computation that needs only the first few items of each record: those are read into the fields, the rest
// of the record is stepped over without making its items; the records, their boundaries and what counts as cut
// stay exactly those of CzytajRekordy.
//
// Reads records of `wszystkich` items from `czytnik` one after another as CzytajRekordy reads them, the first
// `czytane` of them into the fields `pola` (the fields past what a cut record reached are emptied), and hands
// each record to `praca(start)`, `start` being where the record begins in the bytes (CzytnikPozycji::odPozycji
// reads it again from there). A last record that the end of the bytes cuts short is handed on too when `co`
// keeps it. Gives true when the bytes ended inside the last record. An exception from `praca` stops the pass.
template <class Praca>
bool PrzejdzPozycjeCzesciowo(CzytnikPozycji& czytnik, Item* const* pola, int czytane, int wszystkich, RekordUrwany co,
                             Praca praca) {
    czytane = std::min(czytane, wszystkich);
    const int reszta = wszystkich - czytane;
    while (!czytnik.koniec()) {
        const qsizetype start = czytnik.pozycja();
        int przeczytane = czytnik.czytajPola(pola, czytane);
        if (przeczytane == czytane && reszta > 0) przeczytane += czytnik.pominPola(reszta);
        if (przeczytane < wszystkich || czytnik.ostatniaUrwana()) {
            if (co == RekordUrwany::Zostaw) praca(start);
            return true;
        }
        praca(start);
    }
    return false;
}

// The same for records of a family, read into one record whose first `pol` fields are filled (the others stay
// empty), handed on as `praca(rekord, start)`.
template <class Rekord, class Praca>
bool PrzejdzRekordyCzesciowo(CzytnikPozycji& czytnik, int pol, RekordUrwany co, Praca praca) {
    Rekord rekord;
    std::array<Item*, LiczbaPol<Rekord>()> pola{};
    std::size_t i = 0;
    std::apply([&](auto&... pole) { ((pola[i++] = &pole), ...); }, rekord.pola());
    return PrzejdzPozycjeCzesciowo(czytnik, pola.data(), pol, LiczbaPol<Rekord>(), co,
                                   [&](qsizetype start) { praca(rekord, start); });
}
