#pragma once
// "3.S&Ortuj i zapisz do pliku": every row of the grid, the pulled ones too, sorted by day and document number
// and written as the month file, numbered 1, 2, 3 ...; then the month reloaded from that file.
//
// The month file is read again under its hold first: entries appended since the grid read it (the
// depreciation posting, another workstation) join the rows, and a row the grid holds from the file that the
// file no longer has refuses the sort. The new month goes to the sort's own file ksie<yy><mm>.tym and takes
// the month file's name in one rename, so a failure leaves the month file as it was and the grid with its
// pulled rows.
//
// "Szukaj wpisu": the rows whose cells hold a text, marked in the grid.
#include "core/books/dopisanie_wpisu.h"
#include "core/formats/plik_danych.h"

#include <functional>
#include <span>

class PolaWpisuKsiegi;

// The amounts of an entry as the month's rewrites store them: a decimal comma in fields 7 to 13, 18 to 29, 31
// and 34, and the purchases in "#######0.00" (a text that is no number stays as it is).
void NormalizujKwotyWpisu(WpisKsiegi& wpis);
// The same over the amount fields `pola` (the purchases of field 9 always in "#######0.00"); an item that needs
// no change keeps its form.
void NormalizujKwotyWpisu(WpisKsiegi& wpis, std::span<const int> pola);
// The entry that a row's record becomes at position `r` (from 1) of the sorted month: the number r, amounts
// with a decimal comma, purchases in "#######0.00", the return markers, the kind of an entry without one and
// the revenue of a tax-free correction as "0". Every other field, 41 to 44 too, as the record holds it.
WpisKsiegi WpisSortowania(WpisKsiegi wpis, int r);
// The line of WpisSortowania(wpis, r), written without a copy of the entry where only the number and the
// purchase change.
void ZapiszWpisSortowania(QByteArray& wyjscie, const WpisKsiegi& wpis, int r, int liczbaPol);
// The entry as NormalizujKwotyWpisu leaves it, written through `pisarz` without a copy where only the purchase
// changes (an unchanged entry goes in as the bytes it was read from).
void ZapiszWpisNormalizowany(PisarzRekordow& pisarz, const WpisKsiegi& wpis, int liczbaPol);
// The same two for an entry WpisWMiejscu vouches for, written from the bytes it stands in.
void ZapiszWpisSortowaniaWMiejscu(QByteArray& wyjscie, const WpisKsiegi& wpis, int r, int liczbaPol);
void ZapiszWpisNormalizowanyWMiejscu(QByteArray& wyjscie, const WpisKsiegi& wpis, int liczbaPol);
// The second for an entry a pass over every field of the month read, WpisWMiejscu vouching for it; `wpis()` gives
// the whole entry for one whose amounts hold a point.
void ZapiszWpisNormalizowanyWMiejscu(QByteArray& wyjscie, const PolaWpisuKsiegi& pola, int liczbaPol,
                                     const std::function<const WpisKsiegi&()>& wpis);
// The month file's bytes as they stand under the hold compared with the bytes the rows were read from, entry by
// entry as a pass over the latter reaches them, while they are at hand, rather than in a pass of its own.
class PorownanieZrodla {
public:
    PorownanieZrodla(const ModelKsiegi& model, const QByteArray& bajty);
    // False when the load kept no bytes or the file's differ in length: nothing to compare.
    bool mozliwe() const { return rowne_; }
    // Compares the bytes of entry p of the load's (to the next entry's start), the entries taken in turn from 0.
    // False once any differ.
    bool wpis(std::size_t p);
    // True when every byte was compared and all are the same.
    bool rowne() const;

private:
    const ModelKsiegi& model_;
    const QByteArray& bajty_;
    std::size_t nastepny_ = 0;  // the entry to compare next
    qsizetype porownane_ = 0;   // the bytes compared so far
    bool rowne_;
};

