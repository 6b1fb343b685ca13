#include "core/records/karta_srodka.h"

#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// Header item 11 as the number of year records that follow; nothing when it is no whole number a file of
// records could hold.
std::optional<int> LiczbaRokowKarty(const Item& lata) {
    const auto liczba = LiczbaZPozycji(lata, Pusty::JakNiepoprawny, std::nothrow);
    if (!liczba || !std::isfinite(*liczba) || *liczba < 0 || *liczba > 1000000 || std::floor(*liczba) != *liczba)
        return std::nullopt;
    return static_cast<int>(*liczba);
}

// A bare whole number of one to nine digits as an item stands in the bytes; nothing for any other form, which
// the number readers take (a pass over the cards reads items 1 and 11 of each header so without a text).
std::optional<int> CyfryPola(const WidokPozycji& pole) { return LiczbaZCyfr(pole.surowe(), 1, 9); }

// The number of year records of header item 11, as LiczbaRokowKarty reads it.
std::optional<int> LiczbaRokowPola(const WidokPozycji& pole) {
    if (const auto cyfry = CyfryPola(pole); cyfry && *cyfry <= 1000000) return cyfry;
    return LiczbaRokowKarty(pole.item());
}

// The card number of header item 1, as NumerKartySrodka reads it.
int NumerKartyPola(const WidokPozycji& pole) {
    if (const auto cyfry = CyfryPola(pole)) return *cyfry;
    NaglowekKartySrodka h;
    h.NumerKarty = pole.item();
    return NumerKartySrodka(h);
}

// Steps over `pozycji` items as a loop of CzytnikPozycji::pomin() would, and tells whether they were all there
// and the last of them was not cut short.
bool PominPozycje(CzytnikPozycji& czytnik, long long pozycji) {
    long long przeczytane = 0;
    while (przeczytane < pozycji) {
        const int porcja = static_cast<int>(std::min<long long>(pozycji - przeczytane, 1 << 30));
        const int n = czytnik.pominPola(porcja);
        przeczytane += n;
        if (n < porcja) break;
    }
    return przeczytane == pozycji && !(pozycji > 0 && czytnik.ostatniaUrwana());
}

// A year record of which only item 13 (the months) is made: false when it is not whole.
bool CzytajMiesiaceRoku(CzytnikPozycji& czytnik, Item& miesiace) {
    Item* const pole[] = {&miesiace};
    int n = czytnik.pominPola(12);
    if (n == 12) n += czytnik.czytajPola(pole, 1);
    if (n == 13) n += czytnik.pominPola(1);
    return n == LiczbaPozycjiRokuAmortyzacji && !czytnik.ostatniaUrwana();
}

// A header of which only items 1 and 11 are made: false when it is not whole.
bool CzytajNumerILataKarty(CzytnikPozycji& czytnik, NaglowekKartySrodka& h) {
    Item* const numer[] = {&h.NumerKarty};
    Item* const lata[] = {&h.LiczbaRokow};
    int n = czytnik.czytajPola(numer, 1);
    if (n == 1) n += czytnik.pominPola(9);
    if (n == 10) n += czytnik.czytajPola(lata, 1);
    if (n == 11) n += czytnik.pominPola(12);
    return n == LiczbaPozycjiNaglowkaKarty && !czytnik.ostatniaUrwana();
}

bool CzytajNaglowek(CzytnikPozycji& czytnik, NaglowekKartySrodka& h) {
    return RekordCaly<NaglowekKartySrodka>(CzytajRekord(czytnik, h), czytnik);
}

// The header of card `numer` read by `czytaj` (whole, or only the items a reading needs) and the number of
// its year records; nothing when reading stops at it, with where and why in `wynik`.
std::optional<int> LataNaglowka(CzytnikPozycji& czytnik, NaglowekKartySrodka& h,
                                bool (*czytaj)(CzytnikPozycji&, NaglowekKartySrodka&), OdczytKartSrodkow& wynik, int numer) {
    std::optional<int> lata;
    if (!czytaj(czytnik, h)) wynik.przyczyna = PrzerwanieKart::Urwana;
    else if (!(lata = LiczbaRokowKarty(h.LiczbaRokow))) wynik.przyczyna = PrzerwanieKart::LiczbaRokow;
    if (!lata) wynik.kartaPrzerwania = numer;
    return lata;
}

void PrzerwijUrwana(OdczytKartSrodkow& wynik, int numer) {
    wynik.kartaPrzerwania = numer;
    wynik.przyczyna = PrzerwanieKart::Urwana;
}

// The fields of a record in file order, for WidokPozycji::Przypisz.
template <class Rekord, std::size_t N = static_cast<std::size_t>(LiczbaPol<Rekord>())>
std::array<Item*, N> PolaRekordu(Rekord& r) {
    std::array<Item*, N> pola{};
    std::size_t i = 0;
    std::apply([&](auto&... pole) { ((pola[i++] = &pole), ...); }, r.pola());
    return pola;
}

std::vector<int> PozycjeOd1(int ile) {
    std::vector<int> p(static_cast<std::size_t>(ile));
    for (int i = 0; i < ile; ++i) p[static_cast<std::size_t>(i)] = i + 1;
    return p;
}

// The items `p` (1 for the first, ascending) with `pozycja` among them.
std::vector<int> DolaczPozycje(std::vector<int> p, int pozycja) {
    if (std::find(p.begin(), p.end(), pozycja) == p.end()) {
        p.push_back(pozycja);
        std::sort(p.begin(), p.end());
    }
    return p;
}

