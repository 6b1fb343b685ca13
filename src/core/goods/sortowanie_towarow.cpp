// The sorts of the goods list: by name, by the price key of column 21, or by a key the caller gives, each
// keeping the order of rows of equal keys.
#include "core/goods/lista_towarow.h"

#include "core/common/kodowanie.h"
#include "core/common/liczby.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace K = KolumnaTowaru;

// The price key of column 21 as numbers: the gross sale price in grosze and the first ten characters of the
// name. Its text is the price in "######00000.00" followed by those characters, so for a price of five
// whole digits at most and not below zero (eight characters, the decimal comma always in one place) the
// texts compare as the grosze do, and then as the names. Other prices (and a changed cell 21) leave the
// sort to the texts.
// Both go into one 128-bit number with the row's place last, so that keys never tie and the rows of equal
// prices and names keep their order: the grosze (below 10 000 000, 24 bits), the ten characters as their ranks
// among the characters of the code page (one more than the rank, 0 past the end of a shorter name, so that a
// name before a longer one that begins with it), and the place (24 bits).
struct KluczCeny {
    std::uint64_t wyzej = 0, nizej = 0;
    bool operator<(const KluczCeny& k) const { return wyzej != k.wyzej ? wyzej < k.wyzej : nizej < k.nizej; }
};
constexpr std::size_t kNajwiecejWierszyKlucza = std::size_t{1} << 24;

// The grosze "######00000.00" shows for a price of the short form, or -1 when the price is not of it.
std::int64_t GroszeKlucza(double cena) {
    if (!(cena >= 0) || cena >= 99999.995) return -1;
    const double r = cena * 100;
    const double ulamek = r - std::floor(r);
    // Near a half grosz the pattern's rounding of fifteen digits decides: the text tells.
    if (std::fabs(ulamek - 0.5) < 1e-6) {
        const QString t = FormatujLiczbe(cena, u"00000.00");
        if (t.size() != 8) return -1;
        const std::optional<int> zl = LiczbaZCyfr(QStringView(t).first(5), 5, 5), gr = LiczbaZCyfr(QStringView(t).last(2), 2, 2);
        if (!zl || !gr) return -1;
        return std::int64_t{*zl} * 100 + *gr;
    }
    const auto g = static_cast<std::int64_t>(std::llround(r));
    return g < 10000000 ? g : -1;
}

// `cena(i, brutto, nazwa)` gives row i's gross sale price and name bytes, false when its cell 21 was changed.
template <class Cena>
std::optional<std::vector<std::uint32_t>> KolejnoscWgCenyLiczbowo(std::size_t n, Cena cena) {
    if (n >= kNajwiecejWierszyKlucza) return std::nullopt;
    std::vector<KluczCeny> klucze(n);
    const std::array<std::uint8_t, 256>& rangi = RangiZnakowWindows1250();
    for (std::size_t i = 0; i < n; ++i) {
        double brutto = 0;
        QByteArrayView nazwa;
        if (!cena(i, brutto, nazwa)) return std::nullopt;
        const std::int64_t grosze = GroszeKlucza(brutto);
        if (grosze < 0) return std::nullopt;
        std::uint64_t r[10] = {};
        const qsizetype dlugosc = std::min<qsizetype>(nazwa.size(), 10);
        for (qsizetype j = 0; j < dlugosc; ++j) r[j] = rangi[static_cast<unsigned char>(nazwa[j])];
        KluczCeny& k = klucze[i];
        k.wyzej = static_cast<std::uint64_t>(grosze) << 40 | r[0] << 32 | r[1] << 24 | r[2] << 16 | r[3] << 8 | r[4];
        k.nizej = r[5] << 56 | r[6] << 48 | r[7] << 40 | r[8] << 32 | r[9] << 24 | static_cast<std::uint64_t>(i);
    }
    std::sort(klucze.begin(), klucze.end());
    std::vector<std::uint32_t> kolejnosc;
    kolejnosc.reserve(klucze.size());
    for (const KluczCeny& k : klucze) kolejnosc.push_back(static_cast<std::uint32_t>(k.nizej & (kNajwiecejWierszyKlucza - 1)));
    return kolejnosc;
}

