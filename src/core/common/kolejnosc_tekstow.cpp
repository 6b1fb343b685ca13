#include "core/common/kolejnosc_tekstow.h"

#include "core/common/kodowanie.h"
#include "core/common/rownolegle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// A text at one step of the sort: its place among the texts given and eight of its ranks from the depth the
// step has reached, the first of them in the highest byte, 0 past the text's end (every rank is 1 or more, so a
// text comes before every longer one it begins).
struct Element {
    std::uint64_t klucz;
    std::uint32_t poz;
};

// A group of at most this many texts is sorted by comparing the texts whole; the subgroups of a group of at least
// kGrupaNaWatki go to the threads.
constexpr std::size_t kMalaGrupa = 24;
constexpr std::size_t kGrupaNaWatki = 4096;

class Sortowanie {
public:
    explicit Sortowanie(const std::vector<QByteArrayView>& teksty) : od_(teksty.size()), dl_(teksty.size()) {
        std::size_t razem = 0;
        for (std::size_t i = 0; i < teksty.size(); ++i) {
            od_[i] = razem;
            dl_[i] = static_cast<std::size_t>(teksty[i].size());
            razem += dl_[i];
        }
        // Eight zero bytes after the last text, so that eight ranks are read at once from anywhere in it.
        rangi_.assign(razem + 8, 0);
        const std::array<std::uint8_t, 256>& r = RangiZnakowWindows1250();
        NaWatkach(teksty.size(), 4096, [&](std::size_t od, std::size_t do_) {
            for (std::size_t i = od; i < do_; ++i) {
                const auto* b = reinterpret_cast<const unsigned char*>(teksty[i].data());
                std::uint8_t* w = rangi_.data() + od_[i];
                for (std::size_t k = 0; k < dl_[i]; ++k) w[k] = r[b[k]];
            }
        });
    }

    KolejnoscTekstow wynik() {
        const std::size_t n = od_.size();
        std::vector<Element> e(n), t(n);
        for (std::size_t i = 0; i < n; ++i) e[i] = {0, static_cast<std::uint32_t>(i)};
        sortuj(e.data(), t.data(), n, 0);
        KolejnoscTekstow k;
        k.kolejnosc.resize(n);
        k.nowy.resize(n);
        NaWatkach(n, 8192, [&](std::size_t od, std::size_t do_) {
            for (std::size_t i = od; i < do_; ++i) {
                k.kolejnosc[i] = e[i].poz;
                k.nowy[i] = i == 0 || porownaj(e[i - 1].poz, e[i].poz, 0) != 0;
            }
        });
        return k;
    }

private:
    std::uint64_t klucz(std::uint32_t poz, std::size_t glebokosc) const {
        const std::size_t dl = dl_[poz];
        if (dl <= glebokosc) return 0;
        std::uint64_t k;
        std::memcpy(&k, rangi_.data() + od_[poz] + glebokosc, 8);
        k = __builtin_bswap64(k);
        if (const std::size_t zostalo = dl - glebokosc; zostalo < 8) k &= ~std::uint64_t{0} << (8 * (8 - zostalo));
        return k;
    }

    // The texts a and b from `glebokosc` on: less than, equal to or greater than 0 as a comes before, is, or comes
    // after b.
    int porownaj(std::uint32_t a, std::uint32_t b, std::size_t glebokosc) const {
        const std::size_t la = dl_[a] - std::min(dl_[a], glebokosc), lb = dl_[b] - std::min(dl_[b], glebokosc);
        const std::size_t n = std::min(la, lb);
        if (n) {
            const int c = std::memcmp(rangi_.data() + od_[a] + glebokosc, rangi_.data() + od_[b] + glebokosc, n);
            if (c) return c;
        }
        return la < lb ? -1 : la > lb ? 1 : 0;
    }

