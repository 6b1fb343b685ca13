#pragma once
// What the reading and writing of data files (plik_danych.cpp) shares with the multi-file save
// (zapis_wielu_plikow.cpp) and the in-place write (miejsce_w_pliku.cpp); no other file includes it.
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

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
// The write lock of a file open as `fd` (false with errno set when another holds it).
bool ZablokujDoZapisu(int fd);
// Writes the bytes at `od`; false with errno set when the disk or the file-size limit stops it.
bool ZapiszOd(int fd, const char* p, qint64 zostalo, qint64 od);
// The temporary file `nazwaTymczasowa` beside `plik`, its name checked (no file's own name).
Sciezka SciezkaTymczasowa(const Sciezka& plik, const QString& nazwaTymczasowa);
// A new file's content as a rewrite writes it: the mode of the file open as `fdWzoru`, the write lock, the
// pieces one after another; false with errno set when the disk stops it.
bool NapiszNowy(int fd, int fdWzoru, const std::vector<QByteArrayView>& kawalki);

// The twins of the empty files that hold missing files of a save (plik_danych.h): in the journal's folder, named
// kPrzedrostekBlizniaka, the held file's path under that folder ('%' and '\\' written "%25" and "%5C"), "~".
inline constexpr char16_t kPrzedrostekBlizniaka[] = u"DziennikZapisu~";
// The twin of `plik` in `folderDziennika`; an empty path for a file outside that folder or one whose path makes
// too long a name.
Sciezka BlizniakPliku(const QString& folderDziennika, const Sciezka& plik);
// The held file a twin's name stands for; nothing for a name that is no twin's or leads out of the folder.
std::optional<Sciezka> PlikBlizniaka(const QString& folderDziennika, const QString& nazwa);
// A twin that a hold which ended without removing it left (its process died): the held name goes when it still
// names the twin's empty file, then the twin. False, and nothing done, while a living hold keeps the twin.
bool ZwolnijPozostawionegoBlizniaka(const Sciezka& blizniak, const std::optional<Sciezka>& plik);
}  // namespace wnetrze_plikow
