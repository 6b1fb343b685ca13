#pragma once
// Reading, appending and rewriting whole data files, each under the write hold of its file.
//
// Several workstations may change one file at once, so every writer that reads a file to change it works
// in the form "hold, read, compute, write, rename, let go": it takes the file's write hold (BlokadaZapisu),
// reads the file under that hold, writes its new content and lets go only when the new file stands in
// place. What another writer stored in between can therefore never be overwritten: the second writer
// waits for the first, reads what the first wrote and computes from that.
//
// A data file is never changed in place. A rewrite writes the whole new content to a temporary file of
// its own in the same folder (created anew, never shared with another writer), flushes it to disk and
// then puts it in place of the old file with one rename, so that a crash leaves either the old file or
// the new one. The new file keeps the old one's permission bits. An append adds whole records, or nothing:
// a failed append cuts the file back to what it held. The hold is what the busy test of another
// workstation sees.
//
// A save that writes several files (ZapisWieluPlikow) holds every file from its reads on, prepares every
// new content first and only then replaces the files, so that a failure at any step leaves every file as
// it was. A save with a journal keeps that promise across a crash and a power cut too: every temporary file
// and new name of the save is on the disk before its journal stands in the firm folder, and once it stands
// every file is new, or will be when the program next starts or the firm is next chosen.
//
// Nothing reports success before it is on the disk: the names a writer makes, renames and removes go through
// utrwalenie.h, which flushes their folders, and an append that makes its file flushes the folder after its
// first records.
//
// A missing file is held by an empty file under its name, locked: that is what every other writer, on this
// workstation or another, finds there and waits for. A save with a journal leaves no such file behind, not even
// when its process dies or the power goes before its commit point: each of its holds of a missing file first makes
// an empty file in the journal's folder whose name tells the file it stands for, its twin
// ("DziennikZapisu~Rachunki%5CFs240300001.dat~"), takes the write lock on it and only then gives that same file (a
// second name, a hard link) the missing file's name. The journal's folder is flushed before any other folder can
// be (UtrwalFolderPrzedInnymi), so that after a power cut the held name is never found without its twin. The hold
// ends by removing the empty file, if it still stands, and then its twin; DokonczZapisyWieluPlikow, at the next
// start, does the same for every twin that no living hold keeps locked, and removes the held name only while it
// still names that very empty file (whatever a writer put there since is another file and stays).
#include "core/formats/dopisanie_rekordow.h"
#include "core/formats/item.h"
#include "core/formats/sciezka.h"
#include "core/formats/tresc_zapisu.h"

#include <QByteArray>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class BlokadaZapisu;
class Dialogs;

// The whole file; error 53 when it is missing, 76 when its folder is.
QByteArray CzytajPlik(const Sciezka& plik);
// The whole file, or nothing when it does not exist.
QByteArray CzytajPlikJesliJest(const Sciezka& plik);
// What a read of a file that may be missing found under its name: nothing (the open's ENOENT), an entry that is no
// file (a folder, a pipe), or a file, read.
enum class StanPliku { Brak, NieJestPlikiem, Przeczytany };
// The whole file into `bajty` as CzytajPlik reads it when a file stands under the name, told by the open itself
// (openat, fstat, read, close: no look at the disk before the open); a file that stands there and cannot be read
// fails as CzytajPlik does. `bajty` is left as it was unless the file is read.
StanPliku CzytajJesliPlik(const Sciezka& plik, QByteArray& bajty);
// The error CzytajPlik gives for a file that is not there: 53 naming it, 76 when its folder is missing.
[[noreturn]] void BladBrakuPliku(const Sciezka& plik);
// The same bytes as CzytajPlik, a large file read into the one buffer a piece at a time on a few threads
// (NaWatkach), each piece by one of them; for a pass that goes on over the bytes on those threads.
QByteArray CzytajPlikNaWatkach(const Sciezka& plik);

