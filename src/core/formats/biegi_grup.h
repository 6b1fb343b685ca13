#pragma once
// A pass over a file of groups of records (a head record and the records it counts: a day report and its lines,
// a norm card and its rows) shared among a few threads (NaWatkach). The bytes are cut into runs at line ends; each
// run guesses where its first group starts (the first line start in it that `poczatek` takes for one) and reads
// group after group from there with a reader of its own, over the bytes from that place to the end, until a group
// starts in the next run's bytes. A run is taken up only when it starts where the groups taken up before it end:
// the reader of the whole bytes then stands there too, at the start of a group, and reads its groups as the run
// did. From the first run for which that does not hold (a guess that missed, a group longer than a run) to the end,
// the groups are read one after another on the calling thread. So the groups, where they start and the first that
// does not read whole are exactly those of the plain pass, in file order.
#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/item.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

// Where the line of `bajty` that starts at `p` ends: its LF, or `koniec` when none stands before it.
inline qsizetype KoniecLinii(QByteArrayView bajty, qsizetype p, qsizetype koniec) {
    const void* lf = std::memchr(bajty.data() + p, '\n', static_cast<std::size_t>(koniec - p));
    return lf ? static_cast<const char*>(lf) - bajty.data() : koniec;
}

// The groups of `czytnik`'s bytes from its place on (`od`, the start of a group), as `while (!c.koniec()) if
// (!grupa(bieg, c)) break;` reads them: `grupa(bieg, c)` reads one group from the reader's place and gives false
// when it does not read whole (the pass stops there; what it gathered of it is its own affair). `poczatek(bajty,
// p)` tells whether the line starting at `p` of the whole bytes may start a group (a guess: a wrong one only costs
// time). Each run gathers what its groups give in a `Bieg` of its own, on its thread; the items its reader gives
// live only during the run, so what a run keeps is its own (texts, numbers), never an item. `zbierz(bieg)` is
// called on the calling thread for each run taken up, in file order. Gives the number (from 1) of the group that
// did not read whole, 0 when every group did. An exception from `grupa` is passed on, the runs before it gathered.
template <class Bieg, class Poczatek, class Grupa, class Zbierz>
int PrzejdzGrupyWBiegach(const CzytnikPozycji& czytnik, qsizetype bajtowBiegu, Poczatek&& poczatek, Grupa&& grupa,
                         Zbierz&& zbierz) {
    const QByteArrayView bajty = czytnik.bajty();
    const qsizetype od = czytnik.pozycja(), n = bajty.size();
    // The groups from `start` on, up to one that starts at or after `granica`, into `bieg`.
    struct Przebieg {
        qsizetype dalej = 0;  // where the reader stands after the groups read
        int grup = 0;
        bool przerwany = false;
    };
    const auto przebieg = [&](CzytnikPozycji& c, qsizetype przesuniecie, qsizetype granica, Bieg& bieg) {
        Przebieg p;
        while (!c.koniec() && c.pozycja() + przesuniecie < granica) {
            ++p.grup;
            if (!grupa(bieg, c)) {
                p.przerwany = true;
                break;
            }
        }
        p.dalej = c.pozycja() + przesuniecie;
        return p;
    };
    const std::vector<qsizetype> starty = StartyBiegow(bajty, od, bajtowBiegu);
    const std::size_t biegow = starty.size();
    struct alignas(64) Wynik {
        Bieg bieg;
        std::exception_ptr blad;
        qsizetype start = -1;  // where its first group was taken to start; -1: no line of the run was taken so
        Przebieg przebieg;
    };
    std::vector<Wynik> wyniki(biegow);
    if (biegow > 1)
        NaWatkach(biegow, 1, [&](std::size_t pierwszy, std::size_t ostatni) {
            for (std::size_t r = pierwszy; r < ostatni; ++r) {
                Wynik w;
                const qsizetype koniecBiegu = r + 1 < biegow ? starty[r + 1] : n;
                qsizetype p = starty[r];
                if (r > 0)
                    while (p < koniecBiegu && !poczatek(bajty, p)) p = std::min(KoniecLinii(bajty, p, koniecBiegu) + 1, koniecBiegu);
                if (p < koniecBiegu) {
                    w.start = p;
                    CzytnikPozycji c(QByteArray::fromRawData(bajty.data() + p, n - p));
                    try {
                        w.przebieg = przebieg(c, p, koniecBiegu, w.bieg);
                    } catch (...) {
                        w.blad = std::current_exception();
                    }
                }
                wyniki[r] = std::move(w);
            }
        });
    // The runs taken up while each starts where those before it end; the rest read here.
    qsizetype dalej = od;
    int grup = 0;
    for (std::size_t r = 0; r < biegow && biegow > 1; ++r) {
        Wynik& w = wyniki[r];
        if (w.start < 0 || (w.start < dalej && r > 0)) continue;  // no group starts in it, or read already
        if (w.start != dalej) break;
        zbierz(w.bieg);
        if (w.blad) std::rethrow_exception(w.blad);
        if (w.przebieg.przerwany) return grup + w.przebieg.grup;
        grup += w.przebieg.grup;
        dalej = w.przebieg.dalej;
    }
    Bieg bieg;
    CzytnikPozycji c = czytnik.odPozycji(dalej);
    Przebieg p;
    try {
        p = przebieg(c, 0, n + 1, bieg);
    } catch (...) {
        zbierz(bieg);
        throw;
    }
    zbierz(bieg);
    return p.przerwany ? grup + p.grup : 0;
}
