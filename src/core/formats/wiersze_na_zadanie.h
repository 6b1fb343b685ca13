#pragma once
// The rows of a grid over a large data file, made when they are asked for: it reads like a vector of rows, but
// the rows a load gives stand in a source (the sketches of a listing over the file's bytes, or the starts of its
// records), and a row is made (its record split) the first time it is asked for, and kept, so that a grid of a
// hundred thousand records costs little more than its file until its rows are shown. Rows put in, taken out or
// put in another order stay so too. A vector of rows made elsewhere stands in for it as it is.
//
// `Zrodlo` gives `std::size_t liczba() const`, its number of rows, and `void zrob(Wiersz& w, std::uint32_t miejsce,
// std::size_t wiersz) const`, which makes its row `miejsce` into `w` (a new row) for place `wiersz` of the list.
#include "core/common/iterator_indeksu.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// The rows of a vector put in an order of their indexes (position i takes row kolejnosc[i]), cycle by cycle,
// without a second table of rows. The rows of a cycle are brought into the cache a few moves before they move:
// after a sort each lies anywhere in the table.
template <class Wiersz>
void UstawWKolejnosci(std::vector<Wiersz>& w, std::vector<std::uint32_t> kolejnosc) {
    const auto przynies = [](const Wiersz& r) {
        const char* p = reinterpret_cast<const char*>(&r);
        for (std::size_t k = 0; k < sizeof(Wiersz); k += 64) __builtin_prefetch(p + k);
    };
    for (std::size_t start = 0; start < w.size(); ++start) {
        if (kolejnosc[start] == start) continue;
        Wiersz pierwszy = std::move(w[start]);
        std::size_t i = start;
        constexpr int kNaprzod = 8;
        std::size_t przod = kolejnosc[start];
        for (int k = 0; k < kNaprzod && przod != start; ++k) {
            przynies(w[przod]);
            przod = kolejnosc[przod];
        }
        while (kolejnosc[i] != start) {
            const std::size_t z = kolejnosc[i];
            if (przod != start) {
                przynies(w[przod]);
                przod = kolejnosc[przod];
            }
            w[i] = std::move(w[z]);
            kolejnosc[i] = static_cast<std::uint32_t>(i);
            i = z;
        }
        w[i] = std::move(pierwszy);
        kolejnosc[i] = static_cast<std::uint32_t>(i);
    }
}

template <class Wiersz, class Zrodlo>
class WierszeNaZadanie {
public:
    WierszeNaZadanie() = default;
    WierszeNaZadanie(std::vector<Wiersz> wiersze) : wektor_(std::move(wiersze)) {}  // NOLINT: stands in for it
    WierszeNaZadanie(std::initializer_list<Wiersz> wiersze) : wektor_(wiersze) {}
    // The rows of a source, in its order.
    explicit WierszeNaZadanie(std::shared_ptr<const Zrodlo> zrodlo) : zrodlo_(std::move(zrodlo)) {}
    WierszeNaZadanie(const WierszeNaZadanie& inne)
        : wektor_(inne.wektor_), zrodlo_(inne.zrodlo_), miejsca_(inne.miejsca_), wPorzadku_(inne.wPorzadku_) {
        gotowe_.resize(inne.gotowe_.size());
        for (std::size_t i = 0; i < gotowe_.size(); ++i)
            if (inne.gotowe_[i]) gotowe_[i] = std::make_unique<Wiersz>(*inne.gotowe_[i]);
    }
    WierszeNaZadanie(WierszeNaZadanie&&) noexcept = default;
    WierszeNaZadanie& operator=(const WierszeNaZadanie& inne) {
        if (this != &inne) *this = WierszeNaZadanie(inne);
        return *this;
    }
    WierszeNaZadanie& operator=(WierszeNaZadanie&&) noexcept = default;

    std::size_t size() const { return zrodlo_ ? (wPorzadku_ ? zrodlo_->liczba() : miejsca_.size()) : wektor_.size(); }
    bool empty() const { return size() == 0; }
    Wiersz& operator[](std::size_t i) { return zrodlo_ ? zrob(i) : wektor_[i]; }
    const Wiersz& operator[](std::size_t i) const { return zrodlo_ ? zrob(i) : wektor_[i]; }
    Wiersz& at(std::size_t i) {
        if (i >= size()) throw std::out_of_range("row");
        return (*this)[i];
    }
    const Wiersz& at(std::size_t i) const {
        if (i >= size()) throw std::out_of_range("row");
        return (*this)[i];
    }
    Wiersz& front() { return (*this)[0]; }
    const Wiersz& front() const { return (*this)[0]; }
    Wiersz& back() { return (*this)[size() - 1]; }
    const Wiersz& back() const { return (*this)[size() - 1]; }

    using iterator = IteratorIndeksu<WierszeNaZadanie, Wiersz>;
    using const_iterator = IteratorIndeksu<const WierszeNaZadanie, const Wiersz>;
    using value_type = Wiersz;
    using size_type = std::size_t;
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    void push_back(Wiersz w) {
        if (!zrodlo_) {
            wektor_.push_back(std::move(w));
            return;
        }
        rozpisz();
        miejsca_.push_back(kBezZrodla);
        gotowe_.push_back(std::make_unique<Wiersz>(std::move(w)));
    }
    Wiersz& emplace_back() {
        push_back(Wiersz{});
        return back();
    }
    void pop_back() { erase(begin() + static_cast<std::ptrdiff_t>(size() - 1)); }
    iterator erase(const_iterator gdzie) {
        const std::size_t i = gdzie.indeks();
        const auto d = static_cast<std::ptrdiff_t>(i);
        if (zrodlo_) {
            rozpisz();
            miejsca_.erase(miejsca_.begin() + d);
            gotowe_.erase(gotowe_.begin() + d);
        } else {
            wektor_.erase(wektor_.begin() + d);
        }
        return {this, i};
    }
    iterator insert(const_iterator gdzie, Wiersz w) {
        const std::size_t i = gdzie.indeks();
        const auto d = static_cast<std::ptrdiff_t>(i);
        if (zrodlo_) {
            rozpisz();
            miejsca_.insert(miejsca_.begin() + d, kBezZrodla);
            gotowe_.insert(gotowe_.begin() + d, std::make_unique<Wiersz>(std::move(w)));
        } else {
            wektor_.insert(wektor_.begin() + d, std::move(w));
        }
        return {this, i};
    }
    void clear() { *this = WierszeNaZadanie(); }
    void reserve(std::size_t n) {
        if (!zrodlo_) wektor_.reserve(n);
    }