// A file read as CzytajPlik reads it, into one buffer of its exact size, but a piece after another as a
// scanner asks for them (CzytnikPozycji::Doczytanie), so that each piece is scanned while it is still in the
// processor's cache.
class CzytaniePoKawalku {
public:
    // Thrown by doczytaj() when the file turns out shorter than it was at the open.
    struct Krotszy {};
    explicit CzytaniePoKawalku(const Sciezka& plik);  // fails as CzytajPlik does
    ~CzytaniePoKawalku();
    CzytaniePoKawalku(const CzytaniePoKawalku&) = delete;
    CzytaniePoKawalku& operator=(const CzytaniePoKawalku&) = delete;
    // The buffer, its bytes read only as far as doczytaj() has said; taken once.
    QByteArray bufor() { return std::move(bufor_); }
    qsizetype doczytaj(bool wszystkie);
    // The whole buffer read a piece at a time on a few threads (NaWatkach), each piece by one of them; taken once.
    // Throws as doczytaj() does.
    QByteArray naWatkach();
    // Pieces of half a megabyte: well inside the cache of one core.
    static constexpr qsizetype KawalekCzytania = qsizetype{1} << 19;
    // The scan `skanuj(bufor, doczytaj)` of the whole buffer while the file is read: a large file is read by
    // another thread (NaWatkach) piece after piece ahead of the scan, whose doczytaj then waits for the next
    // piece; a small one as the scan asks for it, on this thread. Throws as doczytaj() does, the read's
    // failure before the scan's.
    using Skan = std::function<void(QByteArray bufor, const CzytnikPozycji::Doczytanie& doczytaj)>;
    void skanuj(const Skan& skan);

    // The file's length at the open, the buffer's size.
    qsizetype dlugosc() const { return dlugosc_; }
    // The bytes [od, do_) of the file into their place in the buffer (also after bufor() has taken it: the bytes
    // stay where they are). Pieces that do not overlap may be read on several threads at once. Throws as
    // doczytaj() does.
    void czytaj(qsizetype od, qsizetype do_) const { czytajDo(dane_ + od, od, do_ - od); }
    // The same into `gdzie`, memory of the caller's own (a part read on its thread into a buffer of its own), and
    // bytes read so put into their place in the buffer.
    void czytajDo(char* gdzie, qsizetype od, qsizetype ile) const;
    void wstaw(qsizetype od, QByteArrayView bajty) const {
        if (!bajty.isEmpty()) std::memcpy(dane_ + od, bajty.data(), static_cast<std::size_t>(bajty.size()));
    }
    // Where the line after the place `od` of the file starts: after the first LF at or after `od`, found in small
    // reads of the file into memory of this call's own (so that no two threads write the same bytes of the
    // buffer); the file's length when no LF follows. Throws as doczytaj() does.
    qsizetype poLinii(qsizetype od) const;
    // The same for the first such line whose first byte `pierwszy` takes: a line that starts a record where the
    // records of a file spread over several lines.
    qsizetype poLinii(qsizetype od, bool (*pierwszy)(char)) const;

private:
    friend class BlokadaZapisu;
    // The file open as `fd` (a hold's), its checks made: read through it, left open.
    CzytaniePoKawalku(const Sciezka& plik, int fd, qint64 dlugosc);
    void przygotujBufor(qint64 dlugosc);

    Sciezka plik_;
    int fd_ = -1;
    bool zamknij_ = true;  // the descriptor is this reader's own
    char* dane_ = nullptr;
    qsizetype dlugosc_ = 0, gotowe_ = 0;
    QByteArray bufor_;
};

// The records of `pol` items of a file found while it is read, the pieces of about `kawalek` bytes read and indexed
// on a few threads (IndeksWKawalkach): the reader of the bytes, where each whole record starts and the number of the
// record where reading stopped, as CzytajZbiorNaZadanie finds them. `odmowa(czytnik, starty, od, do_)`, when
// given, is called on the thread that found the starts [od, do_) of `starty`, while their bytes are still in its
// core's cache, and gives the first of them whose record the family's check refuses (PierwszaOdmowa; do_ when
// none): the reading stops at the first refused. Throws what a read threw, once every piece is done.
struct IndeksCzytanegoZbioru {
    std::shared_ptr<const CzytnikPozycji> czytnik;
    std::vector<std::uint32_t> starty;
    int rekordPrzerwania = 0;
};
using OdmowaWBiegu = std::function<std::size_t(const CzytnikPozycji& czytnik, const std::vector<std::uint32_t>& starty,
                                               std::size_t od, std::size_t do_)>;
IndeksCzytanegoZbioru IndeksujCzytajac(CzytaniePoKawalku& czytanie, int pol, qsizetype kawalek,
                                       const OdmowaWBiegu& odmowa = {});

