#include "core/formats/plik_danych.h"

#include "core/common/bledy.h"
#include "core/common/program.h"
#include "core/common/rownolegle.h"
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

namespace {
// A data file opened for reading, with its length: a plain file only (a folder, a pipe or a device in its place is
// reported as a file that cannot be opened), within the size limit. The name is looked up once; the open does
// not wait, so a pipe in the file's place cannot hold it, and the checks are made on what was opened.
int OtworzDoCzytania(const Sciezka& plik, qint64& dlugosc) {
    const int fd = ::open(Nazwa(plik).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) BladOtwarcia(plik);
    struct stat st {};
    const bool zwykly = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!zwykly || st.st_size > NajwiekszyPlik) {
        ::close(fd);
        if (!zwykly) BladOtwarcia(plik);
        BladZbyDuzego(plik);
    }
    dlugosc = st.st_size;
    return fd;
}
}  // namespace

QByteArray CzytajPlik(const Sciezka& plik) {
    // One buffer of the file's exact size and one read: a large file is read at the speed of its bytes,
    // without a buffer grown step by step (and fresh pages faulted in on every read).
    qint64 dlugosc = 0;
    struct Zamknij {
        int fd;
        ~Zamknij() { ::close(fd); }
    } zamknij{OtworzDoCzytania(plik, dlugosc)};
    return CzytajOd(zamknij.fd, 0, dlugosc, plik);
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

qint64 BlokadaZapisu::dlugoscDoCzytania() const {
    if (!istnieje()) BladOtwarcia(plik_);
    const qint64 n = Dlugosc(fd_, plik_);
    if (n > NajwiekszyPlik) BladZbyDuzego(plik_);
    return n;
}

QByteArray BlokadaZapisu::czytaj() const { return CzytajOd(fd_, 0, dlugoscDoCzytania(), plik_); }

void BlokadaZapisu::skanuj(const CzytaniePoKawalku::Skan& skan) const {
    CzytaniePoKawalku(plik_, fd_, dlugoscDoCzytania()).skanuj(skan);
}

void BlokadaZapisu::przygotuj(const QString& nazwaTymczasowa, const QByteArray& tresc) {
    przygotuj(nazwaTymczasowa, std::vector<QByteArrayView>{QByteArrayView(tresc)});
}

void BlokadaZapisu::przygotuj(const QString& nazwaTymczasowa, const std::vector<QByteArrayView>& kawalki) {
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
    bool zapisane = ZablokujDoZapisu(fd);
    for (qint64 od = 0; const QByteArrayView k : kawalki) {
        if (!zapisane) break;
        zapisane = ZapiszOd(fd, k.data(), k.size(), od);
        od += k.size();
    }
    if (!zapisane || ::fsync(fd) != 0) {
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
        ::fsync(fd_) != 0)
        BladSystemu(errno, plik_);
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

void BlokadaZapisu::usun() {
    porzuc();
    const QByteArray nazwa = Nazwa(plik_);
    if (fd_ >= 0 && TenSamPlik(fd_, nazwa)) {
        if (::unlink(nazwa.constData()) != 0) BladSystemu(errno, plik_);
        SynchronizujFolder(plik_.folder());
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

constexpr char16_t kDziennik[] = u"DziennikZapisu.dta";
constexpr char16_t kDziennikTymczasowy[] = u"DziennikZapisuT.dta";

// One line of a journal: "Z" a file replaced (its path, its temporary file's name and length, 1 when the
// file was missing), "D" a file's bytes from a place on written anew (as "Z", then the place: the temporary
// file holds those bytes), "N" a file given a new name (the path and the new path), "U" a file deleted, and last
// "K" with the number of steps, without which the journal was never put in place.
struct WpisDziennika {
    Item Rodzaj, A, B, C, D;
    TORVAN_POLA(Rodzaj, A, B, C, D)
};

// A path of the save as the journal names it: under the journal's folder, with backslashes.
QString SciezkaWDzienniku(const QString& folder, const Sciezka& plik) {
    const QString wzgledna = QDir(folder).relativeFilePath(plik.pelna());
    if (wzgledna.startsWith(u"..") || QDir::isAbsolutePath(wzgledna))
        throw Blad(NumerBledu::ZlaNazwaPliku, OpisBledu(NumerBledu::ZlaNazwaPliku), plik.pelna());
    return QString(wzgledna).replace(u'/', u'\\');
}

struct OdczytDziennika {
    std::vector<WpisDziennika> wpisy;  // without the closing line
    bool pelny = false;                 // the closing line names every step
};
OdczytDziennika CzytajDziennik(const QByteArray& bajty) {
    OdczytDziennika d;
    for (WpisDziennika& w : CzytajRekordy<WpisDziennika>(bajty, RekordUrwany::Odrzuc).rekordy) {
        if (w.Rodzaj.tekst() == u"K") {
            d.pelny = w.A.tekst().toLongLong() == static_cast<long long>(d.wpisy.size());
            break;
        }
        d.wpisy.push_back(std::move(w));
    }
    return d;
}

// Retries of a step that the system refuses for a moment (a rename while another program looks at the file).
template <class F>
void ZPonowieniem(F&& krok) {
    for (int proba = 1;; ++proba) {
        try {
            krok();
            return;
        } catch (const Blad&) {
            if (proba == 3) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * proba));
        }
    }
}

}  // namespace

// The journal's work after a crash, with the holds' own means.
struct DziennikZapisu {
    static void Zamien(const Sciezka& tymczasowy, BlokadaZapisu& cel) {
        if (::rename(Nazwa(tymczasowy).constData(), Nazwa(cel.plik_).constData()) != 0) BladSystemu(errno, cel.plik_);
        SynchronizujFolder(cel.plik_.folder());
        cel.zapisany_ = true;
    }
    static void Przenies(BlokadaZapisu& z, BlokadaZapisu& na) {
        if (::rename(Nazwa(z.plik_).constData(), Nazwa(na.plik_).constData()) != 0) BladSystemu(errno, z.plik_);
        SynchronizujFolder(na.plik_.folder());
        if (z.plik_.folder() != na.plik_.folder()) SynchronizujFolder(z.plik_.folder());
        // The held file now stands under the new name: that hold goes on with it, the old name is free.
        if (na.fd_ >= 0) ::close(na.fd_);
        na.fd_ = z.fd_;
        na.brakowalo_ = false;
        na.zapisany_ = true;
        z.fd_ = -1;
        z.brakowalo_ = true;
        z.zapisany_ = false;
    }

    // The steps of a journal that stands, each done unless it was done before the crash.
    static void Dokoncz(const QString& folder, const std::vector<WpisDziennika>& wpisy) {
        for (const WpisDziennika& w : wpisy) {
            const Sciezka plik = ZnajdzSciezke(folder, w.A.tekst());
            const QString rodzaj = w.Rodzaj.tekst();
            if (rodzaj == u"Z" || rodzaj == u"D") {
                SprawdzNazwe(w.B.tekst());
                const Sciezka tymczasowy = ZnajdzSciezke(plik.folder(), w.B.tekst());
                BlokadaZapisu cel(plik);
                // A temporary file of another length is another writer's: this step was done.
                if (QFileInfo(tymczasowy.pelna()).isFile() && QFileInfo(tymczasowy.pelna()).size() == w.C.tekst().toLongLong()) {
                    if (rodzaj == u"Z") Zamien(tymczasowy, cel);
                    else cel.dokonczZapisOd(tymczasowy, w.D.tekst().toLongLong());
                }
            } else if (rodzaj == u"N") {
                BlokadaZapisu z(plik);
                if (!z.istnieje()) continue;
                BlokadaZapisu na(ZnajdzSciezke(folder, w.B.tekst()));
                Przenies(z, na);
            } else if (rodzaj == u"U") {
                BlokadaZapisu b(plik);
                if (b.istnieje()) b.usun();
            }
        }
    }

    // What a save stopped before its journal stood leaves: its temporary files and the empty files that
    // held the names of its new files.
    static void Posprzataj(const QString& folder, const std::vector<WpisDziennika>& wpisy) {
        for (const WpisDziennika& w : wpisy) {
            if (w.Rodzaj.tekst() != u"Z" && w.Rodzaj.tekst() != u"D") continue;
            const Sciezka plik = ZnajdzSciezke(folder, w.A.tekst());
            if (!NazwaBezpieczna(w.B.tekst()) || !QFileInfo(plik.folder()).isDir()) continue;
            BlokadaZapisu cel(plik);
            const Sciezka tymczasowy = ZnajdzSciezke(plik.folder(), w.B.tekst());
            if (QFileInfo(tymczasowy.pelna()).isFile()) ::unlink(Nazwa(tymczasowy).constData());
            if (w.Rodzaj.tekst() == u"Z" && w.D.tekst() == u"1" && cel.istnieje() && !cel.brakowalo_ &&
                Dlugosc(cel.fd_, plik) == 0)
                cel.usun();
        }
    }
};

struct ZapisWieluPlikow::Plik {
    std::unique_ptr<BlokadaZapisu> blokada;
    int krok = 0;
    bool brakowalo = false;  // missing when the save took it
    std::optional<TrescZapisu> nowa;
    QString tymczasowa;
    PunktPrzepisania przedZamiana;
    QByteArray dopisek;
    qint64 zostaje = 0;               // a write from a place on: the bytes before it stay
    std::optional<QByteArray> stara;  // what a replaced file held; nothing when it was missing
};

struct ZapisWieluPlikow::Krok {
    enum Rodzaj { Zamiana, Dopisanie, NowaNazwa, Usuniecie, ZapisOd } rodzaj;
    Plik* plik;
    Plik* cel = nullptr;  // the new name
    bool zrobiony = false;
};

ZapisWieluPlikow::ZapisWieluPlikow() = default;
ZapisWieluPlikow::ZapisWieluPlikow(const QString& folderDziennika) : folderDziennika_(folderDziennika) {}

ZapisWieluPlikow::~ZapisWieluPlikow() {
    // A journal that stands keeps its temporary files for the next start; otherwise they go with the holds.
    if (zatwierdzony_)
        for (auto& p : pliki_) p->blokada->zostawTymczasowy();
    else
        porzuc();
}

BlokadaZapisu& ZapisWieluPlikow::wez(const Sciezka& plik, int krok) {
    for (auto& p : pliki_)
        if (p->blokada->plik() == plik) return *p->blokada;
    // A save a crash or a failed step left half done is finished before this one reads anything.
    if (pliki_.empty() && !folderDziennika_.isEmpty()) DokonczZapisyWieluPlikow(folderDziennika_);
    auto p = std::make_unique<Plik>();
    p->krok = krok;
    p->blokada = std::make_unique<BlokadaZapisu>(plik);
    p->brakowalo = !p->blokada->istnieje();
    pliki_.push_back(std::move(p));
    return *pliki_.back()->blokada;
}

ZapisWieluPlikow::Plik& ZapisWieluPlikow::znajdz(const Sciezka& plik) {
    wez(plik);
    for (auto& p : pliki_)
        if (p->blokada->plik() == plik) return *p;
    throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), plik.pelna());  // not reached
}

