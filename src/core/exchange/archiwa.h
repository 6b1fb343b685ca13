#pragma once
// The year archives and the full backup of the active firm. A year archive moves one calendar year's files
// of one document kind out of their folder into Archiwum\<kind><yyyy>; the full backup copies the firm's
// base and document folders and the two program-wide files into a folder named by the working date. An
// archive is a plain folder of plain copies. Every copy goes through a temporary file in its target folder,
// flushed and renamed, and nothing is deleted before every copy of the run stands in place with its size.
#include "core/ports/dialogs.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct AppState;

// A plain file name matched against a wildcard pattern as Windows matches it: "*" any run of characters
// (none too), "?" exactly one, letters without regard to case.
bool PasujeDoWzorca(QStringView nazwa, QStringView wzorzec);
// The files lying directly in `folder` (no sub-folders) whose names match one of the patterns, by name;
// nothing when the folder is missing.
QStringList PlikiWedlugWzorcow(const QString& folder, const QStringList& wzorce);

// Called before each file is copied, with the running number of the copy (1 for the first) and the source;
// tests throw from it to stop a run at a chosen copy.
using PunktKopii = std::function<void(int numer, const QString& zrodlo)>;

// The progress windows of an archive: frm_copy ("Kopiowanie plików do archiwum", no bar) for the three plain
// year archives, MDIForm1 with its bar for the receipts archive and the full backup.
struct PostepArchiwum {
    enum class Okno { Kopiowanie, Proces };
    std::function<void(Okno okno, const QString& tytul, int maksimum)> pokaz;
    std::function<void(const QString& tytul)> tytul;  // a new caption on the window shown
    std::function<void(int wartosc)> ustaw;
    std::function<void()> ukryj;
    std::function<void()> sygnal;  // the end signal
};

enum class RodzajArchiwum {
    FakturyZakupu,      // archFaktur: Faktury, "Fz" + yy
    RachunkiSprzedazy,  // ArChRachunkow: Rachunki, "Fs" + yy
    Utargi,             // mnuUtargi: Utarg, names ending in the year before the extension
    Paragony,           // mnuParagony: Paragon, receipts and invoice receipt queues
};

// The year folder of an archive under the firm folder ("Archiwum\\Faktury2023").
QString FolderRokuArchiwum(RodzajArchiwum rodzaj, const QString& rok);
// The patterns of a year's files in the archive's source folder.
QStringList WzorceRoku(RodzajArchiwum rodzaj, const QString& rok);

// The confirmation and the year prompt: the year typed (four digits, 1999 or later; for the receipts not the
// working date's year), or nothing when the user gave up.
std::optional<QString> ZapytajORokArchiwum(const AppState& stan, RodzajArchiwum rodzaj, Dialogs& dialogs);

struct WynikArchiwum {
    bool wykonano = false;   // the run went to its end
    int skopiowane = 0;      // files copied
    int usuniete = 0;        // files deleted
};

// archFaktur, ArChRachunkow, mnuUtargi, mnuParagony.
WynikArchiwum ArchiwizujRok(const AppState& stan, RodzajArchiwum rodzaj, Dialogs& dialogs,
                            const PostepArchiwum& postep = {}, const PunktKopii& punkt = {});

// The nineteen folders of the full backup, in its order.
const QStringList& FolderyArchiwumCalkowitego();
// mnuAPelna.
WynikArchiwum ArchiwizacjaCalkowita(const AppState& stan, Dialogs& dialogs, const PostepArchiwum& postep = {},
                                    const PunktKopii& punkt = {});
