/*
 * Writes and reads zip and 7z archives wholly in memory through libarchive. Zapisz and Czytaj hold
 * the work common to both formats, and the public methods mostly just choose the format.
 * Przejrzyj7z is the separate, unfiltered view of a 7z archive that also reports folders and other
 * kinds of entry. Failures of libarchive end in BladArchiwum, which throws, so the handles sit in
 * unique_ptr and are freed on the way out.
 */
#include "platform/libarchive_archiver.h"

#include "core/common/bledy.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

// libarchive's output callback; returning the full length tells it that all the bytes were taken.
la_ssize_t Dopisz(struct archive*, void* dane, const void* bufor, size_t dlugosc) {
    static_cast<QByteArray*>(dane)->append(static_cast<const char*>(bufor), static_cast<qsizetype>(dlugosc));
    return static_cast<la_ssize_t>(dlugosc);
}

// The message belongs to the archive, so it is copied into the exception before unwinding frees
// the handle. When libarchive has no message, the text is "zip".
[[noreturn]] void BladArchiwum(struct archive* a) {
    throw Blad(NumerBledu::BladDostepu, QString::fromUtf8(archive_error_string(a) ? archive_error_string(a) : "zip"));
}

enum class Format { Zip, SiedemZ };

QByteArray Zapisz(const std::vector<WpisArchiwum>& wpisy, Format format) {
    // All names are checked before anything is built, so one refused name fails the whole call.
    for (const WpisArchiwum& w : wpisy)
        if (!NazwaWpisuArchiwum(w.nazwa))
            throw Blad(NumerBledu::ZlaNazwaPliku, OpisBledu(NumerBledu::ZlaNazwaPliku), w.nazwa);
    // Declared before the handle so that it is destroyed after it: freeing an archive left open by
    // an exception may still write to this buffer.
    QByteArray wynik;
    const std::unique_ptr<struct archive, decltype(&archive_write_free)> a(archive_write_new(), &archive_write_free);
    const int f = format == Format::Zip ? archive_write_set_format_zip(a.get()) : archive_write_set_format_7zip(a.get());
    if (f != ARCHIVE_OK) BladArchiwum(a.get());
    // The office programs read the container without a pass through a file of unknown length.
    archive_write_set_bytes_in_last_block(a.get(), 1);
    if (archive_write_open2(a.get(), &wynik, nullptr, &Dopisz, nullptr, nullptr) != ARCHIVE_OK) BladArchiwum(a.get());
    for (const WpisArchiwum& w : wpisy) {
        const std::unique_ptr<struct archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(), &archive_entry_free);
        archive_entry_set_pathname_utf8(e.get(), w.nazwa.toUtf8().constData());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        // The size has to be known before the header is written, as it is part of the entry's
        // description.
        archive_entry_set_size(e.get(), w.tresc.size());
        archive_entry_set_mtime(e.get(), w.czas != 0 ? w.czas : 315532800, 0);  // a fixed time: the same document gives the same bytes
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK) BladArchiwum(a.get());
        if (!w.tresc.isEmpty() && archive_write_data(a.get(), w.tresc.constData(), static_cast<size_t>(w.tresc.size())) < 0)
            BladArchiwum(a.get());
    }
    // Closing writes the archive's directory of entries, so it must happen before the bytes are
    // returned, and its error must be checked here because freeing the handle would hide it.
    if (archive_write_close(a.get()) != ARCHIVE_OK) BladArchiwum(a.get());
    return wynik;
}

// Reads up to 64 KiB at a time until libarchive returns 0, without relying on the size the entry
// declares.
QByteArray DaneWpisu(struct archive* a) {
    QByteArray tresc;
    char bufor[65536];
    for (;;) {
        const la_ssize_t ile = archive_read_data(a, bufor, sizeof bufor);
        if (ile < 0) BladArchiwum(a);
        if (ile == 0) break;
        tresc.append(bufor, static_cast<qsizetype>(ile));
    }
    return tresc;
}