// CzytajZbiorNaZadanie of the file `czytanie` reads, found by IndeksujCzytajac.
template <class Rekord, class Sprawdzenie>
RekordyNaZadanie<Rekord> CzytajZbiorNaZadanieWKawalkach(CzytaniePoKawalku& czytanie, Sprawdzenie poprawnaPierwsza,
                                                        qsizetype kawalek) {
    // A check of views is made on the threads; one that takes an Item, which counts its bytes, on this thread after.
    constexpr bool naWatkach = std::is_invocable_r_v<bool, const Sprawdzenie&, WidokPozycji>;
    OdmowaWBiegu odmowa;
    if constexpr (naWatkach) {
        odmowa = [&](const CzytnikPozycji& c, const std::vector<std::uint32_t>& starty, std::size_t od, std::size_t do_) {
            return PierwszaOdmowa(c, poprawnaPierwsza, starty, od, do_);
        };
    }
    IndeksCzytanegoZbioru indeks = IndeksujCzytajac(czytanie, LiczbaPol<Rekord>(), kawalek, odmowa);
    if constexpr (!naWatkach && !std::is_same_v<Sprawdzenie, BezSprawdzenia>) {
        const std::size_t n = indeks.starty.size();
        if (const std::size_t o = PierwszaOdmowa(*indeks.czytnik, poprawnaPierwsza, indeks.starty, 0, n); o < n) {
            indeks.starty.resize(o);
            indeks.rekordPrzerwania = static_cast<int>(o) + 1;
        }
    }
    return RekordyNaZadanie<Rekord>(std::move(indeks.czytnik), std::move(indeks.starty), indeks.rekordPrzerwania);
}

// The records of a file as CzytajZbiorNaZadanie reads them from its bytes, the file read while it is scanned: a
// large file a piece at a time on a few threads, each piece indexed by the thread that read it.
template <class Rekord, class Sprawdzenie>
RekordyNaZadanie<Rekord> CzytajZbiorNaZadanie(const Sciezka& plik, Sprawdzenie poprawnaPierwsza) {
    {
        CzytaniePoKawalku czytanie(plik);
        try {
            if (czytanie.dlugosc() > 4 * CzytaniePoKawalku::KawalekCzytania)
                return CzytajZbiorNaZadanieWKawalkach<Rekord>(czytanie, poprawnaPierwsza, CzytaniePoKawalku::KawalekCzytania / 2);
            RekordyNaZadanie<Rekord> wynik;
            czytanie.skanuj([&](QByteArray bufor, const CzytnikPozycji::Doczytanie& doczytaj) {
                wynik = CzytajZbiorNaZadanie<Rekord>(std::move(bufor), poprawnaPierwsza, doczytaj);
            });
            return wynik;
        } catch (const CzytaniePoKawalku::Krotszy&) {
            // cut meanwhile: read again as it stands now
        }
    }
    return CzytajZbiorNaZadanie<Rekord>(CzytajPlik(plik), poprawnaPierwsza);
}

// Called after the temporary file is complete and before the rename; tests use it to stop a rewrite
// at its most dangerous moment.
using PunktPrzepisania = std::function<void(const Sciezka& tymczasowy)>;

// How long a writer waits for another writer to let go of a file before it reports the file busy
// (error 55). Five seconds unless changed; tests that hold a file against a writer make it short.
std::chrono::milliseconds CzasOczekiwaniaNaPlik();
void UstawCzasOczekiwaniaNaPlik(std::chrono::milliseconds czas);

// The temporary file of a target that the system gives no name of its own: the target's name with "T"
// before its extension ("Re05-03-2024T.REM"), so that no two targets share one.
QString NazwaTymczasowaDla(const Sciezka& plik);

// Holds a file against other writers (another workstation, another process, another open of this one)
// for as long as the object lives, and does the reading and writing of one read-modify-write under it.
class BlokadaZapisu {
public:
    // Takes the hold, waiting up to CzasOczekiwaniaNaPlik() while another writer keeps the file. A missing
    // file is held as missing: an empty file keeps its name while the hold lasts and goes again unless the
    // holder writes it. Throws Blad: 55 when another writer keeps the file, 75 when the file cannot be
    // written (a read-only file, folder or mount), 76 when its folder is missing.
    explicit BlokadaZapisu(const Sciezka& plik);
    // The same for a file of a save whose journal lies in `folderDziennika`: the empty file of a missing one
    // gets its twin there first (the file comment), so that a crash leaves neither behind after the next start.
    // A file outside that folder, or on a file system without hard links, is held as above.
    BlokadaZapisu(const Sciezka& plik, const QString& folderDziennika);
    ~BlokadaZapisu();
    BlokadaZapisu(const BlokadaZapisu&) = delete;
    BlokadaZapisu& operator=(const BlokadaZapisu&) = delete;

