#include "core/goods/towary_w_zapisie.h"

#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"
#include "core/goods/pliki_towarowe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {
// A goods file holds a few hundred bytes a record: the pass over it goes in runs of a quarter of a megabyte.
constexpr qsizetype kBajtowBiegu = qsizetype{256} << 10;

// True when the last item of a record that its line end ends (the line end starting at `koniec`, the record
// at `od`) cannot be a text without its closing quote: the record holds no quote at all, or its last byte
// before the blanks and the line end is a quote that follows a byte of an item's value, so that the quote
// does not open the item. A text left open runs to the line end with no quote in it after its first byte.
bool ZamknietaPrzedKoncemLinii(const char* d, qsizetype od, qsizetype koniec) {
    qsizetype k = koniec - 1;
    while (k >= od && (d[k] == ' ' || d[k] == '\t')) --k;
    if (k < od) return true;
    if (d[k] == '"') {
        if (k == od) return false;
        const char przed = d[k - 1];
        return przed != ' ' && przed != '\t' && przed != ',' && przed != '\r' && przed != '\n';
    }
    return !std::memchr(d + od, '"', static_cast<std::size_t>(koniec - od));
}

// True when the record's bytes are those ZapiszTowary writes for it: its items joined by commas, CR LF after
// the last (the codec's rule for a record of one line, WierszeWMiejscu).
bool RekordWMiejscu(const char* d, qsizetype od, qsizetype doK) {
    if (doK - od < 2 || d[doK - 2] != '\r' || d[doK - 1] != '\n') return false;
    return WierszeWMiejscu(QByteArrayView(d + od, doK - od), 1);
}
}  // namespace

TowaryWZapisie::TowaryWZapisie(QByteArray bajty, const Sciezka& plik) : bajty_(std::move(bajty)), czytnik_(bajty_) {
    constexpr int kPol = LiczbaPol<Towar>();
    // The records as CzytajRekordy reads them: nineteen items after another until only blanks, line ends
    // and an end mark are left; a record short of items, or whose last item is cut short, stops the file.
    // One pass over the bytes in runs on threads (PrzejdzWybranePolaWBiegach) finds where the records start and
    // reads each one's number; then each record's form and last item are looked at in runs on threads: views only,
    // no item of the shared reader counted. A record's last item is cut short when the file ends right after it or
    // when it is a text a line end leaves without its closing quote, which the bytes before the next record's start
    // tell without reading the record again, but for records of unusual forms.
    struct Bieg {
        std::vector<std::uint32_t> starty;
        std::vector<double> numery;
    };
    static constexpr int kNumer[] = {1};
    {
        CzytnikPozycji c = czytnik_.odPozycji(0);
        const bool urwany = PrzejdzWybranePolaWBiegach<Bieg>(
            c, kNumer, kPol, RekordUrwany::Odrzuc, kBajtowBiegu, BajtyBiegow::Widok,
            [](Bieg& b, qsizetype start, const WidokPozycji* pola) {
                b.starty.push_back(static_cast<std::uint32_t>(start));
                b.numery.push_back(NumerTowaru(pola[0]).value_or(std::numeric_limits<double>::quiet_NaN()));
            },
            [&](Bieg& b) {
                starty_.insert(starty_.end(), b.starty.begin(), b.starty.end());
                numeryTowarow_.insert(numeryTowarow_.end(), b.numery.begin(), b.numery.end());
            });
        if (urwany) BladUrwanegoPliku(plik);
    }
    if (starty_.empty()) return;
    {
        CzytnikPozycji r = czytnik_.odPozycji(starty_.back());
        if (r.pominPola(kPol) < kPol || r.ostatniaUrwana()) BladUrwanegoPliku(plik);
        koniec_ = r.pozycja();
    }
    const char* d = bajty_.constData();
    stan_.assign(starty_.size(), 0);
    NaWatkach(starty_.size(), 4096, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            const qsizetype start = starty_[i], dalej = koniecRekordu(i);
            std::uint8_t s = RekordWMiejscu(d, start, dalej) ? kWMiejscu : 0;
            // A record ended by a comma ends with no open text: inside one a comma is part of the text.
            if (i + 1 < starty_.size() && (d[dalej - 1] == '\n' || d[dalej - 1] == '\r')) {
                const qsizetype koniecLinii = d[dalej - 1] == '\n' && dalej - 2 >= start && d[dalej - 2] == '\r' ? dalej - 2 : dalej - 1;
                if (!ZamknietaPrzedKoncemLinii(d, start, koniecLinii)) s |= kDoSprawdzenia;
            }
            stan_[i] = s;
        }
    });
    for (std::size_t i = 0; i + 1 < starty_.size(); ++i) {
        if (!(stan_[i] & kDoSprawdzenia)) continue;
        CzytnikPozycji r = czytnik_.odPozycji(starty_[i]);
        r.pominPola(kPol);
        if (r.ostatniaUrwana()) BladUrwanegoPliku(plik);
    }
}