// The normalised lines of the month one after another into `wyjscie`, each entry of a pass over every field of
// the month that WpisWMiejscu vouches for written from the bytes it stands in (as ZapiszWpisNormalizowanyWMiejscu
// writes it), the bytes that stay as they are, up to the next purchase that changes, going out as one copy.
class PisarzWpisowWMiejscu {
public:
    // `koniec` the end of the bytes the entries stand in.
    PisarzWpisowWMiejscu(QByteArray& wyjscie, const char* koniec) : wyjscie_(wyjscie), koniec_(koniec) {}
    ~PisarzWpisowWMiejscu() { zakoncz(); }
    PisarzWpisowWMiejscu(const PisarzWpisowWMiejscu&) = delete;
    PisarzWpisowWMiejscu& operator=(const PisarzWpisowWMiejscu&) = delete;
    void wpis(const PolaWpisuKsiegi& pola, int liczbaPol, const std::function<const WpisKsiegi&()>& wpis);
    // The bytes taken so far put out: `wyjscie` then takes lines written by others.
    void zakoncz();

private:
    void kopiuj(const char* od, const char* doBajtu);
    void dopisz(QByteArrayView bajty);
    QByteArray& wyjscie_;
    const char* koniec_;
    const char* od_ = nullptr;  // the bytes still to go out as one copy
    const char* do_ = nullptr;
};
// The rows in sort order: by the key of each row's fields 2 and 3, letter case ignored, equal keys in order.
void SortujWiersze(std::vector<WierszKsiegi>& wiersze);
// That order as indexes: place i of the sorted rows holds row kolejnosc[i].
std::vector<std::size_t> KolejnoscSortowania(const std::vector<WierszKsiegi>& wiersze);
// True when the two entries are equal item for item.
bool TeSameWpisyKsiegi(const WpisKsiegi& a, const WpisKsiegi& b);

// The entry of a grid row, whether the row holds it or splits it when asked.
template <class Wiersz>
const WpisKsiegi& WpisWiersza(const Wiersz& r) {
    if constexpr (requires { r.wpis(); }) return r.wpis();
    else return r.wpis;
}

// Each grid row that stands for an entry of the month file (its pozycjaWPliku 0 or more) found again among the
// file's entries `rekordy` as they stand under the hold: at its own place, or else at the first place not yet
// taken that holds an equal entry. The places found are marked in `wSiatce`. Gives the first row whose entry
// the file no longer has, or nullptr.
template <class Wiersz>
const Wiersz* WierszBezWpisuWPliku(const std::vector<Wiersz>& wiersze, const std::vector<WpisKsiegi>& rekordy,
                                   std::vector<char>& wSiatce) {
    wSiatce.assign(rekordy.size(), 0);
    for (const Wiersz& r : wiersze) {
        if (r.pozycjaWPliku < 0) continue;
        const auto p = static_cast<std::size_t>(r.pozycjaWPliku);
        if (p < rekordy.size() && !wSiatce[p] && TeSameWpisyKsiegi(rekordy[p], WpisWiersza(r))) {
            wSiatce[p] = 1;
            continue;
        }
        bool jest = false;
        for (std::size_t i = 0; i < rekordy.size() && !jest; ++i)
            if (!wSiatce[i] && TeSameWpisyKsiegi(rekordy[i], WpisWiersza(r))) wSiatce[i] = 1, jest = true;
        if (!jest) return &r;
    }
    return nullptr;
}

// The whole sort. `postep` hears the position of every entry written; `przedZamiana` runs before the new
// month takes the file's name; `koniec` runs once the month is written and reloaded, before the message that
// says so (the progress window's closing caption). True when the month file was written (and the grid
// reloaded from it).
bool CmdSortuj_Click(AppState& stan, const OkresOkna& okres, ModelKsiegi& model, Dialogs& dialogs,
                     const std::function<void(int)>& postep = {}, const PunktPrzepisania& przedZamiana = {},
                     const std::function<void()>& koniec = {});

// The search: asks for the text, clears the marks of an earlier search but its highlight, puts cell 0 of every
// row whose cell holds the text (letter case ignored) in bold and highlights cells 0 to 12 of the first found,
// columns before rows. The row of the first found, or -1.
int cmdSzukajWpisu_Click(ModelKsiegi& model, Dialogs& dialogs);