    // Puts the rows in an order of places (position i takes row kolejnosc[i], every row once) without making them.
    void uporzadkuj(const std::vector<std::uint32_t>& kolejnosc) {
        if (!zrodlo_) {
            UstawWKolejnosci(wektor_, kolejnosc);
            return;
        }
        std::vector<std::uint32_t> miejsca(kolejnosc.size());
        for (std::size_t i = 0; i < kolejnosc.size(); ++i) miejsca[i] = miejsce(kolejnosc[i]);
        if (!gotowe_.empty()) {
            std::vector<std::unique_ptr<Wiersz>> gotowe(gotowe_.size());
            for (std::size_t i = 0; i < kolejnosc.size(); ++i) gotowe[i] = std::move(gotowe_[kolejnosc[i]]);
            gotowe_ = std::move(gotowe);
        }
        miejsca_ = std::move(miejsca);
        wPorzadku_ = false;
    }

    // Row i when it has been made (or was put in), else null: a pass over many rows reads the others from the source.
    Wiersz* gotowy(std::size_t i) const {
        if (!zrodlo_) return &wektor_[i];
        return gotowe_.empty() ? nullptr : gotowe_[i].get();
    }
    // The source the rows not yet made stand in (null for a vector of rows), and row i's place in it.
    const Zrodlo* zrodlo() const { return zrodlo_.get(); }
    std::uint32_t miejsce(std::size_t i) const { return wPorzadku_ ? static_cast<std::uint32_t>(i) : miejsca_[i]; }
    // For a source of sketches over a reader's bytes (`szkice`, each with where the row's name stands, `nazwaOd` and
    // `nazwaDlugosc`, and `czytnik`): the sketch of row i while the row has not been made, else null; and the value
    // bytes of row i's name, as its record's Nazwa gives them, made or not.
    const auto* szkic(std::size_t i) const {
        using Szkic = typename decltype(Zrodlo::szkice)::value_type;
        if (!zrodlo_ || zrodlo_->szkice.empty() || gotowy(i)) return static_cast<const Szkic*>(nullptr);
        return &zrodlo_->szkice[miejsce(i)];
    }
    QByteArrayView nazwaBajty(std::size_t i) const {
        if (const auto* s = szkic(i)) return QByteArrayView(zrodlo_->czytnik->bajty().data() + s->nazwaOd, s->nazwaDlugosc);
        return (*this)[i].rekord.Nazwa.wartoscBajty();
    }
    // Row i of a source made into `w` (a new row) for a pass that does not keep it.
    void zrobObok(std::size_t i, Wiersz& w) const { zrodlo_->zrob(w, miejsce(i), i); }

    // Every row made, as a vector of rows; the list is that vector from then on.
    std::vector<Wiersz>& wektor() {
        static_cast<const WierszeNaZadanie*>(this)->wektor();
        return wektor_;
    }
    const std::vector<Wiersz>& wektor() const {
        if (!zrodlo_) return wektor_;
        std::vector<Wiersz> w;
        const std::size_t n = size();
        w.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (Wiersz* g = gotowy(i)) w.push_back(std::move(*g));
            else zrobObok(i, w.emplace_back());
        }
        wektor_ = std::move(w);
        zrodlo_.reset();
        miejsca_.clear();
        wPorzadku_ = true;
        gotowe_.clear();
        return wektor_;
    }
    operator std::vector<Wiersz>&() & { return wektor(); }              // NOLINT: reads like one
    operator const std::vector<Wiersz>&() const& { return wektor(); }  // NOLINT

private:
    static constexpr std::uint32_t kBezZrodla = UINT32_MAX;  // a row put in, made from the start
    Wiersz& zrob(std::size_t i) const {
        if (gotowe_.empty()) gotowe_.resize(size());
        std::unique_ptr<Wiersz>& g = gotowe_[i];
        if (!g) {
            auto w = std::make_unique<Wiersz>();
            zrobObok(i, *w);
            g = std::move(w);
        }
        return *g;
    }
    // The places and the made rows written out, for a change of the rows themselves.
    void rozpisz() {
        if (wPorzadku_) {
            miejsca_.resize(size());
            for (std::size_t i = 0; i < miejsca_.size(); ++i) miejsca_[i] = static_cast<std::uint32_t>(i);
            wPorzadku_ = false;
        }
        if (gotowe_.empty()) gotowe_.resize(miejsca_.size());
    }

    mutable std::vector<Wiersz> wektor_;  // the rows, once they are all made (or given so)
    mutable std::shared_ptr<const Zrodlo> zrodlo_;
    // Row i is the source's row miejsca_[i]; while wPorzadku_, row i is the source's row i and miejsca_ is empty.
    mutable std::vector<std::uint32_t> miejsca_;
    mutable bool wPorzadku_ = true;
    mutable std::vector<std::unique_ptr<Wiersz>> gotowe_;  // row i once made; empty while none is
};
