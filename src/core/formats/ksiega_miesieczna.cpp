/*
 * Reads a month file entry by entry up to the first one that does not fit the layout, and writes
 * it by append or by whole replacement. Both readers share one loop, whose result is 0 or the
 * number of the failing entry. The append relies on it: the month is read under the file's hold
 * and the line added only when the reading was whole.
 */
#include "core/formats/ksiega_miesieczna.h"

#include <algorithm>
#include <array>

int PrzejdzKsiegeMiesieczna(QByteArray dane, int liczbaPol, const std::function<void(WpisKsiegi&)>& wpis) {
    const QByteArray bajty = dane;  // shares the bytes: the reader's position is checked against them
    CzytnikPozycji czytnik(std::move(dane));
    WpisKsiegi w;
    const int liczba = std::clamp(liczbaPol, 0, kPolaKsiegiDlugiej);
    std::array<Item*, kPolaKsiegiDlugiej> pola{};
    // The pointers lead into the one entry w, reused for each record, so a callback that keeps an
    // entry must copy it or move it out.
    for (int n = 1; n <= liczba; ++n) pola[static_cast<std::size_t>(n - 1)] = &w.pole(n);
    int numer = 0;
    while (!czytnik.koniec()) {
        ++numer;
        const int przeczytane = czytnik.czytajPola(pola.data(), liczba);
        // Every writer ends an entry with its line: an entry that ends inside a line belongs to the other layout.
        const qsizetype p = czytnik.pozycja();
        // A comma just before the position means the line goes on; a last entry without a line end
        // passes by the first test.
        const bool koniecLinii = p >= bajty.size() || bajty[p - 1] == '\n' || bajty[p - 1] == '\r';
        if (przeczytane < liczbaPol || czytnik.ostatniaUrwana() || !koniecLinii || !w.NrPozycji.jestLiczba()) return numer;
        wpis(w);
    }
    return 0;
}

OdczytKsiegiMiesiecznej CzytajKsiegeMiesiecznaCala(QByteArray dane, int liczbaPol) {
    OdczytKsiegiMiesiecznej wynik;
    // An estimate at five bytes a field: 10000 bytes and 20 fields reserve 101 entries. The size
    // has to be read before dane is moved away.
    wynik.rekordy.reserve(static_cast<std::size_t>(dane.size() / (liczbaPol * 5)) + 1);
    wynik.rekordPrzerwania =
        PrzejdzKsiegeMiesieczna(std::move(dane), liczbaPol, [&](WpisKsiegi& w) { wynik.rekordy.push_back(std::move(w)); });
    return wynik;
}

void DopiszWpisKsiegi(const PlikiKsiegiMiesiecznej& ksiega, const WpisKsiegi& wpis,
                      const std::function<void(const std::vector<WpisKsiegi>&)>& sprawdz) {
    BlokadaZapisu blokada(ksiega.plik);
    OdczytKsiegiMiesiecznej odczyt;
    if (blokada.istnieje()) {
        odczyt = CzytajKsiegeMiesiecznaCala(blokada.czytaj(), ksiega.liczbaPol);
        if (!odczyt.caly()) throw ZbiorNiepelny{odczyt.rekordPrzerwania};
    }
    // A missing file is checked as an empty month.
    if (sprawdz) sprawdz(odczyt.rekordy);
    QByteArray linia;
    ZapiszWpisKsiegi(linia, wpis, ksiega.liczbaPol);
    blokada.dopisz(linia);
}

void PrzepiszKsiegeMiesieczna(const PlikiKsiegiMiesiecznej& ksiega, const QString& nazwaTymczasowa,
                              const std::vector<WpisKsiegi>& wpisy, const PunktPrzepisania& przedZamiana) {
    ZapisPrzezPlikTymczasowy(ksiega.plik, nazwaTymczasowa, ZapiszWpisyKsiegi(wpisy, ksiega.liczbaPol), przedZamiana);
}
