/*
 * Packs a set of JPK markers into one fixed-width text field and cuts it apart again by position.
 * Both directions rely on the same column layout, so a width changed in one must be changed in the
 * other.
 */
#include "core/formats/znaczniki_jpk.h"

#include "core/common/teksty.h"

namespace {
QString KodKraju(const QString& kod) {
    const QString k = kod.trimmed();
    return k.isEmpty() ? QStringLiteral("PL") : k;
}
// Characters `od` (from 1) to `do_` of the field, padded with blanks when the field is shorter.
QString Czesc(const QString& pole, int od, int do_) {
    // Positions count from 1 and include both ends, so 11 to 12 becomes mid(10, 2).
    return DoLewej(pole.mid(od - 1, do_ - od + 1), do_ - od + 1);
}
}  // namespace

QString ZnacznikiJPK::Spakuj() const {
    QString t;
    t.reserve(DlugoscZnacznikowJPK);
    t += DoLewej(Samochod, 10);
    // A blank country code is stored as PL, so it reads back as PL, not as empty.
    t += DoLewej(KodKraju(KodKrajuNip), 2);
    t += DoLewej(KodKraju(KodKrajuSiedziby), 2);
    t += DoLewej(TypDokumentu, 6);
    t += DoPrawej(KodGrupyTowarowej.left(2), 10);
    t += DoLewej(Procedura, 14);
    t += DoLewej(Srodek, 91);
    t += DoLewej(RodzajPlatnosci, 16);
    t += DoLewej(TerminPlatnosci, 10);
    return t;
}

ZnacznikiJPK ZnacznikiJPK::Rozpakuj(const QString& pole) {
    ZnacznikiJPK z;
    z.Samochod = Czesc(pole, 1, 10).trimmed();
    z.KodKrajuNip = Czesc(pole, 11, 12).trimmed();
    z.KodKrajuSiedziby = Czesc(pole, 13, 14).trimmed();
    z.TypDokumentu = Czesc(pole, 15, 20).trimmed();
    // The code has at most two characters, right-aligned in columns 21 to 30, hence only 29 and 30
    // are read.
    z.KodGrupyTowarowej = Czesc(pole, 29, 30).trimmed();
    z.Procedura = Czesc(pole, 31, 44).trimmed();
    // Left untrimmed, unlike the other parts, so its blanks and column positions survive.
    z.Srodek = Czesc(pole, 45, 135);
    z.RodzajPlatnosci = Czesc(pole, 136, 151).trimmed();
    z.TerminPlatnosci = Czesc(pole, 152, 161).trimmed();
    return z;
}
