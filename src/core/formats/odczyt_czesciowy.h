#pragma once
// Reading a record of a fixed number of items when the file may end before its last item.
//
// The settings files (instalka.dat, dane\Dane.dta, MojaFirma.txt, Parametry\Dodatki.dta) are read item by
// item; a file that ends early must be told apart from a whole record, since the start-up stops there and
// no writer may write such a record back. An empty line still holds an empty item.
#include "core/formats/item.h"

#include <tuple>

// Reads the fields of `rekord` in file order and gives the number of items the file still had; the
// fields past the end are left empty.
template <class Rekord>
int CzytajRekordCzesciowo(CzytnikPozycji& czytnik, Rekord& rekord) {
    int przeczytane = 0;
    std::apply(
        [&](auto&... pole) {
            ((pole = czytnik.wyczerpany() ? Item() : (++przeczytane, czytnik.nastepny())), ...);
        },
        rekord.pola());
    return przeczytane;
}

template <class Rekord>
constexpr int LiczbaPol() {
    return static_cast<int>(std::tuple_size_v<decltype(std::declval<Rekord&>().pola())>);
}