// The cards of a file one after another, each read in the window pass of PrzejdzWybranePola: its header as a batch
// of one record, its year records as batches of their number, the items chosen of each handed on as views. A card
// the pass reads whole is the card the readings record by record read whole. Where the pass could read otherwise
// (a card cut, one whose item 11 is no number of records, the end of the bytes inside a card) it stops with the
// reader put back at the card's start, for the reading record by record to go on from there.
class PrzegladKart {
public:
    enum Stan { Karta, Koniec, Inaczej };

    // `polaNaglowka` and `polaRoku`: the items (1 for the first, ascending) taken of each header and each year
    // record; item 11 of the header is taken in any case, and the last item of a year when none is asked for.
    // With `lataPominiete` the year records are stepped over as items (and checked whole as a run of items only),
    // as PominPozycje steps over them: nothing is taken of them, and only the start of the first year is kept.
    // With `polaOstatniego` (the same way) those items of the last year are taken as well (ostatni()), in the same
    // pass: rok(i) then covers the years before it only.
    PrzegladKart(CzytnikPozycji& czytnik, std::vector<int> polaNaglowka, std::vector<int> polaRoku, bool lataPominiete = false,
                 std::vector<int> polaOstatniego = {})
        : czytnik_(czytnik), lataPominiete_(lataPominiete), ostatniCaly_(!polaOstatniego.empty()),
          pozycjeNaglowka_(DolaczPozycje(std::move(polaNaglowka), 11)), pozycjeOstatniego_(std::move(polaOstatniego)),
          naglowek_(pozycjeNaglowka_, LiczbaPozycjiNaglowkaKarty),
          rok_(polaRoku.empty() ? std::vector<int>{LiczbaPozycjiRokuAmortyzacji} : polaRoku, LiczbaPozycjiRokuAmortyzacji),
          ostatni_(ostatniCaly_ ? pozycjeOstatniego_ : std::vector<int>{LiczbaPozycjiRokuAmortyzacji},
                   LiczbaPozycjiRokuAmortyzacji) {
        // (a batch holds as many records as its items have room for)
        naglowek_.pola.resize(static_cast<std::size_t>(naglowek_.ile));
        ostatni_.pola.resize(static_cast<std::size_t>(ostatni_.ile));
        miejsceLat_ = naglowek_.miejsce[10];
    }

    Stan nastepna() {
        if (czytnik_.koniec()) return Koniec;
        przed_ = czytnik_;
        start_ = czytnik_.pozycja();
        naglowek_.koniec = naglowek_.urwany = false;
        if (!czytnik_.czytajWybrane(naglowek_) || naglowek_.rekordow != 1 || naglowek_.urwany) return cofnij();
        const auto lata = LiczbaRokowPola(naglowek_.pola[static_cast<std::size_t>(miejsceLat_)]);
        if (!lata) return cofnij();
        lat_ = *lata;
        widokiLat_.clear();
        startyLat_.clear();
        // (with the last year taken whole, the years before it are the run of the batches of rok_)
        const bool ostatniOsobno = ostatniCaly_ && lat_ > 0;
        if (lataPominiete_) {
            if (lat_ > 0) {
                startyLat_.push_back(czytnik_.pozycja());
                // (without the last year taken whole, all the years in one step)
                const int krokow = ostatniOsobno ? lat_ - 1 : lat_;
                if (!PominPozycje(czytnik_, static_cast<long long>(krokow) * LiczbaPozycjiRokuAmortyzacji)) return cofnij();
                if (ostatniOsobno && !czytajOstatni()) return cofnij();
            }
            koniec_ = czytnik_.pozycja();
            return Karta;
        }
        for (int zostalo = ostatniOsobno ? lat_ - 1 : lat_; zostalo > 0;) {
            const int partia = std::min(zostalo, PartiaWybranychPol::Rekordow);
            rok_.pola.resize(static_cast<std::size_t>(partia) * static_cast<std::size_t>(rok_.ile));
            rok_.koniec = rok_.urwany = false;
            if (!czytnik_.czytajWybrane(rok_) || rok_.urwany || rok_.rekordow != partia) return cofnij();
            widokiLat_.insert(widokiLat_.end(), rok_.pola.begin(), rok_.pola.begin() + rok_.rekordow * rok_.ile);
            startyLat_.insert(startyLat_.end(), rok_.starty, rok_.starty + rok_.rekordow);
            zostalo -= rok_.rekordow;
        }
        if (ostatniOsobno && !czytajOstatni()) return cofnij();
        koniec_ = czytnik_.pozycja();
        return Karta;
    }

    // The card read last: the header item taken k-th (from 0), the items of year i (from 0) as taken, where it
    // starts and where the next card starts.
    const WidokPozycji& naglowek(int k) const { return naglowek_.pola[static_cast<std::size_t>(k)]; }
    const WidokPozycji* rok(int i) const { return widokiLat_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(rok_.ile); }
    // The items taken of the last year, when the pass takes them and the card has years.
    const WidokPozycji* ostatni() const { return ostatni_.pola.data(); }
    // The items the pass takes of each header and of the last year, in the order naglowek(k) and ostatni() give them.
    const std::vector<int>& pozycjeNaglowka() const { return pozycjeNaglowka_; }
    const std::vector<int>& pozycjeOstatniego() const { return pozycjeOstatniego_; }
    qsizetype startRoku(int i) const { return startyLat_[static_cast<std::size_t>(i)]; }
    // Where the first year starts (also with the years stepped over), while the card has years.
    qsizetype startPierwszegoRoku() const { return startyLat_.front(); }
    int lat() const { return lat_; }
    qsizetype start() const { return start_; }
    qsizetype koniec() const { return koniec_; }

private:
    Stan cofnij() {
        czytnik_ = przed_;
        return Inaczej;
    }
    // The last year as a batch of one record, every item of it.
    bool czytajOstatni() {
        ostatni_.koniec = ostatni_.urwany = false;
        if (!czytnik_.czytajWybrane(ostatni_) || ostatni_.urwany || ostatni_.rekordow != 1) return false;
        startyLat_.push_back(ostatni_.starty[0]);
        return true;
    }

