#pragma once
// Where a text looked for in the customer keys of a data file may stand in the file's bytes. A key is the values
// of a few items of a record, each upper-cased byte by byte, joined; the text is found in it anywhere, across the
// joins of the values too. A search of the bytes finds every record whose key can hold the text without reading
// the records that cannot: the records around the places it gives are then read and their keys looked at.
#include "core/formats/item.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <vector>

class MiejscaWKluczu {
public:
    // `wzor` the text as the key holds it (upper-cased bytes), `wielkie` the upper case of each byte.
    MiejscaWKluczu(QByteArrayView wzor, const std::array<char, 256>& wielkie);

    // False when the text cannot stand in any key: it is empty, or one of its bytes is the upper case of none.
    bool mozliwy() const { return mozliwy_; }

    // Every place p, from `od` up to before `do_`, where `bajty` hold the whole text (upper-cased), or a
    // beginning of it that is not the whole text where a value may end after it (before a quote, a separator,
    // blanks up to a separator, or the end of the bytes), appended in order: a key that holds the text has one of
    // its values holding it whole or ending with such a beginning of it, a place in its record. The bytes are
    // looked at 64, 32 or 16 at a time, or one after another, as `skanowanie` says the codec reads; all give the
    // same places. Several texts are searched at once, their places merged (each once).
    static void Szukaj(const MiejscaWKluczu* wzory, int ile, QByteArrayView bajty, qsizetype od, qsizetype do_,
                       Skanowanie skanowanie, std::vector<qsizetype>& miejsca);

    // True when a place of the text starts at `p`.
    bool miejsceOd(QByteArrayView bajty, qsizetype p) const;

    // A byte of the text as the vector loops look for it: a byte x may stand for it when (x | lub) == rowny
    // (every byte that does, and a few more).
    struct Kotwica {
        std::uint8_t lub = 0, rowny = 0;
    };

private:
    QByteArray wzor_;
    std::array<char, 256> wielkie_{};
    std::array<Kotwica, 4> kotwice_{};  // for the first four bytes of the text
    std::vector<qsizetype> konce_;       // where the text holds a quote, a blank or a separator, past its first byte
    bool mozliwy_ = false;
};
