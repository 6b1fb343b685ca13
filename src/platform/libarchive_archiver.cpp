#include "platform/libarchive_archiver.h"

#include "core/common/bledy.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

la_ssize_t Dopisz(struct archive*, void* dane, const void* bufor, size_t dlugosc) {
    static_cast<QByteArray*>(dane)->append(static_cast<const char*>(bufor), static_cast<qsizetype>(dlugosc));
    return static_cast<la_ssize_t>(dlugosc);
}

[[noreturn]] void BladArchiwum(struct archive* a) {
    throw Blad(NumerBledu::BladDostepu, QString::fromUtf8(archive_error_string(a) ? archive_error_string(a) : "zip"));
}

}  // namespace

QByteArray LibarchiveArchiver::Zip(const std::vector<WpisArchiwum>& wpisy) {
    for (const WpisArchiwum& w : wpisy)
        if (!NazwaWpisuArchiwum(w.nazwa))
            throw Blad(NumerBledu::ZlaNazwaPliku, OpisBledu(NumerBledu::ZlaNazwaPliku), w.nazwa);
    QByteArray wynik;
    const std::unique_ptr<struct archive, decltype(&archive_write_free)> a(archive_write_new(), &archive_write_free);
    if (archive_write_set_format_zip(a.get()) != ARCHIVE_OK) BladArchiwum(a.get());
    // The office programs read the container without a pass through a file of unknown length.
    archive_write_set_bytes_in_last_block(a.get(), 1);
    if (archive_write_open2(a.get(), &wynik, nullptr, &Dopisz, nullptr, nullptr) != ARCHIVE_OK) BladArchiwum(a.get());
    for (const WpisArchiwum& w : wpisy) {
        const std::unique_ptr<struct archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(), &archive_entry_free);
        archive_entry_set_pathname_utf8(e.get(), w.nazwa.toUtf8().constData());
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_size(e.get(), w.tresc.size());
        archive_entry_set_mtime(e.get(), 315532800, 0);  // a fixed time: the same document gives the same bytes
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK) BladArchiwum(a.get());
        if (!w.tresc.isEmpty() && archive_write_data(a.get(), w.tresc.constData(), static_cast<size_t>(w.tresc.size())) < 0)
            BladArchiwum(a.get());
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK) BladArchiwum(a.get());
    return wynik;
}
