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

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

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
// Where an entry of the bytes a load read the rows from stands as one line of its items, for the writers that copy
// the month's lines from those bytes (offsets in them).
struct LiniaWpisuKsiegi {
    std::uint32_t start = 0, od = 0;         // field 1, field 2
    std::uint32_t zakupOd = 0, zakupDo = 0;  // the purchase, field 9
    std::uint32_t koniec = 0;                // the end of the line's last field
    std::int32_t zakup = -1;                 // the purchase the rewrites store instead, in LinieWpisowKsiegi::zakupy
    bool znaleziona = false;                 // false for an entry whose row split it (or the one passed over)
    bool bezKropek = false;                  // no amount field can hold a point
    bool zmieniaWiecej = false;              // the sort changes more of it than the number, amounts and purchase
};
struct LinieWpisowKsiegi {
    std::vector<LiniaWpisuKsiegi> linie;  // entry p at p
    std::vector<QByteArray> zakupy;       // the purchases the lines take
    // True when the file's bytes `bajty` are the load's and every entry no row split stands in them as one line
    // of its items (WpisWMiejscu) where the load found it; the writers otherwise split the file again.
    bool wMiejscu = false;
};
// The lines of the entries of `model.zrodlo`, `rzedy` the rows that stand for them (ModelKsiegi::wierszeZrodla),
// found by one pass over every field, in runs of entries shared among threads, each run's bytes compared with
// `bajty` (the file under the hold) as it goes. The entry `pominiety` is not looked at; `kazdy(p, pola)` hears each
// entry found, on the thread of its run.
inline constexpr std::size_t kZadenWpis = static_cast<std::size_t>(-1);
LinieWpisowKsiegi LinieWpisow(const ModelKsiegi& model, const std::vector<const WierszKsiegi*>& rzedy,
                              const QByteArray& bajty, int liczbaPol, std::size_t pominiety,
                              const std::function<void(std::size_t, const PolaWpisuKsiegi&)>& kazdy = {});
// One line of a rewritten month: the line of entry `wpis` of LinieWpisowKsiegi, from field 1 as it stands or, with
// a `numer` above 0, that number and the line from field 2; or, for `wpis` -1, `dlugosc` bytes from `od` of the
// lines the writer wrote itself.
struct LiniaWyjscia {
    std::int32_t wpis = -1;
    int numer = 0;
    qsizetype od = 0, dlugosc = 0;
};
// The lines `wyjscie` one after another as `tresc` (empty before), copied on threads, each line's purchase as `m`
// gives it and CR LF after it.
void ZlozLinie(QByteArray& tresc, const QByteArray& zrodlo, const LinieWpisowKsiegi& m,
               const std::vector<LiniaWyjscia>& wyjscie, const QByteArray& inne);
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
