#include "core/formats/item_skanowanie.h"

#include <algorithm>
#include <cstring>

using namespace detail;

namespace {
// The places of the separators of the items from a place on, read 64 bytes after 64 bytes by the plain rule of
// PolaRekordu (item_czytnik.cpp), each window's at once: up to the first place where that rule may differ from
// the reader's, or until `potrzeba` of them are found (the whole window in which they are).
struct ZbieranieSeparatorow {
    qsizetype* e;             // the places found go from e[liczba] on; room for 64 more than `potrzeba`
    int potrzeba;
    int liczba = 0;
    qsizetype dalej;          // the window after the last one read
    bool calosc = true;       // false: the rule may differ after the last separator found
    StanOkien stan;

    // One window at `w`: `parzystosc` is ParzystoscOdPoczatku of its quotes, `lfPo` tells that the byte after
    // it is an LF. False when the reading by windows stops here.
    __attribute__((always_inline)) bool okno(const MaskiOkna& m, std::uint64_t parzystosc, std::uint64_t lfPo, qsizetype w,
                                             bool popcnt, bool) {
        const SeparatoryOkna sep = Separatory(m, parzystosc, lfPo, stan);
        dalej = w + 64;
        // Eight at a time: the places past the last separator are written too, of no bit (never read).
        std::uint64_t x = sep.konce;
        const int k = liczba;
        liczba += Bity(x, popcnt);
        for (int i = k; i < liczba; i += 8)
            for (int u = 0; u < 8; ++u, x &= x - 1) e[i + u] = w + Najnizszy(x);
        calosc = sep.calosc;
        return sep.calosc && liczba < potrzeba;
    }
};

// The place after the separator that begins at `e` of the bytes `d`, found by windows that end before the last
// byte (so that the byte after it stands in the bytes): CR LF is one line end.
__attribute__((always_inline)) inline qsizetype PoSeparatorzeWOknach(const char* d, qsizetype e) {
    constexpr char kCrLf[2] = {'\r', '\n'};
    std::uint16_t para, crlf;
    std::memcpy(&para, d + e, sizeof para);
    std::memcpy(&crlf, kCrLf, sizeof crlf);
    return e + 1 + static_cast<qsizetype>(para == crlf);
}

// The pass of PrzejdzWybranePola: the separators of the items a batch takes found by windows (ZbieranieSeparatorow),
// the chosen items and the ends of the records taken from their places, the items not chosen counted over; where
// the windows stop short, one item as nastepny() reads it.
struct WybieranieOknami {
    const char* d;
    qsizetype n;
    const detail::BuforPozycji* bufor;
    PartiaWybranychPol& partia;
    int ile, wszystkich, pojemnosc;
    int j = 0;                // the next item's place in its record, from 0
    int rekordow = 0;         // records of the batch read whole
    qsizetype start = 0;      // where the next item starts
    qsizetype startRekordu = 0;
    bool przecinek = false;   // the separator of the last item passed is a comma
    bool koniec = false;      // no record follows

