#include "core/formats/item.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/teksty.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__SSE2__)
#include <immintrin.h>
#endif

namespace detail {
// A view of the bytes of a reader's item.
struct NowyWidok {
    static WidokPozycji Z(const BuforPozycji* bufor, qsizetype od, qsizetype dl) {
        return WidokPozycji(bufor, static_cast<std::uint32_t>(od), static_cast<std::uint32_t>(dl));
    }
};
}  // namespace detail

namespace {
inline bool odstep(char c) { return c == ' ' || c == '\t'; }
inline bool koniecLinii(char c) { return c == '\r' || c == '\n'; }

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

Item Item::ZBajtow(Forma forma, QByteArray tresc) {
    Item i;
    auto* b = new detail::BuforPozycji;
    if (forma == Forma::Tekst) {
        b->dane.reserve(tresc.size() + 2);
        b->dane.append('"');
        b->dane.append(tresc);
        b->dane.append('"');
    } else {
        b->dane = std::move(tresc);
    }
    b->licznik[0] = 1;  // the item or the reader at the start of the bytes
    i.bufor_ = b;
    i.dl_ = static_cast<std::uint32_t>(b->dane.size());
    return i;
}

Item Item::Tekst(const QString& tekst) {
    QString t = tekst;
    ZamienCudzyslowy(t);
    if (t.contains(u'\r') || t.contains(u'\n'))  // (a text without them is not copied)
        for (QChar& c : t)
            if (c == u'\r' || c == u'\n') c = u' ';
    return ZBajtow(Forma::Tekst, DoWindows1250(t));
}

Item Item::Liczba(double wartosc) {
    if (wartosc == 0) wartosc = 0;  // no "-0"
    return ZBajtow(Forma::Liczba, QByteArray::number(wartosc, 'g', 15));
}

Item Item::Liczba(long long wartosc) { return ZBajtow(Forma::Liczba, QByteArray::number(wartosc)); }

Item Item::LiczbaZTekstu(const QString& tekst) {
    QString t = tekst.trimmed();
    t.replace(u',', u'.');
    return t.isEmpty() ? Item() : ZBajtow(Forma::Liczba, DoWindows1250(t));
}

QString WidokPozycji::tekst() const { return ZWindows1250(wartoscBajty()); }

QString Item::tekst() const { return widok().tekst(); }

CzytnikPozycji::CzytnikPozycji(QByteArray dane) {
    // Items address their bytes with 32 bits: a larger file is no data file of this program.
    if (dane.size() > static_cast<qsizetype>(UINT32_MAX))
        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
    auto* b = new detail::BuforPozycji;
    b->dane = std::move(dane);
    b->licznik[0] = 1;  // the item or the reader at the start of the bytes
    b->zPliku = true;
    dane_.bufor_ = b;
    d_ = b->dane.constData();
    n_ = b->dane.size();
}

bool CzytnikPozycji::koniec() const {
    for (qsizetype p = poz_; p < n_; ++p)
        if (!odstep(d_[p]) && !koniecLinii(d_[p]) && d_[p] != '\x1a') return false;
    return true;
}

void BladKoncaPliku() { throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku)); }

namespace {
// Which bytes of 64 are blanks, quotes, commas, CRs and LFs, a bit a byte.
struct MaskiOkna {
    std::uint64_t odstepy = 0, cudzyslowy = 0, przecinki = 0, cr = 0, lf = 0;
};

#if defined(__SSE2__)
// The bytes of 64 equal to `z`, a bit a byte.
inline std::uint64_t BitySse2(const __m128i* x, __m128i z) {
    const auto bity = [&](int k) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x[k], z)))) << (16 * k);
    };
    return bity(0) | bity(1) | bity(2) | bity(3);
}
// The masks of the passes a window after another, which look at no blanks (odstepy stays empty).
inline MaskiOkna SeparatorySse2(const char* d) {
    const __m128i x[4] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(d)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 32)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 48))};
    MaskiOkna m;
    m.cudzyslowy = BitySse2(x, _mm_set1_epi8('"'));
    m.przecinki = BitySse2(x, _mm_set1_epi8(','));
    m.cr = BitySse2(x, _mm_set1_epi8('\r'));
    m.lf = BitySse2(x, _mm_set1_epi8('\n'));
    return m;
}