    CzytnikPozycji& czytnik_;
    bool lataPominiete_, ostatniCaly_;
    std::vector<int> pozycjeNaglowka_, pozycjeOstatniego_;
    CzytnikPozycji przed_{QByteArray()};
    PartiaWybranychPol naglowek_, rok_, ostatni_;
    int miejsceLat_ = 0;
    int lat_ = 0;
    qsizetype start_ = 0, koniec_ = 0;
    std::vector<WidokPozycji> widokiLat_;
    std::vector<qsizetype> startyLat_;
};

}  // namespace

OdczytKartSrodkow CzytajKartySrodkow(QByteArray dane) { return CzytajKartySrodkow(std::move(dane), {}, false); }

OdczytKartSrodkow CzytajKartySrodkow(QByteArray dane, const std::function<bool(const NaglowekKartySrodka&)>& wybrana,
                                     bool tylkoPierwsza) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    int numer = 0;
    {
        PrzegladKart przeglad(czytnik, PozycjeOd1(LiczbaPozycjiNaglowkaKarty), PozycjeOd1(LiczbaPozycjiRokuAmortyzacji));
        while (przeglad.nastepna() == PrzegladKart::Karta) {
            ++numer;
            KartaSrodka karta;
            const auto naglowek = PolaRekordu(karta.naglowek);
            WidokPozycji::Przypisz(naglowek.data(), &przeglad.naglowek(0), LiczbaPozycjiNaglowkaKarty);
            if (wybrana && !wybrana(karta.naglowek)) continue;
            karta.lata.resize(static_cast<std::size_t>(przeglad.lat()));
            for (int i = 0; i < przeglad.lat(); ++i) {
                const auto pola = PolaRekordu(karta.lata[static_cast<std::size_t>(i)]);
                WidokPozycji::Przypisz(pola.data(), przeglad.rok(i), LiczbaPozycjiRokuAmortyzacji);
            }
            wynik.karty.push_back(std::move(karta));
            if (tylkoPierwsza) return wynik;
        }
    }
    // From a card the pass could read otherwise, record by record.
    while (!czytnik.koniec()) {
        ++numer;
        KartaSrodka karta;
        const auto lata = LataNaglowka(czytnik, karta.naglowek, &CzytajNaglowek, wynik, numer);
        if (!lata) break;
        bool cala = true;
        const bool brana = !wybrana || wybrana(karta.naglowek);
        if (brana) {
            karta.lata.reserve(static_cast<std::size_t>(std::min(*lata, 1000)));
            for (int i = 0; i < *lata && cala; ++i)
                cala = RekordCaly<RokAmortyzacji>(CzytajRekord(czytnik, karta.lata.emplace_back()), czytnik);
        } else {
            cala = PominPozycje(czytnik, static_cast<long long>(*lata) * LiczbaPozycjiRokuAmortyzacji);
        }
        if (!cala) {
            PrzerwijUrwana(wynik, numer);
            break;
        }
        if (!brana) continue;
        wynik.karty.push_back(std::move(karta));
        if (tylkoPierwsza) break;
    }
    return wynik;
}

SkrotKartySrodka SkrotKarty(const KartaSrodka& karta) {
    SkrotKartySrodka s;
    s.naglowek = karta.naglowek;
    s.lat = static_cast<int>(karta.lata.size());
    if (!karta.lata.empty()) {
        s.pierwszy = karta.lata.front();
        s.ostatni = karta.lata.back();
    }
    for (const auto& rok : karta.lata) s.miesiaceRazem += LiczbaNaPoczatku(rok.IloscMiesiecyWRoku, Przecinek::KonczyLiczbe);
    return s;
}

double MiesiaceLatKarty(const Item& wartoscPierwszego, int lat) {
    double razem = 0;
    Item za = wartoscPierwszego;
    int pomin = 10;  // the items of the first year up to its item 13
    for (int i = 0; i < lat; ++i) {
        WidokPozycji miesiace;
        za.widokiZa(pomin, &miesiace, 1);
        razem += LiczbaNaPoczatku(miesiace, Przecinek::KonczyLiczbe);
        za = miesiace.item();
        pomin = 13;  // item 14 of the year and items 1 to 12 of the next
    }
    return razem;
}

