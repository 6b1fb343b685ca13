#include "core/formats/indeks_w_kawalkach.h"

#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <tuple>

IndeksWKawalkach::IndeksWKawalkach(const CzytnikPozycji& czytnik, int pol, qsizetype kawalek, const PracaWKawalku& wKawalku)
    : czytnik_(czytnik), pol_(pol) {
    const QByteArrayView bajty = czytnik.bajty();
    const qsizetype n = bajty.size();
    // Each piece after the first starts right after an LF, where the runs of a pass over a file start: an item
    // starts there.
    std::vector<qsizetype> starty;
    if (n > 0) starty = StartyBiegow(bajty, 0, kawalek);
    indeksuj(starty.size(), [&](std::size_t k) { return std::pair(starty[k], k + 1 < starty.size() ? starty[k + 1] : n); },
             wKawalku);
}

IndeksWKawalkach::IndeksWKawalkach(const CzytnikPozycji& czytnik, int pol, const CzytaniePoKawalku& plik,
                                   qsizetype kawalek, const PracaWKawalku& wKawalku)
    : czytnik_(czytnik), pol_(pol) {
    const qsizetype n = plik.dlugosc();
    const std::size_t kawalkow = n == 0 ? 0 : static_cast<std::size_t>(std::max<qsizetype>(1, kawalek > 0 ? n / kawalek : 1));
    const BiegiCzytanegoPliku biegi(plik, kawalkow);
    indeksuj(kawalkow, [&](std::size_t k) { return biegi.wczytaj(k); }, wKawalku);
}

void IndeksWKawalkach::indeksuj(std::size_t kawalkow,
                                const std::function<std::pair<qsizetype, qsizetype>(std::size_t)>& kawalek,
                                const PracaWKawalku& wKawalku) {
    const QByteArrayView bajty = czytnik_.bajty();
    const int pol = pol_;
    kawalki_.resize(kawalkow);
    NaWatkach(kawalki_.size(), 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t k = od; k < do_; ++k) {
            Kawalek& kw = kawalki_[k];
            std::tie(kw.od, kw.do_) = kawalek(k);
            // A reader of the piece's bytes alone, counted on this thread only. (The notes go to a vector of this
            // thread's own, so that no thread writes beside another's in the cache while it scans; it grows as they
            // come, since room reserved ahead for the notes of every piece stayed in the threads' heaps and raised
            // the peak of memory of a large list's load.)
            CzytnikPozycji c(QByteArray::fromRawData(bajty.data() + kw.od, kw.do_ - kw.od));
            std::vector<std::uint32_t> punkty;
            c.indeksRekordow(pol, punkty);
            // The runs end where the piece's bytes end inside one, or where only blanks and line ends are left
            // in it (empty items in the middle of the whole bytes): the items from the last run on are counted.
            if (punkty.empty()) punkty.push_back(0);
            std::int64_t pozycji = static_cast<std::int64_t>(punkty.size() - 1) * pol;
            CzytnikPozycji reszta = c.odPozycji(punkty.back());
            while (!reszta.wyczerpany()) pozycji += reszta.pominPola(INT_MAX);
            kw.pozycji = pozycji;
            for (std::uint32_t& p : punkty) p += static_cast<std::uint32_t>(kw.od);
            kw.punkty = std::move(punkty);
            if (wKawalku) wKawalku(k, kw.od, kw.do_);
        }
    });
    for (Kawalek& kw : kawalki_) {
        kw.pierwsza = pozycji_;
        pozycji_ += kw.pozycji;
    }
    // As the reader of the whole bytes goes: no record when nothing but blanks, line ends and an end mark is
    // there; else record after record until nothing but those follows one (the first record that does is
    // found by halves: it is so after every record from it on), or until the items end inside a record.
    if (kawalki_.empty() || czytnik_.odPozycji(0).koniec()) return;
    const std::int64_t pelnych = pozycji_ / pol;
    std::int64_t od = 1, do_ = pelnych + 1;
    while (od < do_) {
        const std::int64_t r = od + (do_ - od) / 2;
        if (czytnik_.odPozycji(pozycja(r * pol)).koniec()) do_ = r;
        else od = r + 1;
    }
    rekordow_ = static_cast<int>(std::min(od, pelnych));
    urwany_ = od > pelnych ? static_cast<int>(pelnych) + 1 : 0;
    koniecRekordow_ = pozycja(static_cast<std::int64_t>(rekordow_) * pol);
}

std::size_t IndeksWKawalkach::kawalekPozycji(std::int64_t i) const {
    const auto k = std::upper_bound(kawalki_.begin(), kawalki_.end(), i,
                                    [](std::int64_t i, const Kawalek& kw) { return i < kw.pierwsza; });
    return static_cast<std::size_t>(k - kawalki_.begin()) - 1;
}

qsizetype IndeksWKawalkach::pozycja(std::int64_t i) const { return pozycja(czytnik_, kawalki_[kawalekPozycji(i)], i); }

