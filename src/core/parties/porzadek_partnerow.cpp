#include "core/parties/porzadek_partnerow.h"

#include "core/common/liczby.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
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

// The first differences of a name that holds only the characters above, packed ten places to a 64-bit word
// (six bits a place, the first place highest, zeros after the last), appended to `slowa`: words compared one
// after another, a missing word as zero, order as the places compared one after another, a shorter name
// first. False, with nothing appended, for any other name.
bool PierwszeRoznice(const QString& nazwa, std::vector<std::uint64_t>& slowa) {
    static_assert(sizeof(std::uint64_t) * 8 >= 60, "ten places of six bits");
    const std::array<std::uint8_t, 0x180>& miejsca = MiejscaZnakow();
    const std::size_t przed = slowa.size();
    std::uint64_t slowo = 0;
    int wSlowie = 0;
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        const char16_t c = nazwa[i].unicode();
        const std::uint8_t m = c < miejsca.size() ? miejsca[c] : 0;
        if (m == 0) {
            slowa.resize(przed);
            return false;
        }
        slowo |= std::uint64_t{m} << (54 - 6 * wSlowie);
        if (++wSlowie == 10) {
            slowa.push_back(slowo);
            slowo = 0;
            wSlowie = 0;
        }
    }
    if (wSlowie) slowa.push_back(slowo);
    return true;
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

std::vector<std::size_t> PorzadekWgNazwy(const std::vector<QString>& nazwy) {
    // Every name gets its sort key once; comparing keys is far cheaper than collating texts again and again.
    // Two names of the plain characters whose first differences differ stand in the order of those (the
    // collator looks at nothing else then); any other two go by the collator's keys, made when first needed.
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseSensitive);
    static_assert(sizeof(std::uint32_t) <= sizeof(std::size_t));
    if (nazwy.size() > UINT32_MAX) throw std::length_error("names");
    struct Klucz {
        bool liczba = false;
        bool roznice = false;   // the name's first differences are in `slowa`
        double wartosc = 0;
        std::uint32_t od = 0, slow = 0;  // where they stand there, and how many words
        mutable std::optional<QCollatorSortKey> tekst;
    };
    std::vector<Klucz> klucze(nazwy.size());
    std::vector<std::uint64_t> slowa;
    slowa.reserve(nazwy.size() * 3);
    // What the sort moves: the place of a name with its first two words of differences and where the others
    // stand, so that two plain names are told apart without a look at their keys.
    struct Miejsce {
        std::uint64_t slowo[2];  // the first two words of differences (0 past the last)
        std::uint32_t od, slow;  // the words after them in `slowa`, and how many
        std::uint32_t i;
        bool roznice;
    };
    std::vector<Miejsce> porzadek(nazwy.size());
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        const QString& n = nazwy[i];
        Klucz& k = klucze[i];
        if (MozeBycLiczba(n) && JestLiczbaRegionalna(n)) {
            k.liczba = true;
            k.wartosc = LiczbaRegionalna(n);
        } else {
            k.od = static_cast<std::uint32_t>(slowa.size());
            k.roznice = PierwszeRoznice(n, slowa);
            k.slow = static_cast<std::uint32_t>(slowa.size() - k.od);
        }
    }
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        const Klucz& k = klucze[i];
        Miejsce& m = porzadek[i];
        m = {{0, 0}, 0, 0, static_cast<std::uint32_t>(i), k.roznice};
        if (!k.roznice) continue;
        const std::uint32_t naPoczatku = std::min<std::uint32_t>(k.slow, 2);
        for (std::uint32_t w = 0; w < naPoczatku; ++w) m.slowo[w] = slowa[k.od + w];
        m.od = k.od + naPoczatku;
        m.slow = k.slow - naPoczatku;
    }
    const auto klucz = [&](std::size_t i) -> const QCollatorSortKey& {
        if (!klucze[i].tekst) klucze[i].tekst = collator.sortKey(nazwy[i]);
        return *klucze[i].tekst;
    };
    std::stable_sort(porzadek.begin(), porzadek.end(), [&](const Miejsce& a, const Miejsce& b) {
        if (a.roznice && b.roznice) {
            if (a.slowo[0] != b.slowo[0]) return a.slowo[0] < b.slowo[0];
            if (a.slowo[1] != b.slowo[1]) return a.slowo[1] < b.slowo[1];
            if (const int r = PorownajRoznice(slowa.data() + a.od, a.slow, slowa.data() + b.od, b.slow)) return r < 0;
            return klucz(a.i).compare(klucz(b.i)) < 0;
        }
        const Klucz& x = klucze[a.i];
        const Klucz& y = klucze[b.i];
        if (x.liczba != y.liczba) return x.liczba;
        if (x.liczba) return x.wartosc < y.wartosc;
        return klucz(a.i).compare(klucz(b.i)) < 0;
    });
    std::vector<std::size_t> wynik;
    wynik.reserve(porzadek.size());
    for (const Miejsce& m : porzadek) wynik.push_back(m.i);
    return wynik;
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
    bool ok = false;
    const int kolumna = odpowiedz->trimmed().toInt(&ok);
    if (!ok || kolumna < 0 || kolumna > ostatniaKolumna) return std::nullopt;
    return kolumna;
}

std::optional<int> KolumnaPodwojnychZaokraglona(const std::optional<QString>& odpowiedz, int ostatniaKolumna) {
    if (!odpowiedz) return std::nullopt;
    const QString t = odpowiedz->trimmed();
    if (t.isEmpty() || !JestLiczbaRegionalnaLubZKropka(t)) return std::nullopt;
    const double wartosc = std::nearbyint(LiczbaRegionalnaLubZKropka(t));  // halves to even, as the default rounding mode
    if (wartosc < 0 || wartosc > ostatniaKolumna) return std::nullopt;
    return static_cast<int>(wartosc);
}