namespace {

// The pass of the cards for SkrotKartySrodka: the items of the header `pola` names, of the years before the last the
// initial value and the months, and the items of the last year it names; without the months the years before the
// last are stepped over, the first read from where it starts.
PrzegladKart PrzegladSkrotow(CzytnikPozycji& czytnik, const PolaSkrotuKart& pola) {
    const auto albo = [](const std::vector<int>& p, int wszystkich) { return p.empty() ? PozycjeOd1(wszystkich) : p; };
    std::vector<int> ostatniego = DolaczPozycje(albo(pola.ostatniego, LiczbaPozycjiRokuAmortyzacji), 2);
    if (pola.zMiesiacami) ostatniego = DolaczPozycje(std::move(ostatniego), 13);
    std::vector<int> naglowka = albo(pola.naglowka, LiczbaPozycjiNaglowkaKarty);
    if (pola.zMiesiacami) return PrzegladKart(czytnik, std::move(naglowka), {2, 13}, false, std::move(ostatniego));
    return PrzegladKart(czytnik, std::move(naglowka), {}, true, std::move(ostatniego));
}

// The place of item `pozycja` among the items `pozycje` taken of a record (it is one of them).
std::size_t Miejsce(const std::vector<int>& pozycje, int pozycja) {
    return static_cast<std::size_t>(std::lower_bound(pozycje.begin(), pozycje.end(), pozycja) - pozycje.begin());
}

// The fields of a SkrotKartySrodka that a pass (of PrzegladSkrotow) sets at every card: those of the items it takes of
// the header and of the last year, in the order it gives their views. Found once for the pass's cards.
struct PolaSkrotu {
    std::array<Item*, LiczbaPozycjiNaglowkaKarty> naglowek{};
    std::array<Item*, LiczbaPozycjiRokuAmortyzacji> ostatni{};
    int ileNaglowka = 0, ileOstatniego = 0;
    std::size_t wartoscOstatniego = 0, miesiaceOstatniego = 0;  // where the last year's items 2 and 13 are among its views

    PolaSkrotu(SkrotKartySrodka& s, const PrzegladKart& przeglad) {
        const auto wybrane = [](Item* const* pola, const std::vector<int>& pozycje, Item** wybrane) {
            for (std::size_t k = 0; k < pozycje.size(); ++k) wybrane[k] = pola[pozycje[k] - 1];
            return static_cast<int>(pozycje.size());
        };
        ileNaglowka = wybrane(PolaRekordu(s.naglowek).data(), przeglad.pozycjeNaglowka(), naglowek.data());
        ileOstatniego = wybrane(PolaRekordu(s.ostatni).data(), przeglad.pozycjeOstatniego(), ostatni.data());
        wartoscOstatniego = Miejsce(przeglad.pozycjeOstatniego(), 2);
        miesiaceOstatniego = Miejsce(przeglad.pozycjeOstatniego(), 13);
    }
};

// The card `przeglad` (of PrzegladSkrotow) read last as SkrotKartySrodka: the items of the header it takes, the
// initial value of its first year, the months of every year when they are read and the items of its last year it
// takes.
void SkrotZPrzegladu(const PrzegladKart& przeglad, const CzytnikPozycji& czytnik, SkrotKartySrodka& s,
                     const PolaSkrotu& pola, bool zMiesiacami) {
    WidokPozycji::Przypisz(pola.naglowek.data(), &przeglad.naglowek(0), pola.ileNaglowka);
    s.lat = przeglad.lat();
    s.miesiaceRazem = 0;
    s.miesiaceWBajtach = !zMiesiacami && s.lat > 0;
    if (s.lat > 0) {
        const WidokPozycji* const rokOstatni = przeglad.ostatni();
        if (zMiesiacami) {
            for (int i = 0; i + 1 < s.lat; ++i) s.miesiaceRazem += LiczbaNaPoczatku(przeglad.rok(i)[1], Przecinek::KonczyLiczbe);
            s.miesiaceRazem += LiczbaNaPoczatku(rokOstatni[pola.miesiaceOstatniego], Przecinek::KonczyLiczbe);
        }
        // (the other items of `pierwszy` are never set; the items taken of the last year set those of `ostatni`)
        if (s.lat == 1) {
            s.pierwszy.WartoscPoczatkowa = rokOstatni[pola.wartoscOstatniego].item();
        } else if (zMiesiacami) {
            s.pierwszy.WartoscPoczatkowa = przeglad.rok(0)[0].item();
        } else {
            WidokPozycji wartosc;
            czytnik.widokiOd(przeglad.startPierwszegoRoku(), 1, &wartosc, 1);
            s.pierwszy.WartoscPoczatkowa = wartosc.item();
        }
        WidokPozycji::Przypisz(pola.ostatni.data(), rokOstatni, pola.ileOstatniego);
    } else {
        s.pierwszy = RokAmortyzacji();
        s.ostatni = RokAmortyzacji();
    }
}

// Whether the line at `p` looks like a card's header: its first item a bare number, where a year record's
// first item is a quoted year. Only a guess where to split a file among threads; the parts' readings tell
// whether the guess held.
bool WygladaNaNaglowek(QByteArrayView d, qsizetype p) { return p < d.size() && d[p] >= '0' && d[p] <= '9'; }

}  // namespace

std::vector<qsizetype> CzesciKartSrodkow(QByteArrayView dane, qsizetype bajtowCzesci) {
    std::vector<qsizetype> starty;
    for (qsizetype start : StartyBiegow(dane, 0, bajtowCzesci)) {
        if (!starty.empty() && start <= starty.back()) continue;
        if (start > 0)
            while (start < dane.size() && !WygladaNaNaglowek(dane, start)) {
                const auto* lf = static_cast<const char*>(std::memchr(dane.data() + start, '\n', static_cast<std::size_t>(dane.size() - start)));
                start = lf ? lf - dane.data() + 1 : dane.size();
            }
        if (start < dane.size() && (starty.empty() || start > starty.back())) starty.push_back(start);
    }
    if (starty.empty()) starty.push_back(0);
    return starty;
}