MaskiOkna MaskiSse2(const char* d) {
    const __m128i spacja = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), cudzyslow = _mm_set1_epi8('"'),
                  przecinek = _mm_set1_epi8(','), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    MaskiOkna m;
    for (int k = 0; k < 4; ++k) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16 * k));
        const auto bity = [&](__m128i r) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(r))) << (16 * k);
        };
        m.odstepy |= bity(_mm_or_si128(_mm_cmpeq_epi8(x, spacja), _mm_cmpeq_epi8(x, tab)));
        m.cudzyslowy |= bity(_mm_cmpeq_epi8(x, cudzyslow));
        m.przecinki |= bity(_mm_cmpeq_epi8(x, przecinek));
        m.cr |= bity(_mm_cmpeq_epi8(x, cr));
        m.lf |= bity(_mm_cmpeq_epi8(x, lf));
    }
    return m;
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TORVAN_AVX2 1
__attribute__((target("avx2"), always_inline)) inline MaskiOkna MaskiAvx2Wprost(const char* d) {
    const __m256i spacja = _mm256_set1_epi8(' '), tab = _mm256_set1_epi8('\t'), cudzyslow = _mm256_set1_epi8('"'),
                  przecinek = _mm256_set1_epi8(','), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    MaskiOkna m;
    for (int k = 0; k < 2; ++k) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + 32 * k));
        // (no lambda here: it would not take this function's target)
        const int p = 32 * k;
        m.odstepy |= static_cast<std::uint64_t>(static_cast<unsigned>(
                         _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(x, spacja), _mm256_cmpeq_epi8(x, tab)))))
                     << p;
        m.cudzyslowy |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, cudzyslow)))) << p;
        m.przecinki |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, przecinek)))) << p;
        m.cr |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, cr)))) << p;
        m.lf |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, lf)))) << p;
    }
    return m;
}
__attribute__((target("avx2"))) MaskiOkna MaskiAvx2(const char* d) { return MaskiAvx2Wprost(d); }

// With AVX-512 each mask of a window is one compare of one load.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline MaskiOkna SeparatoryAvx512(const char* d) {
    const __m512i x = _mm512_loadu_si512(d);
    MaskiOkna m;
    m.cudzyslowy = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('"'));
    m.przecinki = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(','));
    m.cr = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\r'));
    m.lf = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\n'));
    return m;
}
__attribute__((target("avx512f,avx512bw"))) MaskiOkna MaskiAvx512(const char* d) {
    const __m512i x = _mm512_loadu_si512(d);
    MaskiOkna m = SeparatoryAvx512(d);
    m.odstepy = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(' ')) | _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8('\t'));
    return m;
}

// The bytes of 64 equal to `z`, a bit a byte.
__attribute__((target("avx2"), always_inline)) inline std::uint64_t BityAvx2(__m256i a, __m256i b, __m256i z) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, z))) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, z)))) << 32;
}
// The masks of the passes a window after another, which look at no blanks (odstepy stays empty).
__attribute__((target("avx2"), always_inline)) inline MaskiOkna SeparatoryAvx2(const char* d) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + 32));
    MaskiOkna m;
    m.cudzyslowy = BityAvx2(a, b, _mm256_set1_epi8('"'));
    m.przecinki = BityAvx2(a, b, _mm256_set1_epi8(','));
    m.cr = BityAvx2(a, b, _mm256_set1_epi8('\r'));
    m.lf = BityAvx2(a, b, _mm256_set1_epi8('\n'));
    return m;
}
#endif

Skanowanie WybraneSkanowanie() {
#if defined(TORVAN_AVX2)
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi2")) return Skanowanie::Avx512;
    if (__builtin_cpu_supports("avx2")) return Skanowanie::Avx2;
#endif
#if defined(__SSE2__)
    return Skanowanie::Sse2;
#else
    return Skanowanie::PoBajcie;
#endif
}

Skanowanie& BiezaceSkanowanie() {
    static Skanowanie s = WybraneSkanowanie();
    return s;
}
}  // namespace

