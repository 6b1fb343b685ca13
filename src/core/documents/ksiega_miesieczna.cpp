/*
 * Reads a tax book month in one expected layout, stops at the first entry that does not fit it,
 * and appends to or rewrites the file. The readers that make items all end in
 * CzytajKsiegeMiesiecznaDo, while WpisPrzejscia applies the same layout test to passes that hand
 * out views. Both judge an entry by a bare number in field 1 and by its last field ending the
 * line. DopiszWpisKsiegi relies on this to refuse a month that does not read whole.
 */
#include "core/documents/ksiega_miesieczna.h"

#include <algorithm>
#include <array>
#include <cstdint>

int PrzejdzKsiegeMiesieczna(QByteArray dane, int liczbaPol, const std::function<void(WpisKsiegi&)>& wpis) {
    return PrzejdzKsiegeMiesieczna(std::move(dane), liczbaPol, kWszystkiePolaWpisu, wpis);
}

int PrzejdzKsiegeMiesieczna(QByteArray dane, int liczbaPol, std::uint64_t pola,
                            const std::function<void(WpisKsiegi&)>& wpis) {
    // One entry serves every record: fields not chosen are never written and stay empty, and the
    // chosen ones are overwritten by the next record.
    WpisKsiegi w;
    return CzytajKsiegeMiesiecznaDo(
        std::move(dane), liczbaPol, pola, [&]() -> WpisKsiegi& { return w; }, wpis);
}

int CzytajKsiegeMiesiecznaDo(QByteArray dane, int liczbaPol, std::uint64_t pola,
                             const std::function<WpisKsiegi&()>& miejsce,
                             const std::function<void(WpisKsiegi&)>& gotowy) {
    const QByteArray bajty = dane;  // shares the bytes: the reader's position is checked against them
    CzytnikPozycji czytnik(std::move(dane));
    const int liczba = std::clamp(liczbaPol, 0, kPolaKsiegiDlugiej);
    pola |= PoleWpisu(1);  // the number tells an entry of this layout
    // The fields in runs of the ones made and the ones stepped over, in file order, and where each field lies
    // in an entry.
    struct Odcinek {
        int od, ile;
        bool czytany;
    };
    // Neighbouring fields of the same kind share a run. With 36 fields and 1 and 9 chosen, the
    // runs are field 1 read, 2 to 8 skipped, 9 read and 10 to 36 skipped.
    std::array<Odcinek, kPolaKsiegiDlugiej> odcinki{};
    std::size_t liczbaOdcinkow = 0;
    std::array<std::ptrdiff_t, kPolaKsiegiDlugiej> polozenia{};
    {
        const WpisKsiegi wzor;
        for (int n = 1; n <= liczba; ++n) {
            // The distance of each field from the start of the entry is measured once on a sample,
            // so pointers for another entry need only an addition.
            polozenia[static_cast<std::size_t>(n - 1)] =
                reinterpret_cast<const char*>(&wzor.pole(n)) - reinterpret_cast<const char*>(&wzor);
            const bool czytany = (pola & PoleWpisu(n)) != 0;
            if (liczbaOdcinkow > 0 && odcinki[liczbaOdcinkow - 1].czytany == czytany) ++odcinki[liczbaOdcinkow - 1].ile;
            else odcinki[liczbaOdcinkow++] = {n - 1, 1, czytany};
        }
    }
    std::array<Item*, kPolaKsiegiDlugiej> wskazniki{};
    WpisKsiegi* poprzedni = nullptr;
    int numer = 0;
    while (!czytnik.koniec()) {
        ++numer;
        WpisKsiegi& w = miejsce();
        // The pointers stay right while the caller gives the same entry, so they are rebuilt only
        // when its address changes.
        if (&w != poprzedni) {
            for (int k = 0; k < liczba; ++k)
                wskazniki[static_cast<std::size_t>(k)] =
                    reinterpret_cast<Item*>(reinterpret_cast<char*>(&w) + polozenia[static_cast<std::size_t>(k)]);
            poprzedni = &w;
        }
        int przeczytane = 0;
        for (std::size_t i = 0; i < liczbaOdcinkow; ++i) {
            const Odcinek& o = odcinki[i];
            const int ile = o.czytany ? czytnik.czytajPola(wskazniki.data() + o.od, o.ile) : czytnik.pominPola(o.ile);
            przeczytane += ile;
            // A run that comes up short means the input ran out, and the count below then rejects
            // the entry.
            if (ile < o.ile) break;
        }
        // Every writer ends an entry with its line: an entry that ends inside a line belongs to the other layout.
        const qsizetype p = czytnik.pozycja();
        // The position lies past the last item read, so the byte before it tells whether a line
        // was closed. The end of the bytes counts too, so a last entry without CR LF is accepted.
        const bool koniecLinii = p >= bajty.size() || bajty[p - 1] == '\n' || bajty[p - 1] == '\r';
        // A 44-item entry read as 36 stops in mid-line; a 36-item entry read as 44 takes 8 items
        // of the next line and stops there. Either way the number returned counts from 1.
        if (przeczytane < liczbaPol || czytnik.ostatniaUrwana() || !koniecLinii || !w.NrPozycji.jestLiczba()) return numer;
        gotowy(w);
    }
    return 0;
}

