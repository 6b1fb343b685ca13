#pragma once
// The new content of a file of debts rewritten in one pass over its records: a record that stands on its line as
// the writer writes it goes in as the bytes it was read from (with a number of its own in place of the one read,
// where it is given one), one run of such records as one copy; any other record is written anew.
#include "core/formats/tresc_zapisu.h"
#include "core/records/dlug.h"

#include <QByteArray>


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
    // A record written anew.
    void rekord(const Dlug& d);
    // The length of the content so far: where the next record starts in it.
    qsizetype dlugosc() const { return dlugosc_; }
    // The content; taken once.
    QByteArray zakoncz();
    // The content of pieces of `zrodlo`, the bytes of the pass; taken once.
    TrescZapisu zakonczWKawalkach(QByteArray zrodlo);

private:
    const CzytnikPozycji* czytnik_;
    QByteArray nowe_;
    TrescWKawalkach kawalki_;
    QByteArray& wlasne_;  // where the bytes written anew go: nowe_, or the pieces' own bytes
    PisarzRekordow pisarz_;
    qsizetype dlugosc_ = 0;
};
