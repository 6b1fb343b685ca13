#include "core/formats/item_skanowanie.h"

namespace detail {
// Stepping over many items, 64 bytes after 64 bytes. Read as the plainest rule has it, a quote opens a text
// that runs to the next quote, and any comma or line end outside a text ends an item. That is the reader's
// rule too as long as every quote that opens a text is the first byte of an item and no line end stands
// inside a text; the items are counted up to the first place where that does not hold.
struct PomijanieOknami {
    int zostalo;                   // items still to step over in the record
    int pol = 0;                   // items of each record, when records are indexed
    std::vector<std::uint32_t>* starty = nullptr;  // where the records start; none: one record only
    qsizetype granica = 0;         // the bytes before it are in place; the n of the bytes when all are
    bool calosc = true;            // every byte is in place
    bool gotowe = false;           // a record ended with nothing but the end after it
    bool niepewne = false;         // a record ended with nothing but blanks and line ends after it in the bytes
                                   // in place, and more are to come
    std::uint64_t wTekscie = 0;    // all ones: the window before ended inside a text (as in StanOkien)
    std::uint64_t poczatek = 1;    // bit 0 of the window starts an item
    std::uint64_t crNaKoncu = 0;   // 1: the window before ended with a CR outside a text
    // The separator of the last item stepped over, kept as the window it begins in and that bit alone among the
    // separators counted there (the highest of them): where it ends is read off the bytes once the windows stop.
    qsizetype oknoOstatniego = -1;
    std::uint64_t ostatnie = 0;
    qsizetype koniec = -1;         // the last byte of that separator
    bool przecinek = false;        // that separator is a comma
    bool doGranicy = false;        // the windows went on up to the bytes not yet in place
};

}  // namespace detail

using namespace detail;

namespace {
// One window at `w`: `parzystosc` is ParzystoscOdPoczatku of its quotes. False when stepping over by windows
// stops here. Each separator is counted at its first byte (a comma, a CR, an LF without a CR before it), so
// that a window needs nothing of the one after it; the separators of the window before tell the first byte.
__attribute__((always_inline)) inline bool KrokOknami(const char* d, const MaskiOkna& m, std::uint64_t parzystosc,
                                                     std::uint64_t, qsizetype w, PomijanieOknami& s, bool popcnt,
                                                     bool bmi2) {
    const std::uint64_t tekst = parzystosc ^ s.wTekscie;
    const std::uint64_t konceLinii = m.cr | m.lf;
    const std::uint64_t separatory = (m.przecinki | konceLinii) & ~tekst;  // the bytes of separators
    const std::uint64_t lfPoCr = m.lf & (m.cr << 1 | s.crNaKoncu);           // the LF of a CR LF
    const std::uint64_t pierwsze = separatory & ~lfPoCr;
    // An item starts after a byte of a separator: a quote that opens a text anywhere else, and a line end
    // inside a text, are read otherwise by the reader.
    const std::uint64_t poczatki = separatory << 1 | s.poczatek;
    const std::uint64_t inne = (m.cudzyslowy & tekst & ~poczatki) | (konceLinii & tekst);
    std::uint64_t reszta = pierwsze & ((inne & (~inne + 1)) - 1);  // (all of them when inne is 0)
    int ile = Bity(reszta, popcnt);
    while (ile >= s.zostalo) [[unlikely]] {
        const int e = KtyBit(reszta, s.zostalo, bmi2);
        s.oknoOstatniego = w;
        s.ostatnie = std::uint64_t{1} << e;
        ile -= s.zostalo;
        s.zostalo = 0;
        if (!s.starty) return false;
        // The next record starts where a byte other than a blank, a line end or an end mark follows.
        const qsizetype start = PoSeparatorze(d, w + e);
        qsizetype p = start;
        while (p < s.granica && Ignorowany(d[p])) ++p;
        if (p == s.granica) {
            (s.calosc ? s.gotowe : s.niepewne) = true;
            return false;
        }
        s.starty->push_back(static_cast<std::uint32_t>(start));
        s.zostalo = s.pol;
        reszta = e == 63 ? 0 : reszta & (~std::uint64_t{0} << (e + 1));
    }
    if (reszta) {
        s.oknoOstatniego = w;
        s.ostatnie = reszta;
    }
    s.zostalo -= ile;
    if (inne) return false;
    s.wTekscie = 0 - (tekst >> 63);
    s.poczatek = separatory >> 63;
    s.crNaKoncu = (m.cr & separatory) >> 63;
    return true;
}

// KrokOknami as the pass over windows takes its steps.
struct KrokiPomijania {
    const char* d;
    PomijanieOknami s;
    __attribute__((always_inline)) bool okno(const MaskiOkna& m, std::uint64_t parzystosc, std::uint64_t lfPo,
                                             qsizetype w, bool popcnt, bool bmi2) {
        return KrokOknami(d, m, parzystosc, lfPo, w, s, popcnt, bmi2);
    }
};
}  // namespace