ZapisWieluPlikow::Krok& ZapisWieluPlikow::krok(Plik& p) {
    for (Krok& k : kroki_)
        if (k.plik == &p && (k.rodzaj == Krok::Zamiana || k.rodzaj == Krok::Dopisanie || k.rodzaj == Krok::ZapisOd))
            return k;
    return kroki_.emplace_back(Krok{Krok::Dopisanie, &p});
}

void ZapisWieluPlikow::zapisz(const Sciezka& plik, const QString& nazwaTymczasowa, TrescZapisu tresc,
                              const PunktPrzepisania& przedZamiana) {
    Plik& p = znajdz(plik);
    krok(p).rodzaj = Krok::Zamiana;
    p.nowa = std::move(tresc);
    p.tymczasowa = nazwaTymczasowa;
    p.przedZamiana = przedZamiana;
}

void ZapisWieluPlikow::zapiszOd(const Sciezka& plik, qint64 zostaje, QByteArray dalej, const QString& nazwaTymczasowa) {
    zapisz(plik, nazwaTymczasowa, std::move(dalej));
    Plik& p = znajdz(plik);
    krok(p).rodzaj = Krok::ZapisOd;
    p.zostaje = zostaje;
}

void ZapisWieluPlikow::dopisz(const Sciezka& plik, QByteArray rekordy, const QString& nazwaTymczasowa) {
    Plik& p = znajdz(plik);
    krok(p);
    p.dopisek += rekordy;
    if (p.tymczasowa.isEmpty()) p.tymczasowa = nazwaTymczasowa.isEmpty() ? NazwaTymczasowaDla(plik) : nazwaTymczasowa;
}