namespace {

// The bytes of a part of a file for its reader: [poczatek, koniec) of the file, as `dane` holds them (a copy of
// the part's own, or a view of the file's buffer).
struct BajtyCzesci {
    qsizetype poczatek = 0, koniec = 0;
    QByteArray dane;
};

// The parts of a file on the threads (NaWatkach), `czesci` of them, part c being the bytes that `bajty(c)` gives
// (BajtyCzesci, made ready on the part's thread), each read by the PrzegladKart `nowyPrzeglad(czytnik)` makes over
// a reader of them of its thread's own (see core/common/rownolegle.h). `naCzesc(c, czytnik, poczatek)`, called on
// the part's thread before its cards, gives what is called with the pass at each card of part c, in file order.
// True when every part read as whole cards ending where the next part starts.
template <class Bajty, class NowyPrzeglad, class NaCzesc>
bool NaCzesciachKartOd(std::size_t czesci, Bajty&& bajty, NowyPrzeglad&& nowyPrzeglad, NaCzesc&& naCzesc) {
    std::vector<char> cale(czesci, 0);
    NaWatkach(czesci, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t c = od; c < do_; ++c) {
            BajtyCzesci b = bajty(c);
            const qsizetype poczatek = b.poczatek, koniec = b.koniec;
            CzytnikPozycji czytnik(std::move(b.dane));
            auto naKarte = naCzesc(c, std::as_const(czytnik), poczatek);
            PrzegladKart przeglad = nowyPrzeglad(czytnik);
            PrzegladKart::Stan stan;
            qsizetype doKonca = 0;
            while ((stan = przeglad.nastepna()) == PrzegladKart::Karta) {
                naKarte(std::as_const(przeglad));
                doKonca = przeglad.koniec();
            }
            // A part before the last holds whole cards up to its very end: the next card starts right there.
            cale[c] = stan == PrzegladKart::Koniec && (c + 1 == czesci || doKonca == koniec - poczatek);
        }
    });
    return std::all_of(cale.begin(), cale.end(), [](char c) { return c != 0; });
}

// The same of the parts of `dane` that `starty` gives (CzesciKartSrodkow).
template <class NowyPrzeglad, class NaCzesc>
bool NaCzesciachKart(QByteArrayView dane, const std::vector<qsizetype>& starty, bool kopie, NowyPrzeglad&& nowyPrzeglad,
                     NaCzesc&& naCzesc) {
    const auto bajty = [&](std::size_t c) {
        const qsizetype od = starty[c], do_ = c + 1 < starty.size() ? starty[c + 1] : dane.size();
        const char* const d = dane.data() + od;
        return BajtyCzesci{od, do_, kopie ? QByteArray(d, do_ - od) : QByteArray::fromRawData(d, do_ - od)};
    };
    return NaCzesciachKartOd(starty.size(), bajty, nowyPrzeglad, naCzesc);
}

// Where the parts of a file being read start, each found once by whichever of the two parts it bounds asks first
// (so that the two see one boundary even where the file changed in between): part r from the first line that looks
// like a card's header after its share of the file's length. The shares shrink from the first part to the last
// (part r starts at 1 - (1 - r/czesci)^2 of the length, the first twice the mean and the last a small piece), so
// that the threads, which take the parts in order, take small ones last and finish close together. zakres(c) reads
// the bytes of part c into their place in the reading's buffer; granice(c) only gives where they are.
class CzesciCzytanychKart {
public:
    CzesciCzytanychKart(const CzytaniePoKawalku& plik, std::size_t czesci)
        : plik_(plik), czesci_(czesci), granice_(new std::atomic<qsizetype>[czesci]) {
        for (std::size_t r = 0; r < czesci; ++r) granice_[r].store(r == 0 ? 0 : -1, std::memory_order_relaxed);
    }
    std::pair<qsizetype, qsizetype> granice(std::size_t c) const {
        const qsizetype od = granica(c);
        const qsizetype do_ = c + 1 < czesci_ ? granica(c + 1) : plik_.dlugosc();
        return {od, std::max(od, do_)};
    }
    std::pair<qsizetype, qsizetype> zakres(std::size_t c) const {
        const auto [od, do_] = granice(c);
        if (do_ > od) plik_.czytaj(od, do_);
        return {od, do_};
    }

private:
    qsizetype granica(std::size_t r) const {
        qsizetype g = granice_[r].load(std::memory_order_acquire);
        if (g >= 0) return g;
        const qsizetype n = plik_.dlugosc();
        const double reszta = 1.0 - static_cast<double>(r) / static_cast<double>(czesci_);
        const auto udzial = static_cast<qsizetype>(static_cast<double>(n) * (1.0 - reszta * reszta));
        const qsizetype znaleziona = plik_.poLinii(std::min(udzial, n), [](char c) { return c >= '0' && c <= '9'; });
        g = -1;
        return granice_[r].compare_exchange_strong(g, znaleziona, std::memory_order_acq_rel) ? znaleziona : g;
    }

    const CzytaniePoKawalku& plik_;
    std::size_t czesci_;
    std::unique_ptr<std::atomic<qsizetype>[]> granice_;
};

