/*
 * Builds the relative file name of a cash voucher and converts the voucher to bytes and back. Both
 * kinds share one record layout and differ only in folder and name prefix.
 */
#include "core/documents/plik_kpkw.h"

#include "core/formats/tabela_numeracji.h"

std::optional<QString> NazwaPlikuKPKW(RodzajKPKW rodzaj, int numer, const QDate& data) {
    if (numer < 1 || numer > kNajwyzszyNumer || !data.isValid()) return std::nullopt;
    return FolderKPKW(rodzaj) + (rodzaj == RodzajKPKW::KP ? QStringLiteral("\\Kp") : QStringLiteral("\\Kw")) +
           QStringLiteral("%1").arg(numer, 5, 10, QChar(u'0')) + data.toString(QStringLiteral("dd-MM-yyyy")) +
           QStringLiteral(".dta");
}

QString FolderKPKW(RodzajKPKW rodzaj) { return rodzaj == RodzajKPKW::KP ? QStringLiteral("KP") : QStringLiteral("KW"); }

QByteArray ZapiszPlikKPKW(const PlikKPKW& plik) {
    // Works on a copy, so the caller's voucher stays as it was while the spare items are forced to
    // their fixed form.
    PlikKPKW p = plik;
    p.naglowek.Zapas7 = p.naglowek.Zapas8 = p.naglowek.Zapas9 = Item();
    for (PozycjaKPKW& l : p.pozycje) l.Zapas8 = l.Zapas9 = Item::Tekst({});
    return ZapiszDokument(p, 96);
}

std::optional<PlikKPKW> CzytajPlikKPKW(QByteArray bajty) {
    PlikKPKW p;
    if (!CzytajDokument(std::move(bajty), p)) return std::nullopt;
    return p;
}
