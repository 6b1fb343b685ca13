#include "core/formats/plik_danych.h"

#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/ports/dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::chrono::milliseconds CzasOczekiwania{5000};

// Items address their bytes with 32 bits: a larger file is no data file of this program.
constexpr qint64 NajwiekszyPlik = 0xFFFFFFFFLL;

QByteArray Nazwa(const Sciezka& s) { return QFile::encodeName(s.pelna()); }

[[noreturn]] void BladOtwarcia(const Sciezka& plik) {
    const bool folder = QFileInfo(plik.folder()).isDir();
    const int nr = folder ? NumerBledu::BrakPliku : NumerBledu::BrakSciezki;
    throw Blad(nr, OpisBledu(nr), plik.pelna());
}

[[noreturn]] void BladZbyDuzego(const Sciezka& plik) {
    throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), plik.pelna());
}

// A failed open, write or rename: no write access (a read-only file, folder or mount) and a missing
// folder by the system's numbers, anything else as an access error, a full disk and the file-size limit
// said in words of their own (never the runtime's English text).
[[noreturn]] void BladSystemu(int blad, const Sciezka& plik) {
    switch (blad) {
    case ENOENT:
    case ENOTDIR: throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), plik.pelna());
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), plik.pelna());
    case ENOSPC:
    case EDQUOT: throw Blad(NumerBledu::BladDostepu, QStringLiteral("Brak miejsca na dysku"), plik.pelna());
    case EFBIG: throw Blad(NumerBledu::BladDostepu, QStringLiteral("Plik przekroczył dopuszczalny rozmiar"), plik.pelna());
    default: throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), plik.pelna());
    }
}

[[noreturn]] void Zajety(const Sciezka& plik) {
    throw Blad(NumerBledu::PlikOtwarty, OpisBledu(NumerBledu::PlikOtwarty), plik.pelna());
}

bool ZablokujDoZapisu(int fd) {
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

// Writes the bytes at `od`; false with errno set when the disk or the file-size limit stops it.
bool ZapiszOd(int fd, const char* p, qint64 zostalo, qint64 od) {
    while (zostalo > 0) {
        const ssize_t w = ::pwrite(fd, p, static_cast<size_t>(zostalo), static_cast<off_t>(od));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (w == 0) {
            errno = ENOSPC;
            return false;
        }
        p += w;
        od += w;
        zostalo -= w;
    }
    return true;
}

QByteArray CzytajOd(int fd, qint64 od, qint64 ile, const Sciezka& plik) {
    QByteArray wynik(static_cast<qsizetype>(ile), Qt::Uninitialized);
    qint64 mam = 0;
    while (mam < ile) {
        const ssize_t r = ::pread(fd, wynik.data() + mam, static_cast<size_t>(ile - mam), static_cast<off_t>(od + mam));
        if (r < 0) {
            if (errno == EINTR) continue;
            BladSystemu(errno, plik);
        }
        if (r == 0) break;  // cut meanwhile by a writer that does not hold the file
        mam += r;
    }
    wynik.truncate(static_cast<qsizetype>(mam));
    return wynik;
}

qint64 Dlugosc(int fd, const Sciezka& plik) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) BladSystemu(errno, plik);
    return st.st_size;
}

// True when the name still names the file open as `fd`.
bool TenSamPlik(int fd, const QByteArray& nazwa) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(nazwa.constData(), &b) == 0 && a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

bool Ogon(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1a'; }

// The place of the last byte of the last record, -1 when nothing but blanks, line ends and an end-of-file
// mark stands in the file. Read back from the end, so that a large file costs only its tail.
qint64 KoniecOstatniegoRekordu(int fd, qint64 dlugosc, const Sciezka& plik) {
    constexpr qint64 Kawalek = 4096;
    for (qint64 koniec = dlugosc; koniec > 0;) {
        const qint64 od = std::max<qint64>(0, koniec - Kawalek);
        const QByteArray b = CzytajOd(fd, od, koniec - od, plik);
        for (qsizetype i = b.size(); i > 0; --i)
            if (!Ogon(b[i - 1])) return od + i - 1;
        koniec = od;
    }
    return -1;
}

}  // namespace

void BladUrwanegoPliku(const Sciezka& plik) {
    throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna());
}

void SynchronizujFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::chrono::milliseconds CzasOczekiwaniaNaPlik() { return CzasOczekiwania; }
void UstawCzasOczekiwaniaNaPlik(std::chrono::milliseconds czas) { CzasOczekiwania = czas; }