// The pass of PrzejrzyjCzesciKartSrodkow at each card of a part: the card as SkrotKartySrodka.
auto SkrotyCzesci(const std::function<void(std::size_t czesc, const SkrotKartySrodka&)>& naKarte, bool zMiesiacami) {
    return [&naKarte, zMiesiacami](std::size_t c, const CzytnikPozycji& czytnik, qsizetype) {
        return [&naKarte, &czytnik, c, zMiesiacami, s = SkrotKartySrodka(),
                pola = std::optional<PolaSkrotu>()](const PrzegladKart& przeglad) mutable {
            // (the fields of this object's own `s`, found at the first card: the object stays where it is from then on)
            if (!pola) pola.emplace(s, przeglad);
            SkrotZPrzegladu(przeglad, czytnik, s, *pola, zMiesiacami);
            naKarte(c, s);
        };
    };
}

}  // namespace

bool PrzejrzyjCzesciKartSrodkow(const QByteArray& dane, const std::vector<qsizetype>& starty, bool kopie,
                                const std::function<void(std::size_t czesc, const SkrotKartySrodka&)>& naKarte,
                                const PolaSkrotuKart& pola) {
    return NaCzesciachKart(dane, starty, kopie, [&pola](CzytnikPozycji& czytnik) { return PrzegladSkrotow(czytnik, pola); },
                           SkrotyCzesci(naKarte, pola.zMiesiacami));
}

std::size_t LiczbaCzesciCzytanychKart(qsizetype dlugosc, qsizetype bajtowCzesci) {
    return static_cast<std::size_t>(std::max<qsizetype>(1, dlugosc / std::max<qsizetype>(bajtowCzesci, 1)));
}

bool PrzejrzyjCzesciKartSrodkow(const CzytaniePoKawalku& plik, const QByteArray& bufor, std::size_t czesci, bool kopie,
                                const std::function<void(std::size_t czesc, const SkrotKartySrodka&)>& naKarte,
                                const PolaSkrotuKart& pola) {
    const CzesciCzytanychKart granice(plik, czesci);
    // With `kopie` each part is read straight into a buffer of its own, kept to be put into `bufor` when the file
    // is to be read again from there.
    std::vector<BajtyCzesci> wlasne(kopie ? czesci : 0);
    const auto bajty = [&](std::size_t c) {
        if (!kopie) {
            const auto [od, do_] = granice.zakres(c);
            return BajtyCzesci{od, do_, QByteArray::fromRawData(bufor.constData() + od, do_ - od)};
        }
        const auto [od, do_] = granice.granice(c);
        QByteArray dane(do_ - od, Qt::Uninitialized);
        plik.czytajDo(dane.data(), od, do_ - od);
        return wlasne[c] = BajtyCzesci{od, do_, std::move(dane)};
    };
    const bool cale = NaCzesciachKartOd(czesci, bajty, [&pola](CzytnikPozycji& czytnik) { return PrzegladSkrotow(czytnik, pola); },
                                        SkrotyCzesci(naKarte, pola.zMiesiacami));
    if (!cale)
        for (const BajtyCzesci& b : wlasne) plik.wstaw(b.poczatek, b.dane);
    return cale;
}

OdczytKartSrodkow PrzejrzyjKartySrodkow(QByteArray dane, const std::function<void(const SkrotKartySrodka&)>& naKarte,
                                        bool zMiesiacami) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    int numer = 0;
    SkrotKartySrodka s;
    Item miesiace;
    {
        PrzegladKart przeglad = PrzegladSkrotow(czytnik, PolaSkrotuKart{{}, {}, zMiesiacami});
        const PolaSkrotu pola(s, przeglad);
        while (przeglad.nastepna() == PrzegladKart::Karta) {
            ++numer;
            SkrotZPrzegladu(przeglad, czytnik, s, pola, zMiesiacami);
            naKarte(s);
        }
    }
    // From a card the pass could read otherwise, record by record.
    while (!czytnik.koniec()) {
        ++numer;
        const auto lata = LataNaglowka(czytnik, s.naglowek, &CzytajNaglowek, wynik, numer);
        if (!lata) break;
        s.lat = *lata;
        s.miesiaceRazem = 0;
        s.miesiaceWBajtach = false;
        s.pierwszy = RokAmortyzacji();
        s.ostatni = RokAmortyzacji();
        bool cala = true;
        for (int i = 0; i < *lata && cala; ++i) {
            if (i == 0 || i == *lata - 1) {
                RokAmortyzacji& rok = i == 0 ? s.pierwszy : s.ostatni;
                cala = RekordCaly<RokAmortyzacji>(CzytajRekord(czytnik, rok), czytnik);
                s.miesiaceRazem += LiczbaNaPoczatku(rok.IloscMiesiecyWRoku, Przecinek::KonczyLiczbe);
            } else {
                cala = CzytajMiesiaceRoku(czytnik, miesiace);
                s.miesiaceRazem += LiczbaNaPoczatku(miesiace, Przecinek::KonczyLiczbe);
            }
        }
        if (!cala) {
            PrzerwijUrwana(wynik, numer);
            break;
        }
        if (*lata == 1) s.ostatni = s.pierwszy;
        naKarte(s);
    }
    return wynik;
}

