#include "core/goods/remanent_miesieczny.h"

#include "core/formats/remanent.h"
#include "core/formats/sciezka.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

WynikRemanentu ZapiszRemanentZSiatki(const QString& katalogFirmy, const QString& dataListy,
                                     const std::vector<WierszTowaru>& wiersze) {
    if (!dataListy.startsWith(u"01")) return WynikRemanentu::NieTenDzien;
    if (!NazwaBezpieczna(QStringLiteral("Re") + dataListy + QStringLiteral(".REM"))) return WynikRemanentu::BrakFolderu;
    const Sciezka plik = SciezkaRemanentu(katalogFirmy, dataListy);
    if (!QFileInfo(plik.folder()).isDir()) return WynikRemanentu::BrakFolderu;
    if (QFileInfo::exists(plik.pelna())) return WynikRemanentu::JuzByl;
    // The whole file goes to a temporary name first and is then linked under its own name, which fails
    // when the file has appeared meanwhile: a day's file is never overwritten nor left half written.
    const QString tymczasowy = plik.folder() + QStringLiteral("/ReTymcz.REM");
    const QByteArray tresc = LinieRemanentu(wiersze);
    const QByteArray t = QFile::encodeName(tymczasowy);
    const int fd = ::open(t.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return WynikRemanentu::BrakFolderu;
    bool ok = true;
    for (qsizetype zapisane = 0; ok && zapisane < tresc.size();) {
        const ssize_t w = ::write(fd, tresc.constData() + zapisane, static_cast<size_t>(tresc.size() - zapisane));
        if (w <= 0) ok = false;
        else zapisane += w;
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    const QByteArray cel = QFile::encodeName(plik.pelna());
    const bool polaczony = ok && ::link(t.constData(), cel.constData()) == 0;
    const int bladLaczenia = errno;
    ::unlink(t.constData());
    if (polaczony) return WynikRemanentu::Zapisany;
    if (QFileInfo::exists(plik.pelna())) return WynikRemanentu::JuzByl;
    if (!ok || (bladLaczenia != EPERM && bladLaczenia != ENOTSUP && bladLaczenia != EOPNOTSUPP))
        return WynikRemanentu::BrakFolderu;
    // A file system without links: the file is created only when it does not exist and removed again when
    // it could not be written whole.
    const int fdCel = ::open(cel.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fdCel < 0) return QFileInfo::exists(plik.pelna()) ? WynikRemanentu::JuzByl : WynikRemanentu::BrakFolderu;
    bool calosc = true;
    for (qsizetype zapisane = 0; calosc && zapisane < tresc.size();) {
        const ssize_t w = ::write(fdCel, tresc.constData() + zapisane, static_cast<size_t>(tresc.size() - zapisane));
        if (w <= 0) calosc = false;
        else zapisane += w;
    }
    calosc = calosc && ::fsync(fdCel) == 0;
    ::close(fdCel);
    if (calosc) return WynikRemanentu::Zapisany;
    ::unlink(cel.constData());
    return WynikRemanentu::BrakFolderu;
}
