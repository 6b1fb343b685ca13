#pragma once
// The month file of the tax book as a whole (KsiegaMiesieczna): read whole in its layout, one entry appended,
// or the file rewritten through one of its named temporary files.
//
// A month file holds entries of one layout only. An entry that does not end at the end of its line, or whose
// number (field 1) is no bare number, is a record of the other layout or damage: reading stops there and
// the record is named, so that no writer writes a shifted month back.
#include "core/documents/wpis_ksiegi.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przeglad_rekordow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// The entries that read whole and, when reading stopped, the number of the entry where it did.
using OdczytKsiegiMiesiecznej = OdczytZbioru<WpisKsiegi>;
OdczytKsiegiMiesiecznej CzytajKsiegeMiesiecznaCala(QByteArray dane, int liczbaPol);
// The same reading without keeping the entries: each entry that reads whole is handed to `wpis` in turn (it
// may be moved from), until the end or the first entry that does not; gives that entry's number, 0 when the
// file read whole. For operations that only add the month up.
int PrzejdzKsiegeMiesieczna(QByteArray dane, int liczbaPol, const std::function<void(WpisKsiegi&)>& wpis);
// The same making only the fields of `pola` (PoleWpisu bits; the number, field 1, always): every other field of
// the entry handed over stays empty, its item stepped over as the reader finds where it ends. For operations
// that add up a few fields of every entry.
constexpr std::uint64_t PoleWpisu(int n) { return std::uint64_t{1} << n; }
inline constexpr std::uint64_t kWszystkiePolaWpisu = ~std::uint64_t{0};
int PrzejdzKsiegeMiesieczna(QByteArray dane, int liczbaPol, std::uint64_t pola,
                            const std::function<void(WpisKsiegi&)>& wpis);
// The same reading into entries the caller places: before each record `miejsce` gives the entry it is read
// into (the fields read are overwritten, the others left as they are), and `gotowy` hears of each entry that
// read whole. The entry of the record where reading stopped holds what was read of it.
int CzytajKsiegeMiesiecznaDo(QByteArray dane, int liczbaPol, std::uint64_t pola,
                             const std::function<WpisKsiegi&()>& miejsce,
                             const std::function<void(WpisKsiegi&)>& gotowy);

class PolaWpisuKsiegi;
namespace detail {
struct WybranePolaKsiegi;
// The entry that starts at `start` in `bajty`, whose fields `p` a pass over the chosen fields `wybrane` read, once it
// is known to be one of this layout (WpisUkladu); KsiegaPrzerwana otherwise.
PolaWpisuKsiegi WpisPrzejscia(const WidokPozycji* p, const WybranePolaKsiegi& wybrane, QByteArrayView bajty,
                              int liczbaPol, qsizetype start);
}  // namespace detail

// The fields of an entry a pass over chosen fields reads, as views of the bytes they stand in, by their numbers in
// the entry: a field not chosen is an empty view. Valid while the pass hands the entry on.
class PolaWpisuKsiegi {
public:
    const WidokPozycji& pole(int n) const {
        const int k = n >= 0 && n <= kPolaKsiegiDlugiej ? indeks_[static_cast<std::size_t>(n)] : -1;
        return k < 0 ? brak_ : pola_[k];
    }
    QByteArrayView surowe(int n) const { return pole(n).surowe(); }
    QByteArrayView wartosc(int n) const { return pole(n).wartoscBajty(); }
    Item item(int n) const { return pole(n).item(); }

private:
    friend PolaWpisuKsiegi detail::WpisPrzejscia(const WidokPozycji*, const detail::WybranePolaKsiegi&, QByteArrayView,
                                                 int, qsizetype);
    PolaWpisuKsiegi(const WidokPozycji* pola, const std::array<std::int8_t, kPolaKsiegiDlugiej + 1>& indeks)
        : pola_(pola), indeks_(indeks) {}
    static inline const WidokPozycji brak_{};
    const WidokPozycji* pola_;
    const std::array<std::int8_t, kPolaKsiegiDlugiej + 1>& indeks_;
};

namespace detail {
// The fields a pass over chosen fields reads: the ones asked for, and the number and the last field of the
// layout, which tell an entry of this layout.
struct WybranePolaKsiegi {
    WybranePolaKsiegi(std::span<const int> pola, int liczbaPol);
    std::vector<int> lista;                                    // ascending, from 1
    std::array<std::int8_t, kPolaKsiegiDlugiej + 1> indeks{};  // field n at lista[indeks[n]], -1 not read
};
struct KsiegaPrzerwana {};
// True when the entry that starts at `start` in `bajty`, whose fields `pola` a pass read, is one of this layout: its
// number a bare number and its last field at the end of its line (or of the bytes). The fields may be views of a
// copy of the bytes around the entry.
bool WpisUkladu(const PolaWpisuKsiegi& pola, QByteArrayView bajty, int liczbaPol, qsizetype start);
// What a pass over the entries gives: `przejscie()` runs it, true when the bytes ended inside the last record;
// `numer` counts the entries it met, the one that stopped it included.
template <class Przejscie>
int NumerPrzerwania(const int& numer, Przejscie&& przejscie) {
    try {
        const bool urwany = przejscie();
        return urwany ? numer + 1 : 0;
    } catch (const KsiegaPrzerwana&) {
        return numer;
    }
}
}  // namespace detail

