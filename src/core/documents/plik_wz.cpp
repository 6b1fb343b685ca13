/*
 * Gives delivery notes their own names over the invoice file's reader and writer, and adds what
 * differs: the file name, the VAT mark and the invoiced state.
 */
#include "core/documents/plik_wz.h"


OdczytWz CzytajWz(QByteArray bajty) { return CzytajFakture(std::move(bajty)); }

OdczytWz CzytajWz(const Sciezka& plik) { return CzytajFakture(plik); }

QByteArray ZapiszPlikWz(const PlikWz& wz) { return ZapiszFakture(wz); }

QString NazwaPlikuWz(const QDate& dataSprzedazy, long long numer) {
    return NazwaPlikuDokumentu(u"Wz", dataSprzedazy, numer);
}

QString SciezkaPlikuWz(const QDate& dataSprzedazy, long long numer) {
    return QStringLiteral("WZ\\") + NazwaPlikuWz(dataSprzedazy, numer);
}

Item ZnacznikVatWz(bool zVat) { return Item::Liczba(zVat ? 1 : 2); }

bool WzZVat(const NaglowekFaktury& naglowek) {
    const QString t = naglowek.RodzajDokumentu.tekst().trimmed();
    // The mark is compared as text after trimming; ZnacznikVatWz writes 1 or 2, and 7 is accepted
    // only on reading.
    return t == u"1" || t == u"7";
}

bool WzZafakturowana(const PlikWz& wz) {
    // The last line alone decides, and a note without lines counts as not invoiced.
    return !wz.pozycje.empty() && wz.pozycje.back().ZnacznikPozycji.tekst() == ZnacznikPozycjiZafakturowanej;
}
