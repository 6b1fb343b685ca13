/*
 * Records a sequence of file calls and rebuilds the tree that a cut at any point in it would
 * leave. The constructor takes a snapshot of the tree and registers the object as observer; from
 * then on zdarzenie appends to zdarzenia_, and a cut is simply an index into that list. trwale
 * lays the first n records over the snapshot; potwierdzono compares its result with the live
 * folders, while odtworz writes it out elsewhere for SprawdzAwarie. The three public entry points
 * that touch the records take mutex_ themselves, so the private helpers take no lock and rely on
 * their caller holding it.
 */
#include "support/dysk_po_awarii.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// pread takes its own offset, so the descriptor's position stays where the code being watched left
// it. A read error ends the loop just as the end of the file does, leaving the bytes read so far.
QByteArray CzytajWszystko(int fd) {
    QByteArray b;
    char bufor[65536];
    for (off_t od = 0;;) {
        const ssize_t r = ::pread(fd, bufor, sizeof bufor, od);
        if (r <= 0) break;
        b.append(bufor, r);
        od += r;
    }
    return b;
}
}  // namespace

DyskPoAwarii::DyskPoAwarii(const QString& korzen) : korzen_(QDir::cleanPath(QFileInfo(korzen).absoluteFilePath())) {
    // The tree at the start: every folder's names and every file's bytes count as on the disk.
    std::vector<QString> doPrzejrzenia{QString()};
    while (!doPrzejrzenia.empty()) {
        const QString f = doPrzejrzenia.back();
        doPrzejrzenia.pop_back();
        const Lista l = lista(f);
        poczatek_.foldery[f] = l;
        for (const auto& [nazwa, k] : l) {
            const QString w = f.isEmpty() ? nazwa : f + u'/' + nazwa;
            if (k.folder) doPrzejrzenia.push_back(w);
            else {
                // Bytes are filed under the file's key, not its name, so two names of one inode
                // share an entry. A file that cannot be opened gets no entry at all.
                QFile plik(korzen_ + u'/' + w);
                if (plik.open(QIODevice::ReadOnly)) poczatek_.pliki[k] = plik.readAll();
            }
        }
    }
    // Registered last, so that no call is recorded against a half-read snapshot.
    UstawObserwatoraPlikow(this);
}

DyskPoAwarii::~DyskPoAwarii() { UstawObserwatoraPlikow(nullptr); }

// Gives an empty string for the root itself and ".." for anything outside it, which callers test
// for. The slash in the prefix matters: with the root /tmp/a, /tmp/a/x/y gives x/y, while
// /tmp/ab/x gives "..".
QString DyskPoAwarii::wzgledna(const QString& sciezka) const {
    const QString p = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    if (p == korzen_) return QString();
    if (!p.startsWith(korzen_ + u'/')) return QStringLiteral("..");
    return p.mid(korzen_.size() + 1);
}

DyskPoAwarii::Klucz DyskPoAwarii::klucz(const QString& pelna, bool folder) {
    struct stat st {};
    // lstat keeps a symbolic link apart from its target. A path that does not exist gives the
    // default key with inode 0.
    if (::lstat(QFile::encodeName(pelna).constData(), &st) != 0) return {};
    const auto it = pokolenia_.find(st.st_ino);
    // Inodes not seen being made count as generation 0. If inode 50 of the snapshot is removed and
    // its number given to a new file, that file becomes generation 1 and the keys differ.
    return Klucz{static_cast<quint64>(st.st_ino), it == pokolenia_.end() ? 0 : it->second, folder || S_ISDIR(st.st_mode)};
}

