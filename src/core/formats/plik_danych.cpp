#include "core/formats/plik_danych.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/rownolegle.h"
#include "core/formats/plik_danych_wnetrze.h"
#include "core/formats/utrwalenie.h"
#include "core/ports/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::chrono::milliseconds CzasOczekiwania{5000};

// Items address their bytes with 32 bits: a larger file is no data file of this program.
constexpr qint64 NajwiekszyPlik = 0xFFFFFFFFLL;

}  // namespace

namespace wnetrze_plikow {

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

qint64 Dlugosc(int fd, const Sciezka& plik) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) BladSystemu(errno, plik);
    return st.st_size;
}

bool TenSamPlik(int fd, const QByteArray& nazwa) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(nazwa.constData(), &b) == 0 && a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

bool ZablokujDoZapisu(int fd) {
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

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

Sciezka SciezkaTymczasowa(const Sciezka& plik, const QString& nazwaTymczasowa) {
    SprawdzNazwe(nazwaTymczasowa);
    const Sciezka tymczasowy = ZnajdzSciezke(plik.folder(), nazwaTymczasowa);
    if (tymczasowy == plik) throw Blad(NumerBledu::ZlaNazwaPliku, OpisBledu(NumerBledu::ZlaNazwaPliku), tymczasowy.pelna());
    return tymczasowy;
}

namespace {
// Longer names than this are left to the file systems that take them.
constexpr qsizetype NajdluzszaNazwaBlizniaka = 200;
}  // namespace

Sciezka BlizniakPliku(const QString& folderDziennika, const Sciezka& plik) {
    const QString wzgledna = QDir(folderDziennika).relativeFilePath(plik.pelna());
    if (wzgledna.isEmpty() || wzgledna.startsWith(u"..") || QDir::isAbsolutePath(wzgledna)) return {};
    QString nazwa = QString::fromUtf16(kPrzedrostekBlizniaka);
    for (const QChar c : wzgledna) {
        if (c == u'%') nazwa += QStringLiteral("%25");
        else if (c == u'/') nazwa += QStringLiteral("%5C");
        else nazwa += c;
    }
    nazwa += u'~';
    if (QFile::encodeName(nazwa).size() > NajdluzszaNazwaBlizniaka) return {};
    return Sciezka(QDir::cleanPath(folderDziennika) + u'/' + nazwa);
}

std::optional<Sciezka> PlikBlizniaka(const QString& folderDziennika, const QString& nazwa) {
    const QString przedrostek = QString::fromUtf16(kPrzedrostekBlizniaka);
    if (!nazwa.startsWith(przedrostek) || !nazwa.endsWith(u'~')) return std::nullopt;
    const QStringView zakodowana = QStringView(nazwa).sliced(przedrostek.size()).chopped(1);
    QString systemowa;
    for (qsizetype i = 0; i < zakodowana.size(); ++i) {
        if (zakodowana[i] != u'%') {
            systemowa += zakodowana[i];
            continue;
        }
        const QStringView kod = zakodowana.mid(i + 1, 2);
        if (kod == u"25") systemowa += u'%';
        else if (kod == u"5C") systemowa += u'\\';
        else return std::nullopt;
        i += 2;
    }
    const QStringList czesci = systemowa.split(u'\\');
    for (const QString& c : czesci)
        if (!NazwaBezpieczna(c)) return std::nullopt;
    try {
        return ZnajdzSciezke(folderDziennika, systemowa);
    } catch (const Blad&) {
        return std::nullopt;
    }
}

bool ZwolnijPozostawionegoBlizniaka(const Sciezka& blizniak, const std::optional<Sciezka>& plik) {
    const QByteArray nazwa = Nazwa(blizniak);
    const int fd = ::open(nazwa.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT;
    struct Zamknij {
        int fd;
        ~Zamknij() { ::close(fd); }
    } zamknij{fd};
    struct stat st {};
    // Locked: its hold lives (in this process or another).
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ZablokujDoZapisu(fd)) return false;
    // Another start let it go meanwhile, and the name may be a new hold's twin: looked at again.
    if (!TenSamPlik(fd, nazwa)) return true;
    // The held name goes only while it is still this empty file: what a writer put there since is another file.
    if (plik && TenSamPlik(fd, Nazwa(*plik)) && ::fstat(fd, &st) == 0 && st.st_size == 0 && !UsunPlik(plik->pelna()) &&
        errno != ENOENT)
        return false;
    return UsunPlik(blizniak.pelna(), false) || errno == ENOENT;
}

bool NapiszNowy(int fd, int fdWzoru, const std::vector<QByteArrayView>& kawalki) {
    struct stat st {};
    if (::fstat(fdWzoru, &st) == 0) ::fchmod(fd, st.st_mode & 07777);  // the new file keeps the old one's permissions
    bool zapisane = ZablokujDoZapisu(fd);
    for (qint64 od = 0; const QByteArrayView k : kawalki) {
        if (!zapisane) break;
        zapisane = ZapiszOd(fd, k.data(), k.size(), od);
        od += k.size();
    }
    return zapisane;
}

}  // namespace wnetrze_plikow