void ZapisWieluPlikow::zmienNazwe(const Sciezka& plik, const Sciezka& nowa) {
    if (folderDziennika_.isEmpty())
        throw Blad(NumerBledu::NiepoprawneWywolanie, OpisBledu(NumerBledu::NiepoprawneWywolanie), plik.pelna());
    Plik& z = znajdz(plik);
    Plik& na = znajdz(nowa);
    kroki_.push_back(Krok{Krok::NowaNazwa, &z, &na});
}

void ZapisWieluPlikow::usun(const Sciezka& plik) {
    if (folderDziennika_.isEmpty())
        throw Blad(NumerBledu::NiepoprawneWywolanie, OpisBledu(NumerBledu::NiepoprawneWywolanie), plik.pelna());
    kroki_.push_back(Krok{Krok::Usuniecie, &znajdz(plik)});
}

void ZapisWieluPlikow::przygotuj() {
    if (przygotowany_) return;
    const bool zDziennikiem = !folderDziennika_.isEmpty();
    Plik* biezacy = nullptr;
    try {
        QByteArray lista;
        for (Krok& k : kroki_) {
            Plik& p = *k.plik;
            biezacy = &p;
            // With a journal, records go into a copy of their file.
            if (k.rodzaj == Krok::Dopisanie && zDziennikiem) {
                p.nowa = p.blokada->istnieje() ? p.blokada->czytaj() : QByteArray();
                k.rodzaj = Krok::Zamiana;
            }
            // The new bytes written in place only where the room for them is had before the commit point.
            if (k.rodzaj == Krok::ZapisOd && (!zDziennikiem || p.brakowalo || !p.dopisek.isEmpty() ||
                                              !p.blokada->zarezerwuj(p.zostaje, p.nowa->rozmiar()))) {
                p.nowa = p.blokada->czytaj().left(static_cast<qsizetype>(p.zostaje)) + std::move(*p.nowa).razem();
                k.rodzaj = Krok::Zamiana;
            }
            if (k.rodzaj == Krok::Zamiana && !p.dopisek.isEmpty()) {
                p.nowa = ZDopisanymi(std::move(*p.nowa).razem(), p.dopisek);
                p.dopisek.clear();
            }
            if (!zDziennikiem) continue;
            WpisDziennika w;
            w.A = Item::Tekst(SciezkaWDzienniku(folderDziennika_, p.blokada->plik()));
            switch (k.rodzaj) {
            case Krok::Zamiana:
            case Krok::ZapisOd:
                w.Rodzaj = Item::Tekst(k.rodzaj == Krok::Zamiana ? QStringLiteral("Z") : QStringLiteral("D"));
                w.B = Item::Tekst(p.tymczasowa);
                w.C = Item::Liczba(static_cast<long long>(p.nowa->rozmiar()));
                w.D = Item::Liczba(k.rodzaj == Krok::Zamiana ? (p.brakowalo ? 1 : 0) : p.zostaje);
                break;
            case Krok::NowaNazwa:
                w.Rodzaj = Item::Tekst(QStringLiteral("N"));
                w.B = Item::Tekst(SciezkaWDzienniku(folderDziennika_, k.cel->blokada->plik()));
                break;
            case Krok::Usuniecie: w.Rodzaj = Item::Tekst(QStringLiteral("U")); break;
            case Krok::Dopisanie: break;
            }
            ZapiszRekord(lista, w, Ksztalt::WierszNaRekord);
        }
        if (zDziennikiem) {
            biezacy = nullptr;
            WpisDziennika koniec;
            koniec.Rodzaj = Item::Tekst(QStringLiteral("K"));
            koniec.A = Item::Liczba(static_cast<long long>(kroki_.size()));
            ZapiszRekord(lista, koniec, Ksztalt::WierszNaRekord);
            // The journal's name is held for the rest of the save. Its temporary file is written before the
            // other temporary files, so that a crash while they are written leaves them named.
            dziennik_ = std::make_unique<BlokadaZapisu>(ZnajdzSciezke(folderDziennika_, kDziennik));
            if (dziennik_->istnieje() && !dziennik_->czytaj().isEmpty())
                throw Blad(NumerBledu::PlikOtwarty, OpisBledu(NumerBledu::PlikOtwarty), dziennik_->plik().pelna());
            dziennik_->przygotuj(QString::fromUtf16(kDziennikTymczasowy), lista);
        }
        // Every new content is written and flushed before any file changes.
        for (Krok& k : kroki_) {
            Plik& p = *k.plik;
            biezacy = &p;
            if (k.rodzaj != Krok::Zamiana && k.rodzaj != Krok::ZapisOd) continue;
            if (!zDziennikiem && p.blokada->istnieje()) p.stara = p.blokada->czytaj();
            p.blokada->przygotuj(p.tymczasowa, p.nowa->kawalki());
        }
        if (zDziennikiem) {
            biezacy = nullptr;
            if (punkt_) punkt_(0);
            // The journal takes its name: the commit point.
            dziennik_->zamien();
            zatwierdzony_ = true;
        }
        przygotowany_ = true;
    } catch (...) {
        krokBledu_ = biezacy ? biezacy->krok : 0;
        porzuc();
        throw;
    }
}

