#include "core/records/wyciag_bankowy.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {
// The lines of the file's bytes one after another; the CR of a CR LF end is no part of its line. The bytes stand
// one for one for the characters of the code page, so the lines, tags and places found in them are those of the
// text.
class Linie {
public:
    explicit Linie(QByteArrayView bajty) : b_(bajty) {}
    bool koniec() const { return od_ >= b_.size(); }
    // The next line; call only before the end.
    QByteArrayView nastepna() {
        const char* p = b_.data() + od_;
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(b_.size() - od_));
        const qsizetype koniec = lf ? static_cast<const char*>(lf) - b_.data() : b_.size();
        QByteArrayView l = b_.sliced(od_, koniec - od_);
        if (l.endsWith('\r')) l.chop(1);
        od_ = koniec + 1;
        return l;
    }

private:
    QByteArrayView b_;
    qsizetype od_ = 0;
};

struct BrakZnacznika {
    QString znacznik;
};

// A line of tagged values with the places of its "<" found as the tags are looked for, each once, so that every
// tag is looked for among the places found before the line is looked through further.
class LiniaZnacznikow {
public:
    explicit LiniaZnacznikow(QByteArrayView linia) : l_(linia) {}
    QByteArrayView linia() const { return l_; }
    // Where the tag first stands in the line, letter case ignored; -1 when it is missing. The tags begin with
    // "<", and a letter of the code page outside ASCII never matches an ASCII letter of a tag.
    qsizetype znajdz(QByteArrayView znacznik) {
        // A short tag is compared as one number: the up to four bytes after its "<", ASCII letters in capitals.
        const qsizetype m = znacznik.size();
        const bool krotki = m >= 1 && m <= 5;
        const std::uint32_t szukany = krotki ? Klucz(znacznik, 0) : 0;
        const std::uint32_t maska = m >= 5 ? 0xFFFFFFFFu : (std::uint32_t{1} << (8 * std::max<qsizetype>(m - 1, 0))) - 1;
        const auto zgodny = [&](int k) { return krotki ? (klucz_[k] & maska) == szukany : Zgodny(poz_[k], znacznik); };
        for (int k = 0; k < n_; ++k)
            if (zgodny(k)) return poz_[k];
        // Every "<" before `dalej_` is kept; past the room kept, the rest of the line is looked through each time.
        for (qsizetype p = dalej_; p < l_.size(); ++p) {
            const void* z = std::memchr(l_.data() + p, '<', static_cast<std::size_t>(l_.size() - p));
            if (!z) break;
            p = static_cast<const char*>(z) - l_.data();
            if (n_ < kNajwiecej) {
                poz_[n_] = p;
                klucz_[n_] = Klucz(l_, p);
                dalej_ = p + 1;
                if (zgodny(n_++)) return p;
            } else if (Zgodny(p, znacznik)) {
                return p;
            }
        }
        if (n_ < kNajwiecej) dalej_ = l_.size();
        return -1;
    }

private:
    static constexpr int kNajwiecej = 32;
    // The byte with an ASCII letter in capitals: two bytes match as Zgodny matches them when these are equal.
    static std::uint32_t Wielka(unsigned char a) {
        const unsigned char z = a | 0x20;
        return a < 0x80 && z >= 'a' && z <= 'z' ? static_cast<unsigned char>(a & ~0x20) : a;
    }
    // The four bytes after the "<" at `p` so, the first lowest; 0 for the bytes past the end (no tag holds one).
    static std::uint32_t Klucz(QByteArrayView l, qsizetype p) {
        if (p + 5 > l.size()) {
            std::uint32_t k = 0;
            for (int i = 0; i < 4 && p + 1 + i < l.size(); ++i) k |= Wielka(static_cast<unsigned char>(l[p + 1 + i])) << (8 * i);
            return k;
        }
        std::uint32_t v;
        std::memcpy(&v, l.data() + p + 1, 4);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
        // Wielka on the four bytes at once: the bytes below 0x80 whose value with 0x20 lies from 'a' to 'z'.
        const std::uint32_t siedem = (v | 0x20202020u) & 0x7F7F7F7Fu;
        const std::uint32_t odA = siedem + 0x1F1F1F1Fu, zaZ = siedem + 0x05050505u;
        const std::uint32_t litery = odA & ~zaZ & ~v & 0x80808080u;
        return v & ~(litery >> 2);
    }
    bool Zgodny(qsizetype p, QByteArrayView znacznik) const {
        const qsizetype m = znacznik.size();
        if (p + m > l_.size()) return false;
        for (qsizetype i = 1; i < m; ++i) {
            const auto a = static_cast<unsigned char>(l_[p + i]), b = static_cast<unsigned char>(znacznik[i]);
            if (a == b) continue;
            const unsigned char z = a | 0x20;
            if (a >= 0x80 || z < 'a' || z > 'z' || z != (b | 0x20)) return false;
        }
        return true;
    }