using namespace wnetrze_plikow;

namespace {

[[noreturn]] void Zajety(const Sciezka& plik) {
    throw Blad(NumerBledu::PlikOtwarty, OpisBledu(NumerBledu::PlikOtwarty), plik.pelna());
}

// Zero bytes kept after the end of a file read whole, so that a scanner may look a few bytes past its end.
constexpr qsizetype Zapas = 16;

QByteArray CzytajOd(int fd, qint64 od, qint64 ile, const Sciezka& plik) {
    QByteArray wynik;
    wynik.reserve(static_cast<qsizetype>(ile) + Zapas);
    wynik.resize(static_cast<qsizetype>(ile));
    std::memset(wynik.data() + ile, 0, Zapas);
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

// The place of the last byte of the last record, -1 when nothing but blanks, line ends and an end-of-file
// mark stands in the file. Read back from the end, so that a large file costs only its tail.
qint64 KoniecOstatniegoRekordu(int fd, qint64 dlugosc, const Sciezka& plik) {
    constexpr qint64 Kawalek = 4096;
    for (qint64 koniec = dlugosc; koniec > 0;) {
        const qint64 od = std::max<qint64>(0, koniec - Kawalek);
        const QByteArray b = CzytajOd(fd, od, koniec - od, plik);
        for (qsizetype i = b.size(); i > 0; --i)
            if (!ZnakOgonaPliku(b[i - 1])) return od + i - 1;
        koniec = od;
    }
    return -1;
}

}  // namespace

void BladUrwanegoPliku(const Sciezka& plik) {
    throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna());
}

std::chrono::milliseconds CzasOczekiwaniaNaPlik() { return CzasOczekiwania; }
void UstawCzasOczekiwaniaNaPlik(std::chrono::milliseconds czas) { CzasOczekiwania = czas; }

QString NazwaTymczasowaDla(const Sciezka& plik) {
    const QString n = plik.nazwa();
    const qsizetype kropka = n.lastIndexOf(u'.');
    return kropka <= 0 ? n + u'T' : n.left(kropka) + u'T' + n.mid(kropka);
}

namespace {
// A data file opened for reading, with its length: a plain file only, within the size limit; -1 when no file stands
// under the name, `wpis` then telling whether anything does (a folder, a pipe or a device, which is never opened
// for its bytes) or nothing. The name is looked up once, by the open itself (a missing file is its ENOENT, with no
// look at the disk before it); the open does not wait, so a pipe in the file's place cannot hold it, and the checks
// are made on what was opened. A file that stands there and cannot be opened fails as BladOtwarcia tells.
int OtworzJesliPlik(const Sciezka& plik, qint64& dlugosc, StanPliku& wpis) {
    const QByteArray nazwa = Nazwa(plik);
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat st {};
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            wpis = StanPliku::Brak;
            return -1;
        }
        // Refused (no right to read it, a socket): what stands there said by a look of its own.
        const bool jest = ::stat(nazwa.constData(), &st) == 0;
        if (jest && S_ISREG(st.st_mode)) BladOtwarcia(plik);
        wpis = jest ? StanPliku::NieJestPlikiem : StanPliku::Brak;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        wpis = StanPliku::NieJestPlikiem;
        return -1;
    }
    if (st.st_size > NajwiekszyPlik) {
        ::close(fd);
        BladZbyDuzego(plik);
    }
    dlugosc = st.st_size;
    wpis = StanPliku::Przeczytany;
    return fd;
}

