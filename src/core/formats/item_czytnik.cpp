#include "core/formats/item_skanowanie.h"

#include <array>
#include <cstring>

using namespace detail;

namespace {
// What each byte is to the reader, so that a run of an item is scanned with one look-up a byte.
enum : std::uint8_t { Odstep = 1, Przecinek = 2, KoniecLinii = 4, Cudzyslow = 8 };
constexpr std::array<std::uint8_t, 256> kKlasy = [] {
    std::array<std::uint8_t, 256> k{};
    k[' '] = Odstep;
    k['\t'] = Odstep;
    k[','] = Przecinek;
    k['\r'] = KoniecLinii;
    k['\n'] = KoniecLinii;
    k['"'] = Cudzyslow;
    return k;
}();

// The first place from `q` on where a byte is a line end or `znak` (the closing quote of a text, or the
// comma after an item), `n` when there is none. Sixteen bytes at a time while sixteen are left, then byte by
// byte: both give the same place, the second alone serves where no vector unit is.
inline qsizetype DoZnakuLubKoncaLinii(const unsigned char* d, qsizetype q, qsizetype n, char znak, bool wektorowo) {
#if defined(__SSE2__)
    if (wektorowo) {
        const __m128i z = _mm_set1_epi8(znak), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        for (; q + 16 <= n; q += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + q));
            const int m = _mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, z), _mm_cmpeq_epi8(x, cr)), _mm_cmpeq_epi8(x, lf)));
            if (m) return q + __builtin_ctz(static_cast<unsigned>(m));
        }
    }
#else
    (void)wektorowo;
#endif
    const std::uint8_t klasa = znak == '"' ? Cudzyslow : Przecinek;
    while (q < n && !(kKlasy[d[q]] & (klasa | KoniecLinii))) ++q;
    return q;
}
}  // namespace

bool CzytnikPozycji::koniec() const {
    for (qsizetype p = poz_; p < n_; ++p)
        if (!Ignorowany(d_[p])) return false;
    return true;
}

void CzytnikPozycji::otworzOkno(qsizetype od) {
    okno_.start = detail::OknoCzytnika::Brak;
    if (od + 64 > n_) return;
    MaskiOkna m;
    if (!MaskiWOknie(d_ + od, m)) return;  // byte by byte
    detail::OknoCzytnika o;
    o.odstepy = m.odstepy;
    o.cudzyslowy = m.cudzyslowy;
    o.przecinki = m.przecinki;
    o.zamkniecia = m.cudzyslowy | m.cr | m.lf;
    o.separatory = m.przecinki | m.cr | m.lf;
    // The byte after the window stands in the file or is past its end.
    const std::uint64_t lfPo = m.lf >> 1 | (od + 64 < n_ && d_[od + 64] == '\n' ? std::uint64_t{1} << 63 : 0);
    o.crlf = m.cr & lfPo;
    o.start = od;
    okno_ = o;
}

namespace {
// The state of a reader between two items, kept in registers while a record is read.
struct KrokCzytnika {
    qsizetype poz, dl;
    bool poPrzecinku, urwana;
};

// The step of przejdzPoBajcie() for an item that ends, with its separator, inside the window `o`, each search
// there a search for the first bit set from a place on; false, with nothing changed, for any other.
inline bool KrokWOknie(const detail::OknoCzytnika& o, KrokCzytnika& k) {
    const qsizetype s = k.poz - o.start;
    if (static_cast<std::uint64_t>(s) >= 64) return false;
    const auto od = [](int i) { return ~std::uint64_t{0} << i; };  // the bits from `i` on, i < 64
    int q = static_cast<int>(s);
    if ((o.odstepy >> q) & 1) {
        const std::uint64_t nieodstep = ~o.odstepy & od(q);
        if (!nieodstep) return false;
        q = __builtin_ctzll(nieodstep);
    }
    bool otwartyCudzyslow = false;
    if ((o.cudzyslowy >> q) & 1) {
        if (q == 63) return false;
        const std::uint64_t zamkniecie = o.zamkniecia & od(q + 1);
        if (!zamkniecie) return false;
        q = __builtin_ctzll(zamkniecie);
        if ((o.cudzyslowy >> q) & 1) {
            if (++q == 64) return false;
        } else {
            otwartyCudzyslow = true;
        }
    }
    if (!((o.separatory >> q) & 1)) {
        const std::uint64_t separator = o.separatory & od(q);
        if (!separator) return false;
        q = __builtin_ctzll(separator);
    }
    const qsizetype e = o.start + q;
    k.dl = e - k.poz;
    k.poPrzecinku = (o.przecinki >> q) & 1;
    k.poz = e + 1 + static_cast<qsizetype>((o.crlf >> q) & 1);  // CR LF is one line end
    k.urwana = otwartyCudzyslow;
    return true;
}
}  // namespace

inline bool CzytnikPozycji::przejdzWOknie() {
    KrokCzytnika k{poz_, dl_, poPrzecinku_, ostatniaUrwana_};
    if (!KrokWOknie(okno_, k)) return false;
    poz_ = k.poz;
    dl_ = k.dl;
    poPrzecinku_ = k.poPrzecinku;
    ostatniaUrwana_ = k.urwana;
    return true;
}

