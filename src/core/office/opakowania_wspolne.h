#pragma once
// What the packaging window's work and its printouts share: the figures of a stored line read off its items, the
// price of the lines gone through, the pass over a ledger's reports in runs and the dictionary.
// Only the packaging files of this folder include it.
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/biegi_grup.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/records/opakowania.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace opakowania {

// A number too large for the files is no amount of packaging.
inline std::int64_t Grosze(double kwota) {
    if (!std::isfinite(kwota) || std::fabs(kwota) > NajwiekszaKwota) return 0;
    return GroszeKwoty(kwota);
}

inline double Cena(const QString& cena) { return LiczbaRegionalna(cena, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow).value_or(0); }

// The spelling of the packaging errors: the description and the file, a critical icon.
inline WzorBledu BladOpakowan() {
    WzorBledu w;
    w.dopisek = WzorBledu::Dopisek::OpisIPlik;
    w.ikona = Ikona::Krytyczna;
    return w;
}

// The figures of a stored line: whole quantities and the deposit in grosze, read off their items as the leading
// number with a decimal point reads them (a comma ends the number). The usual forms are taken straight off their
// digits: a bare item of digits alone, or of a deposit with at most two decimals after a point, is its own value
// (a bare item holds no comma), and a quantity of digits alone within its quotes or blanks.
inline long long IloscPozycji(const WidokPozycji& i) {
    if (const std::optional<int> cyfry = LiczbaZCyfr(i.surowe(), 1, 9)) return *cyfry;
    if (const std::optional<int> cyfry = LiczbaZCyfr(i.wartoscBajty(), 1, 9)) return *cyfry;
    return std::llround(LiczbaNaPoczatku(i, Przecinek::KonczyLiczbe));
}
inline std::int64_t KaucjaPozycji(const WidokPozycji& i) {
    if (const std::optional<std::int64_t> grosze = GroszeProsteZBajtow(i.surowe(), true)) return *grosze;
    return Grosze(LiczbaNaPoczatku(i, Przecinek::KonczyLiczbe));
}

// The items of a stored line (from Lp to Data) as a pass hands them on, by their place from 0.
enum PoleLinii { Lp, Nazwa, Symbol, CenaLinii, IloscP, IloscW, Kaucja, Jednostka, DataLinii };
// The items of a line the printout reads (1 for the first): up to the day the line was entered.
inline std::vector<int> PierwszePolaLinii() { return {Lp + 1, Nazwa + 1, Symbol + 1, CenaLinii + 1, IloscP + 1, IloscW + 1, Kaucja + 1, Jednostka + 1, DataLinii + 1}; }

// Two items' few bytes compared with the size first and memcmp, without Qt's comparison of views.
inline bool RowneBajty(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.size())) == 0);
}

// The price of the lines gone through. A price stored as the line before stores it is not read again: a ledger
// holds few kinds of packaging, and this keeps the bytes read last, their value and the values of the usual
// quantities at it from line to line and report to report.
class CenaPoprzednia {
public:
    // The price of a line's item (an item written as the one before is the same price).
    void ustaw(const WidokPozycji& cena) {
        const QByteArrayView surowe = cena.surowe();
        if (RowneBajty(surowe, surowe_)) return;
        surowe_ = surowe;
        const QByteArrayView bajty = cena.wartoscBajty();
        if (RowneBajty(bajty, bajty_)) return;
        wartosc_ = Cena(cena.tekst());
        bajty_ = bajty;
        znane_ = 0;
    }
    double wartosc() const { return wartosc_; }
    // ZaokraglijKwote(quantity x price) in grosze, each of the quantities 0 to 63 worked out once a price.
    std::int64_t wartoscIlosci(long long ilosc) {
        if (ilosc < 0 || ilosc >= kZnanych) return Grosze(static_cast<double>(ilosc) * wartosc_);
        const std::uint64_t bit = std::uint64_t{1} << ilosc;
        if (!(znane_ & bit)) {
            wartosci_[static_cast<std::size_t>(ilosc)] = Grosze(static_cast<double>(ilosc) * wartosc_);
            znane_ |= bit;
        }
        return wartosci_[static_cast<std::size_t>(ilosc)];
    }
    // A line's figures added to `sumy` (SumyOpakowan), as SumyOpakowan::dodaj adds them.
    template <class Sumy>
    void dodaj(Sumy& sumy, long long p, long long w, std::int64_t kaucja) {
        sumy.iloscP += p;
        sumy.iloscW += w;
        sumy.wartoscP += wartoscIlosci(p);
        sumy.wartoscW += wartoscIlosci(w);
        sumy.kaucja += kaucja;
    }

private:
    static constexpr long long kZnanych = 64;
    QByteArrayView surowe_, bajty_;  // the item last set and its value's bytes
    double wartosc_ = 0;  // (an empty price is 0, as the value starts)
    std::uint64_t znane_ = ~std::uint64_t{0};  // the quantities whose values stand in wartosci_ (all 0 at 0)
    std::int64_t wartosci_[kZnanych] = {};
};