// The same for a file that must be there: a folder, a pipe or a device in its place is reported as a file that
// cannot be opened.
int OtworzDoCzytania(const Sciezka& plik, qint64& dlugosc) {
    StanPliku wpis = StanPliku::Brak;
    const int fd = OtworzJesliPlik(plik, dlugosc, wpis);
    if (fd < 0) BladOtwarcia(plik);
    return fd;
}

struct Zamknij {
    int fd;
    ~Zamknij() { ::close(fd); }
};
}  // namespace

QByteArray CzytajPlik(const Sciezka& plik) {
    // One buffer of the file's exact size and one read: a large file is read at the speed of its bytes,
    // without a buffer grown step by step (and fresh pages faulted in on every read).
    qint64 dlugosc = 0;
    const Zamknij zamknij{OtworzDoCzytania(plik, dlugosc)};
    return CzytajOd(zamknij.fd, 0, dlugosc, plik);
}

StanPliku CzytajJesliPlik(const Sciezka& plik, QByteArray& bajty) {
    qint64 dlugosc = 0;
    StanPliku wpis = StanPliku::Brak;
    const int fd = OtworzJesliPlik(plik, dlugosc, wpis);
    if (fd < 0) return wpis;
    const Zamknij zamknij{fd};
    bajty = CzytajOd(fd, 0, dlugosc, plik);
    return StanPliku::Przeczytany;
}

CzytaniePoKawalku::CzytaniePoKawalku(const Sciezka& plik) : plik_(plik) {
    qint64 dlugosc = 0;
    fd_ = OtworzDoCzytania(plik, dlugosc);
    przygotujBufor(dlugosc);
}

CzytaniePoKawalku::CzytaniePoKawalku(const Sciezka& plik, int fd, qint64 dlugosc) : plik_(plik), fd_(fd), zamknij_(false) {
    przygotujBufor(dlugosc);
}

void CzytaniePoKawalku::przygotujBufor(qint64 dlugosc) {
    dlugosc_ = static_cast<qsizetype>(dlugosc);
    bufor_.reserve(dlugosc_ + Zapas);
    bufor_.resize(dlugosc_);
    std::memset(bufor_.data() + dlugosc_, 0, Zapas);
    dane_ = bufor_.data();
}

CzytaniePoKawalku::~CzytaniePoKawalku() {
    if (zamknij_) ::close(fd_);
}

void CzytaniePoKawalku::czytajDo(char* gdzie, qsizetype od, qsizetype ile) const {
    while (ile > 0) {
        const ssize_t r = ::pread(fd_, gdzie, static_cast<size_t>(ile), static_cast<off_t>(od));
        if (r < 0) {
            if (errno == EINTR) continue;
            BladSystemu(errno, plik_);
        }
        if (r == 0) throw Krotszy{};
        od += r;
        gdzie += r;
        ile -= r;
    }
}

qsizetype CzytaniePoKawalku::doczytaj(bool wszystkie) {
    const qsizetype do_ = wszystkie ? dlugosc_ : std::min(dlugosc_, gotowe_ + KawalekCzytania);
    czytaj(gotowe_, do_);
    return gotowe_ = do_;
}

void CzytaniePoKawalku::skanuj(const Skan& skan) {
    // A file of a few pieces: a second thread would cost more than it gains.
    if (dlugosc_ <= 4 * KawalekCzytania) return skan(bufor(), [this](bool wszystkie) { return doczytaj(wszystkie); });
    std::atomic<qsizetype> wPamieci{0};  // the bytes read, published piece by piece; -1 when the read failed
    QByteArray b = bufor();
    // The read is the first run and the scan the second, so the scan never waits for a read no thread has taken.
    NaWatkach(2, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t bieg = od; bieg < do_; ++bieg) {
            if (bieg == 0) {
                try {
                    while (gotowe_ < dlugosc_) {
                        wPamieci.store(doczytaj(false), std::memory_order_release);
                        wPamieci.notify_one();
                    }
                } catch (...) {
                    wPamieci.store(-1, std::memory_order_release);
                    wPamieci.notify_one();
                    throw;
                }
                continue;
            }
            qsizetype widziane = 0;
            skan(std::move(b), [&](bool wszystkie) {
                const qsizetype chce = wszystkie ? dlugosc_ : std::min(dlugosc_, widziane + 1);
                for (;;) {
                    const qsizetype w = wPamieci.load(std::memory_order_acquire);
                    if (w < 0) throw Krotszy{};  // (the read's own failure is the one passed on)
                    if (w >= chce) return widziane = w;
                    wPamieci.wait(w, std::memory_order_acquire);
                }
            });
        }
    });
}

