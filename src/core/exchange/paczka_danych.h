#pragma once
// The data package of the active firm: internet\<code><dd><mm><yyyy>.7z of its folder, carrying the whole
// base folders (Bazy, Parametry, Dlug, Reklamacje, Raty) and the files changed since a date of its document
// folders, for another installation that keeps the same firm. Everything is chosen and read in the program
// and the archive written through the Archiver port: no copy command or archiver program is started and no
// temporary copy of the folders is made.
#include "core/ports/archiver.h"
#include "core/ports/praca_w_tle.h"

#include <QDate>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

#include <vector>

struct AppState;
struct Uslugi;
class Sciezka;

// The two-character code that names the firm's packages and that a received package must begin with: the
// first two characters of the active firm's short name (the folder the package carries), in capitals.
QString KodPaczkiFirmy(const AppState& stan);

// The regular files lying directly in `folder` (no sub-folders) changed at or after 00:00 local time of
// `od`, by name; nothing when the folder is missing.
QFileInfoList PlikiZmienioneOd(const QString& folder, const QDate& od);

// The folders a package carries at its root, in the order of the build: the whole ones first, then the
// dated ones; Remanenty (the last) only on a stocktaking day.
const QStringList& FolderyPaczkiCale();
const QStringList& FolderyPaczkiDatowane();

// Writes the 7z archive `archiwum` with its present entries (when it exists) kept, each replaced by a new
// entry of its name, the new ones added after them. The archive is written anew to a temporary file beside
// it and takes its name in one rename, so that a failure leaves the old one whole. Gives the number of
// entries written.
int DopiszDoPaczki7z(Archiver& archiwizator, const Sciezka& archiwum, std::vector<WpisArchiwum> nowe);

struct WynikBudowyPaczki {
    bool spakowano = false;
    QString label1;    // Label1's caption with the package's line added
    QString label2;    // Label2's caption at the end
    QString sciezka;   // the package file
    int wpisy = 0;     // the entries of the archive written
};

// "&Przygotuj dane od ustalonej daty": the from-date from the three boxes (trimmed; they must give a real
// date), the working date's takings file must exist; the question before packing decides (Cancel writes
// nothing). `label1` is Label1's caption as it stands. The reading and packing after the question is the long
// piece that `wTle` runs; `postep` is told ProgressBar1's value on the way (1 to 5 after each whole folder, then
// 0 and 2 to 10 after each dated one but the first), on the thread of that piece.
WynikBudowyPaczki ZbudujPaczkeDanych(AppState& stan, Uslugi& uslugi, const QString& txtOdDD, const QString& txtOdMM,
                                     const QString& txtOdRRRR, const QString& label1, const PracaWTle& wTle = {},
                                     const std::function<void(int)>& postep = {});
