#include "core/parties/porzadek_partnerow.h"

#include "core/common/liczby.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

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

std::vector<std::size_t> PorzadekWgNazwy(const std::vector<QString>& nazwy) {
    // Every name gets its sort key once; comparing keys is far cheaper than collating texts again and again.
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseSensitive);
    struct Klucz {
        bool liczba = false;
        double wartosc = 0;
        std::optional<QCollatorSortKey> tekst;
    };
    std::vector<Klucz> klucze(nazwy.size());
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        const QString& n = nazwy[i];
        if (MozeBycLiczba(n) && JestLiczbaRegionalna(n)) {
            klucze[i].liczba = true;
            klucze[i].wartosc = LiczbaRegionalna(n);
        } else {
            klucze[i].tekst = collator.sortKey(n);
        }
    }
    std::vector<std::size_t> porzadek(nazwy.size());
    std::iota(porzadek.begin(), porzadek.end(), std::size_t{0});
    std::stable_sort(porzadek.begin(), porzadek.end(), [&](std::size_t a, std::size_t b) {
        const Klucz& x = klucze[a];
        const Klucz& y = klucze[b];
        if (x.liczba != y.liczba) return x.liczba;
        if (x.liczba) return x.wartosc < y.wartosc;
        return x.tekst->compare(*y.tekst) < 0;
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