qsizetype IndeksWKawalkach::pozycja(const CzytnikPozycji& czytnik, const Kawalek& kw, std::int64_t i) const {
    const std::int64_t wKawalku = i - kw.pierwsza;
    const std::size_t j = std::min(static_cast<std::size_t>(wKawalku / pol_), kw.punkty.size() - 1);
    const std::int64_t zostalo = wKawalku - static_cast<std::int64_t>(j) * pol_;
    if (zostalo == 0) return kw.punkty[j];
    CzytnikPozycji c = czytnik.odPozycji(kw.punkty[j]);
    for (std::int64_t z = zostalo; z > 0;) {
        const int krok = c.pominPola(static_cast<int>(std::min<std::int64_t>(z, INT_MAX)));
        if (krok == 0) break;
        z -= krok;
    }
    return c.pozycja();
}

void IndeksWKawalkach::startyRekordow(std::vector<std::uint32_t>& starty, const PracaPoBiegu& poBiegu) const {
    starty.resize(static_cast<std::size_t>(rekordow_));
    const QByteArrayView bajty = czytnik_.bajty();
    NaWatkach(kawalki_.size(), 1, [&](std::size_t od, std::size_t do_) {
        // (a reader of this thread's own over the same bytes: the one of the index counts its copies without atomics)
        const CzytnikPozycji wlasny(QByteArray::fromRawData(bajty.data(), bajty.size()));
        for (std::size_t k = od; k < do_; ++k) {
            const Kawalek& kw = kawalki_[k];
            // The records whose first item is one of the piece's.
            const std::int64_t pierwszy = (kw.pierwsza + pol_ - 1) / pol_;
            const std::int64_t zaOstatnim = std::min<std::int64_t>(rekordow_, (kw.pierwsza + kw.pozycji + pol_ - 1) / pol_);
            if (pierwszy >= zaOstatnim) continue;
            // From the first of them on, the piece's bytes indexed once more as records; where those end before the
            // piece's records do (a record cut by the piece's end, blanks left in it), each of the rest is stepped to
            // from the note before it.
            const auto start = static_cast<std::uint32_t>(pozycja(wlasny, kw, pierwszy * pol_));
            std::uint32_t* wynik = starty.data() + pierwszy;
            const auto ile = static_cast<std::size_t>(zaOstatnim - pierwszy);
            std::vector<std::uint32_t> lokalne;
            lokalne.reserve(ile);
            CzytnikPozycji(QByteArray::fromRawData(bajty.data() + start, kw.do_ - start)).indeksRekordow(pol_, lokalne);
            const std::size_t znalezione = std::min(ile, lokalne.size());
            for (std::size_t i = 0; i < znalezione; ++i) wynik[i] = lokalne[i] + start;
            for (std::size_t i = znalezione; i < ile; ++i)
                wynik[i] = static_cast<std::uint32_t>(pozycja(wlasny, kw, (pierwszy + static_cast<std::int64_t>(i)) * pol_));
            if (poBiegu) poBiegu(static_cast<std::size_t>(pierwszy), static_cast<std::size_t>(zaOstatnim));
        }
    });
}

int IndeksWKawalkach::rekordZ(qsizetype p) const {
    const auto k = std::upper_bound(kawalki_.begin(), kawalki_.end(), p,
                                    [](qsizetype p, const Kawalek& kw) { return p < kw.od; }) - 1;
    const std::vector<std::uint32_t>& punkty = k->punkty;
    const auto j = std::upper_bound(punkty.begin(), punkty.end(), static_cast<std::uint64_t>(p),
                                    [](std::uint64_t p, std::uint32_t punkt) { return p < punkt; }) - punkty.begin() - 1;
    // The record the item at the note before `p` belongs to, then the records that start after it up to `p`
    // (one at most, but where the piece ends in many empty items).
    int r = static_cast<int>((k->pierwsza + static_cast<std::int64_t>(j) * pol_) / pol_);
    while (r + 1 < rekordow_ && start(r + 1) <= p) ++r;
    return r;
}

IndeksCzytanegoZbioru IndeksujCzytajac(CzytaniePoKawalku& czytanie, int pol, qsizetype kawalek, const OdmowaWBiegu& odmowa) {
    IndeksCzytanegoZbioru wynik;
    auto czytnik = std::make_shared<const CzytnikPozycji>(czytanie.bufor());
    const IndeksWKawalkach indeks(*czytnik, pol, czytanie, kawalek);
    std::atomic<std::size_t> pierwszaOdmowa{SIZE_MAX};
    IndeksWKawalkach::PracaPoBiegu sprawdz;
    if (odmowa) {
        sprawdz = [&](std::size_t od, std::size_t do_) {
            const std::size_t o = odmowa(*czytnik, wynik.starty, od, do_);
            if (o >= do_) return;
            std::size_t dotad = pierwszaOdmowa.load(std::memory_order_relaxed);
            while (o < dotad && !pierwszaOdmowa.compare_exchange_weak(dotad, o, std::memory_order_relaxed)) {
            }
        };
    }
    indeks.startyRekordow(wynik.starty, sprawdz);
    wynik.rekordPrzerwania = indeks.urwany();
    if (const std::size_t o = pierwszaOdmowa.load(); o != SIZE_MAX) {
        wynik.starty.resize(o);
        wynik.rekordPrzerwania = static_cast<int>(o) + 1;
    }
    wynik.czytnik = std::move(czytnik);
    return wynik;
}
