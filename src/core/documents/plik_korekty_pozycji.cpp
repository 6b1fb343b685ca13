/*
 * Stores a line correction as an ordinary sales invoice whose lines are the before list followed
 * by the after list. Nothing in the file separates the two, so the count packed into header item
 * 16 decides where reading splits them.
 */
#include "core/documents/plik_korekty_pozycji.h"

#include "core/common/liczby.h"

QString ZnacznikPozycjiKorekty(int nrPozycji) {
    return QStringLiteral("FK") + QString::number(nrPozycji).rightJustified(2, u'0');
}

std::optional<int> NumerZZnacznika(const QString& znacznik) {
    return LiczbaCalkowita(QStringView(znacznik).right(2));
}

int LiczbaPozycjiKorekty(const QString& znaczniki) {
    if (znaczniki.isEmpty()) return 0;
    const QString t = znaczniki.size() == 13 ? znaczniki.mid(1, 2) : znaczniki;
    return Calkowita(LiczbaNaPoczatku(t.trimmed(), Przecinek::KonczyLiczbe));
}

QString ZnacznikiKorekty(const QString& z, int n, bool vatOdBrutto) {
    const QString liczba = QString::number(n).rightJustified(2, u' ');
    // With "1005 00000,00" and n = 3 the result is "1 35 00000,00", and vatOdBrutto is not
    // consulted. A three-digit n would make 14 characters, which LiczbaPozycjiKorekty no longer
    // reads by position.
    if (z.size() == 13) return z.left(1) + liczba + z.mid(3, 2) + z.right(8);
    return (vatOdBrutto ? QStringLiteral("1") : QStringLiteral("0")) + liczba + QStringLiteral("00") +
           QStringLiteral("00000,00");
}

OdczytKorektyPozycji CzytajKorektePozycji(const QByteArray& bajty) {
    OdczytFaktury f = CzytajFakture(bajty);
    OdczytKorektyPozycji o;
    o.urwany = f.urwany;
    o.korekta.naglowek = std::move(f.faktura.naglowek);
    // A negative count cast to size_t would become huge, hence the floor of 0. A count above the
    // number of lines leaves PozycjaWinnoByc empty.
    const std::size_t n = static_cast<std::size_t>(std::max(0, LiczbaPozycjiKorekty(o.korekta.naglowek.ZnacznikiFaktury.tekst())));
    for (std::size_t i = 0; i < f.faktura.pozycje.size(); ++i)
        (i < n ? o.korekta.PozycjaJest : o.korekta.PozycjaWinnoByc).push_back(std::move(f.faktura.pozycje[i]));
    return o;
}

// The header is written as given, so its count must already equal the size of PozycjaJest.
QByteArray ZapiszKorektePozycji(const PlikKorektyPozycji& k) {
    PlikFaktury f;
    f.naglowek = k.naglowek;
    f.pozycje.reserve(k.PozycjaJest.size() + k.PozycjaWinnoByc.size());
    f.pozycje.insert(f.pozycje.end(), k.PozycjaJest.begin(), k.PozycjaJest.end());
    f.pozycje.insert(f.pozycje.end(), k.PozycjaWinnoByc.begin(), k.PozycjaWinnoByc.end());
    return ZapiszFakture(f);
}
