#pragma once
// The new content of a file of debts rewritten in one pass over its records: a record that stands on its line as
// the writer writes it goes in as the bytes it was read from (with a number of its own in place of the one read,
// where it is given one), one run of such records as one copy; any other record is written anew.
#include "core/debts/sumy_dlugow.h"
#include "core/formats/plik_danych.h"
#include "core/formats/tresc_zapisu.h"
#include "core/records/dlug.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A record of a debts file as a rewrite in one pass takes it: its sums, and where its bytes stand.
struct RekordDoPrzepisania {
    SumyDlugu sumy;
    qsizetype koniec = -1;  // the end of its bytes (past its CR LF) when they stand as the writer writes them; -1 not
    qsizetype numer = 0;    // where item 1 starts in the bytes
    qsizetype dlugoscNumeru = 0;
};
// Whether the record (of RekordyDoPrzepisania over `czytnik`'s bytes) may be numbered `numer`: its item 1, read off
// its digits, is that number, or it is no plain digits and only the record read whole tells.
bool MozeMiecNumer(const CzytnikPozycji& czytnik, const RekordDoPrzepisania& r, int numer);

// Every record of `czytnik`'s bytes from their start in file order, a run of them at a time on a few threads, with
// its sums by the rule of `plik` (overdue by the working date of key `kluczDnia`) and its bytes; with
// `splatyTekstem` a record any of whose repayment amounts is no quoted text is taken as not standing as written.
// Nothing when the bytes do not read whole so (a record cut short, one whose amounts are no number): the plain
// pass then names the record.
std::optional<std::vector<std::vector<RekordDoPrzepisania>>> RekordyDoPrzepisania(const CzytnikPozycji& czytnik,
                                                                                  PlikDlugow plik,
                                                                                  const QString& kluczDnia,
                                                                                  bool splatyTekstem);
// The same over the file held by `blokada` (which must exist), read on those threads as the runs go through it; its
// bytes, read whole also where nothing is given, go to `czytnik`. Fails as BlokadaZapisu::czytaj does.
std::optional<std::vector<std::vector<RekordDoPrzepisania>>> RekordyDoPrzepisania(const BlokadaZapisu& blokada,
                                                                                  std::shared_ptr<CzytnikPozycji>& czytnik,
                                                                                  PlikDlugow plik,
                                                                                  const QString& kluczDnia,
                                                                                  bool splatyTekstem);

// The content of the records of `biegi` (of RekordyDoPrzepisania over `czytnik`'s bytes) that `zostaje` keeps,
// numbered from 1 in file order, each as its bytes with its new number in item 1, as PrzepisanieDlugow writes them;
// put together a run at a time on a few threads (`zostaje` is asked on them). `zostajace` gets the sums of each
// record kept, in order, with where it starts in the content. Nothing when a record kept does not stand as written
// (PrzepisanieDlugow then writes it anew).
std::optional<QByteArray> PrzenumerowaneWBajtach(const CzytnikPozycji& czytnik,
                                                 const std::vector<std::vector<RekordDoPrzepisania>>& biegi,
                                                 const std::function<bool(const SumyDlugu&)>& zostaje,
                                                 std::vector<SumyDlugu>& zostajace);

class PrzepisanieDlugow {
public:
    // Over the bytes of the pass the records come from, which must outlive it. `wKawalkach`: the records that go
    // in as their bytes stay pieces of those bytes (for a rewrite that changes few records and renumbers none),
    // the content then taken by zakonczWKawalkach.
    explicit PrzepisanieDlugow(const CzytnikPozycji& czytnik, bool wKawalkach = false);

    // The record that starts at `start`, its item 1 and its item 38 standing as `pierwsza` and `ostatnia` (views of
    // the bytes), as its bytes with item 1 `numer` (none: as read). False, with nothing written, when the record
    // does not stand on one line as the writer writes it.
    bool wBajtach(QByteArrayView pierwsza, QByteArrayView ostatnia, qsizetype start, const Item* numer = nullptr);
    // The same of a record read by the pass into `r` (items 1 and 38 among the items read).
    bool wBajtach(const Dlug& r, qsizetype start, const Item* numer = nullptr) {
        return wBajtach(r.NrKolejny.surowe(), r.PoleZapasowe.surowe(), start, numer);
    }
    // The same of a record of RekordyDoPrzepisania over these bytes, with item 1 the number `numer`, or as read.
    bool wBajtach(const RekordDoPrzepisania& r, long long numer);
    bool wBajtach(const RekordDoPrzepisania& r);
    // A record written anew.
    void rekord(const Dlug& d);
    // The length of the content so far: where the next record starts in it.
    qsizetype dlugosc() const { return dlugosc_; }
    // The content; taken once.
    QByteArray zakoncz();
    // The content of pieces of `zrodlo`, the bytes of the pass; taken once.
    TrescZapisu zakonczWKawalkach(QByteArray zrodlo);

private:
    // The record's bytes `bajty` in the writer's form, item 1 standing as `stary`, with item 1 `nowy` (none: as read).
    bool wFormie(QByteArrayView bajty, QByteArrayView stary, const QByteArrayView* nowy);

    const CzytnikPozycji* czytnik_;
    QByteArray nowe_;
    TrescWKawalkach kawalki_;
    QByteArray& wlasne_;  // where the bytes written anew go: nowe_, or the pieces' own bytes
    PisarzRekordow pisarz_;
    qsizetype dlugosc_ = 0;
};
