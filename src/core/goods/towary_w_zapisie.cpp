#include "core/goods/towary_w_zapisie.h"

#include "core/goods/pliki_towarowe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

TowaryWZapisie::TowaryWZapisie(QByteArray bajty, const Sciezka& plik) : bajty_(std::move(bajty)), czytnik_(bajty_) {
    constexpr int kPol = LiczbaPol<Towar>();
    CzytnikPozycji c = czytnik_.odPozycji(0);
    // Room for the records of a goods file's usual size; the lists grow past it as they must.
    starty_.reserve(static_cast<std::size_t>(bajty_.size() / 128) + 1);
    numery_.reserve(starty_.capacity());
    // The records as CzytajRekordy reads them: nineteen items after another until only blanks, line ends
    // and an end mark are left; a record short of items, or whose last item is cut short, stops the file.
    while (!c.koniec()) {
        const qsizetype start = c.pozycja();
        if (c.pominPola(kPol) < kPol || c.ostatniaUrwana()) BladUrwanegoPliku(plik);
        starty_.push_back(start);
        numery_.push_back(c.pozycjaOd(start));
    }
    koniec_ = c.pozycja();
}

TowaryWZapisie TowaryWZapisie::Czytaj(const BlokadaZapisu& blokada) {
    return TowaryWZapisie(blokada.czytaj(), blokada.plik());
}

TowaryWZapisie TowaryWZapisie::CzytajJesliJest(const BlokadaZapisu& blokada) {
    return TowaryWZapisie(blokada.istnieje() ? blokada.czytaj() : QByteArray(), blokada.plik());
}

Item TowaryWZapisie::pole(std::size_t i, int numer) const {
    if (numer == 1) return numery_.at(i);
    CzytnikPozycji c = czytnik_.odPozycji(starty_.at(i));
    for (int k = 1; k < numer; ++k) c.nastepnySam();
    return c.nastepnySam();
}

Towar TowaryWZapisie::rekord(std::size_t i) const {
    CzytnikPozycji c = czytnik_.odPozycji(starty_.at(i));
    Towar t;
    CzytajRekord(c, t);
    return t;
}

std::vector<Towar> TowaryWZapisie::wszystkie() const {
    std::vector<Towar> wynik;
    wynik.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) wynik.push_back(rekord(i));
    return wynik;
}

const std::vector<double>& TowaryWZapisie::numeryTowarow() const {
    if (numeryTowarow_.size() == size()) return numeryTowarow_;
    numeryTowarow_.clear();
    numeryTowarow_.reserve(size());
    Towar t;
    for (std::size_t i = 0; i < size(); ++i) {
        t.Nr = numery_[i];
        numeryTowarow_.push_back(NumerTowaru(t).value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    return numeryTowarow_;
}

long long TowaryWZapisie::numerNowego() const {
    return NumerNowegoRekordu(numeryTowarow(),
                              [](double n) { return std::isnan(n) ? std::nullopt : std::optional<double>(n); });
}

std::vector<std::size_t> TowaryWZapisie::oNumerze(double szukany) const {
    // TowarONumerze: the number read equals the one sought (a record without a number has none).
    std::vector<std::size_t> wynik;
    const std::vector<double>& n = numeryTowarow();
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] == szukany) wynik.push_back(i);
    return wynik;
}

std::vector<std::size_t> TowaryWZapisie::zawierajace(const std::vector<QByteArray>& wzory) const {
    std::vector<std::size_t> wynik;
    for (const QByteArray& w : wzory) {
        if (w.isEmpty()) {
            wynik.resize(size());
            for (std::size_t i = 0; i < size(); ++i) wynik[i] = i;
            return wynik;
        }
        const SzukanieBajtow szukanie(bajty_, w);
        for (qsizetype p = szukanie.nastepne(0); p >= 0; p = szukanie.nastepne(p + 1)) {
            // The record the place lies in; a place past the last record's end lies in none.
            if (p + w.size() > koniec_) break;
            const auto r = std::upper_bound(starty_.begin(), starty_.end(), p);
            if (r == starty_.begin()) continue;
            wynik.push_back(static_cast<std::size_t>(r - starty_.begin() - 1));
        }
    }
    std::sort(wynik.begin(), wynik.end());
    wynik.erase(std::unique(wynik.begin(), wynik.end()), wynik.end());
    return wynik;
}

