/*
 * Creates, links, renames and deletes files and folders through POSIX calls, tells an optional
 * observer of completed steps and flushes names and contents to disk. A function that changes a
 * name makes the system call first, then reports it, and only then flushes the folder holding the
 * name, where it flushes at all. Folders given to UtrwalFolderPrzedInnymi wait in a shared list
 * guarded by a mutex, and the next UtrwalFolder flushes them ahead of its own folder. Failed calls
 * come back as false or a negative descriptor, while folder flushing returns no result.
 */
#include "core/formats/utrwalenie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::atomic<ObserwatorPlikow*> Obserwator{nullptr};

void Zglos(ZdarzeniePliku::Rodzaj rodzaj, const QString& sciezka, const QString& druga = {}, int fd = -1) {
    // The pointer is read once, so a change by another thread cannot turn it null between the test
    // and the call. The observer must outlive any call already running.
    ObserwatorPlikow* o = Obserwator.load(std::memory_order_acquire);
    if (!o) return;
    // The observer's own calls may change errno, which callers still read after a report.
    const int blad = errno;
    o->zdarzenie(ZdarzeniePliku{rodzaj, sciezka, druga, fd});
    errno = blad;
}

QByteArray Nazwa(const QString& s) { return QFile::encodeName(s); }
QString Folder(const QString& s) { return QFileInfo(s).absolutePath(); }

}  // namespace

void UstawObserwatoraPlikow(ObserwatorPlikow* obserwator) { Obserwator.store(obserwator, std::memory_order_release); }

