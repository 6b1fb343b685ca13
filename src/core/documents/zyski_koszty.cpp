/*
 * Converts a month sheet between file bytes and structs, and builds its file path from a typed
 * year and month. Reading is sequential, since header item 8 decides how many rows follow. Writing
 * puts item 8 out as it stands, so callers must keep it equal to the number of rows.
 */
#include "core/documents/zyski_koszty.h"

#include "core/common/liczby.h"

OdczytZyskowKosztow CzytajZyskiKoszty(QByteArray dane) {
    OdczytZyskowKosztow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    if (!RekordCaly<NaglowekZyskowKosztow>(CzytajRekord(czytnik, wynik.plik.naglowek), czytnik)) return wynik;
    const Item& liczba = wynik.plik.naglowek.LiczbaPracownikow;
    const auto n = LiczbaZCyfr(liczba.tekst().trimmed(), 1, 6);
    if (!n) return wynik;
    wynik.naglowekCaly = true;
    wynik.plik.pozycje.reserve(static_cast<std::size_t>(*n));
    for (int i = 0; i < *n; ++i) {
        PozycjaZyskowKosztow p;
        // A cut row is dropped: with item 8 at 3 and the file ending inside the third row, two
        // rows come back and caly stays false.
        if (!RekordCaly<PozycjaZyskowKosztow>(CzytajRekord(czytnik, p), czytnik)) return wynik;
        wynik.plik.pozycje.push_back(std::move(p));
    }
    wynik.caly = true;
    return wynik;
}

QByteArray ZapiszZyskiKoszty(const ZyskiKoszty& plik) {
    QByteArray wynik;
    wynik.reserve(static_cast<qsizetype>(plik.pozycje.size() + 1) * 128);
    ZapiszRekord(wynik, plik.naglowek, Ksztalt::PozycjaNaWiersz);
    for (const PozycjaZyskowKosztow& p : plik.pozycje) ZapiszRekord(wynik, p, Ksztalt::PozycjaNaWiersz);
    return wynik;
}

std::optional<OkresZyskowKosztow> OkresZTekstow(const QString& rok, const QString& miesiac) {
    const auto r = LiczbaZCyfr(rok.trimmed(), 4, 4);
    const auto m = LiczbaZCyfr(miesiac.trimmed(), 1, 2);
    // The short-circuit keeps *m from being read when empty; months "0" and "13" give nothing.
    if (!r || !m || *m < 1 || *m > 12) return std::nullopt;
    return OkresZyskowKosztow{*r, *m};
}

QString NazwaZyskowKosztow(const OkresZyskowKosztow& okres) {
    return QStringLiteral("Koszty\\ZyskiKoszty%1%2.dat").arg(okres.rok, 4, 10, QChar(u'0')).arg(okres.miesiac, 2, 10, QChar(u'0'));
}

Sciezka PlikZyskowKosztow(const QString& katalogFirmy, const OkresZyskowKosztow& okres) {
    return ZnajdzSciezkeTworzac(katalogFirmy, NazwaZyskowKosztow(okres));
}
