#pragma once
// A temporary program folder for one test, removed when the test ends. Files are written in the
// data files' code page; fixtures under tests/fixtures are copied in by name.
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

class FolderTestowy {
public:
    FolderTestowy();
    const QString& sciezka() const { return sciezka_; }
    // The file at a system path ("dane\\Dane.dta"), folders made as needed.
    Sciezka plik(const QString& systemowa) const;
    // Writes a file from UTF-8 text, stored as Windows-1250; "\n" becomes CR LF unless already CR LF.
    Sciezka zapisz(const QString& systemowa, const QString& tekst) const;
    Sciezka zapiszBajty(const QString& systemowa, const QByteArray& bajty) const;
    // As zapisz; a null text makes only the folder the file would lie in.
    void zapiszLubFolder(const QString& systemowa, const QString& tekst) const;
    // The file's content decoded from Windows-1250; an empty text when it is missing.
    QString czytaj(const QString& systemowa) const;
    QByteArray czytajBajty(const QString& systemowa) const;
    // Every file under the folder by its relative path, with its bytes: what a save that must leave
    // everything as it was is compared against.
    std::map<QString, QByteArray> pliki() const;
    // Copies the fixture folder tests/fixtures/<nazwa> into this folder.
    void kopiujFixture(const QString& nazwa) const;

private:
    QTemporaryDir katalog_;
    QString sciezka_;
};

// The path of a file or folder under tests/fixtures.
QString SciezkaFixture(const QString& nazwa);