QString NazwaTymczasowaDla(const Sciezka& plik) {
    const QString n = plik.nazwa();
    const qsizetype kropka = n.lastIndexOf(u'.');
    return kropka <= 0 ? n + u'T' : n.left(kropka) + u'T' + n.mid(kropka);
}

QByteArray CzytajPlik(const Sciezka& plik) {
    QFile f(plik.pelna());
    if (!QFileInfo(plik.pelna()).isFile() || !f.open(QIODevice::ReadOnly)) BladOtwarcia(plik);
    if (f.size() > NajwiekszyPlik) BladZbyDuzego(plik);
    return f.readAll();
}

QByteArray CzytajPlikJesliJest(const Sciezka& plik) {
    if (!plik.istniejePlik()) return {};
    return CzytajPlik(plik);
}

BlokadaZapisu::BlokadaZapisu(const Sciezka& plik) : plik_(plik) {
    if (!QFileInfo(plik.folder()).isDir())
        throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), plik.pelna());
    const QByteArray nazwa = Nazwa(plik);
    const auto koniec = std::chrono::steady_clock::now() + CzasOczekiwania;
    auto przerwa = std::chrono::milliseconds(5);
    for (;;) {
        bool nowy = false;
        int fd = ::open(nazwa.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            // A missing file: its name is taken by an empty file of our own for as long as the hold lasts.
            fd = ::open(nazwa.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 && errno == EEXIST) continue;  // another writer made it just now
            nowy = fd >= 0;
        }
        if (fd < 0) BladSystemu(errno, plik);
        if (!ZablokujDoZapisu(fd)) {
            const int blad = errno;
            ::close(fd);
            if (blad != EAGAIN && blad != EACCES) BladSystemu(blad, plik);
            if (std::chrono::steady_clock::now() >= koniec) Zajety(plik);
            std::this_thread::sleep_for(przerwa);
            przerwa = std::min(przerwa * 2, std::chrono::milliseconds(50));
            continue;
        }
        // The writer we waited for may have put a new file in place meanwhile: the hold is on that one.
        if (!TenSamPlik(fd, nazwa)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        brakowalo_ = nowy;
        return;
    }
}

BlokadaZapisu::~BlokadaZapisu() {
    porzuc();
    if (brakowalo_ && !zapisany_) usunUtworzony();
    if (fd_ >= 0) ::close(fd_);
}

void BlokadaZapisu::usunUtworzony() {
    const QByteArray nazwa = Nazwa(plik_);
    if (fd_ >= 0 && TenSamPlik(fd_, nazwa)) ::unlink(nazwa.constData());
    zapisany_ = false;
}

QByteArray BlokadaZapisu::czytaj() const {
    if (!istnieje()) BladOtwarcia(plik_);
    const qint64 n = Dlugosc(fd_, plik_);
    if (n > NajwiekszyPlik) BladZbyDuzego(plik_);
    return CzytajOd(fd_, 0, n, plik_);
}

void BlokadaZapisu::przygotuj(const QString& nazwaTymczasowa, const QByteArray& tresc) {
    SprawdzNazwe(nazwaTymczasowa);
    porzuc();
    const Sciezka tymczasowy = ZnajdzSciezke(plik_.folder(), nazwaTymczasowa);
    if (tymczasowy == plik_) throw Blad(NumerBledu::ZlaNazwaPliku, OpisBledu(NumerBledu::ZlaNazwaPliku), tymczasowy.pelna());
    const QByteArray nazwa = Nazwa(tymczasowy);
    int fd = -1;
    for (int proba = 0;; ++proba) {
        fd = ::open(nazwa.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) break;
        const int blad = errno;
        // Every writer of this temporary file holds its target while it writes it, and we hold it now:
        // one standing there was left by a writer that stopped half-way.
        if (blad == EEXIST && proba == 0 && ::unlink(nazwa.constData()) == 0) continue;
        BladSystemu(blad, tymczasowy);
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0) ::fchmod(fd, st.st_mode & 07777);  // the new file keeps the old one's permissions
    if (!ZablokujDoZapisu(fd) || !ZapiszOd(fd, tresc.constData(), tresc.size(), 0) || ::fsync(fd) != 0) {
        const int blad = errno;
        ::close(fd);
        ::unlink(nazwa.constData());
        BladSystemu(blad, tymczasowy);
    }
    tymczasowy_ = tymczasowy;
    fdTymczasowy_ = fd;
}

