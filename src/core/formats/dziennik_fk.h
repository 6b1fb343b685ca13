#pragma once
// The month journal of the financial ledger, Fk\Fk<yy><mm>.dta (DziennikFK): one WpisKsiegi to a line, in the
// tax book's layouts (36 items up to OkresZmianyUkladu, 44 after it) and through the tax book's readers and
// writers (CzytajKsiegeMiesiecznaCala, DopiszWpisKsiegi, PrzepiszKsiegeMiesieczna), so that an entry not edited
// goes back byte for byte. In the journal field 5 holds the packed address (AdresDziennikaFK), field 35 the
// account number, field 16 and fields 37 to 44 stay empty.
//
// The folder is spelled "Fk" and "FK" by the ledger's writers; the path resolver matches names without regard
// to case, so both reach one folder.
#include "core/formats/okres_miesiaca.h"
#include "core/formats/wpis_ksiegi.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

// The journal of the window's period under the firm folder, with its sort copy Fk\Fk<yy><mm>.tym, the rewrite
// file FkT.dta of the edit save and the delete, and FkT<yy><mm>.dta of the month closing.
PlikiKsiegiMiesiecznej DziennikFKOkresu(const QString& katalogFirmy, const OkresMiesiaca& okres,
                                       const QString& okresZmianyUkladu);

// The yearly turnover file of one account, Fk\FKS<yyyy><account>.dta, the number as typed (a trailing blank
// names another file); nothing when the number is blank or dots alone, or holds a character that would lead
// the name out of the folder or is not allowed in a file name.
std::optional<Sciezka> ObrotyKontaFKRoku(const QString& katalogFirmy, int rok, const QString& nrKonta);

// Field 5 of a journal entry, 38 characters: a blank, the postal code trimmed and padded or cut to 6, a blank,
// the town to 11, a blank, the street to 11, a blank, the house number right-aligned in 3 (its last 3 when
// longer), "/", the flat number right-aligned in 2 (its last 2 when longer).
QString AdresDziennikaFK(const QString& kod, const QString& miejscowosc, const QString& ulica, const QString& nrDomu,
                         const QString& nrLokalu);

// The entries of a journal's bytes as CzytajKsiegeMiesiecznaCala reads them (`liczbaPol` items each), the same
// entries up to the same one where reading stops, with only the fields `pola` (ascending, field 1 among them)
// read and the others stepped over: each entry that reads whole goes to `praca(start, pole)`, `start` being
// where it begins in the bytes and `pole(n)` field n of `pola` (its item as it stands in the bytes, valid in the
// call). Gives the number of the entry where reading stopped, 0 when the bytes read whole; the reader then
// stands after the last entry.
template <class Praca>
int PrzejdzDziennikFK(CzytnikPozycji& czytnik, int liczbaPol, std::span<const int> pola, Praca&& praca) {
    const int liczba = std::clamp(liczbaPol, 0, kPolaKsiegiDlugiej);
    std::array<Item, kPolaKsiegiDlugiej + 1> pozycje;
    // The fields in runs of the ones read and the ones stepped over, in file order.
    struct Odcinek {
        std::array<Item*, kPolaKsiegiDlugiej> pola;
        int ile;
        bool czytany;
    };
    std::array<Odcinek, kPolaKsiegiDlugiej> odcinki{};
    int liczbaOdcinkow = 0;
    for (int n = 1; n <= liczba; ++n) {
        const bool czytany = std::find(pola.begin(), pola.end(), n) != pola.end();
        if (liczbaOdcinkow == 0 || odcinki[static_cast<std::size_t>(liczbaOdcinkow - 1)].czytany != czytany)
            odcinki[static_cast<std::size_t>(liczbaOdcinkow++)] = {{}, 0, czytany};
        Odcinek& o = odcinki[static_cast<std::size_t>(liczbaOdcinkow - 1)];
        o.pola[static_cast<std::size_t>(o.ile++)] = &pozycje[static_cast<std::size_t>(n)];
    }
    const QByteArrayView b = czytnik.bajty();
    const auto pole = [&](int n) -> const Item& { return pozycje[static_cast<std::size_t>(n)]; };
    int numer = 0;
    while (!czytnik.koniec()) {
        ++numer;
        const qsizetype start = czytnik.pozycja();
        int przeczytane = 0;
        for (int i = 0; i < liczbaOdcinkow; ++i) {
            const Odcinek& o = odcinki[static_cast<std::size_t>(i)];
            const int ile = o.czytany ? czytnik.czytajPola(o.pola.data(), o.ile) : czytnik.pominPola(o.ile);
            przeczytane += ile;
            if (ile < o.ile) break;
        }
        // Every writer ends an entry with its line: an entry that ends inside a line belongs to the other layout.
        const qsizetype p = czytnik.pozycja();
        const bool koniecLinii = p >= b.size() || b[p - 1] == '\n' || b[p - 1] == '\r';
        if (przeczytane < liczbaPol || czytnik.ostatniaUrwana() || !koniecLinii || !pozycje[1].jestLiczba()) return numer;
        praca(start, pole);
    }
    return 0;
}
