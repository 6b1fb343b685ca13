#include "core/records/karta_srodka.h"

#include "core/common/liczby.h"
#include "core/formats/odczyt_pola.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Header item 11 as the number of year records that follow; nothing when it is no whole number a file of
// records could hold.
std::optional<int> LiczbaRokowKarty(const NaglowekKartySrodka& n) {
    const auto liczba = LiczbaZPozycji(n.LiczbaRokow, Pusty::JakNiepoprawny, std::nothrow);
    if (!liczba || !std::isfinite(*liczba) || *liczba < 0 || *liczba > 1000000 || std::floor(*liczba) != *liczba)
        return std::nullopt;
    return static_cast<int>(*liczba);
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
    else if (!(lata = LiczbaRokowKarty(h))) wynik.przyczyna = PrzerwanieKart::LiczbaRokow;
    if (!lata) wynik.kartaPrzerwania = numer;
    return lata;
}

void PrzerwijUrwana(OdczytKartSrodkow& wynik, int numer) {
    wynik.kartaPrzerwania = numer;
    wynik.przyczyna = PrzerwanieKart::Urwana;
}

}  // namespace

OdczytKartSrodkow CzytajKartySrodkow(QByteArray dane) { return CzytajKartySrodkow(std::move(dane), {}, false); }

OdczytKartSrodkow CzytajKartySrodkow(QByteArray dane, const std::function<bool(const NaglowekKartySrodka&)>& wybrana,
                                     bool tylkoPierwsza) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    int numer = 0;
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

OdczytKartSrodkow PrzejrzyjKartySrodkow(QByteArray dane, const std::function<void(const SkrotKartySrodka&)>& naKarte) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    int numer = 0;
    SkrotKartySrodka s;
    Item miesiace;
    while (!czytnik.koniec()) {
        ++numer;
        const auto lata = LataNaglowka(czytnik, s.naglowek, &CzytajNaglowek, wynik, numer);
        if (!lata) break;
        s.lat = *lata;
        s.miesiaceRazem = 0;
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

OdczytKartSrodkow CzytajKarteSrodkaONumerze(QByteArray dane, int numer) {
    OdczytKartSrodkow wynik;
    CzytnikPozycji czytnik(std::move(dane));
    int ktora = 0;
    NaglowekKartySrodka h;
    while (!czytnik.koniec()) {
        ++ktora;
        const qsizetype start = czytnik.pozycja();
        const auto lata = LataNaglowka(czytnik, h, &CzytajNumerILataKarty, wynik, ktora);
        if (!lata) break;
        if (NumerKartySrodka(h) == numer) {
            // The card read whole from its start, as the reading of every card reads it.
            CzytnikPozycji odKarty = czytnik.odPozycji(start);
            KartaSrodka k;
            CzytajRekord(odKarty, k.naglowek);
            bool cala = true;
            k.lata.reserve(static_cast<std::size_t>(std::min(*lata, 1000)));
            for (int i = 0; i < *lata && cala; ++i)
                cala = RekordCaly<RokAmortyzacji>(CzytajRekord(odKarty, k.lata.emplace_back()), odKarty);
            if (!cala) {
                PrzerwijUrwana(wynik, ktora);
                break;
            }
            wynik.karty.push_back(std::move(k));
            break;
        }
        if (!PominPozycje(czytnik, static_cast<long long>(*lata) * LiczbaPozycjiRokuAmortyzacji)) {
            PrzerwijUrwana(wynik, ktora);
            break;
        }
    }
    return wynik;
}

int NumerKartySrodka(const NaglowekKartySrodka& naglowek) {
    const auto liczba = LiczbaZPozycji(naglowek.NumerKarty, Pusty::JakNiepoprawny, std::nothrow);
    return liczba ? Calkowita(std::round(*liczba)) : 0;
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
