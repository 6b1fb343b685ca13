#pragma once
// The order of many texts of stored bytes (Windows-1250): the order TekstPrzedWindows1250 gives, with the texts
// TenSamTekstWindows1250 finds equal keeping the order they were given in, as a stable sort by that comparison
// leaves them, worked out on the texts' bytes taken as the ranks of their characters (RangiZnakowWindows1250):
// a radix sort on eight ranks at a time, the parts of a long common beginning passed over in one look, the
// groups after the first eight ranks sorted on the shared threads.
#include <QByteArrayView>

#include <cstdint>
#include <vector>

struct KolejnoscTekstow {
    std::vector<std::uint32_t> kolejnosc;  // the places of the texts given, in their order
    std::vector<std::uint8_t> nowy;        // 1 where the text at that place of the order is not the one before it
};

// The bytes of every text are read while the call lasts only.
KolejnoscTekstow UporzadkujTeksty(const std::vector<QByteArrayView>& teksty);
