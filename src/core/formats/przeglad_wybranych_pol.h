#pragma once
// A pass over the records of a data file's bytes as CzytajZbior reads them (and PrzegladRekordow), that reads only a
// few chosen items of each in the one window scan of PrzejdzWybranePola.
#include "core/formats/item.h"
#include "core/formats/przeglad_rekordow.h"

#include <span>
#include <vector>

// The records of `czytnik`'s bytes one after another, each whole when it has all its items (its last item may
// end the bytes without a separator), up to the first that is not. The items `pozycje` (1 for the first,
// ascending) of each are handed on as views of their bytes: `praca(numer, start, pola)`, `numer` the record's
// number from 1, `start` where it begins, `pola[k]` item `pozycje[k]`. Gives the number of the record the end
// of the bytes cuts short, which is not handed on (0 when none is). An exception from `praca` stops the pass.
template <class Rekord, class Praca>
int PrzejdzWybranePolaZbioru(CzytnikPozycji& czytnik, std::span<const int> pozycje, Praca praca) {
    constexpr int kPol = LiczbaPol<Rekord>();
    // The last item is read too: a record the pass does not give it for is the last of the bytes, and whether
    // that one is whole is told by reading it as CzytajZbior does.
    std::vector<int> wybrane(pozycje.begin(), pozycje.end());
    if (wybrane.empty() || wybrane.back() != kPol) wybrane.push_back(kPol);
    int numer = 0, urwany = 0;
    PrzejdzWybranePola(czytnik, wybrane, kPol, RekordUrwany::Zostaw, [&](qsizetype start, const WidokPozycji* pola) {
        ++numer;
        if (!pola[wybrane.size() - 1].surowe().data()) {
            CzytnikPozycji c = czytnik.odPozycji(start);
            Rekord r;
            if (CzytajRekord(c, r) < kPol) {
                urwany = numer;
                return;
            }
        }
        praca(numer, start, pola);
    });
    return urwany;
}