    // Item j of its record is [od, od + dl) (od < 0: none, the empty item after a final comma).
    void pozycja(qsizetype od, qsizetype dl) {
        const int m = partia.miejsce[static_cast<std::size_t>(j)];
        if (m < 0) return;
        wiersz()[m] = od < 0 ? WidokPozycji() : detail::NowyWidok::Z(bufor, od, dl);
    }
    WidokPozycji* wiersz() const { return partia.pola.data() + rekordow * ile; }
    // The record read ends with the item before `nastepny`, where the next one starts, its last item cut short or
    // not: false when the batch is full or no record follows.
    bool koniecRekordu(qsizetype nastepny, bool urwana) {
        partia.urwanaOstatnia[rekordow] = urwana;
        partia.starty[rekordow++] = startRekordu;
        j = 0;
        start = nastepny;
        // The next record, unless nothing but blanks, line ends and an end mark follows.
        qsizetype q = nastepny;
        while (q < n && Ignorowany(d[q])) ++q;
        if (q == n) {
            koniec = true;
            return false;
        }
        startRekordu = nastepny;
        return rekordow < pojemnosc;
    }
    // The items after item j of its record start at `nastepny`; false when the batch is full or no record follows.
    bool dalej(qsizetype nastepny, bool urwana) {
        start = nastepny;
        if (++j < wszystkich) return true;
        return koniecRekordu(nastepny, urwana);
    }
    // The record being read ends where the bytes do, after its first `j` items.
    void urwany(bool urwana) {
        for (int k = j; k < wszystkich; ++k) {
            const int m = partia.miejsce[static_cast<std::size_t>(k)];
            if (m >= 0) wiersz()[m] = WidokPozycji();
        }
        partia.urwanaOstatnia[rekordow] = urwana;
        partia.starty[rekordow++] = startRekordu;
        koniec = true;
    }
    // The items whose separators begin at e[0, liczba), in order from item j of its record on: false when the
    // batch is full or no record follows. (A function of its own, so that the registers are its own.)
    __attribute__((noinline)) bool separatory(const qsizetype* e, int liczba) {
        // (in locals: the stores of the items could change any member as far as the compiler knows)
        const char* const bajty = d;
        const detail::BuforPozycji* const b0 = bufor;
        const int pol = wszystkich, wybranych = ile;
        const PartiaWybranychPol::Przystanek* const przystanki = partia.przystanki.data();
        // The stop at the last item is the last one.
        const PartiaWybranychPol::Przystanek* const ostatni = przystanki + partia.przystanki.size() - 1;
        const int miejsceOstatniej = ostatni->miejsce;
        WidokPozycji* w = wiersz();
        const qsizetype start0 = start;
        int b = -j;  // the separator of item i of the record being read is e[b + i]
        const auto widok = [&](int g) {
            const qsizetype od = g ? PoSeparatorzeWOknach(bajty, e[g - 1]) : start0;
            return detail::NowyWidok::Z(b0, od, e[g] - od);
        };
        for (const PartiaWybranychPol::Przystanek* p = przystanki + partia.pierwszyPrzystanek[static_cast<std::size_t>(j)];;
             p = przystanki) {
            for (; p < ostatni && b + p->pozycja < liczba; ++p) w[p->miejsce] = widok(b + p->pozycja);
            const int g = b + pol - 1;
            if (p < ostatni || g >= liczba) break;  // the record goes on past these separators
            if (miejsceOstatniej >= 0) w[miejsceOstatniej] = widok(g);
            przecinek = bajty[e[g]] == ',';
            if (!koniecRekordu(PoSeparatorzeWOknach(bajty, e[g]), false)) return false;
            b += pol;
            w += wybranych;
        }
        if (liczba > 0) {
            j = liczba - b;
            start = PoSeparatorzeWOknach(bajty, e[liczba - 1]);
            przecinek = bajty[e[liczba - 1]] == ',';
        }
        return true;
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

namespace {
// The room of batches let go on this thread, for the next ones: a few, none larger than a batch of many items needs.
thread_local std::vector<std::vector<WidokPozycji>> WolnePola;
constexpr std::size_t kWolnychPol = 4, kNajwiecejPol = std::size_t{PartiaWybranychPol::Rekordow} * 64;
}  // namespace

std::vector<WidokPozycji> PartiaWybranychPol::PustePola(std::size_t n) {
    std::vector<std::vector<WidokPozycji>>& wolne = WolnePola;
    for (std::size_t i = wolne.size(); i-- > 0;) {
        if (wolne[i].capacity() < n) continue;
        std::vector<WidokPozycji> pola = std::move(wolne[i]);
        wolne.erase(wolne.begin() + static_cast<std::ptrdiff_t>(i));
        pola.assign(n, WidokPozycji{});
        return pola;
    }
    return std::vector<WidokPozycji>(n);
}

void PartiaWybranychPol::OddajPola(std::vector<WidokPozycji>&& pola) noexcept {
    std::vector<std::vector<WidokPozycji>>& wolne = WolnePola;
    if (pola.capacity() == 0 || pola.capacity() > kNajwiecejPol || wolne.size() >= kWolnychPol) return;
    try {
        wolne.push_back(std::move(pola));
    } catch (...) {
        // no room to keep it: let go
    }
}

bool CzytnikPozycji::czytajWybrane(PartiaWybranychPol& partia) {
    partia.rekordow = 0;
    if (partia.koniec || koniec()) {
        partia.koniec = true;
        return false;
    }
    WybieranieOknami s{d_, n_, dane_.bufor_, partia, partia.ile, partia.wszystkich, PojemnoscPartii(partia)};
    s.start = s.startRekordu = poz_;
    s.przecinek = poPrzecinku_;
    const Skanowanie skanowanie = BiezaceSkanowanie();
    bool urwana = ostatniaUrwana_;
    // The places of the separators found at a time: at most Naraz and a window more.
    constexpr int Naraz = 256;
    qsizetype miejsca[Naraz + 64];
    ZbieranieSeparatorow z{miejsca, 0};
    z.dalej = s.start;
    for (;;) {
        // The separators of the items the batch still takes, as many as the windows find.
        const qsizetype przed = s.start;
        z.liczba = 0;
        z.potrzeba = std::min((s.pojemnosc - s.rekordow) * s.wszystkich - s.j, Naraz);
        // (the windows end before the last byte: the byte after each stands in the bytes)
        if (OknaWybrane<false>(skanowanie, d_, z.dalej, n_ - 1, n_, z) >= 0) {
            const bool dalej = s.separatory(z.e, z.liczba);
            if (s.start != przed) urwana = false;
            if (!dalej) break;
            if (z.calosc && z.dalej + 64 <= n_ - 1) continue;  // more windows of the same rule
        }
        // One item as nastepny() reads it, where the windows stopped.
        poz_ = s.start;
        poPrzecinku_ = s.przecinek;
        if (wyczerpany()) {
            s.urwany(false);
            partia.urwany = true;
            break;
        }
        const qsizetype od = przejdz();
        s.przecinek = poPrzecinku_;
        urwana = ostatniaUrwana_;
        s.pozycja(od, dl_);
        if (s.j + 1 == s.wszystkich && urwana && partia.urwanaOstatniaTnie) {
            ++s.j;
            s.urwany(true);
            partia.urwany = true;
            s.start = poz_;
            break;
        }
        if (!s.dalej(poz_, urwana)) break;
        z.dalej = s.start;
        z.stan = StanOkien{};
    }
    poz_ = s.start;
    poPrzecinku_ = s.przecinek;
    ostatniaUrwana_ = urwana;
    partia.rekordow = s.rekordow;
    partia.dalej = poz_;
    partia.koniec = s.koniec;
    return s.rekordow > 0;
}