void ZapisWieluPlikow::wykonaj(Krok& k) {
    Plik& p = *k.plik;
    switch (k.rodzaj) {
    case Krok::Zamiana: p.blokada->zamien(p.przedZamiana); break;
    case Krok::Dopisanie: p.blokada->dopisz(p.dopisek); break;
    case Krok::NowaNazwa: DziennikZapisu::Przenies(*p.blokada, *k.cel->blokada); break;
    case Krok::Usuniecie: p.blokada->usun(); break;
    case Krok::ZapisOd:
        p.blokada->wpiszOd(p.zostaje, p.nowa->razem());
        p.blokada->porzuc();  // the temporary file of its bytes
        break;
    }
    k.zrobiony = true;
}

void ZapisWieluPlikow::dokoncz() {
    przygotuj();
    if (!zatwierdzony_) {
        Krok* biezacy = nullptr;
        try {
            for (std::size_t i = 0; i < kroki_.size(); ++i) {
                biezacy = &kroki_[i];
                if (punkt_) punkt_(static_cast<int>(i + 1));
                wykonaj(kroki_[i]);
            }
        } catch (...) {
            if (biezacy) krokBledu_ = biezacy->plik->krok;
            cofnij();
            throw;
        }
        return;
    }
    // Past the commit point the save only goes forward: a step refused for a moment is tried again, and
    // one still refused leaves the journal, which the next start finishes.
    for (std::size_t i = 0; i < kroki_.size(); ++i) {
        Krok& k = kroki_[i];
        try {
            if (punkt_) punkt_(static_cast<int>(i + 1));
            ZPonowieniem([&] {
                if (!k.zrobiony) wykonaj(k);
            });
        } catch (...) {
            krokBledu_ = k.plik->krok;
            throw;
        }
    }
    if (punkt_) punkt_(static_cast<int>(kroki_.size() + 1));
    dziennik_->usun();
    dziennik_.reset();
    zatwierdzony_ = false;
}

