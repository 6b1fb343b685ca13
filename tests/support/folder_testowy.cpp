/*
 * Gives a test its own folder tree and moves text in and out of it in Windows-1250. Text goes
 * through zapisz to zapiszBajty and comes back through czytaj and czytajBajty, so the byte
 * versions hold the only file access of that path. System paths are resolved against sciezka_,
 * which the constructor sets once.
 */
#include "support/folder_testowy.h"

#include "core/common/kodowanie.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <stdexcept>

FolderTestowy::FolderTestowy() {
    if (!katalog_.isValid()) throw std::runtime_error("no temporary folder");
    sciezka_ = QDir(katalog_.path()).canonicalPath();
}

Sciezka FolderTestowy::plik(const QString& systemowa) const { return ZnajdzSciezkeTworzac(sciezka_, systemowa); }

Sciezka FolderTestowy::zapisz(const QString& systemowa, const QString& tekst) const {
    QString t = tekst;
    // Reducing to LF first keeps an existing CR LF from becoming CR CR LF: "a\r\nb\n" passes
    // through "a\nb\n" to "a\r\nb\r\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return zapiszBajty(systemowa, DoWindows1250(t));
}

Sciezka FolderTestowy::zapiszBajty(const QString& systemowa, const QByteArray& bajty) const {
    const Sciezka s = plik(systemowa);
    QFile f(s.pelna());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write fixture");
    f.write(bajty);
    return s;
}

void FolderTestowy::zapiszLubFolder(const QString& systemowa, const QString& tekst) const {
    // Null and empty differ here: an empty text that is not null still writes a file of no bytes.
    if (tekst.isNull())
        plik(systemowa);
    else
        zapisz(systemowa, tekst);
}

QString FolderTestowy::czytaj(const QString& systemowa) const { return ZWindows1250(czytajBajty(systemowa)); }

QByteArray FolderTestowy::czytajBajty(const QString& systemowa) const {
    QFile f(ZnajdzSciezke(sciezka_, systemowa).pelna());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void FolderTestowy::kopiujFixture(const QString& nazwa) const {
    const QString zrodlo = SciezkaFixture(nazwa);
    QDirIterator it(zrodlo, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString wzgledna = QDir(zrodlo).relativeFilePath(p);
        const QString cel = sciezka_ + u'/' + wzgledna;
        QDir().mkpath(QFileInfo(cel).absolutePath());
        // QFile::copy refuses to replace an existing file, so an earlier copy has to go first.
        QFile::remove(cel);
        QFile::copy(p, cel);
        // The copy takes over the fixture's permissions; a read-only one would otherwise stop the
        // test from rewriting its file.
        QFile::setPermissions(cel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

QString SciezkaFixture(const QString& nazwa) { return QStringLiteral(TORVAN_FIXTURES) + u'/' + nazwa; }

std::map<QString, QByteArray> FolderTestowy::pliki() const {
    std::map<QString, QByteArray> w;
    QDirIterator it(sciezka_, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        w[QDir(sciezka_).relativeFilePath(p)] = f.readAll();
    }
    return w;
}
