#include "core/debts/sumy_dlugow.h"

#include "core/common/rownolegle.h"
#include "core/formats/biegi_rekordow.h"

#include <algorithm>

bool DlugPrzeterminowany(std::int64_t saldo, const Item& termin, const QString& kluczDnia) {
    return DlugPrzeterminowany(saldo, termin.wartoscBajty(), kluczDnia);
}

bool DlugPrzeterminowany(std::int64_t saldo, QByteArrayView termin, const QString& kluczDnia) {
    return saldo > 0 && TerminPrzed(termin, kluczDnia);
}

SumyDlugu SumyZPozycji(qsizetype start, const WidokPozycji& kwota, const std::array<const WidokPozycji*, LiczbaSplatDlugu>& splaty,
                       const WidokPozycji& termin, PlikDlugow plik, const QString& kluczDnia) {
    SumyDlugu s;
    s.start = start;
    s.splata = GroszeSplat(splaty, plik);
    s.saldo = GroszeWartosciKwoty(kwota) - s.splata;
    s.przeterminowany = DlugPrzeterminowany(s.saldo, termin.wartoscBajty(), kluczDnia);
    return s;
}

std::vector<int> PozycjeSumDlugu(std::span<const int> pola) {
    // (the last item tells a record cut by the end of the bytes, as PrzejdzWybranePolaZbioru tells it)
    std::vector<int> pozycje(pola.begin(), pola.end());
    pozycje.push_back(PozycjaKwotyDlugu);
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) pozycje.push_back(PozycjaKwotySplaty(i));
    pozycje.insert(pozycje.end(), {PozycjaTerminuSplaty, LiczbaPozycjiDlugu});
    std::sort(pozycje.begin(), pozycje.end());
    pozycje.erase(std::unique(pozycje.begin(), pozycje.end()), pozycje.end());
    return pozycje;
}

MiejscaSumDlugu::MiejscaSumDlugu(std::span<const int> pozycje) : pozycje_(pozycje) {
    kwota_ = miejsce(PozycjaKwotyDlugu);
    termin_ = miejsce(PozycjaTerminuSplaty);
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) splaty_[i] = miejsce(PozycjaKwotySplaty(i));
}

std::size_t MiejscaSumDlugu::miejsce(int pozycja) const {
    return static_cast<std::size_t>(std::lower_bound(pozycje_.begin(), pozycje_.end(), pozycja) - pozycje_.begin());
}

SumyDlugu MiejscaSumDlugu::sumy(qsizetype start, const WidokPozycji* w, PlikDlugow plik, const QString& kluczDnia) const {
    std::array<const WidokPozycji*, LiczbaSplatDlugu> kwoty{};
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) kwoty[i] = &w[splaty_[i]];
    return SumyZPozycji(start, w[kwota_], kwoty, w[termin_], plik, kluczDnia);
}

namespace {
// What a run of records gives: the sums of those kept, how many were read and where the last starts.
struct BiegSum {
    std::vector<SumyDlugu> sumy;
    int rekordow = 0;
    qsizetype ostatni = -1;
    std::vector<WidokPozycji> wybrane;  // (the chosen items of the record being looked at)
};
// A record whose repayment is not a number: the pass stops at it.
struct ZlaSplata {};
// A record without its last item, the last of the bytes: whether it is whole is told by reading it whole.
struct BezOstatniej {
    qsizetype start;
};
}  // namespace