namespace {

void UtrwalJeden(const QString& folder) {
    const int fd = ::open(Nazwa(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const bool utrwalony = ::fsync(fd) == 0;
    ::close(fd);
    // Only a flush that succeeded is reported; a folder that cannot be opened is passed over.
    if (utrwalony) Zglos(ZdarzeniePliku::UtrwalenieFolderu, QDir::cleanPath(folder));
}

// The folders to flush before any other (UtrwalFolderPrzedInnymi), each with the number of its latest call: a
// folder named again while its flush runs stays listed, for the names made after that flush began.
struct PierwszeFoldery {
    std::mutex mutex;
    std::vector<std::pair<QString, quint64>> foldery;
    quint64 numer = 0;
    // Lets UtrwalFolder skip the mutex while the list is empty; it is written only with the mutex
    // held.
    std::atomic<bool> sa{false};
};
PierwszeFoldery& Pierwsze() {
    static PierwszeFoldery p;
    return p;
}

}  // namespace

void UtrwalFolderPrzedInnymi(const QString& folder) {
    PierwszeFoldery& p = Pierwsze();
    const QString f = QDir::cleanPath(folder);
    std::lock_guard lock(p.mutex);
    ++p.numer;
    const auto it = std::find_if(p.foldery.begin(), p.foldery.end(), [&](const auto& e) { return e.first == f; });
    if (it != p.foldery.end()) it->second = p.numer;
    else p.foldery.emplace_back(f, p.numer);
    p.sa.store(true, std::memory_order_release);
}

void UtrwalFolder(const QString& folder) {
    PierwszeFoldery& p = Pierwsze();
    const QString f = QDir::cleanPath(folder);
    bool ten = false;  // the folder itself was among them
    if (p.sa.load(std::memory_order_acquire)) {
        // The flushes work on a copy, so the mutex is not held during slow disk work and other
        // threads can go on listing folders.
        std::vector<std::pair<QString, quint64>> doUtrwalenia;
        {
            std::lock_guard lock(p.mutex);
            doUtrwalenia = p.foldery;
        }
        for (const auto& [pierwszy, numer] : doUtrwalenia) {
            UtrwalJeden(pierwszy);
            ten = ten || pierwszy == f;
        }
        std::lock_guard lock(p.mutex);
        // Only pairs equal in both folder and number go. If a folder copied with number 1 was
        // named again meanwhile, it now has number 2, matches nothing and waits for the next
        // flush.
        std::erase_if(p.foldery, [&](const auto& e) {
            return std::find(doUtrwalenia.begin(), doUtrwalenia.end(), e) != doUtrwalenia.end();
        });
        p.sa.store(!p.foldery.empty(), std::memory_order_release);
    }
    // A folder flushed in the loop above is not flushed a second time.
    if (!ten) UtrwalJeden(f);
}

bool UtrwalPlik(int fd, const QString& nazwa) {
    if (::fsync(fd) != 0) return false;
    Zglos(ZdarzeniePliku::UtrwaleniePliku, nazwa, {}, fd);
    return true;
}

bool UtrwalPlikPod(const QString& nazwa) {
    const int fd = ::open(Nazwa(nazwa).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool utrwalony = UtrwalPlik(fd, nazwa);
    // close may overwrite errno, and the caller should see the error of the flush.
    const int blad = errno;
    ::close(fd);
    errno = blad;
    return utrwalony;
}

bool UtrwalWszystkoPod(const QString& folder) {
    const int fd = ::open(Nazwa(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // syncfs writes out the whole file system that holds the folder, not just what lies under it.
    const bool utrwalony = ::syncfs(fd) == 0;
    ::close(fd);
    return utrwalony;
}

int OtworzTworzac(const QString& nazwa, int flagi, mode_t tryb) {
    const QByteArray n = Nazwa(nazwa);
    // Without O_EXCL the open may find the file there: only a file it made is a new name.
    const bool byl = !(flagi & O_EXCL) && Obserwator.load(std::memory_order_acquire) && ::access(n.constData(), F_OK) == 0;
    const int fd = ::open(n.constData(), flagi | O_CREAT, tryb);
    if (fd >= 0 && !byl) Zglos(ZdarzeniePliku::NowyPlik, nazwa, {}, fd);
    return fd;
}

// The template must end in six X characters; mkostemp writes the chosen letters over them, so
// afterwards wzorzec holds the real name.
int UtworzTymczasowy(QByteArray& wzorzec, int flagi) {
    const int fd = ::mkostemp(wzorzec.data(), flagi);
    if (fd >= 0) Zglos(ZdarzeniePliku::NowyPlik, QFile::decodeName(wzorzec), {}, fd);
    return fd;
}

// Nothing is reported here, as the file has no name until NazwijPlik links it. The flags must ask
// for writing, and O_EXCL among them would forbid that later link.
int UtworzBezNazwy(const QString& folder, int flagi, mode_t tryb) {
    return ::open(Nazwa(folder).constData(), flagi | O_TMPFILE, tryb);
}

bool NazwijPlik(int fd, const QString& nazwa) {
    // The file's own entry under /proc links it without the privilege that AT_EMPTY_PATH asks for.
    const QByteArray wlasna = "/proc/self/fd/" + QByteArray::number(fd);
    // The /proc entry is a symbolic link, so it has to be followed to reach the file. A name
    // already taken makes the call fail and is not replaced.
    if (::linkat(AT_FDCWD, wlasna.constData(), AT_FDCWD, Nazwa(nazwa).constData(), AT_SYMLINK_FOLLOW) != 0) return false;
    Zglos(ZdarzeniePliku::NowyPlik, nazwa, {}, fd);
    return true;
}

void UtrwalTrescBezNazwy(int fd) { (void)::fdatasync(fd); }

bool ZmienNazwePliku(const QString& z, const QString& na, bool utrwal) {
    if (::rename(Nazwa(z).constData(), Nazwa(na).constData()) != 0) return false;
    Zglos(ZdarzeniePliku::NowaNazwa, z, na);
    if (!utrwal) return true;
    const QString folderNa = Folder(na), folderZ = Folder(z);
    // The folder that gained the name is flushed before the one that lost it; within one folder a
    // single flush covers both changes.
    UtrwalFolder(folderNa);
    if (folderZ != folderNa) UtrwalFolder(folderZ);
    return true;
}

// The file linked is the one open as fd; z serves only the report.
bool DodajNazwe(int fd, const QString& z, const QString& na) {
    const QByteArray wlasna = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, wlasna.constData(), AT_FDCWD, Nazwa(na).constData(), AT_SYMLINK_FOLLOW) != 0) return false;
    Zglos(ZdarzeniePliku::NowaNazwa, z, na);
    return true;
}

bool PolaczPlik(const QString& z, const QString& na) {
    if (::link(Nazwa(z).constData(), Nazwa(na).constData()) != 0) return false;
    Zglos(ZdarzeniePliku::NowaNazwa, z, na);
    UtrwalFolder(Folder(na));
    return true;
}

bool UsunPlik(const QString& plik, bool utrwal) {
    if (::unlink(Nazwa(plik).constData()) != 0) return false;
    Zglos(ZdarzeniePliku::Usuniecie, plik);
    if (utrwal) UtrwalFolder(Folder(plik));
    return true;
}

bool UtworzFolder(const QString& folder) {
    const QString f = QDir::cleanPath(folder);
    if (::mkdir(Nazwa(f).constData(), 0777) != 0) return false;
    Zglos(ZdarzeniePliku::NowyFolder, f);
    // The new folder's name is an entry in its parent, so the parent is what gets flushed.
    UtrwalFolder(Folder(f));
    return true;
}

bool UtworzFoldery(const QString& folder) {
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(f).isDir()) return true;
    const QString wyzej = Folder(f);
    // Goes up until a folder exists or the root is its own parent. For /a/b/c with only /a
    // present, b is made first, then c.
    if (wyzej != f && !UtworzFoldery(wyzej)) return false;
    // Someone else may make the folder between the test and mkdir; that counts as success, but a
    // plain file under the name does not.
    return UtworzFolder(f) || (errno == EEXIST && QFileInfo(f).isDir());
}