    const Sciezka& plik() const { return plik_; }
    // False while the file is missing (the holder has not written it).
    bool istnieje() const { return !brakowalo_ || zapisany_; }
    // The file as it stands under the hold; error 53 naming it when it is missing.
    QByteArray czytaj() const;
    // The same bytes scanned while they are read, as CzytaniePoKawalku::skanuj scans them (fails as czytaj()
    // does; CzytaniePoKawalku::Krotszy when the file turns out shorter than it was at the start).
    void skanuj(const CzytaniePoKawalku::Skan& skan) const;
    // True when the file holds exactly `bajty`, compared a piece at a time as it is read into one small buffer,
    // without a copy of the whole file (fails as czytaj() does).
    bool trzyma(QByteArrayView bajty) const;
    // A reader of the same bytes a piece at a time, for a pass whose runs read them on its threads
    // (PrzejdzWybranePolaCzytanychWBiegach); it reads through the hold, which must outlive it. Fails as czytaj() does.
    CzytaniePoKawalku czytanie() const;

    // Rewrites the held file with `tresc` through its temporary file `nazwaTymczasowa` (a plain file name
    // in the same folder). Throws error 53 naming the temporary file when it is not there to take the
    // file's place; the old file is then left as it was. The hold goes on to the new file.
    void przepisz(const QString& nazwaTymczasowa, const QByteArray& tresc, const PunktPrzepisania& przedZamiana = {});
    // The same with the content given as pieces, written one after another.
    void przepisz(const QString& nazwaTymczasowa, const TrescWKawalkach& tresc,
                  const PunktPrzepisania& przedZamiana = {});
    void przepisz(const QString& nazwaTymczasowa, const std::vector<QByteArrayView>& kawalki,
                  const PunktPrzepisania& przedZamiana = {});
    // Appends whole records. A last record without its line end first gets one, and empty lines or an
    // end-of-file mark after the last record are dropped, so that the new records never glue onto it. On
    // any failure (a full disk, the file-size limit) the file is cut back to what it held and the error
    // thrown.
    void dopisz(const QByteArray& rekordy);

    // The two halves of przepisz, for saves of several files: the temporary file written and flushed,
    // then put in place. porzuc() removes a prepared temporary file that is not to be used.
    void przygotuj(const QString& nazwaTymczasowa, const QByteArray& tresc);
    void przygotuj(const QString& nazwaTymczasowa, const std::vector<QByteArrayView>& kawalki);
    void zamien(const PunktPrzepisania& przedZamiana = {});
    void porzuc();
    // przygotuj() in its steps, for content made while it is written: the temporary file opened, the pieces
    // appended one after another as they come (by one thread at a time), then flushed and prepared as przygotuj()
    // leaves it. A failed append is kept and thrown by skonczTymczasowy(), as przygotuj() throws it; porzuc() and
    // the end of the hold remove a temporary file begun and not finished.
    void zacznijTymczasowy(const QString& nazwaTymczasowa);
    void dopiszDoTymczasowego(QByteArrayView kawalek);
    void skonczTymczasowy();
    // Deletes the held file; the hold goes on over its missing name.
    void usun();

private:
    friend class ZapisWieluPlikow;
    friend struct DziennikZapisu;
    // zamien(); with `utrwal` false the folder is left for the caller to flush once after a run of them, before
    // anything depends on the new names.
    void zamien(const PunktPrzepisania& przedZamiana, bool utrwal);
    void cofnijDopisanie();  // the file back to what it held before the last append
    qint64 dlugoscDoCzytania() const;  // the length of the held file, checked as czytaj() checks it
    // The bytes at `od`, the file ending after them, flushed (no way back: the caller has its journal).
    void wpiszOd(qint64 od, QByteArrayView bajty);
    // Room on the disk for `ile` bytes at `od`, taken before the file changes, so that writing them there
    // cannot fail on a full disk or the file-size limit; false when it cannot be had (miejsce_w_pliku.cpp).
    bool zarezerwuj(qint64 od, qint64 ile);
    // A write from `od` on that a crash stopped, done again from its temporary file, which then goes.
    void dokonczZapisOd(const Sciezka& tymczasowy, qint64 od);
    void usunUtworzony();    // a file the holder wrote where none stood goes again
    void zostawTymczasowy(); // the prepared temporary file stays on the disk when the hold goes
    // The twin of the empty file of a missing file goes, unless the held name still names that file empty (then
    // only the file's removal lets it go, or the next start's).
    void puscBlizniaka();

