#include "core/parties/porzadek_partnerow.h"

#include "core/common/kodowanie.h"
#include "core/common/liczby.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Most names begin with a letter; only a text that begins like a number goes to the number reader.
bool MozeBycLiczba(const QString& t) {
    for (QChar c : t) {
        if (c == u' ') continue;
        return c.isDigit() || c == u'-' || c == u'+' || c == u',' || c == u'.';
    }
    return false;
}
}  // namespace

namespace {
// The place of a character among the first differences the Polish collation looks at (its primary weights):
// the blank, then the digits, then the letters with the Polish ones after their base letters, a letter of
// either case at one place. 0 for any other character, which only the collator places.
const std::array<std::uint8_t, 0x180>& MiejscaZnakow() {
    static const std::array<std::uint8_t, 0x180> miejsca = [] {
        std::array<std::uint8_t, 0x180> m{};
        std::uint8_t n = 1;
        m[u' '] = n++;
        for (char16_t c = u'0'; c <= u'9'; ++c) m[c] = n++;
        const std::u16string_view polskie = u"ąćęłńóśź", wielkie = u"ĄĆĘŁŃÓŚŹ";
        const std::u16string_view po = u"acelnosz";  // the letter each Polish one follows
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            m[c] = m[c - u'a' + u'A'] = n++;
            for (std::size_t i = 0; i < po.size(); ++i)
                if (po[i] == c) m[polskie[i]] = m[wielkie[i]] = n++;
        }
        m[u'ż'] = m[u'Ż'] = n++;  // after ź
        return m;
    }();
    return miejsca;
}

// The places of the bytes of the code page: those of the characters they read as.
const std::array<std::uint8_t, 256>& MiejscaBajtow() {
    static const std::array<std::uint8_t, 256> miejsca = [] {
        const std::array<std::uint8_t, 0x180>& znaki = MiejscaZnakow();
        std::array<std::uint8_t, 256> m{};
        for (int b = 0; b < 256; ++b) {
            const char16_t c = ZnakWindows1250(static_cast<unsigned char>(b));
            m[static_cast<std::size_t>(b)] = c < znaki.size() ? znaki[c] : 0;
        }
        return m;
    }();
    return miejsca;
}

constexpr std::uint32_t Liczba = UINT32_MAX - 1, Inna = UINT32_MAX;  // the kinds of a name that is not plain

// The first differences of a name of `n` characters whose places `miejsce(k)` gives, packed ten places to a 64-bit
// word (six bits a place, the first place highest, zeros after the last): the first three words into `pierwsze`,
// any after them appended to `dalsze`. Words compared one after another, a missing word as zero, order as the
// places compared one after another, a shorter name first. Gives the number of words; Inna, with nothing
// appended, when a character has no place.
template <class Miejsca>
std::uint32_t PierwszeRoznice(qsizetype n, Miejsca miejsce, std::uint64_t (&pierwsze)[3],
                              std::vector<std::uint64_t>& dalsze) {
    static_assert(sizeof(std::uint64_t) * 8 >= 60, "ten places of six bits");
    const std::size_t przed = dalsze.size();
    pierwsze[0] = pierwsze[1] = pierwsze[2] = 0;
    std::uint32_t slow = 0;
    for (qsizetype i = 0; i < n; i += 10, ++slow) {
        std::uint64_t slowo = 0;
        const qsizetype koniec = std::min(n, i + 10);
        for (qsizetype k = i; k < koniec; ++k) {
            const std::uint8_t m = miejsce(k);
            if (m == 0) {
                dalsze.resize(przed);
                return Inna;
            }
            slowo |= std::uint64_t{m} << (54 - 6 * (k - i));
        }
        if (slow < 3)
            pierwsze[slow] = slowo;
        else
            dalsze.push_back(slowo);
    }
    return slow;
}

// <0, 0 or >0 as the first differences packed in `a` (`na` words) stand before, with or after those in `b`.
int PorownajRoznice(const std::uint64_t* a, std::uint32_t na, const std::uint64_t* b, std::uint32_t nb) {
    const std::uint32_t n = std::max(na, nb);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint64_t x = i < na ? a[i] : 0, y = i < nb ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}
}  // namespace

void KluczeNazw::reserve(std::size_t ile) {
    miejsca_.reserve(ile);
    zrodla_.reserve(ile);
}

