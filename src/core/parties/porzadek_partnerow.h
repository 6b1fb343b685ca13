#pragma once
// The order of a party file (suppliers, customers) by name and the removal of neighbouring duplicates; both
// work on the keys of the records and give positions, so that either file keeps its own records as read.
#include <QString>

#include <optional>
#include <vector>

// The positions of `nazwy` in ascending order: a name that reads as a number comes first, by its value; the
// others follow in Polish alphabetical order (Ą after A, Ł after L ...). Equal names keep their file order.
std::vector<std::size_t> PorzadekWgNazwy(const std::vector<QString>& nazwy);

// The positions that stay when neighbouring duplicates go: rows with equal keys next to one another form a
// run, and each run keeps its first row only. A row without a key is never removed and ends a run. Keys
// compare exactly, letter case and blanks included.
std::vector<std::size_t> BezPodwojnych(const std::vector<std::optional<QString>>& klucze);

// The key column the duplicate removal asks for, as typed: 1 the name, 7 the NIP, any column up to
// `ostatniaKolumna`. Nothing when the answer is not a whole number in 0 to `ostatniaKolumna` (0 is given back:
// the caller says nothing was chosen).
std::optional<int> KolumnaPodwojnych(const std::optional<QString>& odpowiedz, int ostatniaKolumna);

// Applies an order or a selection of positions to records.
template <class Rekord>
std::vector<Rekord> WedlugPozycji(const std::vector<Rekord>& rekordy, const std::vector<std::size_t>& pozycje) {
    std::vector<Rekord> wynik;
    wynik.reserve(pozycje.size());
    for (std::size_t p : pozycje) wynik.push_back(rekordy[p]);
    return wynik;
}
// The same, moving the records; every position may stand only once.
template <class Rekord>
std::vector<Rekord> WedlugPozycji(std::vector<Rekord>&& rekordy, const std::vector<std::size_t>& pozycje) {
    std::vector<Rekord> wynik;
    wynik.reserve(pozycje.size());
    for (std::size_t p : pozycje) wynik.push_back(std::move(rekordy[p]));
    return wynik;
}
