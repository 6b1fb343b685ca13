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
#include <string>
#include <string_view>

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

// The first differences of a name that holds only the characters above, as bytes that order as the
// collator orders them; nothing for any other name.
std::optional<std::string> PierwszeRoznice(const QString& nazwa) {
    const std::array<std::uint8_t, 0x180>& miejsca = MiejscaZnakow();
    std::string wynik(static_cast<std::size_t>(nazwa.size()), '\0');
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        const char16_t c = nazwa[i].unicode();
        const std::uint8_t m = c < miejsca.size() ? miejsca[c] : 0;
        if (m == 0) return std::nullopt;
        wynik[static_cast<std::size_t>(i)] = static_cast<char>(m);
    }
    return wynik;
}
}  // namespace

std::vector<std::size_t> PorzadekWgNazwy(const std::vector<QString>& nazwy) {
    // Every name gets its sort key once; comparing keys is far cheaper than collating texts again and again.
    // Two names of the plain characters whose first differences differ stand in the order of those (the
    // collator looks at nothing else then); any other two go by the collator's keys, made when first needed.
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseSensitive);
    struct Klucz {
        bool liczba = false;
        double wartosc = 0;
        std::optional<std::string> roznice;
        mutable std::optional<QCollatorSortKey> tekst;
    };
    std::vector<Klucz> klucze(nazwy.size());
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        const QString& n = nazwy[i];
        if (MozeBycLiczba(n) && JestLiczbaRegionalna(n)) {
            klucze[i].liczba = true;
            klucze[i].wartosc = LiczbaRegionalna(n);
        } else {
            klucze[i].roznice = PierwszeRoznice(n);
        }
    }
    const auto klucz = [&](std::size_t i) -> const QCollatorSortKey& {
        if (!klucze[i].tekst) klucze[i].tekst = collator.sortKey(nazwy[i]);
        return *klucze[i].tekst;
    };
    std::vector<std::size_t> porzadek(nazwy.size());
    std::iota(porzadek.begin(), porzadek.end(), std::size_t{0});
    std::stable_sort(porzadek.begin(), porzadek.end(), [&](std::size_t a, std::size_t b) {
        const Klucz& x = klucze[a];
        const Klucz& y = klucze[b];
        if (x.liczba != y.liczba) return x.liczba;
        if (x.liczba) return x.wartosc < y.wartosc;
        if (x.roznice && y.roznice && *x.roznice != *y.roznice) return *x.roznice < *y.roznice;
        return klucz(a).compare(klucz(b)) < 0;
    });
    return porzadek;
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