Skanowanie SkanowanieCzytnika() { return BiezaceSkanowanie(); }

Skanowanie UstawSkanowanie(Skanowanie s) {
    const Skanowanie poprzednie = BiezaceSkanowanie();
    const auto szerokosc = [](Skanowanie w) {
        switch (w) {
        case Skanowanie::Avx512: return 3;
        case Skanowanie::Avx2: return 2;
        case Skanowanie::Sse2: return 1;
        case Skanowanie::PoBajcie: break;
        }
        return 0;
    };
    if (szerokosc(s) > szerokosc(WybraneSkanowanie())) s = WybraneSkanowanie();
#if !defined(__SSE2__)
    s = Skanowanie::PoBajcie;
#endif
    BiezaceSkanowanie() = s;
    return poprzednie;
}

namespace {
// The masks of the 64 bytes at `d` the way the reader scans; false when it scans byte by byte.
inline bool MaskiWOknie(const char* d, MaskiOkna& m) {
    switch (BiezaceSkanowanie()) {
#if defined(TORVAN_AVX2)
    case Skanowanie::Avx512: m = MaskiAvx512(d); return true;
    case Skanowanie::Avx2: m = MaskiAvx2(d); return true;
#endif
#if defined(__SSE2__)
    case Skanowanie::Sse2: m = MaskiSse2(d); return true;
#endif
    default: return false;
    }
}

// For each bit, the parity of the bits set up to it and at it: the bytes from an opening quote up to the
// next quote.
inline std::uint64_t ParzystoscOdPoczatku(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}
}  // namespace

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
// Where a window of 64 bytes read by the plain rule (see PolaRekordu) goes on from the window before it.
struct StanOkien {
    // (masks, not flags: a flag would be tested with a branch that the bytes make hard to foresee)
    std::uint64_t wTekscie = 0;   // all ones: the window before ended inside a text
    std::uint64_t crNaKoncu = 0;  // 1: the window before ended with a CR
    std::uint64_t poczatek = 1;  // bit 0 of the window starts an item
};

// The separators of the items of one window read by the plain rule, up to the first place where that rule may
// differ from the reader's: `parzystosc` is ParzystoscOdPoczatku of the window's quotes, `lfPo` is 1 when the
// byte after it is an LF; `stan` goes on to the next window.
struct SeparatoryOkna {
    std::uint64_t konce;  // the first byte of each separator
    std::uint64_t crlf;   // a CR with an LF after it
    bool calosc;          // the rule holds to the end of the window
};
__attribute__((always_inline)) inline SeparatoryOkna Separatory(const MaskiOkna& m, std::uint64_t parzystosc, std::uint64_t lfPo,
                                                                StanOkien& stan) {
    const std::uint64_t tekst = parzystosc ^ stan.wTekscie;
    const std::uint64_t crlf = m.cr & (m.lf >> 1 | lfPo << 63);
    const std::uint64_t lfPoCr = m.lf & (m.cr << 1 | stan.crNaKoncu);                 // the LF of a CR LF
    const std::uint64_t pierwsze = (m.przecinki | m.cr | (m.lf & ~lfPoCr)) & ~tekst;  // a separator begins
    const std::uint64_t ostatnie = (m.przecinki | m.lf | (m.cr & ~crlf)) & ~tekst;     // a separator ends
    const std::uint64_t poczatki = ostatnie << 1 | stan.poczatek;
    const std::uint64_t inne = (m.cudzyslowy & tekst & ~poczatki) | ((m.cr | m.lf) & tekst);
    stan.wTekscie = 0 - (tekst >> 63);
    stan.crNaKoncu = m.cr >> 63;
    stan.poczatek = ostatnie >> 63;
    return {inne ? pierwsze & ((inne & (~inne + 1)) - 1) : pierwsze, crlf, inne == 0};
}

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

namespace {
#if defined(TORVAN_AVX2)
// ParzystoscOdPoczatku in one carry-less multiply.
__attribute__((target("pclmul"), always_inline)) inline std::uint64_t ParzystoscClmul(std::uint64_t x) {
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_clmulepi64_si128(
        _mm_set_epi64x(0, static_cast<long long>(x)), _mm_set1_epi8(static_cast<char>(0xFF)), 0)));
}
#endif

