// The in-place write of a save with a journal: the room for its bytes taken before the commit point, and the
// write done again at the next start when a crash stopped it.
#include "core/formats/plik_danych.h"
#include "core/formats/utrwalenie.h"

#include <QFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

bool BlokadaZapisu::zarezerwuj(qint64 od, qint64 ile) {
    // The file-size limit holds for writes only, not for the room taken: it is looked at first.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(od + ile) > limit.rlim_cur)
        return false;
    // Blocks past the end are taken without changing the file's length, so the file stays as it was.
    return ile == 0 || ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(od), static_cast<off_t>(ile)) == 0;
}

void BlokadaZapisu::dokonczZapisOd(const Sciezka& tymczasowy, qint64 od) {
    // Writing the same bytes again is harmless; a file missing or cut shorter than the place is another writer's.
    struct stat st {};
    if (istnieje() && ::fstat(fd_, &st) == 0 && st.st_size >= od) wpiszOd(od, CzytajPlik(tymczasowy));
    // A temporary file that stays is taken for a left one by the next writer of its name and removed then.
    UsunPlik(tymczasowy.pelna());
}
