/*
 * Reads production cards as nested records and writes one back in the same order. A header gives
 * the number of its goods and each goods record the number of its operations, so a single misread
 * count would shift all that follows. The reader therefore stops at the first record that does not
 * fit and returns the cards completed before it.
 */
#include "core/formats/plik_kart_produkcji.h"

#include "core/formats/karta_normy.h"

OdczytKartProdukcji CzytajKartyProdukcji(QByteArray bajty) {
    OdczytKartProdukcji wynik;
    const QByteArray dane = bajty;  // shared, for the line ends
    CzytnikPozycji czytnik(std::move(bajty));
    // Every record stands on a line of its own: one that ends inside a line was read out of step.
    const auto cala = [&](int przeczytane, int pol) {
        const qsizetype p = czytnik.pozycja();
        return przeczytane == pol && !czytnik.ostatniaUrwana() && (p >= dane.size() || dane[p - 1] == '\n');
    };
    int numer = 0;
    // Drops the unfinished card and keeps its number, counted from 1: a failure in the third card
    // returns two cards and kartaPrzerwania 3.
    const auto przerwij = [&] {
        wynik.kartaPrzerwania = numer;
        wynik.karty.pop_back();
        return wynik;
    };
    while (!czytnik.koniec()) {
        ++numer;
        KartaProdukcji& k = wynik.karty.emplace_back();
        k.od = czytnik.pozycja();
        if (!cala(CzytajRekord(czytnik, k.naglowek), LiczbaPol<NaglowekKartyProdukcji>())) return przerwij();
        const qsizetype towarow = LiczbaRekordowPola(k.naglowek.LiczbaTowarow);
        if (towarow < 0) return przerwij();
        for (qsizetype t = 0; t < towarow; ++t) {
            if (czytnik.koniec()) return przerwij();
            TowarKartyZOperacjami& towar = k.towary.emplace_back();
            if (!cala(CzytajRekord(czytnik, towar.towar), LiczbaPol<TowarKartyProdukcji>())) return przerwij();
            const qsizetype operacji = LiczbaRekordowPola(towar.towar.IloscOperacji);
            if (operacji < 0) return przerwij();
            for (qsizetype o = 0; o < operacji; ++o) {
                if (czytnik.koniec()) return przerwij();
                if (!cala(CzytajRekord(czytnik, towar.operacje.emplace_back()), LiczbaPol<OperacjaKartyProdukcji>()))
                    return przerwij();
            }
        }
        k.do_ = czytnik.pozycja();
    }
    return wynik;
}

// The counts go out as they stand in the records, not taken from the vectors, so a caller that
// adds or removes goods or operations must first update LiczbaTowarow or IloscOperacji.
void ZapiszKarteProdukcji(PisarzRekordow& pisarz, const KartaProdukcji& karta) {
    ZapiszRekord(pisarz, karta.naglowek, Ksztalt::WierszNaRekord);
    for (const TowarKartyZOperacjami& t : karta.towary) {
        ZapiszRekord(pisarz, t.towar, Ksztalt::WierszNaRekord);
        for (const OperacjaKartyProdukcji& o : t.operacje) ZapiszRekord(pisarz, o, Ksztalt::WierszNaRekord);
    }
}