// Runs of about a quarter of a megabyte of a ledger: a large ledger is read on a few threads.
constexpr qsizetype kBajtowBiegu = qsizetype{1} << 18;

namespace detail {
// The passes over reports a thread keeps between its runs: a pass holds batches of some tens of kilobytes, and making
// one for each run and letting the runs' passes go on the calling thread afterwards (memory of another thread's
// heap) took that thread about two microseconds a run. One is taken for the items it reads, and given back, let go of
// its bytes (PrzegladRaportowOpakowan::zwolnij), to the thread that gives it back.
class PrzegladyWatku {
public:
    static std::unique_ptr<PrzegladRaportowOpakowan> wez(const std::vector<int>& pozycjeLinii) {
        std::vector<std::unique_ptr<PrzegladRaportowOpakowan>>& w = wolne();
        for (auto it = w.begin(); it != w.end(); ++it)
            if ((*it)->pozycje() == pozycjeLinii) {
                std::unique_ptr<PrzegladRaportowOpakowan> p = std::move(*it);
                w.erase(it);
                return p;
            }
        return std::make_unique<PrzegladRaportowOpakowan>(pozycjeLinii);
    }
    static void oddaj(std::unique_ptr<PrzegladRaportowOpakowan> p) {
        std::vector<std::unique_ptr<PrzegladRaportowOpakowan>>& w = wolne();
        if (w.size() >= kNajwiecej) return;  // (let go here)
        p->zwolnij();
        w.push_back(std::move(p));
    }

private:
    static constexpr std::size_t kNajwiecej = 2;
    static std::vector<std::unique_ptr<PrzegladRaportowOpakowan>>& wolne() {
        thread_local std::vector<std::unique_ptr<PrzegladRaportowOpakowan>> w;
        return w;
    }
};

// A run of a pass over a ledger's reports: the caller's Bieg, and the pass over the reports of its reader, given back
// to its thread's passes when the run is over (poBiegu, on the run's thread) or the run goes.
template <class Bieg>
struct BiegRaportow {
    Bieg bieg;
    std::unique_ptr<PrzegladRaportowOpakowan> przeglad;  // (the pass moves its runs' results)

    BiegRaportow() = default;
    BiegRaportow(BiegRaportow&&) noexcept = default;
    BiegRaportow& operator=(BiegRaportow&&) noexcept = default;
    ~BiegRaportow() { poBiegu(); }
    void poBiegu() {
        if (przeglad) PrzegladyWatku::oddaj(std::move(przeglad));
    }
};
// The report at the run's reader handed to `raport` as a group of PrzejdzGrupyWBiegach; false when it does not read
// whole.
template <class Bieg, class Raport>
bool RaportBiegu(BiegRaportow<Bieg>& b, CzytnikPozycji& c, const std::vector<int>& pozycjeLinii, Raport& raport) {
    if (!b.przeglad) b.przeglad = PrzegladyWatku::wez(pozycjeLinii);
    WidokRaportuOpakowan r;
    if (!b.przeglad->nastepny(c, r)) return false;
    raport(b.bieg, r);
    return true;
}
}  // namespace detail

// The reports of a ledger's bytes gone through as PrzejdzZestawienieOpakowan goes through them, in runs on a few
// threads: the head into `naglowek`, then `raport(bieg, r)` for each whole report on its run's thread, as views of the
// items `pozycjeLinii` of its lines (they live only while the report is handed on), `zbierz(bieg)` for the runs in
// file order here. True when the file is cut.
template <class Bieg, class Raport, class Zbierz>
bool PrzejdzRaportyWBiegach(QByteArray dane, const std::vector<int>& pozycjeLinii, NaglowekZestawieniaOpakowan& naglowek,
                            Raport&& raport, Zbierz&& zbierz) {
    CzytnikPozycji czytnik(std::move(dane));
    if (czytnik.koniec()) return false;
    if (!RekordCaly<NaglowekZestawieniaOpakowan>(CzytajRekord(czytnik, naglowek), czytnik)) return true;
    return PrzejdzGrupyWBiegach<detail::BiegRaportow<Bieg>>(
               czytnik, kBajtowBiegu, PoczatekRaportuOpakowan,
               [&](detail::BiegRaportow<Bieg>& b, CzytnikPozycji& c) { return detail::RaportBiegu(b, c, pozycjeLinii, raport); },
               [&](detail::BiegRaportow<Bieg>& b) { zbierz(b.bieg); }) != 0;
}