bool CenaWiersza(const WierszTowaru& w, double& brutto, QByteArrayView& nazwa) {
    for (const auto& z : w.zmienione)
        if (z.first == K::SortowanieWg) return false;
    brutto = w.cenaBruttoSprzedazy;
    nazwa = w.rekord.Nazwa.wartoscBajty();
    return true;
}

std::vector<std::uint32_t> KolejnoscWgKlucza(const std::vector<const WierszTowaru*>& wiersze,
                                             const std::function<QString(const WierszTowaru&)>& klucz) {
    std::vector<std::pair<QString, std::uint32_t>> klucze;
    klucze.reserve(wiersze.size());
    for (std::size_t i = 0; i < wiersze.size(); ++i) klucze.emplace_back(klucz(*wiersze[i]), static_cast<std::uint32_t>(i));
    std::stable_sort(klucze.begin(), klucze.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0; });
    std::vector<std::uint32_t> kolejnosc;
    kolejnosc.reserve(klucze.size());
    for (const auto& k : klucze) kolejnosc.push_back(k.second);
    return kolejnosc;
}

std::vector<const WierszTowaru*> Wskazniki(const std::vector<WierszTowaru>& wiersze) {
    std::vector<const WierszTowaru*> w;
    w.reserve(wiersze.size());
    for (const WierszTowaru& r : wiersze) w.push_back(&r);
    return w;
}

}  // namespace

// Each cycle of the order is followed once, so every row moves once and no second list of rows is made.
void UstawKolejnoscWierszy(std::vector<WierszTowaru>& wiersze, const std::vector<std::uint32_t>& kolejnosc) {
    UstawWKolejnosci(wiersze, kolejnosc);
}

std::vector<std::uint32_t> KolejnoscWierszy(const std::vector<const WierszTowaru*>& wiersze, bool wgNazwy) {
    if (!wgNazwy)
        if (auto k = KolejnoscWgCenyLiczbowo(wiersze.size(), [&](std::size_t i, double& brutto, QByteArrayView& nazwa) {
                return CenaWiersza(*wiersze[i], brutto, nazwa);
            }))
            return std::move(*k);
    const int kolumna = wgNazwy ? K::Nazwa : K::SortowanieWg;
    return KolejnoscWgKlucza(wiersze, [kolumna](const WierszTowaru& w) { return w.komorka(kolumna); });
}

std::vector<std::uint32_t> KolejnoscWierszy(const WierszeTowarow& wiersze, const std::vector<std::uint32_t>& miejsca,
                                            bool wgNazwy) {
    if (!wgNazwy)
        if (auto k = KolejnoscWgCenyLiczbowo(miejsca.size(), [&](std::size_t i, double& brutto, QByteArrayView& nazwa) {
                const std::size_t m = miejsca[i];
                const SzkicWierszaTowaru* s = wiersze.szkic(m);
                if (!s) return CenaWiersza(wiersze[m], brutto, nazwa);
                brutto = s->cenaBruttoSprzedazy;
                nazwa = wiersze.nazwaBajty(m);
                return true;
            }))
            return std::move(*k);
    std::vector<const WierszTowaru*> w;
    w.reserve(miejsca.size());
    for (std::uint32_t m : miejsca) w.push_back(&wiersze[m]);
    return KolejnoscWierszy(w, wgNazwy);
}

void SortujWiersze(std::vector<WierszTowaru>& wiersze, bool wgNazwy) {
    UstawKolejnoscWierszy(wiersze, KolejnoscWierszy(Wskazniki(wiersze), wgNazwy));
}

void SortujWgKlucza(std::vector<WierszTowaru>& wiersze, const std::function<QString(const WierszTowaru&)>& klucz) {
    UstawKolejnoscWierszy(wiersze, KolejnoscWgKlucza(Wskazniki(wiersze), klucz));
}