// 1 when the byte after the window at `w` stands in the bytes and is an LF, else 0 (without a branch).
__attribute__((always_inline)) inline std::uint64_t LfPoOknie(const char* d, qsizetype w, qsizetype n) {
    const bool jest = w + 64 < n;
    return static_cast<std::uint64_t>(jest & (d[jest ? w + 64 : w] == '\n'));
}

// The pass over windows of one way of scanning, built for the target CEL: MASKI gives the masks of a window,
// PARZYSTOSC the parity of its quotes, POPCNT and BMI2 tell the step that it may use those instructions.
// (one body for every target: a function takes the instructions of its own target only)
//
// Okna<WAY>(d, w, kres, n, s): the windows from `w` on that end by `kres`, while `s.okno()` goes on, the state a
// copy in registers (a store to it could change the bytes read as far as the compiler knows, and it would stay
// in memory); gives the window it stopped at. With `Naprzod` the masks of the next window are made before the
// step of one goes on, so that they stay when a branch of the step was foreseen wrong: a long pass gains by
// it, one that stops after a window or two (the items of one record) loses.
#define TORVAN_OKNA(SPOSOB, CEL, MASKI, PARZYSTOSC, POPCNT, BMI2)                                              \
    template <bool Naprzod, class Krok>                                                                        \
    CEL qsizetype Okna##SPOSOB(const char* d, qsizetype w, qsizetype kres, qsizetype n, Krok& wynik) {          \
        if (w + 64 > kres) return w;                                                                           \
        Krok s = wynik;                                                                                        \
        MaskiOkna m = MASKI(d + w);                                                                            \
        std::uint64_t parzystosc = PARZYSTOSC(m.cudzyslowy);                                                   \
        for (; w + 64 <= kres; w += 64) {                                                                      \
            if constexpr (Naprzod) {                                                                           \
                _mm_prefetch(d + w + 1024, _MM_HINT_T0);                                                       \
                const bool jestNastepne = w + 128 <= kres;                                                     \
                const MaskiOkna nastepne = MASKI(d + (jestNastepne ? w + 64 : w));                             \
                const std::uint64_t parzystoscNastepnego = PARZYSTOSC(nastepne.cudzyslowy);                    \
                /* (the LF after the window is the first byte of the next one) */                             \
                const std::uint64_t lfPo = jestNastepne ? nastepne.lf & 1 : LfPoOknie(d, w, n);                \
                if (!s.okno(m, parzystosc, lfPo, w, POPCNT, BMI2)) break;                                      \
                m = nastepne;                                                                                  \
                parzystosc = parzystoscNastepnego;                                                             \
            } else {                                                                                           \
                if (!s.okno(m, parzystosc, LfPoOknie(d, w, n), w, POPCNT, BMI2)) break;                        \
                if (w + 128 <= kres) {                                                                         \
                    m = MASKI(d + w + 64);                                                                     \
                    parzystosc = PARZYSTOSC(m.cudzyslowy);                                                     \
                }                                                                                              \
            }                                                                                                  \
        }                                                                                                      \
        wynik = s;                                                                                             \
        return w;                                                                                              \
    }
#if defined(TORVAN_AVX2)
TORVAN_OKNA(Avx512, __attribute__((target("avx512f,avx512bw,avx2,popcnt,pclmul"))), SeparatoryAvx512,
            ParzystoscClmul, true, true)
TORVAN_OKNA(Avx2, __attribute__((target("avx2,popcnt,pclmul"))), SeparatoryAvx2, ParzystoscClmul, true, false)
#endif
#if defined(__SSE2__)
TORVAN_OKNA(Sse2, , SeparatorySse2, ParzystoscOdPoczatku, false, false)
#endif

