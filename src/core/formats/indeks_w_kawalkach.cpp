#include "core/formats/indeks_w_kawalkach.h"

#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"

#include <algorithm>
#include <climits>

IndeksWKawalkach::IndeksWKawalkach(const CzytnikPozycji& czytnik, int pol, qsizetype kawalek, const PracaWKawalku& wKawalku)
    : czytnik_(czytnik), pol_(pol) {
    const QByteArrayView bajty = czytnik.bajty();
    const qsizetype n = bajty.size();
    // Each piece after the first starts right after an LF, where the runs of a pass over a file start: an item
    // starts there.
    if (n > 0) {
        const std::vector<qsizetype> starty = StartyBiegow(bajty, 0, kawalek);
        for (std::size_t k = 0; k < starty.size(); ++k)
            kawalki_.push_back({starty[k], k + 1 < starty.size() ? starty[k + 1] : n});
    }
    NaWatkach(kawalki_.size(), 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t k = od; k < do_; ++k) {
            Kawalek& kw = kawalki_[k];
            // A reader of the piece's bytes alone, counted on this thread only. (The notes go to a vector of this
            // thread's own, so that no thread writes beside another's in the cache while it scans.)
            CzytnikPozycji c(QByteArray::fromRawData(bajty.data() + kw.od, kw.do_ - kw.od));
            std::vector<std::uint32_t> punkty;
            punkty.reserve(static_cast<std::size_t>((kw.do_ - kw.od) / 128) + 1);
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
    if (kawalki_.empty() || czytnik.odPozycji(0).koniec()) return;
    const std::int64_t pelnych = pozycji_ / pol;
    std::int64_t od = 1, do_ = pelnych + 1;
    while (od < do_) {
        const std::int64_t r = od + (do_ - od) / 2;
        if (czytnik.odPozycji(pozycja(r * pol)).koniec()) do_ = r;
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

qsizetype IndeksWKawalkach::pozycja(std::int64_t i) const {
    const Kawalek& kw = kawalki_[kawalekPozycji(i)];
    const std::int64_t wKawalku = i - kw.pierwsza;
    const std::size_t j = std::min(static_cast<std::size_t>(wKawalku / pol_), kw.punkty.size() - 1);
    CzytnikPozycji c = czytnik_.odPozycji(kw.punkty[j]);
    for (std::int64_t zostalo = wKawalku - static_cast<std::int64_t>(j) * pol_; zostalo > 0;) {
        const int krok = c.pominPola(static_cast<int>(std::min<std::int64_t>(zostalo, INT_MAX)));
        if (krok == 0) break;
        zostalo -= krok;
    }
    return c.pozycja();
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
