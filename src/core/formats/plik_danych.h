#pragma once
// Reading, appending and rewriting whole data files.
//
// A data file is never changed in place. A rewrite writes the whole new content to the temporary file
// the system names for it, in the same folder, flushes it to disk and then puts it in place of the old
// file with one rename, so that a crash leaves either the old file or the new one. An append adds whole
// records in one write. While either runs, the file is held against other writers, which is what the
// busy test of another workstation sees.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <functional>

class Dialogs;

// The whole file; error 53 when it is missing, 76 when its folder is.
QByteArray CzytajPlik(const Sciezka& plik);
// The whole file, or nothing when it does not exist.
QByteArray CzytajPlikJesliJest(const Sciezka& plik);

// Called after the temporary file is complete and before the rename; tests use it to stop a rewrite
// at its most dangerous moment.
using PunktPrzepisania = std::function<void(const Sciezka& tymczasowy)>;

// Rewrites `plik` with `tresc` through its temporary file `nazwaTymczasowa` (a plain file name in the
// same folder). Throws error 53 naming the temporary file when it is not there to take the file's place,
// and the old file is left as it was.
void ZapisPrzezPlikTymczasowy(const Sciezka& plik, const QString& nazwaTymczasowa, const QByteArray& tresc,
                              const PunktPrzepisania& przedZamiana = {});

// Appends whole records to `plik` (created when missing). A write that fails leaves the file as it was.
void DopiszDoPliku(const Sciezka& plik, const QByteArray& rekordy);

// Appends `nowy` at the end of a file of records read by `czytaj` (the file is created when missing), with its
// number field `nr` set by `numer` to the number of records in the file plus one, counted now. Gives that
// number. ZbiorNiepelny when the file does not read whole: nothing is written.
template <class Rekord, class Czytaj, class Numer>
int DopiszNumerowany(const Sciezka& plik, Rekord nowy, Czytaj czytaj, Numer numer, Ksztalt ksztalt) {
    const auto odczyt = czytaj(CzytajPlikJesliJest(plik));
    if (!odczyt.caly()) throw ZbiorNiepelny{odczyt.rekordPrzerwania};
    const int n = static_cast<int>(odczyt.rekordy.size()) + 1;
    numer(nowy, n);
    QByteArray rekord;
    ZapiszRekord(rekord, nowy, ksztalt);
    DopiszDoPliku(plik, rekord);
    return n;
}

// Holds a file against other writers (another workstation, another process, another open of this
// one) for as long as the object lives. `zajety()` tells whether the hold could not be taken.
class BlokadaZapisu {
public:
    explicit BlokadaZapisu(const Sciezka& plik, bool utworz = false);
    ~BlokadaZapisu();
    BlokadaZapisu(const BlokadaZapisu&) = delete;
    BlokadaZapisu& operator=(const BlokadaZapisu&) = delete;

    bool wzieta() const { return wzieta_; }
    int numerBledu() const { return numerBledu_; }  // 0 when taken
    const QString& opisBledu() const { return opisBledu_; }

private:
    int fd_ = -1;
    bool wzieta_ = false;
    int numerBledu_ = 0;
    QString opisBledu_;
};

// Tests before a rewrite that no other writer holds the file: tries to take it for writing while denying
// other writers, and lets it go at once. A missing file is created empty and counts as free. A busy file
// is reported in a message and answers true.
bool PlikZajety(const QString& sciezka, Dialogs& dialogs);