DyskPoAwarii::Lista DyskPoAwarii::lista(const QString& wzglednyFolder) {
    Lista l;
    const QString pelny = wzglednyFolder.isEmpty() ? korzen_ : korzen_ + u'/' + wzglednyFolder;
    for (const QString& n : QDir(pelny).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        l[n] = klucz(pelny + u'/' + n, false);
    return l;
}

void DyskPoAwarii::dodajStan(const QString& wzglednyFolder) {
    if (wzglednyFolder == u"..") return;
    if (std::find(dotkniete_.begin(), dotkniete_.end(), wzglednyFolder) == dotkniete_.end())
        dotkniete_.push_back(wzglednyFolder);
}

void DyskPoAwarii::zdarzenie(const ZdarzeniePliku& z) {
    std::lock_guard lock(mutex_);
    const QString w = wzgledna(z.sciezka);
    if (w == u"..") return;
    const auto folderOd = [](const QString& wzgl) {
        const qsizetype i = wzgl.lastIndexOf(u'/');
        return i < 0 ? QString() : wzgl.left(i);
    };
    Zdarzenie e{z.rodzaj, {}, {}, {}, {}};
    switch (z.rodzaj) {
    case ZdarzeniePliku::NowyPlik: {
        struct stat st {};
        if (::fstat(z.fd, &st) == 0) ++pokolenia_[st.st_ino];
        // A name belongs to its parent folder's list, so the parent is the folder that needs a
        // flush.
        dodajStan(folderOd(w));
        break;
    }
    case ZdarzeniePliku::NowyFolder: {
        struct stat st {};
        if (::stat(QFile::encodeName(z.sciezka).constData(), &st) == 0) ++pokolenia_[st.st_ino];
        dodajStan(folderOd(w));
        break;
    }
    case ZdarzeniePliku::NowaNazwa: {
        dodajStan(folderOd(w));
        dodajStan(folderOd(wzgledna(z.druga)));
        // A link, not a rename: both names stand for one file.
        const Klucz k = klucz(z.druga, false);
        // The test for inode 0 keeps two failed lookups from comparing equal and passing for a
        // link.
        if (k.ino != 0 && klucz(z.sciezka, false) == k) polaczone_.insert(k);
        break;
    }
    case ZdarzeniePliku::Usuniecie: dodajStan(folderOd(w)); break;
    case ZdarzeniePliku::UtrwaleniePliku: {
        struct stat st {};
        // Returning here leaves the call out of zdarzenia_, so it gives no cut point either.
        if (::fstat(z.fd, &st) != 0) return;
        const auto it = pokolenia_.find(st.st_ino);
        e.plik = Klucz{static_cast<quint64>(st.st_ino), it == pokolenia_.end() ? 0 : it->second, false};
        // The bytes must be copied now, as later writes to the file would change what this flush
        // stands for.
        e.tresc = CzytajWszystko(z.fd);
        break;
    }
    case ZdarzeniePliku::UtrwalenieFolderu:
        e.folder = w;
        e.lista = lista(w);
        break;
    }
    // Calls that flush nothing are stored too: they change nothing in trwale, but each gives a
    // further place to cut.
    zdarzenia_.push_back(std::move(e));
}

// Later flushes replace earlier ones of the same key. With one folder flushed by the second and
// fifth calls, n = 4 gives the names of the second and n = 5 those of the fifth. An n beyond the
// end means all the records.
DyskPoAwarii::Trwale DyskPoAwarii::trwale(std::size_t n) const {
    Trwale t = poczatek_;
    for (std::size_t i = 0; i < n && i < zdarzenia_.size(); ++i) {
        const Zdarzenie& e = zdarzenia_[i];
        if (e.rodzaj == ZdarzeniePliku::UtrwalenieFolderu) t.foldery[e.folder] = e.lista;
        else if (e.rodzaj == ZdarzeniePliku::UtrwaleniePliku) t.pliki[e.plik] = e.tresc;
    }
    return t;
}

void DyskPoAwarii::potwierdzono() {
    std::lock_guard lock(mutex_);
    // Stores the number of calls so far: after 7 calls it is 7, so a cut after 7 calls already
    // counts this success.
    potwierdzenia_.push_back(zdarzenia_.size());
    const Trwale t = trwale(zdarzenia_.size());
    for (const QString& f : dotkniete_) {
        const auto zapisana = t.foldery.find(f);
        const Lista teraz = lista(f);
        const Lista pusta;
        // A touched folder with no list on the disk is compared as empty, so each name now in it
        // is reported.
        const Lista& naDysku = zapisana == t.foldery.end() ? pusta : zapisana->second;
        for (const auto& [nazwa, k] : teraz) {
            const QString w = f.isEmpty() ? nazwa : f + u'/' + nazwa;
            const auto d = naDysku.find(nazwa);
            // A differing key means the disk has the name but for another file, as when a new file
            // was renamed over it.
            if (d == naDysku.end() || d->second != k) {
                nieutrwalone_ << (d == naDysku.end() ? QStringLiteral("name not flushed: ") : QStringLiteral("rename not flushed: ")) + w;
                continue;
            }
            // A subfolder's own names are compared only if it is itself among dotkniete_.
            if (k.folder) continue;
            const auto bajty = t.pliki.find(k);
            QFile plik(korzen_ + u'/' + w);
            plik.open(QIODevice::ReadOnly);
            if (bajty == t.pliki.end() || bajty->second != plik.readAll()) nieutrwalone_ << QStringLiteral("bytes not flushed: ") + w;
        }
        for (const auto& [nazwa, k] : naDysku)
            if (!teraz.count(nazwa)) nieutrwalone_ << QStringLiteral("removal not flushed: ") + (f.isEmpty() ? nazwa : f + u'/' + nazwa);
    }
    // The next success judges only folders touched from here on, while nieutrwalone_ keeps growing
    // over all of them.
    dotkniete_.clear();
}

void DyskPoAwarii::odtworz(std::size_t n, const QString& cel) const {
    std::lock_guard lock(mutex_);
    const Trwale t = trwale(n);
    std::map<Klucz, QString> zrobione;  // a file's first name written: its other names are links to it
    std::vector<QString> doZrobienia{QString()};
    while (!doZrobienia.empty()) {
        const QString f = doZrobienia.back();
        doZrobienia.pop_back();
        const auto l = t.foldery.find(f);
        if (l == t.foldery.end()) continue;  // a folder made whose names never reached the disk: empty
        for (const auto& [nazwa, k] : l->second) {
            const QString w = f.isEmpty() ? nazwa : f + u'/' + nazwa;
            if (k.folder) {
                // Made before the folder is pushed, so that it exists when its files are written
                // on a later turn.
                QDir().mkpath(cel + u'/' + w);
                doZrobienia.push_back(w);
                continue;
            }
            if (const auto pierwsza = zrobione.find(k); pierwsza != zrobione.end() && polaczone_.count(k)) {
                ::link(QFile::encodeName(pierwsza->second).constData(), QFile::encodeName(cel + u'/' + w).constData());
                continue;
            }
            zrobione.emplace(k, cel + u'/' + w);
            QFile plik(cel + u'/' + w);
            plik.open(QIODevice::WriteOnly);
            const auto b = t.pliki.find(k);
            if (b != t.pliki.end()) plik.write(b->second);  // a file never flushed keeps no bytes
        }
    }
}

// Only files are listed, so trees that differ just in empty folders compare equal. Relative names
// let trees under different roots be compared.
std::map<QString, QByteArray> DrzewoPlikow(const QString& folder) {
    std::map<QString, QByteArray> wynik;
    const QDir baza(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        wynik[baza.relativeFilePath(p)] = f.readAll();
    }
    return wynik;
}

QStringList SprawdzAwarie(const DyskPoAwarii& dysk, const std::vector<std::map<QString, QByteArray>>& stany,
                          const std::function<void(const QString& korzen)>& odzyskaj, int* ciec) {
    QStringList bledy;
    int n = 0;
    // Both ends are included: 7 calls give 8 cuts, from nothing done to everything done, each in a
    // fresh folder.
    for (std::size_t ciecie = 0; ciecie <= dysk.zdarzen(); ++ciecie, ++n) {
        QTemporaryDir katalog;
        dysk.odtworz(ciecie, katalog.path());
        try {
            odzyskaj(katalog.path());
        } catch (const std::exception& e) {
            bledy << QStringLiteral("cut after %1 calls: the recovery failed: %2").arg(ciecie).arg(QString::fromUtf8(e.what()));
            continue;
        }
        const auto drzewo = DrzewoPlikow(katalog.path());
        const auto& p = dysk.potwierdzenia();
        // With successes at 3 and 7, a cut after 5 calls has one acknowledged, so stany[1] and
        // stany[2] are both accepted. stany must hold the starting tree and one more for each
        // success.
        const std::size_t potwierdzone = static_cast<std::size_t>(std::count_if(p.begin(), p.end(), [&](std::size_t m) { return m <= ciecie; }));
        if (drzewo == stany[potwierdzone] || (potwierdzone + 1 < stany.size() && drzewo == stany[potwierdzone + 1])) continue;
        QStringList rozne;
        const auto& oczekiwane = stany[std::min(potwierdzone, stany.size() - 1)];
        // Differences are listed against the last acknowledged tree only, even though the
        // following one would have been accepted too.
        for (const auto& [plik, bajty] : drzewo)
            if (!oczekiwane.count(plik) || oczekiwane.at(plik) != bajty) rozne << plik;
        for (const auto& [plik, bajty] : oczekiwane)
            if (!drzewo.count(plik)) rozne << QStringLiteral("missing ") + plik;
        bledy << QStringLiteral("cut after %1 calls, %2 saves acknowledged: %3").arg(ciecie).arg(potwierdzone).arg(rozne.join(u", "));
    }
    if (ciec) *ciec = n;
    return bledy;
}