    Sciezka plik_;
    int fd_ = -1;
    Sciezka blizniak_;        // the twin of the empty file of a missing file, in the journal's folder
    int fdBlizniaka_ = -1;    // that empty file, open (and locked) until its twin goes
    bool brakowalo_ = false;  // the file was missing: the empty file under the hold is our own
    bool zapisany_ = false;   // the holder has written the file since
    Sciezka tymczasowy_;      // the prepared temporary file, or the one being written
    int fdTymczasowy_ = -1;
    int fdPisany_ = -1;       // the temporary file being written, not yet flushed
    qint64 napisane_ = 0;     // its bytes appended so far
    int bladPisania_ = 0;     // the error number of its first failed append
    qint64 dlugoscPrzed_ = -1;  // the length before the last append
    QByteArray ogonPrzed_;      // the bytes that append wrote over
};

// Appends `nowy` at the end of a file of records read by `czytaj` (the file is created when missing), with its
// number field set by `numer` to the number of records in the file plus one, counted under the file's hold,
// so that two workstations adding at once never take one number. Gives that number. ZbiorNiepelny when the
// file does not read whole: nothing is written.
template <class Rekord, class Czytaj, class Numer>
int DopiszNumerowany(const Sciezka& plik, Rekord nowy, Czytaj czytaj, Numer numer, Ksztalt ksztalt) {
    BlokadaZapisu blokada(plik);
    const auto odczyt = czytaj(blokada.istnieje() ? blokada.czytaj() : QByteArray());
    if (!odczyt.caly()) throw ZbiorNiepelny{odczyt.rekordPrzerwania};
    const int n = static_cast<int>(odczyt.rekordy.size()) + 1;
    numer(nowy, n);
    QByteArray rekord;
    ZapiszRekord(rekord, nowy, ksztalt);
    blokada.dopisz(rekord);
    return n;
}

// A save of several files. Each file is held from the moment the save takes it (so that it is read under
// its hold); the save then lists its steps, in the order they are to be done: a file replaced by new
// content (through the temporary name the system gives it, or one of its own beside a new file), records
// appended, a file given a new name, a file deleted. przygotuj() writes and flushes every temporary file,
// dokoncz() does the steps in order; zatwierdz() does both.
//
// Without a journal a failure at any step gives the files changed so far back what they held. With a
// journal (the firm folder's DziennikZapisu.dta) appended records go into a copy of their file, the
// journal naming the steps is put in place once every temporary file is on the disk with its name (each
// folder of the save flushed), and that is the
// commit point: before it a failure or a crash leaves every file as it was (DokonczZapisyWieluPlikow
// removes the temporary files a crash left, and the empty files that held the names of missing files, found
// by their twins in the journal's folder), after it the steps are done, at the latest by
// DokonczZapisyWieluPlikow at the next start. A save dropped before its commit point removes those empty files
// and their twins at once.
class ZapisWieluPlikow {
public:
    ZapisWieluPlikow();
    // With its journal in `folderDziennika`, under which every file of the save lies.
    explicit ZapisWieluPlikow(const QString& folderDziennika);
    ~ZapisWieluPlikow();
    ZapisWieluPlikow(const ZapisWieluPlikow&) = delete;
    ZapisWieluPlikow& operator=(const ZapisWieluPlikow&) = delete;

    // The hold of a file, taken on the first call (waiting as every writer does) and kept to the end of
    // the save. `krok` is the step a failure of its write is reported at (krokBledu).
    BlokadaZapisu& wez(const Sciezka& plik, int krok = 0);
    // The new content of a held file, through its temporary file: whole, or as pieces of the bytes it was read
    // from (the unchanged runs of a large file then go from those bytes to the disk).
    void zapisz(const Sciezka& plik, const QString& nazwaTymczasowa, TrescZapisu tresc,
                const PunktPrzepisania& przedZamiana = {});
    // The held file keeps its first `zostaje` bytes and `dalej` follows them. With a journal only `dalej` is
    // written, to `nazwaTymczasowa` before the commit point and in place after it (the room for it taken on
    // the disk first); without one, or where that room cannot be had, the file is replaced as zapisz() does.
    void zapiszOd(const Sciezka& plik, qint64 zostaje, QByteArray dalej, const QString& nazwaTymczasowa);
    // Records to append to a held file; with a journal the file is replaced by a copy with the records
    // appended, through `nazwaTymczasowa` (the file's name with "T" before its extension when empty).
    void dopisz(const Sciezka& plik, QByteArray rekordy, const QString& nazwaTymczasowa = {});
    // The held file `plik` takes the name `nowa` (held too), replacing a file of that name.
    void zmienNazwe(const Sciezka& plik, const Sciezka& nowa);
    // The held file is deleted.
    void usun(const Sciezka& plik);

