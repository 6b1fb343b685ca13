#pragma once
// The sums every listing of a debts file takes from each record: the repaid sum, the balance and the overdue mark,
// read off the record's items; and those of every record of a file, a run of its records at a time on a few
// threads.
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_wybranych_pol.h"
#include "core/records/dlug.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Overdue on the working date of key `kluczDnia` (KluczTerminu of DataListy): a balance above 0 and a due
// date before it (an empty due date included).
bool DlugPrzeterminowany(std::int64_t saldo, const Item& termin, const QString& kluczDnia);
bool DlugPrzeterminowany(std::int64_t saldo, QByteArrayView termin, const QString& kluczDnia);  // its value's bytes

struct SumyDlugu {
    qsizetype start = 0;  // where the record starts in the file's bytes
    std::int64_t splata = 0, saldo = 0;
    bool przeterminowany = false;
};
// The sums of a record of `plik` that starts at `start`, from the items of a pass: `kwota` item 11, `splaty` the
// nine repayment amounts, `termin` item 31. Error 13 when a repayment is not a number.
SumyDlugu SumyZPozycji(qsizetype start, const WidokPozycji& kwota, const std::array<const WidokPozycji*, LiczbaSplatDlugu>& splaty,
                       const WidokPozycji& termin, PlikDlugow plik, const QString& kluczDnia);

// Where a pass over the sums of records ended: the number of the record the bytes end inside (not read), and of
// the record whose repayment is not a number (the pass stops there); 0 when none.
struct KoniecSum {
    int urwany = 0, zly = 0;
};

// The items of a pass over records that reads their sums: `pola` (1 to 38) and the amount (11), the nine
// repayment amounts (14 to 30), the due date (31) and the last item, ascending.
std::vector<int> PozycjeSumDlugu(std::span<const int> pola);

// Where the amount, the repayments and the due date stand among the items `pozycje` of a pass (ascending, those of
// PozycjeSumDlugu among them), which must outlive it.
class MiejscaSumDlugu {
public:
    explicit MiejscaSumDlugu(std::span<const int> pozycje);
    // The item `pozycja` of the record among the items `w` of the pass.
    std::size_t miejsce(int pozycja) const;
    // The sums of the record that starts at `start` from its items `w`. Error 13 when a repayment is not a number.
    SumyDlugu sumy(qsizetype start, const WidokPozycji* w, PlikDlugow plik, const QString& kluczDnia) const;

private:
    std::span<const int> pozycje_;
    std::size_t kwota_ = 0, termin_ = 0;
    std::array<std::size_t, LiczbaSplatDlugu> splaty_{};
};

// The records of `czytnik` from its place on as PrzejdzWybranePolaZbioru reads the items `pozycje` (ascending,
// those of PozycjeSumDlugu among them), each one's sums and its items handed on to `praca(sumy, pola)`, `pola[k]`
// item pozycje[k].
template <class Praca>
KoniecSum PrzejdzSumyDlugow(CzytnikPozycji& czytnik, std::span<const int> pozycje, PlikDlugow plik, const QString& kluczDnia,
                            Praca praca) {
    const MiejscaSumDlugu miejsca(pozycje);
    KoniecSum koniec;
    struct Przerwanie {};
    try {
        koniec.urwany = PrzejdzWybranePolaZbioru<Dlug>(czytnik, pozycje, [&](int numer, qsizetype start, const WidokPozycji* w) {
            SumyDlugu s;
            try {
                s = miejsca.sumy(start, w, plik, kluczDnia);
            } catch (const Blad&) {
                koniec.zly = numer;
                throw Przerwanie{};
            }
            praca(s, w);
        });
    } catch (const Przerwanie&) {
        // the record that stopped the pass is named in `koniec`
    }
    return koniec;
}

// Which records a pass over the sums keeps, given each record's sums and the items `pola` the pass was asked
// for (`wybrane[k]` item pola[k], a view of the bytes). It runs on the thread that reads the record: it may only
// look, never keep an item or change what another record's choice reads.
using WyborSumDlugu = std::function<bool(const SumyDlugu&, const WidokPozycji* wybrane)>;

// The sums of the records of a file's bytes in file order, as PrzejdzSumyDlugow gives them from the start of the
// bytes; read a run of the bytes at a time on a few threads.
struct SumyRekordowDlugow {
    std::vector<std::vector<SumyDlugu>> wBiegach;  // the records kept, a run of them after another
    int rekordow = 0;                              // the records read, kept or not
    qsizetype ostatni = -1;                        // where the last of them starts (-1: none)
    KoniecSum koniec;                              // (numbered from the first record of the bytes)
};
// Every record is kept when there is no `wybor`.
SumyRekordowDlugow SumyRekordow(const CzytnikPozycji& czytnik, PlikDlugow plik, const QString& kluczDnia,
                                std::span<const int> pola = {}, const WyborSumDlugu& wybor = {});
// The same over the bytes of a file while it is read (`czytanie`, into the buffer `czytnik` reads), each run
// reading its own bytes on its thread. Nothing when the bytes could not be read (the file cut shorter meanwhile, a
// read that failed): they are for the caller to read again.
std::optional<SumyRekordowDlugow> SumyRekordow(const CzytaniePoKawalku& czytanie, const CzytnikPozycji& czytnik,
                                               PlikDlugow plik, const QString& kluczDnia, std::span<const int> pola = {},
                                               const WyborSumDlugu& wybor = {});