std::span<const int> WszystkiePolaKsiegi(int liczbaPol) {
    static constexpr auto wszystkie = [] {
        std::array<int, kPolaKsiegiDlugiej> p{};
        for (int n = 1; n <= kPolaKsiegiDlugiej; ++n) p[static_cast<std::size_t>(n - 1)] = n;
        return p;
    }();
    // The static array outlives the call, so the span stays valid for the caller.
    return std::span<const int>(wszystkie.data(), static_cast<std::size_t>(std::clamp(liczbaPol, 0, kPolaKsiegiDlugiej)));
}

namespace detail {
WybranePolaKsiegi::WybranePolaKsiegi(std::span<const int> pola, int liczbaPol) {
    indeks.fill(-1);
    const int liczba = std::clamp(liczbaPol, 1, kPolaKsiegiDlugiej);
    for (int n = 1; n <= liczba; ++n)
        if (n == 1 || n == liczba || std::find(pola.begin(), pola.end(), n) != pola.end()) {
            indeks[static_cast<std::size_t>(n)] = static_cast<std::int8_t>(lista.size());
            lista.push_back(n);
        }
}

bool WpisUkladu(const PolaWpisuKsiegi& pola, QByteArrayView bajty, int liczbaPol, qsizetype start) {
    // Every writer ends an entry with its line: an entry that ends inside a line belongs to the other layout.
    const QByteArrayView ostatni = pola.surowe(std::clamp(liczbaPol, 1, kPolaKsiegiDlugiej));
    if (!ostatni.data()) return false;
    const auto koniecPola = reinterpret_cast<std::uintptr_t>(ostatni.data() + ostatni.size());
    const auto poczatekBajtow = reinterpret_cast<std::uintptr_t>(bajty.data());
    qsizetype koniec = 0;
    // Compared as integers, since the views may point into another buffer, where ordering the
    // pointers themselves would mean nothing.
    if (koniecPola >= poczatekBajtow && koniecPola - poczatekBajtow <= static_cast<std::uintptr_t>(bajty.size())) {
        koniec = static_cast<qsizetype>(koniecPola - poczatekBajtow);
    } else {
        // The fields are views of a copy of the bytes from the entry on: its first field begins where it starts.
        const QByteArrayView pierwsze = pola.surowe(1);
        if (!pierwsze.data()) return false;
        // With start 500 and 190 bytes from the first field to the end of the last, the entry ends
        // at 690 in the original bytes.
        koniec = start + static_cast<qsizetype>(koniecPola - reinterpret_cast<std::uintptr_t>(pierwsze.data()));
    }
    // Here the position is just after the last field, so the line end is looked for at it, not
    // before it as in CzytajKsiegeMiesiecznaDo.
    const bool koniecLinii = koniec >= bajty.size() || bajty[koniec] == '\n' || bajty[koniec] == '\r';
    return koniecLinii && pola.pole(1).forma() == Item::Forma::Liczba;
}

PolaWpisuKsiegi WpisPrzejscia(const WidokPozycji* p, const WybranePolaKsiegi& wybrane, QByteArrayView bajty,
                              int liczbaPol, qsizetype start) {
    const PolaWpisuKsiegi wpis(p, wybrane.indeks);
    // The exception leaves the scan from inside its callback; NumerPrzerwania catches it and
    // returns the entry's number.
    if (!WpisUkladu(wpis, bajty, liczbaPol, start)) throw KsiegaPrzerwana{};
    return wpis;
}
}  // namespace detail

OdczytKsiegiMiesiecznej CzytajKsiegeMiesiecznaCala(QByteArray dane, int liczbaPol) {
    OdczytKsiegiMiesiecznej wynik;
    // A size guess at five bytes an item: 18000 bytes of 36 items reserve 101 places. A wrong
    // guess costs only memory or a regrowth.
    wynik.rekordy.reserve(static_cast<std::size_t>(dane.size() / (liczbaPol * 5)) + 1);
    wynik.rekordPrzerwania =
        PrzejdzKsiegeMiesieczna(std::move(dane), liczbaPol, [&](WpisKsiegi& w) { wynik.rekordy.push_back(std::move(w)); });
    return wynik;
}

void DopiszWpisKsiegi(const PlikiKsiegiMiesiecznej& ksiega, const WpisKsiegi& wpis,
                      const std::function<void(const std::vector<WpisKsiegi>&)>& sprawdz) {
    // The hold comes before the read, so the entries tested are those the new line is appended
    // after.
    BlokadaZapisu blokada(ksiega.plik);
    OdczytKsiegiMiesiecznej odczyt;
    if (blokada.istnieje()) {
        odczyt = CzytajKsiegeMiesiecznaCala(blokada.czytaj(), ksiega.liczbaPol);
        if (!odczyt.caly()) throw ZbiorNiepelny{odczyt.rekordPrzerwania};
    }
    // For a month without a file the test sees an empty list.
    if (sprawdz) sprawdz(odczyt.rekordy);
    QByteArray linia;
    ZapiszWpisKsiegi(linia, wpis, ksiega.liczbaPol);
    blokada.dopisz(linia);
}

void PrzepiszKsiegeMiesieczna(const PlikiKsiegiMiesiecznej& ksiega, const QString& nazwaTymczasowa,
                              const std::vector<WpisKsiegi>& wpisy, const PunktPrzepisania& przedZamiana) {
    // The new file holds just the entries in `wpisy`, so the caller must pass the whole month, not
    // only the changed ones.
    ZapisPrzezPlikTymczasowy(ksiega.plik, nazwaTymczasowa, ZapiszWpisyKsiegi(wpisy, ksiega.liczbaPol), przedZamiana);
}