void BlokadaZapisu::zamien(const PunktPrzepisania& przedZamiana) {
    if (fdTymczasowy_ < 0) return;
    if (przedZamiana) przedZamiana(tymczasowy_);
    const QByteArray nazwa = Nazwa(tymczasowy_);
    if (!TenSamPlik(fdTymczasowy_, nazwa)) {
        ::close(fdTymczasowy_);
        fdTymczasowy_ = -1;
        throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), tymczasowy_.pelna());
    }
    if (::rename(nazwa.constData(), Nazwa(plik_).constData()) != 0) BladSystemu(errno, plik_);
    SynchronizujFolder(plik_.folder());
    // The new file is held already: the hold goes on with it.
    ::close(fd_);
    fd_ = fdTymczasowy_;
    fdTymczasowy_ = -1;
    tymczasowy_ = {};
    zapisany_ = true;
}

void BlokadaZapisu::porzuc() {
    if (fdTymczasowy_ < 0) return;
    const QByteArray nazwa = Nazwa(tymczasowy_);
    if (TenSamPlik(fdTymczasowy_, nazwa)) ::unlink(nazwa.constData());
    ::close(fdTymczasowy_);
    fdTymczasowy_ = -1;
    tymczasowy_ = {};
}

void BlokadaZapisu::przepisz(const QString& nazwaTymczasowa, const QByteArray& tresc,
                             const PunktPrzepisania& przedZamiana) {
    przygotuj(nazwaTymczasowa, tresc);
    try {
        zamien(przedZamiana);
    } catch (...) {
        porzuc();
        throw;
    }
}

void BlokadaZapisu::dopisz(const QByteArray& rekordy) {
    if (rekordy.isEmpty()) return;
    const qint64 dlugosc = Dlugosc(fd_, plik_);
    // Where the new records go: after the line end of the last record, which it gets when it has none;
    // empty lines and an end-of-file mark after it make way.
    const qint64 ostatni = KoniecOstatniegoRekordu(fd_, dlugosc, plik_);
    const QByteArray ogon = ostatni < 0 ? CzytajOd(fd_, 0, dlugosc, plik_) : CzytajOd(fd_, ostatni + 1, dlugosc - ostatni - 1, plik_);
    qsizetype q = 0;
    QByteArray nowe;
    if (ostatni >= 0) {
        while (q < ogon.size() && (ogon[q] == ' ' || ogon[q] == '\t')) ++q;  // blanks belong to the last item
        if (q < ogon.size() && ogon[q] == '\r') {
            ++q;
            if (q < ogon.size() && ogon[q] == '\n') ++q;
        } else if (q < ogon.size() && ogon[q] == '\n') {
            ++q;
        } else {
            nowe = QByteArrayLiteral("\r\n");
        }
    }
    const qint64 od = (ostatni < 0 ? 0 : ostatni + 1) + q;
    nowe += rekordy;
    dlugoscPrzed_ = dlugosc;
    ogonPrzed_ = ogon.mid(q);
    const qint64 nowyKoniec = od + nowe.size();
    if (!ZapiszOd(fd_, nowe.constData(), nowe.size(), od) ||
        (nowyKoniec < dlugosc && ::ftruncate(fd_, static_cast<off_t>(nowyKoniec)) != 0) || ::fsync(fd_) != 0) {
        const int blad = errno;
        cofnijDopisanie();
        BladSystemu(blad, plik_);
    }
    zapisany_ = true;
}

void BlokadaZapisu::cofnijDopisanie() {
    if (dlugoscPrzed_ < 0) return;
    // Cutting back needs no room on the disk; the bytes written over lie inside the old length.
    (void)::ftruncate(fd_, static_cast<off_t>(dlugoscPrzed_));
    (void)ZapiszOd(fd_, ogonPrzed_.constData(), ogonPrzed_.size(), dlugoscPrzed_ - ogonPrzed_.size());
    (void)::fsync(fd_);
    dlugoscPrzed_ = -1;
    ogonPrzed_.clear();
    if (brakowalo_) zapisany_ = false;
}

struct ZapisWieluPlikow::Plik {
    std::unique_ptr<BlokadaZapisu> blokada;
    int krok = 0;
    std::optional<QByteArray> nowa;
    QString tymczasowa;
    PunktPrzepisania przedZamiana;
    QByteArray dopisek;
    std::optional<QByteArray> stara;  // what a replaced file held; nothing when it was missing
    bool dopisano = false, zamieniono = false;
};

ZapisWieluPlikow::ZapisWieluPlikow() = default;
ZapisWieluPlikow::~ZapisWieluPlikow() = default;

