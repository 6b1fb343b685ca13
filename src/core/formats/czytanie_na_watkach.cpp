// A data file read into its one buffer a piece at a time on the shared threads, for a pass that goes on over
// its bytes there.
#include "core/common/rownolegle.h"
#include "core/formats/plik_danych.h"

QByteArray CzytaniePoKawalku::naWatkach(qsizetype kawalek) {
    // A file of a few pieces: the other threads would cost more than they gain.
    if (dlugosc_ <= 4 * kawalek) {
        doczytaj(true);
        return bufor();
    }
    const std::size_t kawalkow = static_cast<std::size_t>((dlugosc_ + kawalek - 1) / kawalek);
    NaWatkach(kawalkow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t k = od; k < do_; ++k) {
            const qsizetype poczatek = static_cast<qsizetype>(k) * kawalek;
            czytaj(poczatek, std::min(dlugosc_, poczatek + kawalek));
        }
    });
    gotowe_ = dlugosc_;
    return bufor();
}

QByteArray CzytajPlikNaWatkach(const Sciezka& plik, qsizetype kawalek) {
    {
        CzytaniePoKawalku czytanie(plik);
        try {
            return czytanie.naWatkach(kawalek);
        } catch (const CzytaniePoKawalku::Krotszy&) {
            // cut meanwhile: read again as it stands now
        }
    }
    return CzytajPlik(plik);
}
