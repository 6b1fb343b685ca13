#pragma once
// A file named by one component in a folder, read as ZnajdzPlikWFolderze finds it: the name as given is read at
// once, without a look at the disk of its own before (a missing file is the open's ENOENT), and only when nothing
// stands under it is the file looked for as the resolver finds it (another letter case), which also tells a name
// without a file.
#include "core/common/bledy.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>

struct OdczytPlikuWFolderze {
    PlikWFolderze plik;        // where the file stands, and whether there is a file at all
    QByteArray bajty;          // its bytes, when it was read
    std::optional<Blad> blad;  // why a file that stands there could not be read

    // The bytes of a file that was read; for one that could not be, or is not there, the error CzytajPlik gives
    // (thrown).
    QByteArray& bajtyPliku();
};
OdczytPlikuWFolderze CzytajPlikWFolderze(const Sciezka& folder, QStringView nazwa);

// Many files of one folder, for a pass over them (a register's month, the days of a month): each read or resolved as
// CzytajPlikWFolderze and ZnajdzSciezke do, the folder found once, and its entries listed once, at the first name
// under which nothing stands as given. A read costs the open, one stat of the open file, its read and its close.
// Several threads may read through one object at once (and its copies share its list of entries).
class FolderPlikow {
public:
    FolderPlikow(const QString& baza, QStringView systemowa);  // the folder, under `baza`
    explicit FolderPlikow(Sciezka folder);                     // the folder, resolved
    const Sciezka& folder() const { return folder_; }

    // A plain file name in it, resolved (one look at the disk when the entry stands under the name as given).
    Sciezka plik(const QString& nazwa) const;
    // The file of that name read.
    OdczytPlikuWFolderze czytaj(QStringView nazwa) const;

private:
    struct Wpisy;
    const QStringList& wpisy() const;

    Sciezka folder_;
    std::shared_ptr<Wpisy> wpisy_;
};

// The files of a pass named by system paths under one base folder ("Rachunki\Fs2403000001.dat"), read here or by
// the pass itself (CzytajPlik, whose failure is then the test of a missing file): a path is given as the resolver
// resolves it under the base when a file stands under the name as given, without a look at the disk before the
// reading (the folder that the pass's names share found once), and only when that reading finds nothing there is the
// entry of another letter case looked for. A name in another folder is resolved whole, as ZnajdzSciezke resolves it.
// Several threads may use one object at once.
class PlikiPodFolderem {
public:
    // `przyklad`: a name of the pass, whose folder the others share.
    PlikiPodFolderem(const QString& baza, QStringView przyklad);
    // The path to read the file of a name at.
    Sciezka sciezka(QStringView systemowa) const;
    // The file of a name read, as FolderPlikow::czytaj reads it.
    OdczytPlikuWFolderze czytaj(QStringView systemowa) const;
    // After the reading of `czytana` (sciezka(systemowa)) found nothing there: the entry of another letter case to
    // read instead, as the resolver finds it; none when there is none (the file is missing) or the name was resolved
    // whole.
    std::optional<Sciezka> innaWielkosc(QStringView systemowa, const Sciezka& czytana) const;

private:
    // The file's name in the shared folder; none for a name in another folder or no plain name.
    std::optional<QStringView> wFolderze(QStringView systemowa) const;

    QString baza_, folderSystemowy_;
    std::optional<FolderPlikow> folder_;
};