void KluczeNazw::dodajTekst(QString nazwa) {
    const auto i = static_cast<std::uint32_t>(miejsca_.size());
    Miejsce m{{0, 0, 0}, i, Inna};
    Zrodlo z;
    if (MozeBycLiczba(nazwa) && JestLiczbaRegionalna(nazwa)) {
        m.rodzaj = Liczba;
        const double wartosc = LiczbaRegionalna(nazwa);
        std::memcpy(&m.slowo[0], &wartosc, sizeof wartosc);
    } else {
        const std::array<std::uint8_t, 0x180>& miejsca = MiejscaZnakow();
        z.od = static_cast<std::uint32_t>(slowa_.size());
        m.rodzaj = PierwszeRoznice(
            nazwa.size(),
            [&](qsizetype k) {
                const char16_t c = nazwa[k].unicode();
                return c < miejsca.size() ? miejsca[c] : std::uint8_t{0};
            },
            m.slowo, slowa_);
        teksty_.push_back(std::move(nazwa));
        z.tekst = static_cast<std::uint32_t>(teksty_.size());
    }
    miejsca_.push_back(m);
    zrodla_.push_back(z);
}

void KluczeNazw::dodaj(const QString& nazwa) { dodajTekst(nazwa); }

void KluczeNazw::dodaj(QByteArrayView bajty) {
    const std::array<std::uint8_t, 256>& miejsca = MiejscaBajtow();
    const auto znak = [&](qsizetype k) { return static_cast<unsigned char>(bajty[k]); };
    // A name that may begin like a number (its first byte other than a blank a digit) goes the way of its text.
    qsizetype p = 0;
    while (p < bajty.size() && bajty[p] == ' ') ++p;
    if (bajty.size() > static_cast<qsizetype>(UINT32_MAX) || (p < bajty.size() && bajty[p] >= '0' && bajty[p] <= '9'))
        return dodajTekst(ZWindows1250(bajty));
    Miejsce m{{0, 0, 0}, static_cast<std::uint32_t>(miejsca_.size()), 0};
    const Zrodlo z{bajty.data(), static_cast<std::uint32_t>(bajty.size()), 0, static_cast<std::uint32_t>(slowa_.size())};
    m.rodzaj = PierwszeRoznice(bajty.size(), [&](qsizetype k) { return miejsca[znak(k)]; }, m.slowo, slowa_);
    if (m.rodzaj == Inna) return dodajTekst(ZWindows1250(bajty));
    miejsca_.push_back(m);
    zrodla_.push_back(z);
}

void KluczeNazw::dolacz(KluczeNazw&& dalsze) {
    if (miejsca_.empty()) {
        *this = std::move(dalsze);
        return;
    }
    const auto i = static_cast<std::uint32_t>(miejsca_.size()), od = static_cast<std::uint32_t>(slowa_.size()),
               tekst = static_cast<std::uint32_t>(teksty_.size());
    for (Miejsce m : dalsze.miejsca_) {
        m.i += i;
        miejsca_.push_back(m);
    }
    for (Zrodlo z : dalsze.zrodla_) {
        z.od += od;
        if (z.tekst) z.tekst += tekst;
        zrodla_.push_back(z);
    }
    slowa_.insert(slowa_.end(), dalsze.slowa_.begin(), dalsze.slowa_.end());
    teksty_.insert(teksty_.end(), std::make_move_iterator(dalsze.teksty_.begin()),
                   std::make_move_iterator(dalsze.teksty_.end()));
}