// Okna<WAY> of the reader's way of scanning; -1 when it scans byte by byte.
template <bool Naprzod, class Krok>
inline qsizetype OknaWybrane(Skanowanie skanowanie, const char* d, qsizetype w, qsizetype kres, qsizetype n, Krok& s) {
    switch (skanowanie) {
#if defined(TORVAN_AVX2)
    case Skanowanie::Avx512: return OknaAvx512<Naprzod>(d, w, kres, n, s);
    case Skanowanie::Avx2: return OknaAvx2<Naprzod>(d, w, kres, n, s);
#endif
#if defined(__SSE2__)
    case Skanowanie::Sse2: return OknaSse2<Naprzod>(d, w, kres, n, s);
#endif
    default: return -1;
    }
}

// False, with nothing read, when the reader scans byte by byte.
template <class Czytanie>
inline bool Oknami(Skanowanie skanowanie, const char* d, qsizetype n, Czytanie& s) {
    s.stan = StanOkien{};
    return OknaWybrane<false>(skanowanie, d, s.start, n, n, s) >= 0;
}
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

namespace {
using detail::PomijanieOknami;

inline bool Ignorowany(char c) { return odstep(c) || koniecLinii(c) || c == '\x1a'; }

inline int Bity(std::uint64_t x, bool popcnt) {
    if (popcnt) return __builtin_popcountll(x);
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

#if defined(TORVAN_AVX2)
// The bits of `zrodlo` from the lowest on put in the places of the bits set of `maska` (BMI2 pdep).
// (written out: the intrinsic would need a target of BMI2 in every pass that shares the steps using it)
inline std::uint64_t Rozloz(std::uint64_t zrodlo, std::uint64_t maska) {
    std::uint64_t wynik;
    asm("pdep %2, %1, %0" : "=r"(wynik) : "r"(zrodlo), "rm"(maska));
    return wynik;
}
#endif

// The place of the k-th bit set of `x` (k from 1; x has at least k): one deposit with BMI2, else a loop.
inline int KtyBit(std::uint64_t x, int k, bool bmi2) {
#if defined(TORVAN_AVX2)
    if (bmi2) return __builtin_ctzll(Rozloz(std::uint64_t{1} << (k - 1), x));
#else
    (void)bmi2;
#endif
    for (int i = 1; i < k; ++i) x &= x - 1;
    return __builtin_ctzll(x);
}

// The place after the separator that begins at `e` of the bytes `d`: CR LF is one line end. (The byte after
// the last one is the terminating zero of the bytes, or one in place when they come in pieces.)
__attribute__((always_inline)) inline qsizetype PoSeparatorze(const char* d, qsizetype e) {
    return e + 1 + static_cast<qsizetype>(d[e] == '\r' && d[e + 1] == '\n');
}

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

namespace {
// The pass of PrzejdzWybranePola, 64 bytes after 64 bytes by the plain rule of PolaRekordu: the separators of a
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
                       PartiaWybranychPol::Rekordow};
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

namespace {
#if defined(TORVAN_AVX2)
// The bytes of d[0, n) that are `a` or `b` up to the last whole 64 of them, counted 64 at a time; `p` is left
// after them.
__attribute__((target("avx512f,avx512bw,popcnt"))) std::size_t LiczbaZnakowAvx512(const unsigned char* d, qsizetype n,
                                                                                  char a, char b, qsizetype& p) {
    const __m512i za = _mm512_set1_epi8(a), zb = _mm512_set1_epi8(b);
    std::size_t wynik = 0;
    for (; p + 64 <= n; p += 64) {
        const __m512i x = _mm512_loadu_si512(d + p);
        wynik += static_cast<std::size_t>(
            __builtin_popcountll(_mm512_cmpeq_epi8_mask(x, za) | _mm512_cmpeq_epi8_mask(x, zb)));
    }
    return wynik;
}
#endif

// The number of bytes of `dane` that are `a` or `b`, counted the widest way the reader scans.
std::size_t LiczbaZnakow(QByteArrayView dane, char a, char b) {
    const auto* d = reinterpret_cast<const unsigned char*>(dane.data());
    const qsizetype n = dane.size();
    std::size_t wynik = 0;
    qsizetype p = 0;
#if defined(TORVAN_AVX2)
    if (BiezaceSkanowanie() == Skanowanie::Avx512) wynik = LiczbaZnakowAvx512(d, n, a, b, p);
#endif
#if defined(__SSE2__)
    const __m128i za = _mm_set1_epi8(a), zb = _mm_set1_epi8(b), zero = _mm_setzero_si128();
    while (p + 16 <= n) {
        // Each byte of `suma` counts the bytes of its column over at most 255 rounds.
        __m128i suma = zero;
        for (int runda = 0; runda < 255 && p + 16 <= n; ++runda, p += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + p));
            suma = _mm_sub_epi8(suma, _mm_or_si128(_mm_cmpeq_epi8(x, za), _mm_cmpeq_epi8(x, zb)));
        }
        const __m128i s = _mm_sad_epu8(suma, zero);
        wynik += static_cast<std::size_t>(_mm_cvtsi128_si32(s)) + static_cast<std::size_t>(_mm_extract_epi16(s, 4));
    }
#endif
    for (; p < n; ++p) wynik += d[p] == static_cast<unsigned char>(a) || d[p] == static_cast<unsigned char>(b);
    return wynik;
}
}  // namespace