namespace {

// The card `ktora` (1 for the first) of `lat` years that starts at `start` of the reader's bytes, read whole as
// the reading of every card reads it, into `wynik`.
void CzytajKarteOd(const CzytnikPozycji& czytnik, qsizetype start, int lat, int ktora, OdczytKartSrodkow& wynik) {
    CzytnikPozycji odKarty = czytnik.odPozycji(start);
    KartaSrodka k;
    CzytajRekord(odKarty, k.naglowek);
    bool cala = true;
    k.lata.reserve(static_cast<std::size_t>(std::min(lat, 1000)));
    for (int i = 0; i < lat && cala; ++i) cala = RekordCaly<RokAmortyzacji>(CzytajRekord(odKarty, k.lata.emplace_back()), odKarty);
    if (!cala) PrzerwijUrwana(wynik, ktora);
    else wynik.karty.push_back(std::move(k));
}

// The search of CzytajKarteSrodkaONumerze shared among the threads, a part of the file each (CzesciKartSrodkow):
// true, with the card in `wynik` when one bears `numer`, when every part before the one holding the first such
// card (every part, when none does) read as whole cards ending where the next part starts.
// The parts are `czesci`, part c the bytes [od, do_) of the reader's that `zakres(c)` gives (and makes ready) on its
// thread.
template <class Zakres>
bool SzukajKartyWCzesciach(const CzytnikPozycji& czytnik, int numer, OdczytKartSrodkow& wynik, std::size_t ileCzesci,
                           Zakres&& zakres) {
    const QByteArrayView dane = czytnik.bajty();
    struct Czesc {
        bool cala = false;
        int kart = 0;                // the cards read before the one found, or all of them
        qsizetype znaleziona = -1;  // where the first card bearing the number starts
        int lat = 0;
    };
    std::vector<Czesc> czesci(ileCzesci);
    NaWatkach(ileCzesci, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t c = od; c < do_; ++c) {
            const auto [poczatek, koniec] = zakres(c);
            CzytnikPozycji wlasny(QByteArray::fromRawData(dane.data() + poczatek, koniec - poczatek));
            PrzegladKart przeglad(wlasny, {1, 11}, {}, true);
            Czesc& cz = czesci[c];
            PrzegladKart::Stan stan;
            qsizetype doKonca = 0;
            while ((stan = przeglad.nastepna()) == PrzegladKart::Karta) {
                if (NumerKartyPola(przeglad.naglowek(0)) == numer) {
                    cz.znaleziona = poczatek + przeglad.start();
                    cz.lat = przeglad.lat();
                    break;
                }
                ++cz.kart;
                doKonca = przeglad.koniec();
            }
            cz.cala = cz.znaleziona < 0 && stan == PrzegladKart::Koniec && (c + 1 == ileCzesci || doKonca == koniec - poczatek);
        }
    });
    int kart = 0;
    for (const Czesc& cz : czesci) {
        if (cz.znaleziona >= 0) {
            CzytajKarteOd(czytnik, cz.znaleziona, cz.lat, kart + cz.kart + 1, wynik);
            return true;
        }
        if (!cz.cala) return false;
        kart += cz.kart;
    }
    return true;
}

// The search of CzytajKarteSrodkaONumerze one card after another, of a file the parts could read otherwise.
OdczytKartSrodkow SzukajKartyPoKolei(CzytnikPozycji& czytnik, int numer) {
    OdczytKartSrodkow wynik;
    int ktora = 0;
    NaglowekKartySrodka h;
    {
        PrzegladKart przeglad(czytnik, {1, 11}, {}, true);
        while (przeglad.nastepna() == PrzegladKart::Karta) {
            ++ktora;
            if (NumerKartyPola(przeglad.naglowek(0)) != numer) continue;
            CzytajKarteOd(czytnik, przeglad.start(), przeglad.lat(), ktora, wynik);
            return wynik;
        }
    }
    // From a card the pass could read otherwise, record by record.
    while (!czytnik.koniec()) {
        ++ktora;
        const qsizetype start = czytnik.pozycja();
        const auto lata = LataNaglowka(czytnik, h, &CzytajNumerILataKarty, wynik, ktora);
        if (!lata) break;
        if (NumerKartySrodka(h) == numer) {
            CzytajKarteOd(czytnik, start, *lata, ktora, wynik);
            break;
        }
        if (!PominPozycje(czytnik, static_cast<long long>(*lata) * LiczbaPozycjiRokuAmortyzacji)) {
            PrzerwijUrwana(wynik, ktora);
            break;
        }
    }
    return wynik;
}

}  // namespace

OdczytKartSrodkow CzytajKarteSrodkaONumerze(QByteArray dane, int numer) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    const std::vector<qsizetype> starty = CzesciKartSrodkow(czytnik.bajty());
    const qsizetype n = czytnik.bajty().size();
    const auto zakres = [&](std::size_t c) {
        return std::pair<qsizetype, qsizetype>(starty[c], c + 1 < starty.size() ? starty[c + 1] : n);
    };
    if (SzukajKartyWCzesciach(czytnik, numer, wynik, starty.size(), zakres)) return wynik;
    return SzukajKartyPoKolei(czytnik, numer);
}

OdczytKartSrodkow CzytajKarteSrodkaONumerze(const CzytaniePoKawalku& plik, QByteArray bufor, int numer) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji czytnik(std::move(bufor));
    const std::size_t czesci = LiczbaCzesciCzytanychKart(plik.dlugosc());
    const CzesciCzytanychKart granice(plik, czesci);
    if (SzukajKartyWCzesciach(czytnik, numer, wynik, czesci, [&](std::size_t c) { return granice.zakres(c); })) return wynik;
    return SzukajKartyPoKolei(czytnik, numer);
}

int NumerKartySrodka(const NaglowekKartySrodka& naglowek) {
    const auto liczba = LiczbaZPozycji(naglowek.NumerKarty, Pusty::JakNiepoprawny, std::nothrow);
    return liczba ? Calkowita(std::round(*liczba)) : 0;
}