// Only the requested format is enabled, so an archive of another kind is an error. An error in a
// later entry throws as well, and the entries already read are not returned.
std::vector<WpisArchiwum> Czytaj(const QByteArray& zip, Format format) {
    const std::unique_ptr<struct archive, decltype(&archive_read_free)> a(archive_read_new(), &archive_read_free);
    if (format == Format::Zip) archive_read_support_format_zip(a.get());
    else archive_read_support_format_7zip(a.get());
    // libarchive reads straight from the caller's bytes without copying them, so they must stay
    // unchanged until the handle is freed.
    if (archive_read_open_memory(a.get(), zip.constData(), static_cast<size_t>(zip.size())) != ARCHIVE_OK) BladArchiwum(a.get());
    std::vector<WpisArchiwum> wpisy;
    struct archive_entry* e = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF) break;
        // A warning still leaves a usable entry, so reading goes on.
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) BladArchiwum(a.get());
        const char* nazwa = archive_entry_pathname_utf8(e);
        if (!nazwa) nazwa = archive_entry_pathname(e);
        const QString n = QString::fromUtf8(nazwa ? nazwa : "");
        // Folders, links and names that NazwaWpisuArchiwum refuses are passed over without an
        // error, whereas Zapisz throws for such a name.
        if (archive_entry_filetype(e) != AE_IFREG || !NazwaWpisuArchiwum(n)) {
            archive_read_data_skip(a.get());
            continue;
        }
        // A time of 0 means the entry had none; Zapisz puts its fixed time in place of a 0.
        WpisArchiwum w{n, {}, archive_entry_mtime_is_set(e) ? static_cast<qint64>(archive_entry_mtime(e)) : 0};
        w.tresc = DaneWpisu(a.get());
        wpisy.push_back(std::move(w));
    }
    return wpisy;
}

}  // namespace

// Unlike Czytaj, it leaves out no entry and does not check names, so the caller must check them
// before using them as paths.
std::vector<PozycjaArchiwum> LibarchiveArchiver::Przejrzyj7z(const QByteArray& archiwum) {
    const std::unique_ptr<struct archive, decltype(&archive_read_free)> a(archive_read_new(), &archive_read_free);
    archive_read_support_format_7zip(a.get());
    if (archive_read_open_memory(a.get(), archiwum.constData(), static_cast<size_t>(archiwum.size())) != ARCHIVE_OK)
        BladArchiwum(a.get());
    std::vector<PozycjaArchiwum> pozycje;
    struct archive_entry* e = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) BladArchiwum(a.get());
        const char* nazwa = archive_entry_pathname_utf8(e);
        if (!nazwa) nazwa = archive_entry_pathname(e);
        PozycjaArchiwum p{QString::fromUtf8(nazwa ? nazwa : ""), RodzajWpisuArchiwum::Inny, {}};
        // A link is reported as Inny even if its file type says regular file or folder.
        const bool dowiazanie = archive_entry_hardlink(e) != nullptr || archive_entry_symlink(e) != nullptr;
        if (!dowiazanie && archive_entry_filetype(e) == AE_IFREG) p.rodzaj = RodzajWpisuArchiwum::Plik;
        else if (!dowiazanie && archive_entry_filetype(e) == AE_IFDIR) p.rodzaj = RodzajWpisuArchiwum::Folder;
        // Every entry's data is read, so that a damaged archive fails here and not half way through its use.
        QByteArray dane = DaneWpisu(a.get());
        // Just plain files carry content; what was read for other kinds is dropped.
        if (p.rodzaj == RodzajWpisuArchiwum::Plik) p.tresc = std::move(dane);
        pozycje.push_back(std::move(p));
    }
    return pozycje;
}

QByteArray LibarchiveArchiver::Zip(const std::vector<WpisArchiwum>& wpisy) { return Zapisz(wpisy, Format::Zip); }
std::vector<WpisArchiwum> LibarchiveArchiver::Rozpakuj(const QByteArray& zip) { return Czytaj(zip, Format::Zip); }
QByteArray LibarchiveArchiver::Archiwum7z(const std::vector<WpisArchiwum>& wpisy) { return Zapisz(wpisy, Format::SiedemZ); }
std::vector<WpisArchiwum> LibarchiveArchiver::Rozpakuj7z(const QByteArray& archiwum) {
    return Czytaj(archiwum, Format::SiedemZ);
}
