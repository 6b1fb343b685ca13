#include "core/records/karta_normy.h"

#include <algorithm>
#include <cstring>

qsizetype LiczbaRekordowPola(const Item& pole) {
    if (pole.pusty()) return -1;
    const QByteArrayView b = pole.wartoscBajty();
    qsizetype n = 0;
    for (char c : b) {
        if (c < '0' || c > '9' || n > 100000000) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

int PrzejdzKartyNormy(QByteArray bajty, const std::function<void(const KartaNormy&)>& karta) {
    CzytnikPozycji czytnik(std::move(bajty));
    KartaNormy k;
    int numer = 0;
    while (!czytnik.koniec()) {
        ++numer;
        k.od = czytnik.pozycja();
        if (!RekordCaly<NaglowekKartyNormy>(CzytajRekord(czytnik, k.naglowek), czytnik)) return numer;
        const qsizetype n = LiczbaRekordowPola(k.naglowek.IloscPozycji);
        if (n < 0) return numer;
        k.pozycje.clear();
        k.pozycje.reserve(static_cast<std::size_t>(std::min<qsizetype>(n, 4096)));
        for (qsizetype i = 0; i < n; ++i) {
            if (czytnik.wyczerpany()) return numer;
            if (!RekordCaly<PozycjaKartyNormy>(CzytajRekord(czytnik, k.pozycje.emplace_back()), czytnik))
                return numer;
        }
        k.do_ = czytnik.pozycja();
        karta(k);
    }
    return 0;
}

std::optional<KartaNormyRozliczenia> CzytajKarteRozliczenia(CzytnikPozycji& czytnik,
                                                             const std::function<bool(const Item&)>& pasuje) {
    // Every item read (a few items stepped over cost more than read); of the header items 2, 3 and 17 kept, of
    // each row items 1 and 2.
    constexpr int kPolPozycji = LiczbaPol<PozycjaKartyNormy>();
    KartaNormyRozliczenia k;
    NaglowekKartyNormy naglowek;
    if (!RekordCaly<NaglowekKartyNormy>(CzytajRekord(czytnik, naglowek), czytnik)) return std::nullopt;
    const qsizetype n = LiczbaRekordowPola(naglowek.IloscPozycji);
    if (n < 0) return std::nullopt;
    k.nazwaWyrobu = naglowek.NazwaWyrobu;
    k.iloscSztuk = naglowek.IloscSztukWyrobu;
    PozycjaKartyNormy wiersz;
    for (qsizetype i = 0; i < n; ++i) {
        if (czytnik.wyczerpany()) return std::nullopt;
        if (CzytajRekord(czytnik, wiersz) != kPolPozycji || czytnik.ostatniaUrwana()) return std::nullopt;
        if (pasuje(wiersz.NazwaSurowca)) k.ilosc = wiersz.IloscOp;
    }
    return k;
}

bool PoczatekKartyNormy(QByteArrayView bajty, qsizetype p) {
    if (p < 2 || p >= bajty.size() || bajty[p - 1] != '\n') return false;
    const char* d = bajty.data();
    const void* lf = std::memchr(d + p, '\n', static_cast<std::size_t>(bajty.size() - p));
    const qsizetype koniec = lf ? static_cast<const char*>(lf) - d : bajty.size();
    if (koniec == p || (koniec == p + 1 && d[p] == '\r')) return false;
    if (std::memchr(d + p, ',', static_cast<std::size_t>(koniec - p))) return false;
    // the line before: a row holds six commas at least
    qsizetype q = p - 1;
    while (q > 0 && d[q - 1] != '\n') --q;
    return std::count(d + q, d + p, ',') >= LiczbaPol<PozycjaKartyNormy>() - 1;
}

OdczytKartNormy CzytajKartyNormy(QByteArray bajty) {
    OdczytKartNormy wynik;
    wynik.kartaPrzerwania = PrzejdzKartyNormy(std::move(bajty), [&](const KartaNormy& k) { wynik.karty.push_back(k); });
    return wynik;
}

bool KartaWyrobu(const KartaNormy& karta, const QString& nazwaWyrobu) {
    return karta.naglowek.NazwaWyrobu.tekst().toUpper() == nazwaWyrobu.toUpper();
}

std::vector<int> ZnajdzKartyWyrobu(const std::vector<KartaNormy>& karty, const QString& nazwaWyrobu) {
    std::vector<int> wynik;
    for (int i = 0; i < static_cast<int>(karty.size()); ++i)
        if (KartaWyrobu(karty[static_cast<std::size_t>(i)], nazwaWyrobu)) wynik.push_back(i);
    return wynik;
}

Sciezka SciezkaNorm(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"normy\\normy.dta"); }

void ZapiszKarteNormy(QByteArray& wyjscie, const NaglowekKartyNormy& naglowek,
                      const std::vector<PozycjaKartyNormy>& pozycje) {
    ZapiszRekord(wyjscie, naglowek, Ksztalt::PozycjaNaWiersz);
    for (const PozycjaKartyNormy& p : pozycje) ZapiszRekord(wyjscie, p, Ksztalt::WierszNaRekord);
}