std::size_t LiczbaZnakowLF(QByteArrayView dane) { return LiczbaZnakow(dane, '\n', '\n'); }

std::size_t LiczbaLiniiNaZapas(QByteArrayView dane) {
    // A megabyte tells the lines of a file of records of one shape; a little more room is kept than it tells.
    constexpr qsizetype Probka = qsizetype{1} << 20;
    if (dane.size() <= 2 * Probka) return LiczbaZnakowLF(dane);
    const double naBajt = static_cast<double>(LiczbaZnakowLF(dane.first(Probka))) / static_cast<double>(Probka);
    return static_cast<std::size_t>(naBajt * 1.05 * static_cast<double>(dane.size())) + 64;
}

bool WierszeWMiejscu(QByteArrayView bajty, std::size_t rekordow) {
    // Each record has its CR LF: any other line end makes the count larger.
    return LiczbaZnakow(bajty, '\r', '\n') == 2 * rekordow;
}

std::vector<Item> CzytnikPozycji::wszystkie() {
    std::vector<Item> wynik;
    while (!koniec()) wynik.push_back(nastepny());
    return wynik;
}

namespace {
// The bytes of a record whose items all stand where they were read, one after another with the separators
// the writer would put between and after them: the record is then written as one copy of those bytes, which
// are the very bytes the writer would put together item by item. Empty otherwise.
QByteArrayView RekordWMiejscu(const Item* const* pola, std::size_t liczba, bool wiersz) {
    if (liczba == 0) return {};
    const char* start = pola[0]->surowe().data();
    if (!start || !pola[0]->zPliku()) return {};
    const char* p = start;
    for (std::size_t i = 0; i < liczba; ++i) {
        const QByteArrayView s = pola[i]->surowe();
        if (s.data() != p) return {};
        p += s.size();
        // A separator read from the file lies inside its bytes; past their end stands the terminating zero.
        if (wiersz && i + 1 < liczba) {
            if (*p != ',') return {};
            ++p;
        } else {
            if (p[0] != '\r' || p[1] != '\n') return {};
            p += 2;
        }
    }
    return QByteArrayView(start, p - start);
}

// Puts the items together one by one, with one resize and plain copies; in a line, items that stand one after
// another where they were read, a comma between them, go in as one copy of those bytes.
void ZapiszPoPozycji(QByteArray& wyjscie, const Item* const* pola, std::size_t liczba, bool wiersz) {
    qsizetype dlugosc = wiersz ? static_cast<qsizetype>(liczba ? liczba - 1 : 0) + 2 : static_cast<qsizetype>(liczba) * 2;
    for (std::size_t i = 0; i < liczba; ++i) dlugosc += pola[i]->surowe().size();
    const qsizetype start = wyjscie.size();
    wyjscie.resize(start + dlugosc);
    char* w = wyjscie.data() + start;
    for (std::size_t i = 0; i < liczba;) {
        if (wiersz && i) *w++ = ',';
        const QByteArrayView s = pola[i]->surowe();
        const char* koniec = s.data() + s.size();
        std::size_t j = i + 1;
        // A separator read from the file lies inside its bytes; past their end stands the terminating zero.
        if (wiersz && s.data())
            for (; j < liczba && *koniec == ','; ++j) {
                const QByteArrayView t = pola[j]->surowe();
                if (t.data() != koniec + 1) break;
                koniec = t.data() + t.size();
            }
        if (koniec != s.data()) std::memcpy(w, s.data(), static_cast<std::size_t>(koniec - s.data()));
        w += koniec - s.data();
        if (!wiersz) {
            *w++ = '\r';
            *w++ = '\n';
        }
        i = j;
    }
    if (wiersz) {
        *w++ = '\r';
        *w++ = '\n';
    }
}
}  // namespace