void BladBrakuPliku(const Sciezka& plik) { BladOtwarcia(plik); }

QByteArray CzytajPlikJesliJest(const Sciezka& plik) {
    QByteArray bajty;
    CzytajJesliPlik(plik, bajty);
    return bajty;
}

namespace {
// The empty file that holds a missing file, made through its twin (plik_danych.h): the twin first, in the
// journal's folder and locked before it has a name where the system makes files without one, then the held name
// given to that same file.
struct PustyZBlizniakiem {
    enum Stan {
        Gotowy,  // fd is the empty file, locked, under both names
        Ponow,   // the names changed meanwhile: the hold starts again
        Zajety,  // a living hold keeps the twin (over a name it removed)
        Bez      // no twin can be made here: the file is held without one
    } stan;
    int fd = -1;
};
PustyZBlizniakiem UtworzZBlizniakiem(const Sciezka& plik, const Sciezka& blizniak) {
    using S = PustyZBlizniakiem;
    const auto pozostawiony = [&] { return S{ZwolnijPozostawionegoBlizniaka(blizniak, plik) ? S::Ponow : S::Zajety}; };
    int fd = UtworzBezNazwy(blizniak.folder(), O_RDWR | O_CLOEXEC, 0644);
    if (fd >= 0) {
        if (!ZablokujDoZapisu(fd)) {
            ::close(fd);
            return S{S::Bez};
        }
        if (!NazwijPlik(fd, blizniak.pelna())) {
            const int blad = errno;
            ::close(fd);
            return blad == EEXIST ? pozostawiony() : S{S::Bez};
        }
    } else {
        fd = OtworzTworzac(blizniak.pelna(), O_RDWR | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return errno == EEXIST ? pozostawiony() : S{S::Bez};
        // Before the lock another start may take it for the twin of a hold that died, and remove it.
        if (!ZablokujDoZapisu(fd)) {
            const int blad = errno;
            const bool zajety = blad == EAGAIN || blad == EACCES;
            if (!zajety && TenSamPlik(fd, Nazwa(blizniak))) UsunPlik(blizniak.pelna(), false);
            ::close(fd);
            return S{zajety ? S::Ponow : S::Bez};
        }
        if (!TenSamPlik(fd, Nazwa(blizniak))) {
            ::close(fd);
            return S{S::Ponow};
        }
    }
    // The twin's name reaches the disk before the held name can.
    UtrwalFolderPrzedInnymi(blizniak.folder());
    if (!DodajNazwe(fd, blizniak.pelna(), plik.pelna())) {
        const int blad = errno;
        UsunPlik(blizniak.pelna(), false);
        ::close(fd);
        return S{blad == EEXIST ? S::Ponow : S::Bez};
    }
    return S{S::Gotowy, fd};
}
}  // namespace

BlokadaZapisu::BlokadaZapisu(const Sciezka& plik) : BlokadaZapisu(plik, QString()) {}

BlokadaZapisu::BlokadaZapisu(const Sciezka& plik, const QString& folderDziennika) : plik_(plik) {
    if (!plik.istniejeJegoFolder())
        throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), plik.pelna());
    const QByteArray nazwa = Nazwa(plik);
    const Sciezka blizniak = folderDziennika.isEmpty() ? Sciezka() : BlizniakPliku(folderDziennika, plik);
    const auto koniec = std::chrono::steady_clock::now() + CzasOczekiwania;
    auto przerwa = std::chrono::milliseconds(5);
    const auto czekaj = [&] {
        if (std::chrono::steady_clock::now() >= koniec) Zajety(plik);
        std::this_thread::sleep_for(przerwa);
        przerwa = std::min(przerwa * 2, std::chrono::milliseconds(50));
    };
    for (;;) {
        bool nowy = false;
        int fd = ::open(nazwa.constData(), O_RDWR | O_CLOEXEC);
        const bool brak = fd < 0 && errno == ENOENT;
        if (brak && !blizniak.pusta()) {
            const PustyZBlizniakiem p = UtworzZBlizniakiem(plik, blizniak);
            if (p.stan == PustyZBlizniakiem::Ponow) continue;
            if (p.stan == PustyZBlizniakiem::Zajety) {
                czekaj();
                continue;
            }
            if (p.stan == PustyZBlizniakiem::Gotowy) {
                // A second descriptor of the empty file keeps it locked, and tells it, until its twin goes.
                const int drugi = ::fcntl(p.fd, F_DUPFD_CLOEXEC, 0);
                if (drugi < 0) {
                    const int blad = errno;
                    UsunPlik(plik.pelna());
                    UsunPlik(blizniak.pelna(), false);
                    ::close(p.fd);
                    BladSystemu(blad, plik);
                }
                fd_ = p.fd;
                fdBlizniaka_ = drugi;
                blizniak_ = blizniak;
                brakowalo_ = true;
                return;
            }
        }
        if (brak) {
            // A missing file: its name is taken by an empty file of our own for as long as the hold lasts.
            fd = OtworzTworzac(plik.pelna(), O_RDWR | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 && errno == EEXIST) continue;  // another writer made it just now
            nowy = fd >= 0;
        }
        if (fd < 0) BladSystemu(errno, plik);
        if (!ZablokujDoZapisu(fd)) {
            const int blad = errno;
            ::close(fd);
            if (blad != EAGAIN && blad != EACCES) BladSystemu(blad, plik);
            czekaj();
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
    puscBlizniaka();
    if (fd_ >= 0) ::close(fd_);
}

void BlokadaZapisu::puscBlizniaka() {
    if (fdBlizniaka_ < 0) return;
    struct stat st {};
    if (TenSamPlik(fdBlizniaka_, Nazwa(plik_)) && ::fstat(fdBlizniaka_, &st) == 0 && st.st_size == 0) return;
    // No flush: a twin found again after a power cut stands for no name, and goes at the next start.
    if (TenSamPlik(fdBlizniaka_, Nazwa(blizniak_))) UsunPlik(blizniak_.pelna(), false);
    ::close(std::exchange(fdBlizniaka_, -1));
    blizniak_ = {};
}

void BlokadaZapisu::usunUtworzony() {
    const QByteArray nazwa = Nazwa(plik_);
    if (fd_ >= 0 && TenSamPlik(fd_, nazwa)) UsunPlik(plik_.pelna());
    zapisany_ = false;
}

qint64 BlokadaZapisu::dlugoscDoCzytania() const {
    if (!istnieje()) BladOtwarcia(plik_);
    const qint64 n = Dlugosc(fd_, plik_);
    if (n > NajwiekszyPlik) BladZbyDuzego(plik_);
    return n;
}

QByteArray BlokadaZapisu::czytaj() const { return CzytajOd(fd_, 0, dlugoscDoCzytania(), plik_); }

bool BlokadaZapisu::trzyma(QByteArrayView bajty) const {
    const qint64 n = dlugoscDoCzytania();
    if (n != bajty.size()) return false;
    // Pieces well inside the cache of one core, as the reading a piece at a time takes them.
    std::vector<char> kawalek(static_cast<std::size_t>(std::min<qint64>(n, CzytaniePoKawalku::KawalekCzytania)));
    for (qint64 od = 0; od < n;) {
        const ssize_t r = ::pread(fd_, kawalek.data(), static_cast<size_t>(std::min<qint64>(n - od, static_cast<qint64>(kawalek.size()))),
                                  static_cast<off_t>(od));
        if (r < 0) {
            if (errno == EINTR) continue;
            BladSystemu(errno, plik_);
        }
        if (r == 0) return false;  // cut meanwhile by a writer that does not hold the file
        if (std::memcmp(kawalek.data(), bajty.data() + od, static_cast<std::size_t>(r)) != 0) return false;
        od += r;
    }
    return true;
}

void BlokadaZapisu::skanuj(const CzytaniePoKawalku::Skan& skan) const {
    CzytaniePoKawalku(plik_, fd_, dlugoscDoCzytania()).skanuj(skan);
}

CzytaniePoKawalku BlokadaZapisu::czytanie() const { return CzytaniePoKawalku(plik_, fd_, dlugoscDoCzytania()); }

void BlokadaZapisu::przygotuj(const QString& nazwaTymczasowa, const QByteArray& tresc) {
    przygotuj(nazwaTymczasowa, std::vector<QByteArrayView>{QByteArrayView(tresc)});
}

void BlokadaZapisu::przygotuj(const QString& nazwaTymczasowa, const std::vector<QByteArrayView>& kawalki) {
    zacznijTymczasowy(nazwaTymczasowa);
    for (const QByteArrayView k : kawalki) dopiszDoTymczasowego(k);
    skonczTymczasowy();
}

void BlokadaZapisu::zacznijTymczasowy(const QString& nazwaTymczasowa) {
    SprawdzNazwe(nazwaTymczasowa);
    porzuc();
    const Sciezka tymczasowy = SciezkaTymczasowa(plik_, nazwaTymczasowa);
    int fd = -1;
    for (int proba = 0;; ++proba) {
        fd = OtworzTworzac(tymczasowy.pelna(), O_RDWR | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) break;
        const int blad = errno;
        // Every writer of this temporary file holds its target while it writes it, and we hold it now:
        // one standing there was left by a writer that stopped half-way.
        if (blad == EEXIST && proba == 0 && UsunPlik(tymczasowy.pelna())) continue;
        BladSystemu(blad, tymczasowy);
    }
    tymczasowy_ = tymczasowy;
    fdPisany_ = fd;
    napisane_ = 0;
    bladPisania_ = NapiszNowy(fd, fd_, {}) ? 0 : errno;  // the old file's permissions and the write lock
}

void BlokadaZapisu::dopiszDoTymczasowego(QByteArrayView kawalek) {
    if (fdPisany_ < 0 || bladPisania_) return;
    if (!ZapiszOd(fdPisany_, kawalek.data(), kawalek.size(), napisane_)) bladPisania_ = errno;
    napisane_ += kawalek.size();
}

void BlokadaZapisu::skonczTymczasowy() {
    if (fdPisany_ < 0) return;
    const int fd = std::exchange(fdPisany_, -1);
    if (bladPisania_ || !UtrwalPlik(fd, tymczasowy_.pelna())) {
        const int blad = bladPisania_ ? bladPisania_ : errno;
        ::close(fd);
        UsunPlik(tymczasowy_.pelna());
        const Sciezka tymczasowy = std::exchange(tymczasowy_, {});
        BladSystemu(blad, tymczasowy);
    }
    fdTymczasowy_ = fd;
}

void BlokadaZapisu::zamien(const PunktPrzepisania& przedZamiana) { zamien(przedZamiana, true); }

void BlokadaZapisu::zamien(const PunktPrzepisania& przedZamiana, bool utrwal) {
    if (fdTymczasowy_ < 0) return;
    if (przedZamiana) przedZamiana(tymczasowy_);
    const QByteArray nazwa = Nazwa(tymczasowy_);
    if (!TenSamPlik(fdTymczasowy_, nazwa)) {
        ::close(fdTymczasowy_);
        fdTymczasowy_ = -1;
        throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), tymczasowy_.pelna());
    }
    if (!ZmienNazwePliku(tymczasowy_.pelna(), plik_.pelna(), utrwal)) BladSystemu(errno, plik_);
    // The new file is held already: the hold goes on with it.
    ::close(fd_);
    fd_ = fdTymczasowy_;
    fdTymczasowy_ = -1;
    tymczasowy_ = {};
    zapisany_ = true;
}

