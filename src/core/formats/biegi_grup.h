#pragma once
// A pass over a file of groups of records (a head record and the records it counts: a day report and its lines,
// a norm card and its rows) shared among a few threads (NaWatkach). The bytes are cut into runs at line ends; each
// run guesses where its first group starts (the first line start in it that `poczatek` takes for one) and reads
// group after group from there with a reader of its own, over the bytes from that place to the end, until a group
// starts in the next run's bytes. A run is taken up only when it starts where the groups taken up before it end:
// the reader of the whole bytes then stands there too, at the start of a group, and reads its groups as the run
// did. Where that does not hold (a guess that missed, a group longer than a run), the groups from where those taken
// up end to the start of a later run are read one after another on the calling thread, and that run is taken up
// when they end at its start. So the groups, where they start and the first that does not read whole are exactly
// those of the plain pass, in file order.
#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

// Where the line of `bajty` that starts at `p` ends: its LF, or `koniec` when none stands before it.
inline qsizetype KoniecLinii(QByteArrayView bajty, qsizetype p, qsizetype koniec) {
    const void* lf = std::memchr(bajty.data() + p, '\n', static_cast<std::size_t>(koniec - p));
    return lf ? static_cast<const char*>(lf) - bajty.data() : koniec;
}

namespace detail {
// Run r of a pass over groups as `zakres(r)` makes it ready on the run's thread: its groups start in [od, do_), and its
// reader reads the bytes [od, kres) (kres the end of the bytes, or a line start before it), the line starts of
// [od, do_) being looked at for its first group's start with the bytes from `widok` on. Of a run whose reader ends
// short of the whole bytes, a group that does not read whole (or throws) is read again over the bytes up to
// `dalszyKres(kres)` (a later line start, or the end), on the run's thread, as long as that gives more bytes; a group
// that still does not read whole short of the end is read again on the calling thread.
struct ZakresGrup {
    qsizetype widok = 0, od = 0, do_ = 0, kres = 0;
};

// The pass of PrzejdzGrupyWBiegach over `biegow` runs (see there). On the calling thread, the groups between the end
// of a run taken up and the start of the next one (a run whose first group is not where those before it end is
// passed over) are read one after another, each stretch into a Bieg of its own. A Bieg with `poBiegu()` has it called
// on the run's thread once its run's groups are read.
template <class Bieg, class Zakres, class DalszyKres, class Poczatek, class Grupa, class Zbierz>
int PrzejdzGrupy(const CzytnikPozycji& czytnik, std::size_t biegow, Zakres&& zakres, DalszyKres&& dalszyKres, Poczatek&& poczatek,
                 Grupa&& grupa, Zbierz&& zbierz) {
    const QByteArrayView bajty = czytnik.bajty();
    const qsizetype od = czytnik.pozycja(), n = bajty.size();
    // The groups from the reader's place on, up to one that starts at or after `granica`, into `bieg`.
    struct Przebieg {
        qsizetype dalej = 0;  // where the reader stands after the groups read whole
        int grup = 0;         // the groups read whole
        bool przerwany = false;  // the group at `dalej` did not read whole, or threw `blad`
        std::exception_ptr blad;
    };
    const auto przebieg = [&](CzytnikPozycji& c, qsizetype przesuniecie, qsizetype granica, Bieg& bieg) {
        Przebieg p;
        while (!c.koniec() && c.pozycja() + przesuniecie < granica) {
            const qsizetype przed = c.pozycja();
            bool cala = false;
            try {
                cala = grupa(bieg, c);
            } catch (...) {
                p.blad = std::current_exception();
            }
            if (!cala) {
                p.przerwany = true;
                p.dalej = przed + przesuniecie;
                return p;
            }
            ++p.grup;
        }
        p.dalej = c.pozycja() + przesuniecie;
        return p;
    };
    struct alignas(64) Wynik {
        Bieg bieg;
        std::exception_ptr bladCzytania;
        qsizetype start = -1;  // where its first group was taken to start; -1: no line of the run was taken so
        bool doKonca = true;   // its reader read to the end of the whole bytes
        Przebieg przebieg;
    };
    std::vector<Wynik> wyniki(biegow);
    if (biegow > 1)
        NaWatkach(biegow, 1, [&](std::size_t pierwszy, std::size_t ostatni) {
            for (std::size_t r = pierwszy; r < ostatni; ++r) {
                Wynik w;
                ZakresGrup z;
                try {
                    z = zakres(r);
                } catch (...) {
                    w.bladCzytania = std::current_exception();
                    wyniki[r] = std::move(w);
                    continue;
                }
                const QByteArrayView widok(bajty.data() + z.widok, z.kres - z.widok);
                qsizetype p = z.od;
                if (r > 0)
                    while (p < z.do_ && !poczatek(widok, p - z.widok))
                        p = std::min(KoniecLinii(bajty, p, z.do_) + 1, z.do_);
                if (p < z.do_) {
                    w.start = p;
                    CzytnikPozycji c(QByteArray::fromRawData(bajty.data() + p, z.kres - p));
                    w.przebieg = przebieg(c, p, z.do_, w.bieg);
                    // the group cut by the end of the reader's bytes read on over the bytes after them, once those are in
                    for (qsizetype kres; w.przebieg.przerwany && z.kres < n && (kres = dalszyKres(z.kres)) > z.kres;) {
                        z.kres = kres;
                        const qsizetype od = w.przebieg.dalej;
                        const int grup = w.przebieg.grup;
                        CzytnikPozycji dalszy(QByteArray::fromRawData(bajty.data() + od, z.kres - od));
                        w.przebieg = przebieg(dalszy, od, z.do_, w.bieg);
                        w.przebieg.grup += grup;
                    }
                    w.doKonca = z.kres == n;
                    if constexpr (requires { w.bieg.poBiegu(); }) w.bieg.poBiegu();
                }
                wyniki[r] = std::move(w);
            }
        });
    for (const Wynik& w : wyniki)
        if (w.bladCzytania) throw BiegNieprzeczytany{w.bladCzytania};
    // The groups from `dalej` on read here up to `do_` (the start of a run), gathered; false when one did not read
    // whole or threw (passed on, the groups before it gathered).
    qsizetype dalej = od;
    int grup = 0;
    bool przerwany = false;
    const auto poKolei = [&](qsizetype do_) {
        Bieg bieg;
        CzytnikPozycji c = czytnik.odPozycji(dalej);
        const Przebieg p = przebieg(c, 0, do_, bieg);
        zbierz(bieg);
        if (p.blad) std::rethrow_exception(p.blad);
        grup += p.grup;
        dalej = p.dalej;
        przerwany = p.przerwany;
        if (przerwany) ++grup;
        return !przerwany;
    };
    for (std::size_t r = 0; r < biegow && biegow > 1; ++r) {
        Wynik& w = wyniki[r];
        if (w.start < dalej && r > 0) continue;  // no group starts in it, or read already
        if (w.start > dalej && !poKolei(w.start)) return grup;
        if (w.start != dalej) continue;  // its first group is no group of the file
        zbierz(w.bieg);
        const Przebieg& p = w.przebieg;
        grup += p.grup;
        dalej = p.dalej;
        if (p.przerwany && w.doKonca) {
            if (p.blad) std::rethrow_exception(p.blad);
            return grup + 1;
        }
    }
    return poKolei(n + 1) ? 0 : grup;
}
}  // namespace detail

