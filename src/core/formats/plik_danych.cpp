#include "core/formats/plik_danych.h"

#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/ports/dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void BladOtwarcia(const Sciezka& plik) {
    const bool folder = QFileInfo(plik.folder()).isDir();
    const int nr = folder ? NumerBledu::BrakPliku : NumerBledu::BrakSciezki;
    throw Blad(nr, OpisBledu(nr), plik.pelna());
}

void ZapiszCalosc(int fd, const QByteArray& tresc, const Sciezka& plik) {
    const char* p = tresc.constData();
    qsizetype zostalo = tresc.size();
    while (zostalo > 0) {
        const ssize_t w = ::write(fd, p, static_cast<size_t>(zostalo));
        if (w < 0) {
            if (errno == EINTR) continue;
            throw Blad(NumerBledu::BladDostepu, QString::fromLocal8Bit(std::strerror(errno)), plik.pelna());
        }
        p += w;
        zostalo -= w;
    }
    if (::fsync(fd) != 0)
        throw Blad(NumerBledu::BladDostepu, QString::fromLocal8Bit(std::strerror(errno)), plik.pelna());
}

void SynchronizujFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool ZablokujDoZapisu(int fd) {
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

}  // namespace

QByteArray CzytajPlik(const Sciezka& plik) {
    QFile f(plik.pelna());
    if (!QFileInfo(plik.pelna()).isFile() || !f.open(QIODevice::ReadOnly)) BladOtwarcia(plik);
    return f.readAll();
}

QByteArray CzytajPlikJesliJest(const Sciezka& plik) {
    if (!plik.istniejePlik()) return {};
    return CzytajPlik(plik);
}

void ZapisPrzezPlikTymczasowy(const Sciezka& plik, const QString& nazwaTymczasowa, const QByteArray& tresc,
                              const PunktPrzepisania& przedZamiana) {
    SprawdzNazwe(nazwaTymczasowa);
    if (!QFileInfo(plik.folder()).isDir()) BladOtwarcia(plik);
    const Sciezka tymczasowy = ZnajdzSciezke(plik.folder(), nazwaTymczasowa);
    BlokadaZapisu blokada(plik, false);  // held while the new content is prepared; a missing file needs none
    if (!blokada.wzieta()) throw Blad(NumerBledu::PlikOtwarty, OpisBledu(NumerBledu::PlikOtwarty), plik.pelna());
    {
        const int fd = ::open(QFile::encodeName(tymczasowy.pelna()).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) throw Blad(NumerBledu::BladDostepu, QString::fromLocal8Bit(std::strerror(errno)),
                               tymczasowy.pelna());
        try {
            ZapiszCalosc(fd, tresc, tymczasowy);
        } catch (...) {
            ::close(fd);
            ::unlink(QFile::encodeName(tymczasowy.pelna()).constData());
            throw;
        }
        ::close(fd);
    }
    if (przedZamiana) przedZamiana(tymczasowy);
    if (!tymczasowy.istniejePlik())
        throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), tymczasowy.pelna());
    if (::rename(QFile::encodeName(tymczasowy.pelna()).constData(), QFile::encodeName(plik.pelna()).constData()) != 0)
        throw Blad(NumerBledu::BladDostepu, QString::fromLocal8Bit(std::strerror(errno)), plik.pelna());
    SynchronizujFolder(plik.folder());
}

void DopiszDoPliku(const Sciezka& plik, const QByteArray& rekordy) {
    if (!QFileInfo(plik.folder()).isDir()) BladOtwarcia(plik);
    const int fd = ::open(QFile::encodeName(plik.pelna()).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw Blad(NumerBledu::BladDostepu, QString::fromLocal8Bit(std::strerror(errno)), plik.pelna());
    if (!ZablokujDoZapisu(fd)) {
        ::close(fd);
        throw Blad(NumerBledu::PlikOtwarty, OpisBledu(NumerBledu::PlikOtwarty), plik.pelna());
    }
    // A write that fails halfway (a full disk) is taken back to the old end, so that no reader meets a
    // record cut short.
    struct stat przed {};
    const bool znanaDlugosc = ::fstat(fd, &przed) == 0;
    try {
        ZapiszCalosc(fd, rekordy, plik);
    } catch (...) {
        if (znanaDlugosc && ::ftruncate(fd, przed.st_size) == 0) ::fsync(fd);
        ::close(fd);
        throw;
    }
    ::close(fd);
}

BlokadaZapisu::BlokadaZapisu(const Sciezka& plik, bool utworz) {
    if (!QFileInfo(plik.folder()).isDir()) {
        numerBledu_ = NumerBledu::BrakSciezki;
        opisBledu_ = OpisBledu(numerBledu_);
        return;
    }
    if (!utworz && !plik.istniejePlik()) {
        wzieta_ = true;  // nothing to hold
        return;
    }
    fd_ = ::open(QFile::encodeName(plik.pelna()).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        numerBledu_ = errno == ENOENT ? NumerBledu::BrakSciezki : NumerBledu::BladDostepu;
        opisBledu_ = OpisBledu(numerBledu_);
        return;
    }
    if (!ZablokujDoZapisu(fd_)) {
        numerBledu_ = NumerBledu::BladDostepu;
        opisBledu_ = OpisBledu(numerBledu_);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    wzieta_ = true;
}

BlokadaZapisu::~BlokadaZapisu() {
    if (fd_ >= 0) ::close(fd_);
}

bool PlikZajety(const QString& sciezka, Dialogs& dialogs) {
    const BlokadaZapisu proba(Sciezka(QFileInfo(sciezka).absoluteFilePath()), true);
    if (proba.wzieta()) return false;
    dialogs.Komunikat(QStringLiteral("Zbiór ") + sciezka +
                          QStringLiteral(" jest zajęty do zapisu poczekaj chwilkę !,lub wybierz scieżke do zbioru: "
                                         "Instalacyjne>Wybierz firme >Wybierz .Błąd #") +
                          u' ' + QString::number(proba.numerBledu()) + QStringLiteral(" - ") + proba.opisBledu(),
                      Przyciski::OK, Ikona::Brak, TytulProgramu());
    return true;
}