    QByteArrayView l_;
    qsizetype poz_[kNajwiecej];
    std::uint32_t klucz_[kNajwiecej];
    int n_ = 0;
    qsizetype dalej_ = 0;  // where the line is looked through next
};

// The bytes between the first start tag and the first end tag of the line, as TekstMiedzyZnacznikami takes them.
QByteArrayView Wartosc(LiniaZnacznikow& linia, QByteArrayView poczatek, QByteArrayView koniec) {
    const qsizetype p1 = linia.znajdz(poczatek) + 1;  // 0 when missing
    const qsizetype p2 = linia.znajdz(koniec) + 1;
    const qsizetype od = p1 + poczatek.size();
    const qsizetype ile = p2 - od;
    if (ile < 0 || od < 1) throw BrakZnacznika{QString::fromLatin1(koniec)};
    return linia.linia().sliced(od - 1, ile);
}
}  // namespace

QString NazwaWyciagu(int rok, int numer) {
    return QStringLiteral("M010") + QString::number(rok % 10) + QString::number(numer).rightJustified(3, u'0') +
           QStringLiteral(".txt");
}

QString PrzejdzWyciagBankowy(const QByteArray& bajty, const QString& konto,
                             const std::function<void(const QString& data, const OperacjaWyciaguBajty&)>& operacja) {
    Linie linie(bajty);
    bool wBloku = false;
    QString data;
    qsizetype i = 0;  // the lines read: the number of the line read last
    try {
        while (!linie.koniec()) {
            const QByteArrayView b = linie.nastepna();
            ++i;
            if (!wBloku) {
                // A header line is read as text; the others are compared and searched as bytes.
                if (!b.startsWith("<SALDO><NRB>") && !b.startsWith("<NRB>")) continue;
                const QString tekst = ZWindows1250(b);
                const QStringView l = tekst;
                if (l.startsWith(u"<SALDO><NRB>")) {
                    wBloku = l.mid(12, 26) == konto;
                    data = l.mid(l.size() - 17, 10).toString();
                } else if (l.startsWith(u"<NRB>")) {
                    wBloku = l.mid(5, 26) == konto;
                    data = l.mid(l.size() - 18, 10).toString();
                }
                continue;
            }
            if (b == "</KONTO>") {
                wBloku = false;
                continue;
            }
            if (b != "<OPERACJA>") continue;
            // The five lines of the operation; the second, fourth and fifth hold its values.
            const qsizetype linia = i;
            QByteArrayView l[6];
            int mamy = 1;
            for (; mamy < 6 && !linie.koniec(); ++mamy) l[mamy] = linie.nastepna();
            if (mamy < 6) return QStringLiteral("plik kończy się wewnątrz operacji w linii ") + QString::number(linia);
            OperacjaWyciaguBajty o;
            i = linia + 2;
            LiniaZnacznikow l2(l[2]);
            o.konto = Wartosc(l2, "<L0>", "</L0>");
            o.nazwa = Wartosc(l2, "<L1>", "</L1>");
            o.adres = Wartosc(l2, "<L2>", "</L2>");
            i += 2;
            LiniaZnacznikow l4(l[4]);
            o.opis5 = Wartosc(l4, "<L5>", "</L5>");
            o.opis6 = Wartosc(l4, "<L6>", "</L6>");
            ++i;
            LiniaZnacznikow l5(l[5]);
            o.opis9 = Wartosc(l5, "<L9>", "</L9>");
            o.kwota = Wartosc(l5, "<KW>", "</KW>");
            operacja(data, o);
        }
    } catch (const BrakZnacznika& b) {
        return QStringLiteral("brak znacznika ") + b.znacznik + QStringLiteral(" w linii ") + QString::number(i);
    }
    if (wBloku) return QStringLiteral("plik kończy się bez znacznika </KONTO>");
    return {};
}

OdczytWyciagu CzytajWyciagBankowy(const QByteArray& bajty, const QString& konto) {
    OdczytWyciagu wynik;
    wynik.przerwanie = PrzejdzWyciagBankowy(bajty, konto, [&](const QString& data, const OperacjaWyciaguBajty& b) {
        wynik.operacje.push_back({data, ZWindows1250(b.konto), ZWindows1250(b.nazwa), ZWindows1250(b.adres),
                                  ZWindows1250(b.opis5), ZWindows1250(b.opis6), ZWindows1250(b.opis9), ZWindows1250(b.kwota)});
    });
    return wynik;
}