// The groups of `czytnik`'s bytes from its place on (`od`, the start of a group), as `while (!c.koniec()) if
// (!grupa(bieg, c)) break;` reads them: `grupa(bieg, c)` reads one group from the reader's place and gives false
// when it does not read whole (the pass stops there; what it gathered of it is its own affair). `poczatek(bajty,
// p)` tells whether the line starting at `p` of the bytes may start a group (a guess: a wrong one only costs
// time). Each run gathers what its groups give in a `Bieg` of its own, on its thread; the items its reader gives
// live only during the run, so what a run keeps is its own (texts, numbers), never an item. `zbierz(bieg)` is
// called on the calling thread for each run taken up, in file order. Gives the number (from 1) of the group that
// did not read whole, 0 when every group did. An exception from `grupa` is passed on, the runs before it gathered.
template <class Bieg, class Poczatek, class Grupa, class Zbierz>
int PrzejdzGrupyWBiegach(const CzytnikPozycji& czytnik, qsizetype bajtowBiegu, Poczatek&& poczatek, Grupa&& grupa,
                         Zbierz&& zbierz) {
    const qsizetype n = czytnik.bajty().size();
    const std::vector<qsizetype> starty = StartyBiegow(czytnik.bajty(), czytnik.pozycja(), bajtowBiegu);
    return detail::PrzejdzGrupy<Bieg>(
        czytnik, starty.size(),
        [&](std::size_t r) { return detail::ZakresGrup{0, starty[r], r + 1 < starty.size() ? starty[r + 1] : n, n}; },
        [](qsizetype kres) { return kres; }, poczatek, grupa, zbierz);
}

