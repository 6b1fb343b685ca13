/*
 * Reads and writes production cards, which are nested by counts: a card's head tells how many
 * goods follow, and each good how many operations. The walk hands a card on only once it has been
 * read whole and stops at the first record out of step. Loading collects copies from that walk,
 * and writing puts the records out in the same nested order.
 */
#include "core/records/plik_kart_produkcji.h"

#include "core/records/karta_normy.h"

#include <algorithm>

// Gives 0 when the bytes were read to the end, otherwise the number of the broken card from 1. The
// callback counts from 0, so a break in the third card gives 3 after calls with 0 and 1.
int PrzejdzKartyProdukcji(QByteArray bajty, const std::function<void(int, const KartaProdukcji&)>& karta) {
    const QByteArray dane = bajty;  // shared, for the line ends
    CzytnikPozycji czytnik(std::move(bajty));
    // Every record stands on a line of its own: one that ends inside a line was read out of step.
    const auto cala = [&](int przeczytane, int pol) {
        const qsizetype p = czytnik.pozycja();
        // The last record may lack its line end; elsewhere the byte before the reader's place must
        // be one.
        return przeczytane == pol && !czytnik.ostatniaUrwana() && (p >= dane.size() || dane[p - 1] == '\n');
    };
    KartaProdukcji k;
    int numer = 0;
    while (!czytnik.koniec()) {
        ++numer;
        k.od = czytnik.pozycja();
        if (!cala(CzytajRekord(czytnik, k.naglowek), LiczbaPol<NaglowekKartyProdukcji>())) return numer;
        const qsizetype towarow = LiczbaRekordowPola(k.naglowek.LiczbaTowarow);
        if (towarow < 0) return numer;
        // The records of the card before are written over, their vectors kept.
        k.towary.resize(static_cast<std::size_t>(std::min<qsizetype>(towarow, 100000)));
        for (qsizetype t = 0; t < towarow; ++t) {
            if (czytnik.koniec()) return numer;
            // Room made in advance stops at 100000 records, so a damaged count cannot claim huge
            // memory; beyond that the vector grows only as records are found.
            if (static_cast<std::size_t>(t) >= k.towary.size()) k.towary.emplace_back();
            TowarKartyZOperacjami& towar = k.towary[static_cast<std::size_t>(t)];
            if (!cala(CzytajRekord(czytnik, towar.towar), LiczbaPol<TowarKartyProdukcji>())) return numer;
            const qsizetype operacji = LiczbaRekordowPola(towar.towar.IloscOperacji);
            if (operacji < 0) return numer;
            towar.operacje.resize(static_cast<std::size_t>(std::min<qsizetype>(operacji, 100000)));
            for (qsizetype o = 0; o < operacji; ++o) {
                if (czytnik.koniec()) return numer;
                if (static_cast<std::size_t>(o) >= towar.operacje.size()) towar.operacje.emplace_back();
                if (!cala(CzytajRekord(czytnik, towar.operacje[static_cast<std::size_t>(o)]),
                          LiczbaPol<OperacjaKartyProdukcji>()))
                    return numer;
            }
        }
        // The card's bytes run from `od` up to, but not including, `do_`.
        k.do_ = czytnik.pozycja();
        // The next card overwrites `k`, so the reference serves only during the call.
        karta(numer - 1, k);
    }
    return 0;
}

OdczytKartProdukcji CzytajKartyProdukcji(QByteArray bajty) {
    OdczytKartProdukcji wynik;
    wynik.kartaPrzerwania =
        PrzejdzKartyProdukcji(std::move(bajty), [&](int, const KartaProdukcji& k) { wynik.karty.push_back(k); });
    return wynik;
}

// The counts go out as the records hold them, so they must be set to match the vectors beforehand,
// or the file will read out of step.
void ZapiszKarteProdukcji(PisarzRekordow& pisarz, const KartaProdukcji& karta) {
    ZapiszRekord(pisarz, karta.naglowek, Ksztalt::WierszNaRekord);
    for (const TowarKartyZOperacjami& t : karta.towary) {
        ZapiszRekord(pisarz, t.towar, Ksztalt::WierszNaRekord);
        for (const OperacjaKartyProdukcji& o : t.operacje) ZapiszRekord(pisarz, o, Ksztalt::WierszNaRekord);
    }
}
