#pragma once
// The order of many texts stored in Windows-1250 (the names of a goods file), by their characters' codes.
#include <QByteArrayView>

#include <cstdint>
#include <vector>

// The positions 0..n-1 of `teksty` put into the order of their texts, as TekstPrzedWindows1250 compares them,
// equal texts keeping their order. Each text is put once into the places of its characters
// (MiejsceZnakuWindows1250), the keys side by side, so that a comparison is one of bytes within a small stretch
// of memory; parts are sorted on a few threads (NaWatkach), then merged pairwise. The views are only read, on
// those threads too.
std::vector<std::uint32_t> KolejnoscTekstowWindows1250(const std::vector<QByteArrayView>& teksty);
