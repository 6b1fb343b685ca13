#pragma once
// The file system calls that make, rename and remove names and put them on the disk, in one place.
//
// A file's bytes last a power cut only once the file is flushed, and a new, renamed or removed name only once
// the folder that holds it is flushed. Every operation of the engine that makes a file or a folder, gives a file
// a new name or removes one does it through these functions, which flush the folder before they return, so that
// nothing is reported as saved while its name could still be lost. UtrwalFolder is the one flush of a folder,
// UtrwalPlik the one flush of a file.
//
// Tests may watch these calls (ObserwatorPlikow): one pointer looked at per call, nothing more while none is set.
#include <QByteArray>
#include <QString>

#include <sys/types.h>

class Sciezka;

// Flushes a folder's entries to disk, so that a file just made, renamed or removed in it stays so after a power
// cut. A folder that cannot be opened or flushed (a file system that does not flush folders) is passed over.
// The folders named by UtrwalFolderPrzedInnymi since their last flush are flushed first.
void UtrwalFolder(const QString& folder);
// The names just made in `folder` must reach the disk before any name made after them elsewhere: the next
// UtrwalFolder of any folder, in any thread, flushes this one first (the names a hold of a missing file makes
// in the journal's folder before the file's own, plik_danych.h). Nothing is flushed now.
void UtrwalFolderPrzedInnymi(const QString& folder);
// Flushes the open file `fd` (the file `nazwa`); false with errno set when the disk refuses.
bool UtrwalPlik(int fd, const QString& nazwa);
// The same for a file written by another part (a download) before it is renamed: opened, flushed, closed.
bool UtrwalPlikPod(const QString& nazwa);
// Everything written on the file system of `folder` put on the disk at once (a run of many copies, one flush
// for all of them); false when it cannot be.
bool UtrwalWszystkoPod(const QString& folder);

// Opens `nazwa` with O_CREAT among `flagi`; a file it made is reported to the observer. The caller flushes the
// new name (a rewrite by its rename, an append once its first records are on the disk).
int OtworzTworzac(const QString& nazwa, int flagi, mode_t tryb);
// A temporary file made by mkostemp from the pattern (its last six characters "XXXXXX" replaced in place).
int UtworzTymczasowy(QByteArray& wzorzec, int flagi);
// A file without a name in `folder` (O_TMPFILE among `flagi`), for bytes written before their name may stand: a
// crash or a power cut before NazwijPlik leaves nothing of it. -1 with errno set where the file system makes none.
int UtworzBezNazwy(const QString& folder, int flagi, mode_t tryb);
// The file without a name open as `fd` takes the name `nazwa` (a new file for the observer). The caller flushes the
// file and its name. False with errno set when it cannot (EEXIST: the name is taken).
bool NazwijPlik(int fd, const QString& nazwa);
// Puts the bytes of a file without a name (UtworzBezNazwy) on the disk ahead of its name, while other work goes on.
// No name reaches them yet, so nothing a power cut leaves changes and the observer is not told: the file's own
// flush after NazwijPlik (UtrwalPlik) is still what makes it last, and is then quick.
void UtrwalTrescBezNazwy(int fd);

// `z` takes the name `na`, replacing a file of that name; both folders flushed. False with errno set when the
// rename fails (nothing is flushed then). `utrwal` false only for a run of copies that UtrwalWszystkoPod puts on
// the disk together before anything depends on them.
bool ZmienNazwePliku(const QString& z, const QString& na, bool utrwal = true);
// `na` becomes a second name of the file `z` (a link), its folder flushed. False with errno set on failure.
bool PolaczPlik(const QString& z, const QString& na);
// The file open as `fd`, named `z`, takes the second name `na` (a link to what is open, whatever `z` names
// meanwhile), reported as a new name of `z`; the caller flushes the folder. False with errno set (EEXIST: the
// name is taken).
bool DodajNazwe(int fd, const QString& z, const QString& na);
// Removes the file, its folder flushed. False with errno set when it cannot be removed (ENOENT when missing).
// `utrwal` false only for a run of removals from one folder that UtrwalFolder flushes once after the last of them,
// before anything is reported done.
bool UsunPlik(const QString& plik, bool utrwal = true);
// Makes one folder, the folder that holds it flushed. False with errno set when it cannot be made (EEXIST when
// it is there already).
bool UtworzFolder(const QString& folder);
// Makes the folder with every missing folder on the way to it, each flushed into the one that holds it. True
// when the folder stands at the end.
bool UtworzFoldery(const QString& folder);

// What the calls above did, for tests that check what a save leaves on the disk after a power cut.
struct ZdarzeniePliku {
    enum Rodzaj {
        NowyPlik,          // sciezka made as a file, open as fd
        NowaNazwa,         // sciezka renamed to druga (or linked as druga)
        Usuniecie,         // sciezka removed
        NowyFolder,        // sciezka made as a folder
        UtrwaleniePliku,   // the file open as fd (sciezka) flushed
        UtrwalenieFolderu  // the folder sciezka flushed
    } rodzaj;
    QString sciezka, druga;
    int fd = -1;
};
class ObserwatorPlikow {
public:
    virtual ~ObserwatorPlikow() = default;
    // Called right after the call succeeded, on the thread that made it.
    virtual void zdarzenie(const ZdarzeniePliku& z) = 0;
};
// Sets the observer of the whole process (nullptr: none). A test sets it for its own run and takes it away after.
void UstawObserwatoraPlikow(ObserwatorPlikow* obserwator);
