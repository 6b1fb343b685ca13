#pragma once
// What the reading and writing of data files (plik_danych.cpp) shares with the multi-file save
// (zapis_wielu_plikow.cpp) and the in-place write (miejsce_w_pliku.cpp); no other file includes it.
#include "core/formats/sciezka.h"

#include <QByteArray>

namespace wnetrze_plikow {
// The name of a path as the system calls take it.
QByteArray Nazwa(const Sciezka& s);
// A failed open, write or rename by the system's numbers (76 no folder, 75 no write access, a full disk and the
// file-size limit said in words of their own).
[[noreturn]] void BladSystemu(int blad, const Sciezka& plik);
// The length of the open file; fails as BladSystemu.
qint64 Dlugosc(int fd, const Sciezka& plik);
// True when the name still names the file open as `fd`.
bool TenSamPlik(int fd, const QByteArray& nazwa);
}  // namespace wnetrze_plikow
