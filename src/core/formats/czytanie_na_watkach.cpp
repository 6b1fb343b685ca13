// A data file read into its one buffer a piece at a time on the shared threads, for a pass that goes on over
// its bytes there.
#include "core/common/rownolegle.h"
#include "core/formats/plik_danych.h"

#include <algorithm>
#include <cstring>

QByteArray CzytaniePoKawalku::naWatkach() {
    // A file of a few pieces: the other threads would cost more than they gain.
    if (dlugosc_ <= 4 * KawalekCzytania) {
        doczytaj(true);
        return bufor();
    }
    const std::size_t kawalkow = static_cast<std::size_t>((dlugosc_ + KawalekCzytania - 1) / KawalekCzytania);
    NaWatkach(kawalkow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t k = od; k < do_; ++k) {
            const qsizetype poczatek = static_cast<qsizetype>(k) * KawalekCzytania;
            czytaj(poczatek, std::min(dlugosc_, poczatek + KawalekCzytania));
        }
    });
    gotowe_ = dlugosc_;
    return bufor();
}

QByteArray CzytajPlikNaWatkach(const Sciezka& plik) {
    {
        CzytaniePoKawalku czytanie(plik);
        try {
            return czytanie.naWatkach();
        } catch (const CzytaniePoKawalku::Krotszy&) {
            // cut meanwhile: read again as it stands now
        }
    }
    return CzytajPlik(plik);
}

qsizetype CzytaniePoKawalku::poLinii(qsizetype od) const {
    char okno[1024];
    while (od < dlugosc_) {
        const qsizetype ile = std::min<qsizetype>(dlugosc_ - od, sizeof okno);
        czytajDo(okno, od, ile);
        if (const void* lf = std::memchr(okno, '\n', static_cast<std::size_t>(ile)))
            return od + (static_cast<const char*>(lf) - okno) + 1;
        od += ile;
    }
    return dlugosc_;
}

qsizetype CzytaniePoKawalku::poLinii(qsizetype od, bool (*pierwszy)(char)) const {
    char okno[1024];
    bool poLf = false;  // the byte before the window is an LF after `od`
    while (od < dlugosc_) {
        const qsizetype ile = std::min<qsizetype>(dlugosc_ - od, sizeof okno);
        czytajDo(okno, od, ile);
        for (qsizetype i = 0; i < ile; ++i) {
            if (poLf && pierwszy(okno[i])) return od + i;
            poLf = okno[i] == '\n';
        }
        od += ile;
    }
    return dlugosc_;
}