namespace {

// The cards of a map, of a part of the file or of all of it, and what tells whether they stand as the writer
// writes them.
struct KartyMapy {
    std::vector<MiejsceKartySrodka> karty;
    std::size_t rekordow = 0;
    bool wierszami = true;  // every record ends with CR LF

    // The card the pass read last, of the bytes `d` that start `poczatek` into the file.
    void dodaj(const PrzegladKart& przeglad, const char* d, qsizetype poczatek) {
        const auto poCRLF = [d](qsizetype k) { return k >= 2 && d[k - 2] == '\r' && d[k - 1] == '\n'; };
        karty.push_back({NumerKartyPola(przeglad.naglowek(0)), poczatek + przeglad.start(), poczatek + przeglad.koniec()});
        rekordow += 1 + static_cast<std::size_t>(przeglad.lat());
        for (int i = 0; i < przeglad.lat(); ++i) wierszami &= poCRLF(przeglad.startRoku(i));
        wierszami &= poCRLF(przeglad.koniec());
    }
};

}  // namespace

MapaKartSrodkow MapaKart(const QByteArray& dane) {
    KartyMapy wszystkie;
    bool cale;
    {
        // The parts of the file on the threads; their cards one after another when every part read whole.
        const std::vector<qsizetype> starty = CzesciKartSrodkow(dane);
        std::vector<KartyMapy> czesci(starty.size());
        cale = NaCzesciachKart(dane, starty, false, [](CzytnikPozycji& czytnik) { return PrzegladKart(czytnik, {1, 11}, {}); }, [&](std::size_t c, const CzytnikPozycji& czytnik, qsizetype poczatek) {
            return [&cz = czesci[c], d = czytnik.bajty().data(), poczatek](const PrzegladKart& przeglad) { cz.dodaj(przeglad, d, poczatek); };
        });
        if (cale) {
            std::size_t kart = 0;
            for (const KartyMapy& cz : czesci) kart += cz.karty.size();
            wszystkie.karty.reserve(kart);
            for (const KartyMapy& cz : czesci) {
                wszystkie.karty.insert(wszystkie.karty.end(), cz.karty.begin(), cz.karty.end());
                wszystkie.rekordow += cz.rekordow;
                wszystkie.wierszami &= cz.wierszami;
            }
        }
    }
    if (!cale) {
        CzytnikPozycji czytnik(dane);
        PrzegladKart przeglad(czytnik, {1, 11}, {});
        PrzegladKart::Stan stan;
        while ((stan = przeglad.nastepna()) == PrzegladKart::Karta) wszystkie.dodaj(przeglad, dane.constData(), 0);
        cale = stan == PrzegladKart::Koniec;
    }
    MapaKartSrodkow mapa;
    mapa.karty = std::move(wszystkie.karty);
    mapa.wFormiePisarza = cale && wszystkie.wierszami && WierszeWMiejscu(QByteArrayView(dane).first(mapa.koniec()), wszystkie.rekordow);
    return mapa;
}

const MiejsceKartySrodka* MapaKartSrodkow::karta(int numer) const {
    for (const auto& k : karty)
        if (k.numer == numer) return &k;
    return nullptr;
}

KartaSrodka KartaOd(const QByteArray& dane, qsizetype start) {
    CzytnikPozycji czytnik(dane);
    czytnik = czytnik.odPozycji(start);
    KartaSrodka k;
    CzytajRekord(czytnik, k.naglowek);
    const auto lata = LiczbaRokowKarty(k.naglowek.LiczbaRokow);
    k.lata.resize(static_cast<std::size_t>(lata.value_or(0)));
    for (auto& rok : k.lata) CzytajRekord(czytnik, rok);
    return k;
}

void ZapiszKarteSrodka(QByteArray& wyjscie, const KartaSrodka& karta) {
    ZapiszRekord(wyjscie, karta.naglowek, Ksztalt::WierszNaRekord);
    for (const auto& rok : karta.lata) ZapiszRekord(wyjscie, rok, Ksztalt::WierszNaRekord);
}

QByteArray ZapiszKartySrodkow(const std::vector<KartaSrodka>& karty) {
    QByteArray wynik;
    for (const auto& k : karty) ZapiszKarteSrodka(wynik, k);
    return wynik;
}

Sciezka SciezkaPlikuSrodkow(const QString& katalogFirmy, PlikSrodkow plik) {
    return ZnajdzSciezkeTworzac(katalogFirmy, plik == PlikSrodkow::SrodkiT ? QStringLiteral("SrodkiTrwale\\SrodkiT.dta")
                                                                           : QStringLiteral("SrodkiTrwale\\SrodkiU.dta"));
}

QString OpisPrzerwaniaKart(const Sciezka& plik, const OdczytKartSrodkow& odczyt) {
    const QString dlaczego = odczyt.przyczyna == PrzerwanieKart::LiczbaRokow
                                 ? QStringLiteral("liczba lat karty nie jest liczbą całkowitą")
                                 : QStringLiteral("zbiór kończy się wewnątrz karty");
    return QStringLiteral("Zbiór ") + plik.pelna() + QStringLiteral(" jest uszkodzony - odczyt przerwany na karcie nr ") +
           QString::number(odczyt.kartaPrzerwania) + QStringLiteral(" (") + dlaczego +
           QStringLiteral("). Zbiór nie zostanie zapisany, dopóki nie da się go odczytać w całości.");
}