bool CzytnikPozycji::oknami(PomijanieOknami& s) {
    // While bytes are still coming, the byte after the last window must be in place too.
    const qsizetype kres = s.calosc ? n_ : s.granica - 1;
    s.wTekscie = 0;
    s.poczatek = 1;
    s.crNaKoncu = 0;
    s.oknoOstatniego = -1;
    s.koniec = -1;
    s.doGranicy = false;
    KrokiPomijania kroki{d_, s};
    const qsizetype w = OknaWybrane<true>(BiezaceSkanowanie(), d_, poz_, kres, n_, kroki);
    if (w < 0) return false;
    s = kroki.s;
    s.doGranicy = w + 64 > kres;
    if (s.oknoOstatniego < 0) return false;
    const qsizetype e = s.oknoOstatniego + 63 - __builtin_clzll(s.ostatnie);
    s.koniec = PoSeparatorze(d_, e) - 1;
    s.przecinek = d_[e] == ',';
    poz_ = s.koniec + 1;
    poPrzecinku_ = s.przecinek;
    ostatniaUrwana_ = false;
    return true;
}

int CzytnikPozycji::pominOknami(int najwiecej) {
    PomijanieOknami s{najwiecej};
    s.granica = n_;
    return oknami(s) ? najwiecej - s.zostalo : 0;
}

int CzytnikPozycji::indeksRekordow(int pol, std::vector<std::uint32_t>& starty, const Doczytanie& doczytaj) {
    PomijanieOknami s{pol};
    s.pol = pol;
    s.starty = &starty;
    s.granica = doczytaj ? doczytaj(false) : n_;
    s.calosc = s.granica == n_;
    const auto wszystkie = [&] {
        if (!s.calosc) s.granica = doczytaj(true);
        s.calosc = true;
    };
    // The first record, unless nothing but blanks, line ends and an end mark follows.
    for (;;) {
        qsizetype p = poz_;
        while (p < s.granica && Ignorowany(d_[p])) ++p;
        if (p < s.granica) break;
        if (s.calosc) return 0;
        s.granica = doczytaj(false);
        s.calosc = s.granica == n_;
    }
    starty.push_back(static_cast<std::uint32_t>(poz_));
    for (;;) {
        oknami(s);
        if (s.gotowe) return 0;
        if (s.niepewne) {
            // A record ended before bytes that are blanks so far: whether another follows, the rest tells.
            s.niepewne = false;
            wszystkie();
            if (koniec()) return 0;
            starty.push_back(static_cast<std::uint32_t>(poz_));
            s.zostalo = pol;
            continue;
        }
        if (!s.calosc && s.doGranicy) {
            // The windows came to the bytes not yet in place: the next piece.
            s.granica = doczytaj(false);
            s.calosc = s.granica == n_;
            continue;
        }
        // One item as nastepny() reads it, where the windows stopped.
        wszystkie();
        if (wyczerpany()) {
            const int numer = static_cast<int>(starty.size());
            starty.pop_back();
            return numer;
        }
        przejdz();
        if (--s.zostalo == 0) {
            if (koniec()) return 0;
            starty.push_back(static_cast<std::uint32_t>(poz_));
            s.zostalo = pol;
        }
    }
}

int CzytnikPozycji::pominPola(int liczba) {
    int i = 0;
    while (i < liczba && !wyczerpany()) {
        if (const int w = pominOknami(liczba - i)) {
            i += w;
            continue;
        }
        przejdz();
        ++i;
    }
    return i;
}