    // The n texts of e, equal in their first `glebokosc` ranks, put in order; t is room for as many.
    void sortuj(Element* e, Element* t, std::size_t n, std::size_t glebokosc) {
        if (n < 2) return;
        if (n <= kMalaGrupa) {
            for (std::size_t i = 1; i < n; ++i) {
                const Element x = e[i];
                std::size_t j = i;
                for (; j > 0 && porownaj(x.poz, e[j - 1].poz, glebokosc) < 0; --j) e[j] = e[j - 1];
                e[j] = x;
            }
            return;
        }
        std::uint64_t rozne = 0;
        for (std::size_t i = 0; i < n; ++i) {
            e[i].klucz = klucz(e[i].poz, glebokosc);
            rozne |= e[i].klucz ^ e[0].klucz;
        }
        // Eight ranks every text shares (a long common beginning): nothing to order by them, the next eight at once.
        if (rozne == 0) {
            if ((e[0].klucz & 0xFF) != 0) sortuj(e, t, n, glebokosc + 8);
            return;
        }
        if (n >= kGrupaNaWatki && rozne >> 56) {
            // A large group of several first ranks: split by the first rank (in the order the texts stand), each
            // part then ordered by its keys on the threads, so that the passes over the other seven go there.
            std::array<std::uint32_t, 257> od{};
            for (std::size_t i = 0; i < n; ++i) ++od[(e[i].klucz >> 56) + 1];
            std::vector<std::pair<std::size_t, std::size_t>> czesci;
            for (std::size_t r = 0; r < 256; ++r) {
                if (od[r + 1]) czesci.emplace_back(od[r], od[r + 1]);
                od[r + 1] += od[r];
            }
            for (std::size_t i = 0; i < n; ++i) t[od[e[i].klucz >> 56]++] = e[i];
            std::copy(t, t + n, e);
            NaWatkach(czesci.size(), 1, [&](std::size_t a, std::size_t b) {
                for (std::size_t c = a; c < b; ++c)
                    uporzadkujKlucze(e + czesci[c].first, t + czesci[c].first, czesci[c].second, glebokosc);
            });
            return;
        }
        uporzadkujKlucze(e, t, n, glebokosc);
    }

    // The n elements of e, their keys at `glebokosc` made, put in order by them, and the runs of one key then on.
    void uporzadkujKlucze(Element* e, Element* t, std::size_t n, std::size_t glebokosc) {
        posortujKlucze(e, t, n);
        // The runs of one key, each of texts that go on past the eight ranks, are sorted on the next eight.
        std::vector<std::pair<std::size_t, std::size_t>> grupy;
        for (std::size_t i = 0; i < n;) {
            std::size_t j = i + 1;
            while (j < n && e[j].klucz == e[i].klucz) ++j;
            if (j - i > 1 && (e[i].klucz & 0xFF) != 0) {
                if (n >= kGrupaNaWatki) grupy.emplace_back(i, j - i);
                else sortuj(e + i, t + i, j - i, glebokosc + 8);
            }
            i = j;
        }
        if (!grupy.empty())
            NaWatkach(grupy.size(), 1, [&](std::size_t od, std::size_t do_) {
                for (std::size_t g = od; g < do_; ++g)
                    sortuj(e + grupy[g].first, t + grupy[g].first, grupy[g].second, glebokosc + 8);
            });
    }

    // A stable sort of the elements by their keys, a byte at a time from the lowest; a byte every key has the
    // same is passed over.
    static void posortujKlucze(Element* e, Element* t, std::size_t n) {
        std::array<std::array<std::uint32_t, 256>, 8> ile{};
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t k = e[i].klucz;
            for (int b = 0; b < 8; ++b) ++ile[static_cast<std::size_t>(b)][(k >> (8 * b)) & 0xFF];
        }
        Element* z = e;
        Element* cel = t;
        for (int b = 0; b < 8; ++b) {
            std::array<std::uint32_t, 256>& h = ile[static_cast<std::size_t>(b)];
            if (h[(z[0].klucz >> (8 * b)) & 0xFF] == n) continue;
            std::uint32_t suma = 0;
            for (std::uint32_t& c : h) suma += std::exchange(c, suma);
            for (std::size_t i = 0; i < n; ++i) cel[h[(z[i].klucz >> (8 * b)) & 0xFF]++] = z[i];
            std::swap(z, cel);
        }
        if (z != e) std::copy(z, z + n, e);
    }

    std::vector<std::size_t> od_, dl_;
    std::vector<std::uint8_t> rangi_;
};

}  // namespace

KolejnoscTekstow UporzadkujTeksty(const std::vector<QByteArrayView>& teksty) { return Sortowanie(teksty).wynik(); }
