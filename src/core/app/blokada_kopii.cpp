/*
 * Turns a program folder into a lock file name and keeps a write lock on that file while the
 * object lives, so a second holder for the same folder is turned away.
 */
#include "core/app/blokada_kopii.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString PlikBlokadyKopii(const QString& folderProgramu, const QString& folderBlokad) {
    // Links are resolved so that two routes to one folder give one lock name. The result is empty
    // for a folder that does not exist, and the cleaned absolute path then stands in.
    QString folder = QFileInfo(folderProgramu).canonicalFilePath();
    if (folder.isEmpty()) folder = QDir::cleanPath(QFileInfo(folderProgramu).absoluteFilePath());
    QString gdzie = folderBlokad;
    if (gdzie.isEmpty()) gdzie = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (gdzie.isEmpty()) gdzie = QDir::tempPath();
    const QByteArray skrot = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QDir(gdzie).filePath(QStringLiteral("torvan-") + QString::fromLatin1(skrot) + QStringLiteral(".lock"));
}

BlokadaKopiiProgramu::BlokadaKopiiProgramu(const QString& folderProgramu, const QString& folderBlokad)
    : plik_(PlikBlokadyKopii(folderProgramu, folderBlokad)) {
    QDir().mkpath(QFileInfo(plik_).absolutePath());
    fd_ = ::open(QFile::encodeName(plik_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        wzieta_ = true;  // nothing to test against
        return;
    }
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    // An open-file-description lock: also a second open in this same process is refused.
    if (::fcntl(fd_, F_OFD_SETLK, &l) == 0) {
        wzieta_ = true;
        return;
    }
    // Only these two errors mean another holder; any other failure counts as taken. errno is read
    // here because close may change it.
    wzieta_ = !(errno == EAGAIN || errno == EACCES);
    ::close(fd_);
    fd_ = -1;
}

BlokadaKopiiProgramu::~BlokadaKopiiProgramu() {
    if (fd_ >= 0) ::close(fd_);
}