// The same over a ledger while it is read (`plik`, whose buffer is not taken yet), so that no thread waits for the
// whole file and each goes through its piece while the piece is in its core's cache: the head line is read here, then
// each run reads its own piece (PrzejdzGrupyCzytanychWBiegach), one a thread. A ledger whose head is not its whole
// first line is read whole first, and one found shorter than at the start (cut meanwhile) is read again with
// `caly()`, each then gone through as above. Fails as plik.czytaj() does.
template <class Bieg, class Raport, class Zbierz>
bool PrzejdzRaportyWBiegach(CzytaniePoKawalku& plik, const std::function<QByteArray()>& caly,
                            const std::vector<int>& pozycjeLinii, NaglowekZestawieniaOpakowan& naglowek, Raport&& raport,
                            Zbierz&& zbierz) {
    try {
        QByteArray bajty = plik.bufor();
        const qsizetype n = plik.dlugosc();
        // The first bytes read here, up to past the head's line by the window of a reader (no reader of an item of the
        // line looks further); the head is read from a copy of them, so that it reads as from the whole bytes.
        const qsizetype przeczytane = std::min<qsizetype>(n, 4096);
        plik.czytaj(0, przeczytane);
        const void* lf = std::memchr(bajty.constData(), '\n', static_cast<std::size_t>(przeczytane));
        const qsizetype glowa = lf ? static_cast<const char*>(lf) - bajty.constData() + 1 : n;
        if (glowa < n && glowa + 64 <= przeczytane) {
            CzytnikPozycji poczatek(bajty.first(glowa + 64));
            if (!poczatek.koniec() && RekordCaly<NaglowekZestawieniaOpakowan>(CzytajRekord(poczatek, naglowek), poczatek) &&
                poczatek.pozycja() == glowa) {
                const CzytnikPozycji czytnik = CzytnikPozycji(bajty).odPozycji(glowa);
                const auto grupa = [&](detail::BiegRaportow<Bieg>& b, CzytnikPozycji& c) {
                    return detail::RaportBiegu(b, c, pozycjeLinii, raport);
                };
                const auto zbierzBieg = [&](detail::BiegRaportow<Bieg>& b) { zbierz(b.bieg); };
                // (a ledger read whole already: no piece left to read)
                if (przeczytane == n)
                    return PrzejdzGrupyWBiegach<detail::BiegRaportow<Bieg>>(czytnik, kBajtowBiegu, PoczatekRaportuOpakowan,
                                                                             grupa, zbierzBieg) != 0;
                // one run a thread, each of a piece that stays in its core's cache
                const qsizetype watki = static_cast<qsizetype>(WatkiNaWatkach());
                const qsizetype bajtowBiegu =
                    std::clamp<qsizetype>((n - glowa + watki - 1) / watki, kBajtowBiegu / 4, kBajtowBiegu);
                return PrzejdzGrupyCzytanychWBiegach<detail::BiegRaportow<Bieg>>(plik, czytnik, bajtowBiegu,
                                                                                  PoczatekRaportuOpakowan, grupa, zbierzBieg) != 0;
            }
            naglowek = NaglowekZestawieniaOpakowan();
        }
        plik.czytaj(przeczytane, n);
        return PrzejdzRaportyWBiegach<Bieg>(std::move(bajty), pozycjeLinii, naglowek, raport, zbierz);
    } catch (const BiegNieprzeczytany& b) {
        try {
            std::rethrow_exception(b.blad);
        } catch (const CzytaniePoKawalku::Krotszy&) {
        }
    } catch (const CzytaniePoKawalku::Krotszy&) {
    }
    naglowek = NaglowekZestawieniaOpakowan();
    return PrzejdzRaportyWBiegach<Bieg>(caly(), pozycjeLinii, naglowek, raport, zbierz);
}

// The dictionary's kinds in file order (of the firm's dictionary, or of the file `plik` found for it); none when it is
// missing.
inline std::vector<WpisSlownikaOpakowan> CzytajSlownik(const Sciezka& plik) {
    return CzytajRekordy<WpisSlownikaOpakowan>(CzytajPlikJesliJest(plik), RekordUrwany::Odrzuc).rekordy;
}
inline std::vector<WpisSlownikaOpakowan> CzytajSlownik(const QString& katalogFirmy) {
    return CzytajSlownik(SciezkaSlownikaOpakowan(katalogFirmy));
}

}  // namespace opakowania
