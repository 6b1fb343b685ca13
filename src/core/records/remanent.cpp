/*
 * Reads and writes stocktaking files and works out the quantity and value of a line.
 * ZapiszRemanent replaces whatever is there through a temporary file, while ZapiszRemanentRaz
 * creates a file only once and tells by its result whether it was written, already existed or
 * could not be made. Both put the lines into the same one-row-per-record shape.
 */
#include "core/records/remanent.h"

#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/utrwalenie.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The whole content to an open file and to the disk.
bool ZapiszCalosc(int fd, const QString& nazwa, const QByteArray& tresc) {
    // write may take only part of the data, so each turn goes on from the bytes already written.
    // Empty content skips the loop and goes straight to UtrwalPlik.
    for (qsizetype zapisane = 0; zapisane < tresc.size();) {
        const ssize_t w = ::write(fd, tresc.constData() + zapisane, static_cast<size_t>(tresc.size() - zapisane));
        if (w <= 0) return false;
        zapisane += w;
    }
    return UtrwalPlik(fd, nazwa);
}
}  // namespace

Sciezka SciezkaRemanentu(const QString& katalogFirmy, const QString& dzien) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("Remanenty\\Re") + dzien + QStringLiteral(".REM"));
}

std::vector<Remanent> CzytajRemanent(const Sciezka& plik) { return CzytajRekordy<Remanent>(CzytajPlik(plik)).rekordy; }

void ZapiszRemanent(const Sciezka& plik, const std::vector<Remanent>& linie, const PunktPrzepisania& przedZamiana) {
    const QByteArray tresc = ZapiszRekordy(linie, Ksztalt::WierszNaRekord);
    // The view only points at tresc, which therefore has to live until the call returns.
    ZapiszRemanent(plik, {QByteArrayView(tresc)}, przedZamiana);
}

void ZapiszRemanent(const Sciezka& plik, const std::vector<QByteArrayView>& tresc, const PunktPrzepisania& przedZamiana) {
    // The temporary BlokadaZapisu lives until the end of this statement, so it covers the whole
    // rewrite.
    BlokadaZapisu(plik).przepisz(NazwaTymczasowaDla(plik), tresc, przedZamiana);
}

ZapisRemanentu ZapiszRemanentRaz(const Sciezka& plik, const std::vector<Remanent>& linie) {
    if (!QFileInfo(plik.folder()).isDir()) return ZapisRemanentu::Niemozliwy;
    // This only saves work when the file is already there; a file that appears later is caught by
    // the link.
    if (QFileInfo::exists(plik.pelna())) return ZapisRemanentu::JuzByl;
    const QByteArray tresc = ZapiszRekordy(linie, Ksztalt::WierszNaRekord);
    // A temporary name of this writer's own, so that two writers at once never share one temporary file.
    QByteArray tymczasowy = QFile::encodeName(plik.folder() + QStringLiteral("/ReTymczXXXXXX"));
    const int fd = UtworzTymczasowy(tymczasowy, O_CLOEXEC);
    if (fd < 0) return ZapisRemanentu::Niemozliwy;
    ::fchmod(fd, 0644);
    const bool ok = ZapiszCalosc(fd, QFile::decodeName(tymczasowy), tresc);
    ::close(fd);
    // The link and the removal of the temporary name reach the disk, as every rewrite's rename does.
    const bool polaczony = ok && PolaczPlik(QFile::decodeName(tymczasowy), plik.pelna());
    // Saved at once, because removing the temporary file may overwrite errno.
    const int bladLaczenia = errno;
    // Removed whether or not the link succeeded; after a successful link the content stays
    // reachable under the final name.
    UsunPlik(QFile::decodeName(tymczasowy));
    if (polaczony) return ZapisRemanentu::Zapisany;
    if (QFileInfo::exists(plik.pelna())) return ZapisRemanentu::JuzByl;
    // Only these three errors, after a complete write, lead on to direct creation; any other
    // failure ends here.
    if (!ok || (bladLaczenia != EPERM && bladLaczenia != ENOTSUP && bladLaczenia != EOPNOTSUPP))
        return ZapisRemanentu::Niemozliwy;
    // A file system without links.
    const int fdCel = OtworzTworzac(plik.pelna(), O_WRONLY | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL refuses a file that another writer has just created, which counts as JuzByl and not
    // as a failure.
    if (fdCel < 0) return QFileInfo::exists(plik.pelna()) ? ZapisRemanentu::JuzByl : ZapisRemanentu::Niemozliwy;
    const bool calosc = ZapiszCalosc(fdCel, plik.pelna(), tresc);
    ::close(fdCel);
    if (calosc) {
        UtrwalFolder(plik.folder());
        return ZapisRemanentu::Zapisany;
    }
    // A partial file left here would make the next call answer JuzByl.
    UsunPlik(plik.pelna());
    return ZapisRemanentu::Niemozliwy;
}

double IloscRemanentu(const Remanent& linia) { return LiczbaZPozycji(linia.Ilosc); }

std::int64_t WartoscRemanentuWGroszach(const Remanent& linia) {
    const Item& c = linia.CenaNettoZakupu;
    // A price stored as text is read with a decimal comma, and an empty or unreadable one counts
    // as 0. Quantity 3 at "2,50" gives 7.5, so 750 grosze.
    const double cena = c.jestLiczba() ? LiczbaZPozycji(c) : LiczbaRegionalna(c.tekst(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0.0);
    return GroszeKwoty(IloscRemanentu(linia) * cena);
}