void BlokadaZapisu::porzuc() {
    // A temporary file begun and not finished is no less ours to remove than a prepared one.
    if (fdTymczasowy_ < 0) fdTymczasowy_ = std::exchange(fdPisany_, -1);
    if (fdTymczasowy_ < 0) return;
    const QByteArray nazwa = Nazwa(tymczasowy_);
    if (TenSamPlik(fdTymczasowy_, nazwa)) UsunPlik(tymczasowy_.pelna());
    ::close(fdTymczasowy_);
    fdTymczasowy_ = -1;
    tymczasowy_ = {};
}

void BlokadaZapisu::przepisz(const QString& nazwaTymczasowa, const QByteArray& tresc,
                             const PunktPrzepisania& przedZamiana) {
    przepisz(nazwaTymczasowa, std::vector<QByteArrayView>{QByteArrayView(tresc)}, przedZamiana);
}

void BlokadaZapisu::przepisz(const QString& nazwaTymczasowa, const TrescWKawalkach& tresc,
                             const PunktPrzepisania& przedZamiana) {
    przepisz(nazwaTymczasowa, tresc.kawalki(), przedZamiana);
}

void BlokadaZapisu::przepisz(const QString& nazwaTymczasowa, const std::vector<QByteArrayView>& kawalki,
                             const PunktPrzepisania& przedZamiana) {
    przygotuj(nazwaTymczasowa, kawalki);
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
    const qint64 ostatni = KoniecOstatniegoRekordu(fd_, dlugosc, plik_);
    const QByteArray ogon = ostatni < 0 ? CzytajOd(fd_, 0, dlugosc, plik_) : CzytajOd(fd_, ostatni + 1, dlugosc - ostatni - 1, plik_);
    const MiejsceDopisania m = MiejsceDopisaniaPo(ostatni, ogon);
    const qint64 od = (ostatni < 0 ? 0 : ostatni + 1) + m.zachowane;
    QByteArray nowe = m.koniecLinii ? QByteArrayLiteral("\r\n") : QByteArray();
    nowe += rekordy;
    dlugoscPrzed_ = dlugosc;
    ogonPrzed_ = ogon.mid(m.zachowane);
    try {
        wpiszOd(od, nowe);
    } catch (...) {
        cofnijDopisanie();
        throw;
    }
}

