#include "core/formats/item_skanowanie.h"

#include <algorithm>

using namespace detail;

namespace {
// The pass of PrzejdzWybranePola, 64 bytes after 64 bytes by the plain rule of PolaRekordu (item_czytnik.cpp): the separators of a
// window are found at once, those of the items not chosen counted over, the chosen items and the ends of the
// records taken from them, up to the first place where that rule may differ from the reader's.
struct WybieranieOknami {
    const char* d;
    qsizetype n;
    const detail::BuforPozycji* bufor;
    const int* miejsce;       // as in PartiaWybranychPol
    const int* doPrzystanku;
    WidokPozycji* pola;
    qsizetype* starty;
    bool* urwanaOstatnia;
    int ile, wszystkich, pojemnosc;
    int j = 0;                // the next item's place in its record, from 0
    int rekordow = 0;         // records of the batch read whole
    qsizetype start = 0;      // where the next item starts
    qsizetype startRekordu = 0;
    bool przecinek = false;   // the separator of the last item passed is a comma
    bool koniec = false;      // no record follows
    bool urwana = false;      // the item passed last was cut short (never one read by windows)
    StanOkien stan;

    // Item j of its record is [od, od + dl) (od < 0: none, the empty item after a final comma).
    void pozycja(qsizetype od, qsizetype dl) {
        const int m = miejsce[j];
        if (m < 0) return;
        pola[rekordow * ile + m] = od < 0 ? WidokPozycji() : detail::NowyWidok::Z(bufor, od, dl);
    }
    // The items after item j of its record start at `nastepny`; false when the batch is full or no record follows.
    bool dalej(qsizetype nastepny) {
        start = nastepny;
        if (++j < wszystkich) return true;
        urwanaOstatnia[rekordow] = urwana;
        starty[rekordow++] = startRekordu;
        j = 0;
        // The next record, unless nothing but blanks, line ends and an end mark follows.
        qsizetype q = start;
        while (q < n && Ignorowany(d[q])) ++q;
        if (q == n) {
            koniec = true;
            return false;
        }
        startRekordu = start;
        return rekordow < pojemnosc;
    }
    // The record being read ends where the bytes do, after its first `j` items.
    void urwany() {
        for (int k = j; k < wszystkich; ++k)
            if (miejsce[k] >= 0) pola[rekordow * ile + miejsce[k]] = WidokPozycji();
        urwanaOstatnia[rekordow] = urwana;
        starty[rekordow++] = startRekordu;
        koniec = true;
    }

    // One window at `w`: `parzystosc` is ParzystoscOdPoczatku of its quotes, `lfPo` tells that the byte after
    // it is an LF. False when the reading by windows stops here.
    __attribute__((always_inline)) bool okno(const MaskiOkna& m, std::uint64_t parzystosc, std::uint64_t lfPo, qsizetype w,
                                             bool popcnt, bool bmi2) {
        const SeparatoryOkna sep = Separatory(m, parzystosc, lfPo, stan);
        const std::uint64_t crlf = sep.crlf;
        std::uint64_t konce = sep.konce;
        while (konce) {
            int krok = doPrzystanku[j];
            const int wOknie = Bity(konce, popcnt);
            if (wOknie <= krok) {
                // No item to stop at ends here: the window's items are counted over.
                const int e = 63 - __builtin_clzll(konce);
                j += wOknie;
                start = w + e + 1 + static_cast<qsizetype>((crlf >> e) & 1);
                przecinek = (m.przecinki >> e) & 1;
                break;
            }
            if (krok) {
                j += krok;
                const int e = KtyBit(konce, krok, bmi2);
                konce &= e == 63 ? 0 : ~std::uint64_t{0} << (e + 1);
                start = w + e + 1 + static_cast<qsizetype>((crlf >> e) & 1);
            }
            const int e = __builtin_ctzll(konce);
            konce &= konce - 1;
            przecinek = (m.przecinki >> e) & 1;
            pozycja(start, w + e - start);
            if (!dalej(w + e + 1 + static_cast<qsizetype>((crlf >> e) & 1))) return false;  // CR LF is one line end
        }
        return sep.calosc;
    }
};

// The records a batch holds: as many as its `pola` has room for, up to Rekordow. A pass over records of more than
// one family one after another (a header and the lines that follow it) reads a run of one family as a batch of
// its length, its `pola` made that much smaller.
int PojemnoscPartii(const PartiaWybranychPol& partia) {
    if (partia.ile == 0) return PartiaWybranychPol::Rekordow;
    const auto miejsca = partia.pola.size() / static_cast<std::size_t>(partia.ile);
    return static_cast<int>(std::clamp<std::size_t>(miejsca, 1, PartiaWybranychPol::Rekordow));
}
}  // namespace

bool CzytnikPozycji::czytajWybrane(PartiaWybranychPol& partia) {
    partia.rekordow = 0;
    if (partia.koniec || koniec()) {
        partia.koniec = true;
        return false;
    }
    WybieranieOknami s{d_,
                       n_,
                       dane_.bufor_,
                       partia.miejsce.data(),
                       partia.doPrzystanku.data(),
                       partia.pola.data(),
                       partia.starty,
                       partia.urwanaOstatnia,
                       partia.ile,
                       partia.wszystkich,
                       PojemnoscPartii(partia)};
    s.start = s.startRekordu = poz_;
    s.przecinek = poPrzecinku_;
    const Skanowanie skanowanie = BiezaceSkanowanie();
    bool urwana = ostatniaUrwana_;
    for (;;) {
        const qsizetype przed = s.start;
        Oknami(skanowanie, d_, n_, s);
        if (s.start != przed) urwana = false;
        if (s.koniec || s.rekordow == s.pojemnosc) break;
        // One item as nastepny() reads it, where the windows stopped.
        poz_ = s.start;
        poPrzecinku_ = s.przecinek;
        if (wyczerpany()) {
            s.urwany();
            partia.urwany = true;
            break;
        }
        const qsizetype od = przejdz();
        s.przecinek = poPrzecinku_;
        urwana = s.urwana = ostatniaUrwana_;
        s.pozycja(od, dl_);
        if (s.j + 1 == s.wszystkich && urwana && partia.urwanaOstatniaTnie) {
            ++s.j;
            s.urwany();
            partia.urwany = true;
            s.start = poz_;
            break;
        }
        const bool dalej = s.dalej(poz_);
        s.urwana = false;
        if (!dalej) break;
    }
    poz_ = s.start;
    poPrzecinku_ = s.przecinek;
    ostatniaUrwana_ = urwana;
    partia.rekordow = s.rekordow;
    partia.dalej = poz_;
    partia.koniec = s.koniec;
    return s.rekordow > 0;
}
