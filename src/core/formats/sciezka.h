#pragma once
// Paths of the data files.
//
// The system names its files with backslashes and in several letter cases ("dane\\Dane.dta",
// "DANE\\dane.dta"). The resolver maps such a name under a base folder onto the entry that exists,
// matching every component without regard to case; components that do not exist keep the case given.
// A name that would leave its base folder is refused with error 52.
#include <QString>
#include <QStringList>

class Sciezka {
public:
    Sciezka() = default;
    explicit Sciezka(QString pelna) : pelna_(std::move(pelna)) {}

    const QString& pelna() const { return pelna_; }
    QString nazwa() const;          // the last component
    QString folder() const;         // the folder that holds it
    bool pusta() const { return pelna_.isEmpty(); }
    bool istnieje() const;  // anything stands under it (a file, a folder, another entry)
    bool istniejePlik() const;
    bool istniejeFolder() const;
    bool istniejeJegoFolder() const;  // the folder that holds it exists

    // A path under this one, resolved like ZnajdzSciezke.
    Sciezka pod(QStringView systemowa) const;

    bool operator==(const Sciezka&) const = default;

private:
    QString pelna_;
};

// Resolves a relative system path under `baza`.
Sciezka ZnajdzSciezke(const QString& baza, QStringView systemowa);
// The same, creating every missing folder on the way to the last component (the file itself is not made).
Sciezka ZnajdzSciezkeTworzac(const QString& baza, QStringView systemowa);
// The same for a path that names a folder: every missing folder is made, the last one included.
Sciezka ZnajdzFolderTworzac(const QString& baza, QStringView systemowa);

// The entries of `folder` in the order the resolver matches them; none when it does not exist.
QStringList WpisyFolderu(const QString& folder);
// The entry of `wpisy` a name resolves to when no entry stands under it as given: the first equal to it without
// regard to case; `nazwa` itself when none is.
QString PierwszyPasujacy(const QStringList& wpisy, const QString& nazwa);
// A file named by one component directly in `folder`, resolved as folder.pod(nazwa) resolves it, and whether
// it is a file: a single look at the disk when the entry exists under the name as given.
struct PlikWFolderze {
    Sciezka sciezka;
    bool jestPlikiem = false;
};
PlikWFolderze ZnajdzPlikWFolderze(const Sciezka& folder, QStringView nazwa);

// A name that comes from outside (a typed short name, a file name in a data package) must be one plain
// component: not empty, not "." or "..", without separators or a drive.
bool NazwaBezpieczna(QStringView nazwa);
// Throws error 52 with a clear message when the name is not safe.
void SprawdzNazwe(QStringView nazwa);