TowaryWZapisie TowaryWZapisie::Czytaj(const BlokadaZapisu& blokada) {
    return TowaryWZapisie(blokada.czytaj(), blokada.plik());
}

TowaryWZapisie TowaryWZapisie::CzytajJesliJest(const BlokadaZapisu& blokada) {
    return TowaryWZapisie(blokada.istnieje() ? blokada.czytaj() : QByteArray(), blokada.plik());
}

Item TowaryWZapisie::pole(std::size_t i, int numer) const {
    if (numer == 1) return czytnik_.pozycjaOd(starty_.at(i));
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

long long TowaryWZapisie::numerNowego() const {
    return NumerNowegoRekordu(numeryTowarow_,
                              [](double n) { return std::isnan(n) ? std::nullopt : std::optional<double>(n); });
}

std::vector<std::size_t> TowaryWZapisie::oNumerze(double szukany) const {
    // TowarONumerze: the number read equals the one sought (a record without a number has none).
    std::vector<std::size_t> wynik;
    const std::vector<double>& n = numeryTowarow_;
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] == szukany) wynik.push_back(i);
    return wynik;
}

std::vector<std::size_t> TowaryWZapisie::oNumerach(std::vector<double> szukane) const {
    std::sort(szukane.begin(), szukane.end());
    std::vector<std::size_t> wynik;
    if (szukane.empty()) return wynik;
    const std::vector<double>& n = numeryTowarow_;
    for (std::size_t i = 0; i < n.size(); ++i) {
        const auto s = std::lower_bound(szukane.begin(), szukane.end(), n[i]);
        if (s != szukane.end() && *s == n[i]) wynik.push_back(i);
    }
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

QByteArray TowaryWZapisie::zapisz(const Zmiany& zmiany) const { return kawalki(zmiany).razem(); }

TrescZapisu TowaryWZapisie::kawalki(const Zmiany& zmiany) const {
    TrescWKawalkach wynik;
    const char* d = bajty_.constData();
    qsizetype od = -1, doK = -1;  // the run of unchanged records not yet put in
    const auto wstaw = [&] {
        if (od >= 0) wynik.cudze(QByteArrayView(d + od, doK - od));
        od = doK = -1;
    };
    auto z = zmiany.begin();
    for (std::size_t i = 0; i < size(); ++i) {
        while (z != zmiany.end() && z->first < i) ++z;
        const bool zmieniony = z != zmiany.end() && z->first == i;
        if (!zmieniony && (stan_[i] & kWMiejscu)) {
            if (od < 0) od = starty_[i];
            doK = koniecRekordu(i);
            continue;
        }
        wstaw();
        if (!zmieniony) ZapiszRekord(wynik.wlasne(), rekord(i), Ksztalt::WierszNaRekord);
        else if (z->second) ZapiszRekord(wynik.wlasne(), *z->second, Ksztalt::WierszNaRekord);
    }
    wstaw();
    return TrescZapisu(std::move(wynik), bajty_);
}

TrescZapisu TowaryWZapisie::kawalkiZmienionych(const std::map<std::size_t, Towar>& zmienione) const {
    TrescWKawalkach wynik;
    const QByteArrayView bajty(bajty_);
    qsizetype skopiowane = 0;
    for (const auto& [i, t] : zmienione) {
        const qsizetype od = starty_.at(i);
        wynik.cudze(bajty.sliced(skopiowane, od - skopiowane));
        ZapiszRekord(wynik.wlasne(), t, Ksztalt::WierszNaRekord);
        skopiowane = koniecRekordu(i);
    }
    wynik.cudze(bajty.sliced(skopiowane));
    return TrescZapisu(std::move(wynik), bajty_);
}

QByteArray TowaryWZapisie::zDopisanymi(const QByteArray& rekordy) && {
    czytnik_ = CzytnikPozycji(QByteArray());
    return ZDopisanymi(std::move(bajty_), rekordy);
}

TrescZapisu TowaryWZapisie::zDopisanymiWKawalkach(const QByteArray& rekordy) const {
    return ZDopisanymiWKawalkach(bajty_, rekordy);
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