BlokadaZapisu& ZapisWieluPlikow::wez(const Sciezka& plik, int krok) {
    for (auto& p : pliki_)
        if (p->blokada->plik() == plik) return *p->blokada;
    auto p = std::make_unique<Plik>();
    p->krok = krok;
    p->blokada = std::make_unique<BlokadaZapisu>(plik);
    pliki_.push_back(std::move(p));
    return *pliki_.back()->blokada;
}

ZapisWieluPlikow::Plik& ZapisWieluPlikow::znajdz(const Sciezka& plik) {
    wez(plik);
    for (auto& p : pliki_)
        if (p->blokada->plik() == plik) return *p;
    throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), plik.pelna());  // not reached
}

void ZapisWieluPlikow::zapisz(const Sciezka& plik, const QString& nazwaTymczasowa, QByteArray tresc,
                              const PunktPrzepisania& przedZamiana) {
    Plik& p = znajdz(plik);
    p.nowa = std::move(tresc);
    p.tymczasowa = nazwaTymczasowa;
    p.przedZamiana = przedZamiana;
}

void ZapisWieluPlikow::dopisz(const Sciezka& plik, QByteArray rekordy) { znajdz(plik).dopisek += rekordy; }

void ZapisWieluPlikow::zatwierdz() {
    Plik* biezacy = nullptr;
    try {
        // Every new content is written and flushed before any file changes.
        for (auto& p : pliki_) {
            biezacy = p.get();
            if (!p->nowa) continue;
            if (p->blokada->istnieje()) p->stara = p->blokada->czytaj();
            p->blokada->przygotuj(p->tymczasowa, *p->nowa);
        }
        for (auto& p : pliki_) {
            biezacy = p.get();
            if (p->dopisek.isEmpty()) continue;
            p->blokada->dopisz(p->dopisek);
            p->dopisano = true;
        }
        for (auto& p : pliki_) {
            biezacy = p.get();
            if (!p->nowa) continue;
            p->blokada->zamien(p->przedZamiana);
            p->zamieniono = true;
        }
    } catch (...) {
        if (biezacy) krokBledu_ = biezacy->krok;
        // The files changed so far get back what they held.
        for (auto it = pliki_.rbegin(); it != pliki_.rend(); ++it) {
            Plik& p = **it;
            p.blokada->porzuc();
            if (p.zamieniono) {
                try {
                    if (p.stara) p.blokada->przepisz(p.tymczasowa, *p.stara);
                    else p.blokada->usunUtworzony();
                } catch (...) {
                }
            }
            if (p.dopisano) p.blokada->cofnijDopisanie();
        }
        throw;
    }
}

void ZapisPrzezPlikTymczasowy(const Sciezka& plik, const QString& nazwaTymczasowa, const QByteArray& tresc,
                              const PunktPrzepisania& przedZamiana) {
    BlokadaZapisu(plik).przepisz(nazwaTymczasowa, tresc, przedZamiana);
}

void DopiszDoPliku(const Sciezka& plik, const QByteArray& rekordy) { BlokadaZapisu(plik).dopisz(rekordy); }

namespace {
// Opens the file for writing while denying other writers and closes it at once: 0 when that went, else
// the error number (76 no folder, 55 held by another writer, 75 no write access).
int ProbaZapisu(const QString& sciezka) {
    const Sciezka plik(QFileInfo(sciezka).absoluteFilePath());
    if (!QFileInfo(plik.folder()).isDir()) return NumerBledu::BrakSciezki;
    const int fd = ::open(Nazwa(plik).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return errno == ENOENT ? NumerBledu::BrakSciezki : NumerBledu::BladDostepu;
    const bool wolny = ZablokujDoZapisu(fd);
    const int blad = errno;
    ::close(fd);
    if (wolny) return 0;
    return blad == EAGAIN || blad == EACCES ? NumerBledu::PlikOtwarty : NumerBledu::BladDostepu;
}
}  // namespace

bool PlikZajety(const QString& sciezka, Dialogs& dialogs) {
    const int nr = ProbaZapisu(sciezka);
    if (nr == 0) return false;
    dialogs.Komunikat(QStringLiteral("Zbiór ") + sciezka +
                          QStringLiteral(" jest zajęty do zapisu poczekaj chwilkę !,lub wybierz scieżke do zbioru: "
                                         "Instalacyjne>Wybierz firme >Wybierz .Błąd #") +
                          u' ' + QString::number(nr) + QStringLiteral(" - ") + OpisBledu(nr),
                      Przyciski::OK, Ikona::Brak, TytulProgramu());
    return true;
}