    void przygotuj();
    void dokoncz();
    // Drops a save that is not finished: its journal first, then its temporary files.
    void porzuc();
    // Prepares and finishes. When any step fails the error is thrown and krokBledu() tells the step of the
    // file that failed; the files are as the class comment says.
    void zatwierdz();
    int krokBledu() const { return krokBledu_; }
    // True past the commit point of a save that did not finish: the next start finishes it.
    bool zatwierdzony() const { return zatwierdzony_; }

    // Called before the journal is put in place (0) and before each step of the finish (1, 2 ...) and the
    // removal of the journal (the number of steps + 1); without a journal before each step (1, 2 ...). Tests
    // use it to stop a save where a crash or a failure could.
    using PunktKroku = std::function<void(int krok)>;
    void ustawPunktKroku(PunktKroku punkt) { punkt_ = std::move(punkt); }

private:
    struct Plik;
    struct Krok;
    Plik& znajdz(const Sciezka& plik);
    Krok& krok(Plik& p);
    void wykonaj(Krok& k);
    void cofnij();

    // The steps [od, do_), every one a replacement of a file of its own, done on the shared threads; their
    // folders flushed once after the last of them.
    void wykonajNaWatkach(std::size_t od, std::size_t do_);

    std::vector<std::unique_ptr<Plik>> pliki_;
    std::unordered_map<QString, Plik*> wgSciezki_;  // the files of pliki_ by their full paths
    std::vector<Krok> kroki_;
    QString folderDziennika_;
    std::unique_ptr<BlokadaZapisu> dziennik_;
    bool przygotowany_ = false;
    bool zatwierdzony_ = false;  // the journal stands
    PunktKroku punkt_;
    int krokBledu_ = 0;
};

// Finishes a save whose journal was left in `folder` by a crash, and removes the temporary files of a save
// that a crash stopped before its journal stood, and the empty files and their twins of the holds of missing
// files that ended with their process (BlokadaZapisu). Throws Blad when a file of the save is held by another
// writer or cannot be written; the journal then stays for the next time. A step whose temporary file is gone
// counts as done only when its file holds the step's new content (the journal keeps its length and digest);
// when neither does, ZapisNiedokonczony (zapis_niedokonczony.h) names the files and no step is done.
void DokonczZapisyWieluPlikow(const QString& folder);

// Error 62 (input past the end of the file) naming a file that ends inside a record.
[[noreturn]] void BladUrwanegoPliku(const Sciezka& plik);

// The records of a held file for a writer that changes it. A file cut inside a record (inside its last
// item too) is refused with error 62 naming the file, so that no cut record is ever written back as whole.
template <class Rekord>
std::vector<Rekord> CzytajCaleRekordy(const BlokadaZapisu& blokada) {
    OdczytRekordow<Rekord> odczyt = CzytajRekordy<Rekord>(blokada.czytaj());
    if (odczyt.urwany) BladUrwanegoPliku(blokada.plik());
    return std::move(odczyt.rekordy);
}

// Rewrites `plik` with `tresc` under its hold (a writer that does not read the file first).
void ZapisPrzezPlikTymczasowy(const Sciezka& plik, const QString& nazwaTymczasowa, const QByteArray& tresc,
                              const PunktPrzepisania& przedZamiana = {});
void ZapisPrzezPlikTymczasowy(const Sciezka& plik, const QString& nazwaTymczasowa, const TrescWKawalkach& tresc,
                              const PunktPrzepisania& przedZamiana = {});

// Appends whole records to `plik` (created when missing) under its hold, as BlokadaZapisu::dopisz.
void DopiszDoPliku(const Sciezka& plik, const QByteArray& rekordy);

// Tests before a rewrite that no other writer holds the file: tries to take it for writing while denying
// other writers, and lets it go at once. A missing file is created empty and counts as free. A busy file
// is reported in a message and answers true.
bool PlikZajety(const QString& sciezka, Dialogs& dialogs);
