#pragma once
// Reading records that must be whole: a file whose items run out before the last field of its last record
// fails with error 62 (input past the end of the file) instead of filling the missing fields with empty
// items. An empty last item after a final comma ("...,\r\n") is an item like any other.
#include "core/common/bledy.h"
#include "core/formats/item.h"

#include <vector>

namespace detail {
inline bool KonczySiePrzecinkiem(const QByteArray& dane) {
    qsizetype i = dane.size();
    while (i > 0 && (dane[i - 1] == '\r' || dane[i - 1] == '\n' || dane[i - 1] == ' ' || dane[i - 1] == '\t' ||
                     dane[i - 1] == '\x1a'))
        --i;
    return i > 0 && dane[i - 1] == ',';
}
}  // namespace detail

template <class Rekord>
std::vector<Rekord> CzytajRekordyPelne(QByteArray dane) {
    const bool pustyOstatni = detail::KonczySiePrzecinkiem(dane);
    std::vector<Rekord> wynik;
    CzytnikPozycji czytnik(std::move(dane));
    while (!czytnik.koniec()) {
        Rekord r;
        auto pola = r.pola();
        constexpr std::size_t liczba = std::tuple_size_v<decltype(pola)>;
        std::size_t i = 0;
        std::apply(
            [&](auto&... pole) {
                (([&] {
                     ++i;
                     if (!czytnik.koniec()) {
                         pole = czytnik.nastepny();
                     } else if (!(i == liczba && pustyOstatni)) {
                         throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku));
                     }
                 }()),
                 ...);
            },
            pola);
        wynik.push_back(std::move(r));
    }
    return wynik;
}