SzukanieBajtow::SzukanieBajtow(QByteArrayView bajty, QByteArrayView wzor) : bajty_(bajty), wzor_(wzor) {
    std::array<int, 256> ile{};
    for (const char c : bajty.first(std::min<qsizetype>(bajty.size(), 65536))) ++ile[static_cast<unsigned char>(c)];
    for (qsizetype i = 1; i < wzor.size(); ++i)
        if (ile[static_cast<unsigned char>(wzor[i])] < ile[static_cast<unsigned char>(wzor[rzadki_])]) rzadki_ = i;
}

qsizetype SzukanieBajtow::nastepne(qsizetype od) const {
    if (wzor_.isEmpty()) return od <= bajty_.size() ? od : -1;
    const char* d = bajty_.data();
    const qsizetype n = bajty_.size(), m = wzor_.size();
    const char szukany = wzor_[rzadki_];
    for (qsizetype p = od + rzadki_; p + m - rzadki_ <= n;) {
        const void* f = std::memchr(d + p, szukany, static_cast<std::size_t>(n - (m - rzadki_) + 1 - p));
        if (!f) return -1;
        p = static_cast<const char*>(f) - d;
        if (std::memcmp(d + p - rzadki_, wzor_.data(), static_cast<std::size_t>(m)) == 0) return p - rzadki_;
        ++p;
    }
    return -1;
}

bool TowaryWZapisie::wMiejscu(std::size_t i) const {
    // An item holds no line end (a line end ends even an unclosed text), so the separators of a record whose
    // only line end is the CR LF after its last item are commas.
    const char* d = bajty_.constData();
    const qsizetype od = starty_[i], doK = koniecRekordu(i);
    if (doK - od < 2 || d[doK - 2] != '\r' || d[doK - 1] != '\n') return false;
    const auto n = static_cast<std::size_t>(doK - 2 - od);
    return !std::memchr(d + od, '\n', n) && !std::memchr(d + od, '\r', n);
}

QByteArray TowaryWZapisie::zapisz(const Zmiany& zmiany) const {
    QByteArray wynik;
    wynik.reserve(bajty_.size() + static_cast<qsizetype>(zmiany.size()) * 256);
    const char* d = bajty_.constData();
    qsizetype od = -1, doK = -1;  // the run of unchanged records not yet put in
    const auto wstaw = [&] {
        if (od >= 0) wynik.append(d + od, doK - od);
        od = doK = -1;
    };
    auto z = zmiany.begin();
    for (std::size_t i = 0; i < size(); ++i) {
        while (z != zmiany.end() && z->first < i) ++z;
        const bool zmieniony = z != zmiany.end() && z->first == i;
        if (!zmieniony && wMiejscu(i)) {
            if (od < 0) od = starty_[i];
            doK = koniecRekordu(i);
            continue;
        }
        wstaw();
        if (!zmieniony) ZapiszRekord(wynik, rekord(i), Ksztalt::WierszNaRekord);
        else if (z->second) ZapiszRekord(wynik, *z->second, Ksztalt::WierszNaRekord);
    }
    wstaw();
    return wynik;
}

QByteArray TowaryWZapisie::zDopisanymi(const QByteArray& rekordy) && {
    numery_.clear();
    czytnik_ = CzytnikPozycji(QByteArray());
    return ZDopisanymi(std::move(bajty_), rekordy);
}

namespace {
// The five bytes Windows-1250 leaves undefined: each reads as the replacement character.
bool Nieokreslony(unsigned char b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }
}  // namespace

bool TekstyRowne1250(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    if (a.isEmpty() || std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.size())) == 0) return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y && !(Nieokreslony(x) && Nieokreslony(y))) return false;
    }
    return true;
}

bool ZNieokreslonymi1250(QByteArrayView bajty) {
    return std::any_of(bajty.begin(), bajty.end(), [](char c) { return Nieokreslony(static_cast<unsigned char>(c)); });
}