std::vector<std::size_t> PorzadekWgNazwy(KluczeNazw klucze) {
    // Every name gets its sort key once; comparing keys is far cheaper than collating texts again and again.
    // Two plain names whose first differences differ stand in the order of those (the collator looks at nothing
    // else then); any other two go by the collator's keys, made when first needed.
    using Miejsce = KluczeNazw::Miejsce;
    if (klucze.size() > UINT32_MAX) throw std::length_error("names");
    std::optional<QCollator> collator;
    std::vector<std::optional<QCollatorSortKey>> tekstowe;
    const auto klucz = [&](std::uint32_t i) -> const QCollatorSortKey& {
        if (!collator) {
            collator.emplace(QLocale(QLocale::Polish, QLocale::Poland));
            collator->setCaseSensitivity(Qt::CaseSensitive);
            tekstowe.resize(klucze.size());
        }
        std::optional<QCollatorSortKey>& k = tekstowe[i];
        if (!k) {
            const KluczeNazw::Zrodlo& z = klucze.zrodla_[i];
            k = collator->sortKey(z.tekst ? klucze.teksty_[z.tekst - 1] : ZWindows1250(QByteArrayView(z.bajty, z.dl)));
        }
        return *k;
    };
    const auto wartosc = [](const Miejsce& m) {
        double w = 0;
        std::memcpy(&w, &m.slowo[0], sizeof w);
        return w;
    };
    const std::uint64_t* const slowa = klucze.slowa_.data();
    std::stable_sort(klucze.miejsca_.begin(), klucze.miejsca_.end(), [&](const Miejsce& a, const Miejsce& b) {
        if (a.rodzaj < Liczba && b.rodzaj < Liczba) {
            if (a.slowo[0] != b.slowo[0]) return a.slowo[0] < b.slowo[0];
            if (a.slowo[1] != b.slowo[1]) return a.slowo[1] < b.slowo[1];
            if (a.slowo[2] != b.slowo[2]) return a.slowo[2] < b.slowo[2];
            if (a.rodzaj > 3 || b.rodzaj > 3) {
                const std::uint32_t na = a.rodzaj > 3 ? a.rodzaj - 3 : 0, nb = b.rodzaj > 3 ? b.rodzaj - 3 : 0;
                if (const int r = PorownajRoznice(slowa + klucze.zrodla_[a.i].od, na, slowa + klucze.zrodla_[b.i].od, nb))
                    return r < 0;
            }
            return klucz(a.i).compare(klucz(b.i)) < 0;
        }
        const bool la = a.rodzaj == Liczba, lb = b.rodzaj == Liczba;
        if (la != lb) return la;
        if (la) return wartosc(a) < wartosc(b);
        return klucz(a.i).compare(klucz(b.i)) < 0;
    });
    std::vector<std::size_t> wynik;
    wynik.reserve(klucze.size());
    for (const Miejsce& m : klucze.miejsca_) wynik.push_back(m.i);
    return wynik;
}

std::vector<std::size_t> PorzadekWgNazwy(const std::vector<QString>& nazwy) {
    KluczeNazw klucze;
    klucze.reserve(nazwy.size());
    for (const QString& n : nazwy) klucze.dodaj(n);
    return PorzadekWgNazwy(std::move(klucze));
}

bool SortujPartnerow(Dialogs& dialogs, const std::function<bool()>& sortuj, const QString& pytanie) {
    const QString tytul = QStringLiteral("Sortowanie");
    if (dialogs.Komunikat(pytanie, Przyciski::TakNie, Ikona::Pytanie, tytul) != Odpowiedz::Tak) return false;
    if (!sortuj()) return false;
    dialogs.Komunikat(QStringLiteral("Zbior posortowany i zapisany! "), Przyciski::OK, Ikona::Wykrzyknik, tytul);
    return true;
}

std::vector<std::size_t> BezPodwojnych(const std::vector<std::optional<QString>>& klucze) {
    std::vector<std::size_t> zostaja;
    zostaja.reserve(klucze.size());
    for (std::size_t i = 0; i < klucze.size(); ++i) {
        // Within a run every key is the same, so the row above stands for the run's first row.
        const bool powtorzenie = i > 0 && klucze[i] && klucze[i - 1] && *klucze[i] == *klucze[i - 1];
        if (!powtorzenie) zostaja.push_back(i);
    }
    return zostaja;
}

std::optional<int> KolumnaPodwojnych(const std::optional<QString>& odpowiedz, int ostatniaKolumna) {
    if (!odpowiedz) return std::nullopt;
    const std::optional<int> kolumna = LiczbaCalkowita(*odpowiedz);
    if (!kolumna || *kolumna < 0 || *kolumna > ostatniaKolumna) return std::nullopt;
    return kolumna;
}

std::optional<int> KolumnaPodwojnychZaokraglona(const std::optional<QString>& odpowiedz, int ostatniaKolumna) {
    if (!odpowiedz) return std::nullopt;
    const QString t = odpowiedz->trimmed();
    if (t.isEmpty() || !JestLiczbaRegionalna(t, Kropka::JakPrzecinek)) return std::nullopt;
    const double wartosc = std::nearbyint(LiczbaRegionalna(t, Kropka::JakPrzecinek));  // halves to even, as the default rounding mode
    if (wartosc < 0 || wartosc > ostatniaKolumna) return std::nullopt;
    return static_cast<int>(wartosc);
}
