#pragma once
// The month journal of the financial ledger, Fk\Fk<yy><mm>.dta (DziennikFK): one WpisKsiegi to a line, in the
// tax book's layouts (36 items up to OkresZmianyUkladu, 44 after it) and through the tax book's readers and
// writers (CzytajKsiegeMiesiecznaCala, DopiszWpisKsiegi, PrzepiszKsiegeMiesieczna), so that an entry not edited
// goes back byte for byte. In the journal field 5 holds the packed address (AdresDziennikaFK), field 35 the
// account number, field 16 and fields 37 to 44 stay empty.
//
// The folder is spelled "Fk" and "FK" by the ledger's writers; the path resolver matches names without regard
// to case, so both reach one folder.
#include "core/common/liczby.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/okres_miesiaca.h"
#include "core/formats/przeglad_rekordow.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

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

// The amount of a field (an Item or a view of one) as LiczbaNaPoczatku reads its value with Przecinek::JakKropka,
// the usual zero told by its bytes as they stand.
template <class Pole>
double KwotaPolaFK(const Pole& pole) {
    return KwotaZerowa(pole.surowe()) ? 0.0 : LiczbaNaPoczatku(pole.wartoscBajty(), Przecinek::JakKropka);
}

// The entries of a journal's bytes as CzytajKsiegeMiesiecznaCala reads them (`liczbaPol` items each), with only
// the fields `pola` read (the tax book's pass over chosen fields, PrzejdzPolaKsiegi): each entry that reads whole
// goes to `praca(start, pole)`, `start` being where it begins in the bytes and `pole(n)` field n of `pola` as it
// stands in the bytes (valid while they live). Gives the number of the entry where reading stopped, 0 when the
// bytes read whole.
template <class Praca>
int PrzejdzDziennikFK(CzytnikPozycji& czytnik, int liczbaPol, std::span<const int> pola, Praca&& praca) {
    return PrzejdzPolaKsiegi(czytnik, liczbaPol, pola, [&praca](qsizetype start, const PolaWpisuKsiegi& wpis) {
        praca(start, [&wpis](int n) -> const WidokPozycji& { return wpis.pole(n); });
    });
}
