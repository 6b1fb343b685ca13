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
#include "core/formats/okres_miesiaca.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/formats/wpis_ksiegi.h"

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

// The stored value bytes of a field (an Item or a view of one), the usual text "0" told by its bytes as they stand.
template <class Pole>
QByteArrayView WartoscPolaFK(const Pole& pole) {
    const QByteArrayView b = pole.surowe();
    return b.size() == 3 && b[0] == '"' && b[1] == '0' && b[2] == '"' ? b.sliced(1, 1) : pole.wartoscBajty();
}
// The amount of a field as LiczbaZKropkaLubPrzecinkiem reads its value.
template <class Pole>
double KwotaPolaFK(const Pole& pole) {
    const QByteArrayView b = WartoscPolaFK(pole);
    return b.size() == 1 && b[0] == '0' ? 0.0 : LiczbaZKropkaLubPrzecinkiem(b);
}

// The entries of a journal's bytes as CzytajKsiegeMiesiecznaCala reads them (`liczbaPol` items each), the same
// entries up to the same one where reading stops, with only the fields `pola` (ascending) read and the others
// counted over, in one scan of the bytes: each entry that reads whole goes to `praca(start, pole)`, `start` being
// where it begins in the bytes and `pole(n)` field n of `pola` as it stands in the bytes (valid while they live).
// Gives the number of the entry where reading stopped, 0 when the bytes read whole.
template <class Praca>
int PrzejdzDziennikFK(CzytnikPozycji& czytnik, int liczbaPol, std::span<const int> pola, Praca&& praca) {
    const int liczba = std::clamp(liczbaPol, 1, kPolaKsiegiDlugiej);
    // The fields read: those asked for, the number (which tells an entry of the month) and the last (after which
    // its line must end); and the place of each among them.
    std::array<bool, kPolaKsiegiDlugiej + 1> czytany{};
    czytany[1] = czytany[static_cast<std::size_t>(liczba)] = true;
    for (int n : pola)
        if (n >= 1 && n <= liczba) czytany[static_cast<std::size_t>(n)] = true;
    std::array<int, kPolaKsiegiDlugiej + 1> miejsce{};
    miejsce.fill(-1);
    std::vector<int> czytane;
    for (int n = 1; n <= liczba; ++n)
        if (czytany[static_cast<std::size_t>(n)]) {
            miejsce[static_cast<std::size_t>(n)] = static_cast<int>(czytane.size());
            czytane.push_back(n);
        }
    const WidokPozycji brak;
    const QByteArrayView b = czytnik.bajty();
    const char* const koniecBajtow = b.data() + b.size();
    const WidokPozycji* biezace = nullptr;
    const auto pole = [&](int n) -> const WidokPozycji& {
        const int k = n >= 1 && n <= liczba ? miejsce[static_cast<std::size_t>(n)] : -1;
        return k >= 0 ? biezace[k] : brak;
    };
    int numer = 0, przerwanie = 0;
    const bool urwany = PrzejdzWybranePola(czytnik, czytane, liczba, RekordUrwany::Odrzuc,
                                           [&](qsizetype start, const WidokPozycji* widoki) {
        if (przerwanie) return;
        ++numer;
        // Every writer ends an entry with its line: an entry that ends inside a line belongs to the other layout.
        const QByteArrayView ostatnie = widoki[czytane.size() - 1].surowe();
        const char* const po = ostatnie.data() + ostatnie.size();
        const bool koniecLinii = ostatnie.data() && (po >= koniecBajtow || *po == '\n' || *po == '\r');
        if (!koniecLinii || widoki[0].forma() != Item::Forma::Liczba || liczbaPol > liczba) {
            przerwanie = numer;
            return;
        }
        biezace = widoki;
        praca(start, pole);
    });
    if (!przerwanie && urwany) przerwanie = numer + 1;
    return przerwanie;
}