void ZapisWieluPlikow::zatwierdz() { dokoncz(); }

void ZapisWieluPlikow::porzuc() {
    // The journal goes first: without it the temporary files are nobody's.
    if (dziennik_) {
        try {
            dziennik_->porzuc();
            if (dziennik_->istnieje()) dziennik_->usun();
        } catch (const Blad&) {
        }
        dziennik_.reset();
    }
    zatwierdzony_ = false;
    przygotowany_ = false;
    // A file that was missing goes again at once, not when the hold ends: the save may wait on a message
    // meanwhile, and a crash then must not leave an empty file under the name of one that never was.
    for (auto& p : pliki_) {
        p->blokada->porzuc();
        if (p->blokada->brakowalo_ && !p->blokada->zapisany_) p->blokada->usunUtworzony();
    }
}

void ZapisWieluPlikow::cofnij() {
    // The files changed so far get back what they held.
    for (auto it = kroki_.rbegin(); it != kroki_.rend(); ++it) {
        Krok& k = *it;
        Plik& p = *k.plik;
        p.blokada->porzuc();
        if (!k.zrobiony) continue;
        try {
            if (k.rodzaj == Krok::Zamiana) {
                if (p.stara) p.blokada->przepisz(p.tymczasowa, *p.stara);
                else p.blokada->usunUtworzony();
            } else if (k.rodzaj == Krok::Dopisanie) {
                p.blokada->cofnijDopisanie();
            }
        } catch (...) {
        }
    }
}

void DokonczZapisyWieluPlikow(const QString& folder) {
    const Sciezka dziennik = ZnajdzSciezke(folder, kDziennik);
    const Sciezka lista = ZnajdzSciezke(folder, kDziennikTymczasowy);
    if (!dziennik.istniejePlik() && !lista.istniejePlik()) return;
    BlokadaZapisu b(dziennik);
    if (b.istnieje()) {
        const OdczytDziennika d = CzytajDziennik(b.czytaj());
        if (d.pelny) DziennikZapisu::Dokoncz(folder, d.wpisy);
        else DziennikZapisu::Posprzataj(folder, d.wpisy);
        b.usun();
    }
    if (lista.istniejePlik()) {
        DziennikZapisu::Posprzataj(folder, CzytajDziennik(CzytajPlik(lista)).wpisy);
        if (::unlink(Nazwa(lista).constData()) != 0 && errno != ENOENT) BladSystemu(errno, lista);
        SynchronizujFolder(folder);
    }
}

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