void ZapiszPozycje(QByteArray& wyjscie, const Item* const* pola, std::size_t liczba, Ksztalt ksztalt) {
    const bool wiersz = ksztalt == Ksztalt::WierszNaRekord;
    if (const QByteArrayView r = RekordWMiejscu(pola, liczba, wiersz); !r.isEmpty()) wyjscie.append(r);
    else ZapiszPoPozycji(wyjscie, pola, liczba, wiersz);
}

void PisarzRekordow::rekord(const Item* const* pola, std::size_t liczba, Ksztalt ksztalt) {
    const bool wiersz = ksztalt == Ksztalt::WierszNaRekord;
    const QByteArrayView r = RekordWMiejscu(pola, liczba, wiersz);
    if (!r.isEmpty() && r.data() == do_) {
        do_ = r.data() + r.size();
        return;
    }
    zakoncz();
    if (!r.isEmpty()) {
        od_ = r.data();
        do_ = od_ + r.size();
    } else {
        ZapiszPoPozycji(wyjscie_, pola, liczba, wiersz);
    }
}

void PisarzRekordow::bajty(QByteArrayView bajty) {
    if (bajty.isEmpty()) return;
    if (bajty.data() != do_) {
        zakoncz();
        od_ = bajty.data();
    }
    do_ = bajty.data() + bajty.size();
}

void PisarzRekordow::zakoncz() {
    if (od_ != do_) {
        if (tresc_) tresc_->cudze(QByteArrayView(od_, do_ - od_));
        else wyjscie_.append(QByteArrayView(od_, do_ - od_));
    }
    od_ = do_ = nullptr;
}

void TrescWKawalkach::cudze(QByteArrayView bajty) {
    if (wlasne_.size() > wKawalkach_) kawalki_.push_back({nullptr, wKawalkach_, wlasne_.size() - wKawalkach_});
    wKawalkach_ = wlasne_.size();
    if (!bajty.isEmpty()) kawalki_.push_back({bajty.data(), 0, bajty.size()});
}

std::vector<QByteArrayView> TrescWKawalkach::kawalki() const {
    std::vector<QByteArrayView> wynik;
    wynik.reserve(kawalki_.size() + 1);
    for (const Kawalek& k : kawalki_)
        wynik.push_back(k.cudzy ? QByteArrayView(k.cudzy, k.dl) : QByteArrayView(wlasne_).sliced(k.od, k.dl));
    if (wlasne_.size() > wKawalkach_) wynik.push_back(QByteArrayView(wlasne_).sliced(wKawalkach_));
    return wynik;
}

QByteArray TrescWKawalkach::razem() const {
    QByteArray wynik;
    for (const QByteArrayView k : kawalki()) wynik.append(k);
    return wynik;
}

void ZapiszPozycje(QByteArray& wyjscie, const std::vector<Item>& pola, Ksztalt ksztalt) {
    std::vector<const Item*> wskazniki;
    wskazniki.reserve(pola.size());
    for (const Item& p : pola) wskazniki.push_back(&p);
    ZapiszPozycje(wyjscie, wskazniki.data(), wskazniki.size(), ksztalt);
}

bool CzytajPozycjeStale(QByteArray dane, Item* pozycje, std::size_t liczba) {
    CzytnikPozycji czytnik(std::move(dane));
    for (std::size_t i = 0; i < liczba; ++i) {
        if (czytnik.wyczerpany()) return false;
        pozycje[i] = czytnik.nastepny();
    }
    return !czytnik.ostatniaUrwana();
}