// The same pass over the bytes of a file while it is read (`plik`, into the buffer that `czytnik` reads, the bytes
// before the reader's place read already): the bytes from there are cut into pieces of `bajtowBiegu`, and each run
// reads its own piece from the file and goes through its groups while they are in its core's cache, its reader
// ending at the piece's last line start; the group it leaves there (or one before it that did not read whole or
// threw, whose run must leave its Bieg as it was before the group) is read again by the run over the pieces after it
// that are in already, and on the calling thread once every piece is in when those do not hold it. Where the bytes
// could not be read (a read error, a file cut shorter meanwhile), BiegNieprzeczytany is thrown
// with the read's exception once the runs are done, before any run is taken up.
template <class Bieg, class Poczatek, class Grupa, class Zbierz>
int PrzejdzGrupyCzytanychWBiegach(const CzytaniePoKawalku& plik, const CzytnikPozycji& czytnik, qsizetype bajtowBiegu,
                                  Poczatek&& poczatek, Grupa&& grupa, Zbierz&& zbierz) {
    const qsizetype n = plik.dlugosc(), od = czytnik.pozycja();
    const std::size_t kawalkow = bajtowBiegu > 0 && n - od >= 2 * bajtowBiegu
                                     ? static_cast<std::size_t>((n - od + bajtowBiegu - 1) / bajtowBiegu)
                                     : 1;
    if (kawalkow < 2) {
        try {
            plik.czytaj(od, n);
        } catch (...) {
            throw BiegNieprzeczytany{std::current_exception()};
        }
        return PrzejdzGrupyWBiegach<Bieg>(czytnik, bajtowBiegu, poczatek, grupa, zbierz);
    }
    const auto poczatekKawalka = [&](std::size_t k) { return std::min(n, od + static_cast<qsizetype>(k) * bajtowBiegu); };
    const char* const d = czytnik.bajty().data();
    // Where a reader of the pieces up to k may read to: the last line start of piece k (so that no item of the reader
    // looks past the piece's last byte), the end for the last piece.
    const auto kresKawalka = [&](std::size_t k) -> qsizetype {
        if (k + 1 == kawalkow) return n;
        const qsizetype a = poczatekKawalka(k), b = poczatekKawalka(k + 1);
        const void* lf = memrchr(d + a, '\n', static_cast<std::size_t>(b - a));
        return lf ? static_cast<const char*>(lf) - d + 1 : a;
    };
    // the pieces read in, each marked once its bytes are there
    const std::unique_ptr<std::atomic<bool>[]> przeczytany(new std::atomic<bool>[kawalkow]());
    return detail::PrzejdzGrupy<Bieg>(
        czytnik, kawalkow,
        [&](std::size_t r) {
            detail::ZakresGrup z{poczatekKawalka(r), poczatekKawalka(r), poczatekKawalka(r + 1), n};
            plik.czytaj(z.od, z.do_);
            przeczytany[r].store(true, std::memory_order_release);
            z.kres = kresKawalka(r);
            return z;
        },
        // a group cut at the end of a run's piece read on into the pieces after it that are read in already, so that
        // the calling thread is left only the groups of pieces not read in yet
        [&](qsizetype kres) {
            for (auto k = static_cast<std::size_t>((kres - od) / bajtowBiegu); k < kawalkow; ++k) {
                if (!przeczytany[k].load(std::memory_order_acquire)) break;
                if (const qsizetype dalej = kresKawalka(k); dalej > kres) return dalej;
            }
            return kres;
        },
        poczatek, grupa, zbierz);
}