// Fields 1 to `liczbaPol` (every field of the layout), for a pass over chosen fields that needs them all.
std::span<const int> WszystkiePolaKsiegi(int liczbaPol);

// The same reading as CzytajKsiegeMiesiecznaDo that makes no items: the fields `pola` (numbers from 1, ascending)
// of each entry are found by one scan of the bytes and handed to `praca(start, wpis)` as views of their bytes,
// `start` being where the entry starts (CzytnikPozycji::odPozycji reads it again from there). The entries read,
// where reading stops and the number it gives are those of CzytajKsiegeMiesiecznaDo.
template <class Praca>
int PrzejdzPolaKsiegi(CzytnikPozycji& czytnik, int liczbaPol, std::span<const int> pola, Praca praca) {
    const detail::WybranePolaKsiegi wybrane(pola, liczbaPol);
    const QByteArrayView bajty = czytnik.bajty();  // the line ends are looked up in them
    int numer = 0;
    return detail::NumerPrzerwania(numer, [&] {
        return PrzejdzWybranePola(czytnik, wybrane.lista, liczbaPol, RekordUrwany::Odrzuc,
                                  [&](qsizetype start, const WidokPozycji* p) {
                                      ++numer;
                                      praca(start, detail::WpisPrzejscia(p, wybrane, bajty, liczbaPol, start));
                                  });
    });
}
// The same over bytes of its own.
template <class Praca>
int PrzejdzPolaKsiegi(QByteArray dane, int liczbaPol, std::span<const int> pola, Praca praca) {
    CzytnikPozycji czytnik(std::move(dane));
    return PrzejdzPolaKsiegi(czytnik, liczbaPol, pola, std::move(praca));
}

// The size of the runs in which passes over a long month are shared among threads.
inline constexpr qsizetype kBajtowBieguKsiegi = qsizetype{256} << 10;

// The same pass over a long month in runs of about `bajtowBiegu` bytes on a few threads (PrzejdzWybranePolaWBiegach
// over views of the bytes, where what a run gathers must keep no item of its entries; or over copies of the runs'
// bytes with `BajtyBiegow::Kopia`, where the items a run keeps stay its own). Each run gathers what its entries
// give in a `Bieg` of its own, `praca(bieg, start, wpis)` being called for each entry of the run in file order on the
// run's thread; `zbierz(bieg)` takes the runs up on the calling thread in file order. The entries taken up, where
// reading stops, the number it gives and the first exception of `praca` are those of PrzejdzPolaKsiegi.
template <class Bieg, class Praca, class Zbierz>
int PrzejdzPolaKsiegiWBiegach(CzytnikPozycji& czytnik, int liczbaPol, std::span<const int> pola, qsizetype bajtowBiegu,
                              Praca&& praca, Zbierz&& zbierz, BajtyBiegow bajtyBiegow = BajtyBiegow::Widok) {
    const detail::WybranePolaKsiegi wybrane(pola, liczbaPol);
    const QByteArrayView bajty = czytnik.bajty();  // the line ends are looked up in them
    struct BiegWpisow {
        Bieg bieg;
        int wpisow = 0;
    };
    int numer = 0;
    return detail::NumerPrzerwania(numer, [&] {
        return PrzejdzWybranePolaWBiegach<BiegWpisow>(
            czytnik, wybrane.lista, liczbaPol, RekordUrwany::Odrzuc, bajtowBiegu, bajtyBiegow,
            [&](BiegWpisow& b, qsizetype start, const WidokPozycji* p) {
                ++b.wpisow;
                praca(b.bieg, start, detail::WpisPrzejscia(p, wybrane, bajty, liczbaPol, start));
            },
            [&](BiegWpisow& b) {
                numer += b.wpisow;
                zbierz(b.bieg);
            });
    });
}

// Appends one entry under the file's hold (the file is made when missing). ZbiorNiepelny when the file does
// not read whole: nothing is written. `sprawdz`, when given, sees the month's entries as they stand under the
// hold, just before the append, so that a test such as "this document is already entered" also catches an
// entry another workstation appended meanwhile; it refuses the append by throwing.
void DopiszWpisKsiegi(const PlikiKsiegiMiesiecznej& ksiega, const WpisKsiegi& wpis,
                      const std::function<void(const std::vector<WpisKsiegi>&)>& sprawdz = {});

// Writes the whole month anew through `nazwaTymczasowa` (ksieT.dta, ksieT<yy><mm>.dta); the old file stays
// whole until the new one takes its name.
void PrzepiszKsiegeMiesieczna(const PlikiKsiegiMiesiecznej& ksiega, const QString& nazwaTymczasowa,
                              const std::vector<WpisKsiegi>& wpisy, const PunktPrzepisania& przedZamiana = {});