qsizetype CzytnikPozycji::przejdz() {
    const qsizetype start = poz_;
    if (przejdzWOknie()) return start;
    if (start < n_) {
        otworzOkno(start);
        if (przejdzWOknie()) return start;
    }
    return przejdzPoBajcie();
}

namespace {
// One item read byte by byte from `od` on, as przejdzPoBajcie() reads it; od < 0 when nothing is left.
struct KrokBajtowy {
    qsizetype od = -1, dl = 0, dalej = 0;  // where the item starts, its length, where the next one starts
    bool poPrzecinku = false;
    bool urwana = true;  // until a separator ends the item
};
inline KrokBajtowy KrokPoBajcie(const char* bajty, qsizetype n, qsizetype od, bool wektorowo) {
    KrokBajtowy k;
    if (od >= n) return k;
    const auto* d = reinterpret_cast<const unsigned char*>(bajty);
    k.od = od;
    qsizetype q = od;
    bool otwartyCudzyslow = false;
    while (q < n && (kKlasy[d[q]] & Odstep)) ++q;
    if (q < n && d[q] == '"') {
        // Inside quotes a comma is part of the text; a line end still ends an unclosed text.
        q = DoZnakuLubKoncaLinii(d, q + 1, n, '"', wektorowo);
        if (q < n && d[q] == '"') ++q;
        else otwartyCudzyslow = true;
    }
    q = DoZnakuLubKoncaLinii(d, q, n, ',', wektorowo);
    k.dl = q - od;
    // Step over the separator: a comma, or one line end (CR LF, CR or LF).
    const bool separator = q < n;
    if (q < n && d[q] == ',') {
        ++q;
        k.poPrzecinku = true;
    } else if (q < n && d[q] == '\r') {
        ++q;
        if (q < n && d[q] == '\n') ++q;
    } else if (q < n && d[q] == '\n') {
        ++q;
    }
    k.dalej = q;
    k.urwana = !separator || otwartyCudzyslow;
    return k;
}
}  // namespace

qsizetype CzytnikPozycji::przejdzPoBajcie() {
    const KrokBajtowy k = KrokPoBajcie(d_, n_, poz_, BiezaceSkanowanie() != Skanowanie::PoBajcie);
    poPrzecinku_ = k.poPrzecinku;
    ostatniaUrwana_ = k.urwana;
    if (k.od < 0) return -1;
    dl_ = k.dl;
    poz_ = k.dalej;
    return k.od;
}

qsizetype CzytnikPozycji::widokiOd(qsizetype pozycja, int pomin, WidokPozycji* widoki, int ile) const {
    const bool wektorowo = BiezaceSkanowanie() != Skanowanie::PoBajcie;
    for (int k = 0; k < pomin + ile; ++k) {
        const KrokBajtowy krok = KrokPoBajcie(d_, n_, pozycja, wektorowo);
        if (k >= pomin) widoki[k - pomin] = krok.od < 0 ? WidokPozycji() : detail::NowyWidok::Z(dane_.bufor_, krok.od, krok.dl);
        if (krok.od >= 0) pozycja = krok.dalej;
    }
    return pozycja;
}

void Item::widokiZa(int pomin, WidokPozycji* widoki, int ile) const {
    for (int k = 0; k < ile; ++k) widoki[k] = WidokPozycji();
    if (!zPliku()) return;
    const bool wektorowo = BiezaceSkanowanie() != Skanowanie::PoBajcie;
    const QByteArray& dane = bufor_->dane;
    const qsizetype n = dane.size();
    qsizetype pozycja = KrokPoBajcie(dane.constData(), n, od_, wektorowo).dalej;
    for (int k = 0; k < pomin + ile; ++k) {
        const KrokBajtowy krok = KrokPoBajcie(dane.constData(), n, pozycja, wektorowo);
        if (krok.od < 0) return;
        if (k >= pomin) widoki[k - pomin] = detail::NowyWidok::Z(bufor_, krok.od, krok.dl);
        pozycja = krok.dalej;
    }
}

Item CzytnikPozycji::nastepny() {
    Item item;
    const qsizetype od = przejdz();
    if (od < 0) return item;  // the empty item after a final comma, or nothing left
    item.bufor_ = dane_.bufor_;
    ++dane_.bufor_->licznik[detail::BuforPozycji::czesc(static_cast<std::uint32_t>(od))];
    item.od_ = static_cast<std::uint32_t>(od);
    item.dl_ = static_cast<std::uint32_t>(dl_);
    return item;
}

namespace {
// Reading the items of a record by the plainest rule (see PomijanieOknami), 64 bytes after 64 bytes: each item
// costs one search for the first byte of the separator after it. The items are read up to the first place
// where that rule may differ from the reader's, or up to the last 64 bytes of the file, and at most Najwiecej
// at a time.
struct PolaRekordu {
    static constexpr int Najwiecej = 32;
    int liczba;                  // the items wanted, at most Najwiecej
    int i = 0;                   // the items found
    qsizetype start = 0;         // where the next item starts
    bool przecinek = false;      // the separator of the last item found is a comma
    StanOkien stan;
    std::uint32_t* od;           // where each item found starts, and its length
    std::uint32_t* dl;

