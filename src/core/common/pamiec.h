#pragma once
// Room for a large buffer that a save fills once from start to end (a month or a goods file written anew).
#include <QByteArray>

// Reserves room for `bajtow` bytes in `bufor` (empty) and, where the system offers it, asks for that room in large
// pages: the bytes are then written into a few pages taken at once rather than into thousands taken one by one as
// they are first written. Only the speed differs.
void ZarezerwujDuzyBufor(QByteArray& bufor, qsizetype bajtow);
