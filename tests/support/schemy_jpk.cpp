/*
 * Finds the schema folder, picks a structure's main schema and runs xmllint on a file with it. An
 * empty result of BledySchemyJpk means the file is valid, so every failure on the way, even a
 * missing tool, returns a text.
 */
#include "support/schemy_jpk.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

QString FolderSchemJpk() {
    // The fixtures lie in tests/fixtures of the project's root.
    QDir folder(QStringLiteral(TORVAN_FIXTURES));
    // Two steps up lead from tests/fixtures to the project's root.
    folder.cdUp();
    folder.cdUp();
    for (;;) {
        const QString kandydat = folder.absoluteFilePath(QStringLiteral("../shared/refs/jpk"));
        if (QFileInfo(kandydat).isDir()) return QDir(kandydat).canonicalPath();
        // At the top of the file system cdUp fails, which ends the search.
        if (!folder.cdUp()) return {};
    }
}

namespace {
// The main schema of a folder: the one .xsd whose name begins with "Schemat_" or "Struktura_Schemat_".
QString GlownySchemat(const QDir& folder) {
    // Sorting by name makes the choice the same on each run when several files match.
    const QStringList schematy = folder.entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
    for (const QString& s : schematy)
        if (s.startsWith(QStringLiteral("Struktura_Schemat_"))) return s;
    for (const QString& s : schematy)
        if (s.startsWith(QStringLiteral("Schemat_"))) return s;
    return {};
}
}  // namespace

QString BledySchemyJpk(const QString& plik, const QString& folderSchemy) {
    const QString schemy = FolderSchemJpk();
    if (schemy.isEmpty()) return QStringLiteral("no shared/refs/jpk beside the project");
    const QDir folder(schemy + u'/' + folderSchemy);
    const QString schemat = GlownySchemat(folder);
    if (schemat.isEmpty()) return QStringLiteral("no main schema in ") + folder.path();
    QProcess xmllint;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // With --nonet nothing is fetched, so imports by address must be resolved through this
    // catalog.
    srodowisko.insert(QStringLiteral("XML_CATALOG_FILES"), folder.absoluteFilePath(QStringLiteral("catalog.xml")));
    xmllint.setProcessEnvironment(srodowisko);
    // The schema is given by its bare name, so xmllint must run in its folder; the checked file
    // therefore needs an absolute path.
    xmllint.setWorkingDirectory(folder.path());
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                                              schemat, QFileInfo(plik).absoluteFilePath()});
    // This also covers a program that did not start and one still running after 60 seconds.
    if (!xmllint.waitForFinished(60000)) return QStringLiteral("xmllint did not run: ") + xmllint.errorString();
    const QString wyjscie = QString::fromLocal8Bit(xmllint.readAll());
    if (xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0) return {};
    // Silence after a failure still needs a text, or it would read as valid.
    return wyjscie.isEmpty() ? QStringLiteral("xmllint failed") : wyjscie;
}