void BlokadaZapisu::wpiszOd(qint64 od, QByteArrayView bajty) {
    if (!ZapiszOd(fd_, bajty.data(), bajty.size(), od) || ::ftruncate(fd_, static_cast<off_t>(od + bajty.size())) != 0 ||
        !UtrwalPlik(fd_, plik_.pelna()))
        BladSystemu(errno, plik_);
    // The first records of a file the hold made: its name lasts only once its folder is flushed.
    if (brakowalo_ && !zapisany_) UtrwalFolder(plik_.folder());
    zapisany_ = true;
}

void BlokadaZapisu::cofnijDopisanie() {
    if (dlugoscPrzed_ < 0) return;
    // Cutting back needs no room on the disk; the bytes written over lie inside the old length.
    (void)::ftruncate(fd_, static_cast<off_t>(dlugoscPrzed_));
    (void)ZapiszOd(fd_, ogonPrzed_.constData(), ogonPrzed_.size(), dlugoscPrzed_ - ogonPrzed_.size());
    (void)UtrwalPlik(fd_, plik_.pelna());
    dlugoscPrzed_ = -1;
    ogonPrzed_.clear();
    if (brakowalo_) zapisany_ = false;
}

void BlokadaZapisu::usun() {
    porzuc();
    const QByteArray nazwa = Nazwa(plik_);
    if (fd_ >= 0 && TenSamPlik(fd_, nazwa)) {
        if (!UsunPlik(plik_.pelna())) BladSystemu(errno, plik_);
    }
    brakowalo_ = true;
    zapisany_ = false;
}

void BlokadaZapisu::zostawTymczasowy() {
    if (fdTymczasowy_ < 0) return;
    ::close(fdTymczasowy_);
    fdTymczasowy_ = -1;
    tymczasowy_ = {};
}

namespace {
// Opens the file for writing while denying other writers and closes it at once: 0 when that went, else
// the error number (76 no folder, 55 held by another writer, 75 no write access).
int ProbaZapisu(const QString& sciezka) {
    const Sciezka plik(QFileInfo(sciezka).absoluteFilePath());
    if (!QFileInfo(plik.folder()).isDir()) return NumerBledu::BrakSciezki;
    const bool byl = plik.istniejePlik();
    const int fd = OtworzTworzac(plik.pelna(), O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return errno == ENOENT ? NumerBledu::BrakSciezki : NumerBledu::BladDostepu;
    const bool wolny = ZablokujDoZapisu(fd);
    const int blad = errno;
    ::close(fd);
    if (!byl) UtrwalFolder(plik.folder());  // the empty file made stays, as every new name does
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