namespace {
constexpr qsizetype BajtowBiegu = qsizetype{1} << 18;

// The sums of the records of `czytnik`'s bytes from the pass `przejdz(pozycje, praca, zbierz)` over them in runs.
template <class Przejdz>
SumyRekordowDlugow SumyWBiegach(const CzytnikPozycji& czytnik, PlikDlugow plik, const QString& kluczDnia,
                                std::span<const int> pola, const WyborSumDlugu& wybor, Przejdz&& przejdz) {
    const std::vector<int> pozycje = PozycjeSumDlugu(pola);
    const MiejscaSumDlugu miejsca(pozycje);
    const std::size_t ostatnia = pozycje.size() - 1;
    std::vector<std::size_t> miejscaPol;
    for (const int p : pola) miejscaPol.push_back(miejsca.miejsce(p));

    // One record: its sums, and whether the choice keeps it.
    const auto rekord = [&](BiegSum& bieg, const SumyDlugu& s, const WidokPozycji* w) {
        ++bieg.rekordow;
        bieg.ostatni = s.start;
        if (wybor) {
            bieg.wybrane.resize(miejscaPol.size());
            for (std::size_t k = 0; k < miejscaPol.size(); ++k) bieg.wybrane[k] = w[miejscaPol[k]];
            if (!wybor(s, bieg.wybrane.data())) return;
        }
        // (room for about as many records as a run's bytes hold, taken once)
        if (bieg.sumy.empty()) bieg.sumy.reserve(static_cast<std::size_t>(BajtowBiegu / 128));
        bieg.sumy.push_back(s);
    };
    SumyRekordowDlugow wynik;
    const auto zbierz = [&](BiegSum& bieg) {
        wynik.rekordow += bieg.rekordow;
        if (bieg.rekordow) wynik.ostatni = bieg.ostatni;
        wynik.wBiegach.push_back(std::move(bieg.sumy));
    };
    // The bytes are cut into runs read on a few threads, each by a reader of its own bytes (the items of a run
    // are made and counted there alone); the runs are taken up in order, up to the first record that cannot be
    // read.
    try {
        przejdz(pozycje, [&](BiegSum& bieg, qsizetype start, const WidokPozycji* w) {
                if (!w[ostatnia].surowe().data()) throw BezOstatniej{start};
                SumyDlugu s;
                try {
                    s = miejsca.sumy(start, w, plik, kluczDnia);
                } catch (const Blad&) {
                    throw ZlaSplata{};
                }
                rekord(bieg, s, w);
            },
            zbierz);
    } catch (const ZlaSplata&) {
        wynik.koniec.zly = wynik.rekordow + 1;
    } catch (const BezOstatniej& b) {
        // From that record on, one record after another as the plain pass reads them.
        CzytnikPozycji dalej = czytnik.odPozycji(b.start);
        BiegSum bieg;
        const KoniecSum k = PrzejdzSumyDlugow(dalej, pozycje, plik, kluczDnia,
                                              [&](const SumyDlugu& s, const WidokPozycji* w) { rekord(bieg, s, w); });
        const int przed = wynik.rekordow;
        zbierz(bieg);
        if (k.zly) wynik.koniec.zly = przed + k.zly;
        if (k.urwany) wynik.koniec.urwany = przed + k.urwany;
    }
    return wynik;
}
}  // namespace

SumyRekordowDlugow SumyRekordow(const CzytnikPozycji& czytnik, PlikDlugow plik, const QString& kluczDnia,
                                std::span<const int> pola, const WyborSumDlugu& wybor) {
    CzytnikPozycji calosc = czytnik.odPozycji(0);
    return SumyWBiegach(czytnik, plik, kluczDnia, pola, wybor, [&](const std::vector<int>& pozycje, auto&& praca, auto&& zbierz) {
        PrzejdzWybranePolaWBiegach<BiegSum>(calosc, pozycje, LiczbaPozycjiDlugu, RekordUrwany::Zostaw, BajtowBiegu,
                                            BajtyBiegow::Widok, praca, zbierz);
    });
}

std::optional<SumyRekordowDlugow> SumyRekordow(const CzytaniePoKawalku& czytanie, const CzytnikPozycji& czytnik,
                                               PlikDlugow plik, const QString& kluczDnia, std::span<const int> pola,
                                               const WyborSumDlugu& wybor) {
    CzytnikPozycji calosc = czytnik.odPozycji(0);
    try {
        return SumyWBiegach(czytnik, plik, kluczDnia, pola, wybor, [&](const std::vector<int>& pozycje, auto&& praca, auto&& zbierz) {
            PrzejdzWybranePolaCzytanychWBiegach<BiegSum>(czytanie, calosc, pozycje, LiczbaPozycjiDlugu,
                                                         RekordUrwany::Zostaw, BajtowBiegu, BajtyBiegow::Widok, praca,
                                                         zbierz);
        });
    } catch (const BiegNieprzeczytany&) {
        return std::nullopt;
    }
}
