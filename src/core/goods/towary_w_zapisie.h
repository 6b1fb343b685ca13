#pragma once
// The records of a goods file that a save reads under its hold to number, change, delete or append to a few
// of them. One pass over the bytes keeps where every record starts; each record's number (item 1) and
// whether it stands as written are then read off its bytes on threads, and no record is split; a record is
// split into its items only when it is asked for. The pass takes the records exactly as CzytajCaleRekordy reads them and refuses a file cut inside a
// record (inside its last item too) with error 62 naming the file, so that no cut record is ever written
// back. zapisz() gives the bytes ZapiszTowary gives for the records with the changes made, copying the
// unchanged records as runs of their bytes; kawalki() gives the same content with those runs as pieces of the
// bytes read, for a save of several files that writes them from there.
#include "core/formats/plik_danych.h"
#include "core/records/towar.h"

#include <QByteArrayView>
#include <map>
#include <optional>
#include <vector>

class TowaryWZapisie {
public:
    // The records of a goods file's bytes.
    TowaryWZapisie(QByteArray bajty, const Sciezka& plik);
    // The records of a held file, read as CzytajCaleRekordy reads them (error 53 when the file is missing).
    static TowaryWZapisie Czytaj(const BlokadaZapisu& blokada);
    // The same, with no records when the file is missing.
    static TowaryWZapisie CzytajJesliJest(const BlokadaZapisu& blokada);

    std::size_t size() const { return starty_.size(); }
    bool empty() const { return starty_.empty(); }
    // Item `numer` (1 for the first) of record `i`, without splitting the record.
    Item pole(std::size_t i, int numer) const;
    // Record `i` split into its items, as CzytajCaleRekordy gives it.
    Towar rekord(std::size_t i) const;
    // Every record split, in order (for a caller that needs them all).
    std::vector<Towar> wszystkie() const;
    // NumerNowegoTowaru of the records: the Nr of a record appended to the file.
    long long numerNowego() const;
    // The indexes of the records whose Nr reads as the number `szukany` (TowarONumerze), in file order.
    std::vector<std::size_t> oNumerze(double szukany) const;
    // The same for many numbers in one pass: the records whose Nr reads as one of `szukane`, in file order.
    std::vector<std::size_t> oNumerach(std::vector<double> szukane) const;
    // The indexes of the records whose bytes hold one of `wzory` somewhere, in file order (every record for an
    // empty one): the only records whose items can hold one of them as their stored value.
    std::vector<std::size_t> zawierajace(const std::vector<QByteArray>& wzory) const;

    // What a save does to a record: a record put in its place, or nothing when the record goes.
    using Zmiany = std::map<std::size_t, std::optional<Towar>>;
    // The file's new content as ZapiszTowary writes the records after the changes.
    QByteArray zapisz(const Zmiany& zmiany) const;
    // The same content with the runs of unchanged records as pieces of the bytes read (no copy of them).
    TrescZapisu kawalki(const Zmiany& zmiany) const;
    // The content with only the records `zmienione` written anew, each in its place: every other byte goes out
    // as it stands, as pieces of the bytes read, the records of any form and whatever follows the last one too.
    TrescZapisu kawalkiZmienionych(const std::map<std::size_t, Towar>& zmienione) const;
    // The file's new content with `rekordy` appended as ZapisWieluPlikow::dopisz appends them to the file read
    // again (ZDopisanymi): for a save of several files with a journal, which takes it through the file's
    // NazwaTymczasowaDla. The records are let go first, so that the bytes read grow in place when nothing else
    // holds them; nothing of the records is to be used after.
    QByteArray zDopisanymi(const QByteArray& rekordy) &&;
    // The same content as pieces: the bytes read go out as they are, followed by the records (ZDopisanymiWKawalkach).
    TrescZapisu zDopisanymiWKawalkach(const QByteArray& rekordy) const;

private:
    qsizetype koniecRekordu(std::size_t i) const {
        return i + 1 < starty_.size() ? static_cast<qsizetype>(starty_[i + 1]) : koniec_;
    }
    QByteArray bajty_;  // shared with the reader, never changed while it lives
    CzytnikPozycji czytnik_;
    std::vector<std::uint32_t> starty_;  // a data file over 4 GiB is refused when it is read
    qsizetype koniec_ = 0;  // where the last record ends, its line end included
    std::vector<double> numeryTowarow_;  // NumerTowaru of every record (NaN for none)
    // Of every record: its bytes stand as ZapiszTowary writes it (kWMiejscu); its last item is read again to
    // tell whether it is cut short (kDoSprawdzenia, while the file is read).
    static constexpr std::uint8_t kWMiejscu = 1, kDoSprawdzenia = 2;
    std::vector<std::uint8_t> stan_;
};

// A search for one pattern in the bytes of one file: the byte of the pattern that is rarest among the file's
// first bytes is looked for a block of bytes at a time, and the whole pattern compared where it is found.
class SzukanieBajtow {
public:
    SzukanieBajtow(QByteArrayView bajty, QByteArrayView wzor);
    // Where the pattern next starts from `od` on, -1 when nowhere (an empty pattern stands at `od`).
    qsizetype nastepne(qsizetype od) const;

private:
    QByteArrayView bajty_, wzor_;
    qsizetype rzadki_ = 0;  // the place in the pattern of the byte looked for
};

// True when two values stored in Windows-1250 read as the same text (Item::tekst): their bytes equal, or
// differing only where both hold a byte the code page leaves undefined.
bool TekstyRowne1250(QByteArrayView a, QByteArrayView b);
// True when the bytes hold one the code page leaves undefined (two of them read as the same text).
bool ZNieokreslonymi1250(QByteArrayView bajty);