    // One window at `w`: `parzystosc` is ParzystoscOdPoczatku of its quotes, `lfPo` tells that the byte after
    // it is an LF. False when the reading by windows stops here.
    __attribute__((always_inline)) bool okno(const MaskiOkna& m, std::uint64_t parzystosc, std::uint64_t lfPo, qsizetype w,
                                             bool, bool) {
        const SeparatoryOkna sep = Separatory(m, parzystosc, lfPo, stan);
        for (std::uint64_t konce = sep.konce; konce; konce &= konce - 1) {
            const int e = __builtin_ctzll(konce);
            const qsizetype koniec = w + e;
            od[i] = static_cast<std::uint32_t>(start);
            dl[i] = static_cast<std::uint32_t>(koniec - start);
            przecinek = (m.przecinki >> e) & 1;
            start = koniec + 1 + static_cast<qsizetype>((sep.crlf >> e) & 1);  // CR LF is one line end
            if (++i == liczba) return false;
        }
        return sep.calosc;
    }
};
}  // namespace

int CzytnikPozycji::czytajPola(Item* const* pola, int liczba) {
    // The items go straight into the fields, and the buffer is counted once for all of them. The plain items
    // are read a window after another; from the first other one on, item after item, the reader's state in
    // registers while the items end inside the window.
    const detail::BuforPozycji* bufor = dane_.bufor_;
    int i = 0;
    std::int64_t wskazuja[4] = {};  // the items read, by the part of the count they go to
    const Skanowanie skanowanie = BiezaceSkanowanie();
    while (i < liczba) {
        std::uint32_t od[PolaRekordu::Najwiecej], dl[PolaRekordu::Najwiecej];
        PolaRekordu s{std::min(liczba - i, PolaRekordu::Najwiecej)};
        s.start = poz_;
        s.od = od;
        s.dl = dl;
        if (!Oknami(skanowanie, d_, n_, s)) break;
        for (int j = 0; j < s.i; ++j) {
            Item& pole = *pola[i + j];
            pole.zwolnij();
            pole.bufor_ = bufor;
            pole.od_ = od[j];
            pole.dl_ = dl[j];
            ++wskazuja[detail::BuforPozycji::czesc(od[j])];
        }
        if (s.i) {
            i += s.i;
            poz_ = s.start;
            dl_ = dl[s.i - 1];
            poPrzecinku_ = s.przecinek;
            ostatniaUrwana_ = false;
        }
        if (s.i < s.liczba) break;
    }
    detail::OknoCzytnika okno = okno_;
    KrokCzytnika k{poz_, dl_, poPrzecinku_, ostatniaUrwana_};
    for (; i < liczba; ++i) {
        if (k.poz >= n_ && !k.poPrzecinku) break;  // wyczerpany()
        Item& pole = *pola[i];
        pole.zwolnij();
        const qsizetype start = k.poz;
        if (!KrokWOknie(okno, k)) {
            poz_ = k.poz;
            poPrzecinku_ = k.poPrzecinku;
            const qsizetype od = przejdz();
            k = KrokCzytnika{poz_, dl_, poPrzecinku_, ostatniaUrwana_};
            okno = okno_;
            if (od < 0) continue;  // the empty item after a final comma
        }
        pole.bufor_ = bufor;
        pole.od_ = static_cast<std::uint32_t>(start);
        pole.dl_ = static_cast<std::uint32_t>(k.dl);
        ++wskazuja[detail::BuforPozycji::czesc(pole.od_)];
    }
    poz_ = k.poz;
    dl_ = k.dl;
    poPrzecinku_ = k.poPrzecinku;
    ostatniaUrwana_ = k.urwana;
    for (int c = 0; c < 4; ++c) bufor->licznik[c] += wskazuja[c];
    for (int j = i; j < liczba; ++j) pola[j]->zwolnij();
    return i;
}

Item CzytnikPozycji::nastepnySam() {
    Item item;
    const qsizetype od = przejdzPoBajcie();
    if (od < 0) return item;
    item.bufor_ = dane_.bufor_;
    ++dane_.bufor_->licznik[detail::BuforPozycji::czesc(static_cast<std::uint32_t>(od))];
    item.od_ = static_cast<std::uint32_t>(od);
    item.dl_ = static_cast<std::uint32_t>(dl_);
    return item;
}

Item CzytnikPozycji::pozycjaOd(qsizetype pozycja) const {
    WidokPozycji w;
    widokiOd(pozycja, 0, &w, 1);
    return w.item();
}

CzytnikPozycji CzytnikPozycji::odPozycji(qsizetype pozycja) const {
    CzytnikPozycji c(*this);
    c.poz_ = pozycja;
    c.poPrzecinku_ = false;
    c.ostatniaUrwana_ = false;
    return c;
}
