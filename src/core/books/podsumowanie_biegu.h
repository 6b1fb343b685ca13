#pragma once
// The month summary of one run of a long month's entries, read on a thread of its own and added to the month's
// summary afterwards, run after run in file order, so that the month's figures are those of adding every entry to
// it one after another.
//
// The sums in grosze are whole numbers and add in any order; the summary's bound is the one thing order decides,
// so a run also adds up how large its grosze are: while all of them together stay within the bound, no sum of the
// month can have passed it on the way. The unrounded figures add doubles, whose result depends on their order:
// a run keeps its additions to each, and they are made again on the month's figure in the same order.
#include "core/common/zaokraglenia.h"

#include <cmath>
#include <cstdint>
#include <vector>

struct KontekstKsiegi;
class PolaWpisuKsiegi;
struct PodsumowanieKsiegi;
struct UkladWierszyKsiegi;
struct WierszKsiegi;

// One of the summary's sums in grosze within a run.
class SumaBiegu {
public:
    void dodaj(double kwota) { dodajGrosze(GroszeKwoty(kwota)); }
    void dodajGrosze(std::int64_t grosze) {
        const std::int64_t wielkosc = grosze < 0 ? -grosze : grosze;
        if (ponadGranica_ || wielkosc > NajwiecejGroszy - wielkosc_) {
            ponadGranica_ = true;
            return;
        }
        wielkosc_ += wielkosc;
        grosze_ += grosze;
    }
    std::int64_t grosze() const { return grosze_; }
    // The grosze added, each taken without its sign; past NajwiecejGroszy the run no longer adds up.
    std::int64_t wielkosc() const { return wielkosc_; }
    bool ponadGranica() const { return ponadGranica_; }

private:
    std::int64_t grosze_ = 0, wielkosc_ = 0;
    bool ponadGranica_ = false;
};

// One of the summary's unrounded figures within a run: its additions in their order. Adding a positive zero
// right after another changes nothing the first did not, so such a run of zeros is kept as one.
class DodawaniaBiegu {
public:
    DodawaniaBiegu& operator+=(double wartosc) {
        const bool zero = wartosc == 0 && !std::signbit(wartosc);
        if (zero && zeroNaKoncu_) return *this;
        zeroNaKoncu_ = zero;
        wartosci_.push_back(wartosc);
        return *this;
    }
    void dodajDo(double& suma) const {
        for (const double w : wartosci_) suma += w;
    }

private:
    std::vector<double> wartosci_;
    bool zeroNaKoncu_ = false;
};

// PodsumowanieKsiegi's sums and figures within a run, by the same names.
struct PodsumowanieBiegu {
    SumaBiegu przychodNetto, zakupNetto, kosztNetto;
    SumaBiegu vatPrzychodu, vatZakupu, vatKosztow, vatZakupuIKosztow;
    SumaBiegu przychodZwolniony;
    DodawaniaBiegu kosztWspolnyNetto, vatWspolny;
    DodawaniaBiegu srodkiTrwaleNetto, srodkiTrwaleVat;
    DodawaniaBiegu polowaVatSamochodu;
    DodawaniaBiegu polowkiZakupu, polowkiKosztow;
};

// The same sum of every run, `sumaBiegu(bieg)`, added to `suma`, which starts at zero; false, with `suma` unspecified,
// when the sizes of the runs' grosze together pass the bound (a running sum might have passed it on the way).
template <class Biegi, class SumaWBiegu>
bool DodajSumeBiegow(SumaKwot& suma, const Biegi& biegi, SumaWBiegu&& sumaBiegu) {
    std::int64_t wielkosc = 0;
    for (const auto& b : biegi) {
        const SumaBiegu& s = sumaBiegu(b);
        if (s.ponadGranica() || s.wielkosc() > NajwiecejGroszy - wielkosc) return false;
        wielkosc += s.wielkosc();
    }
    for (const auto& b : biegi) suma.dodajGrosze(sumaBiegu(b).grosze());
    return true;
}

// The runs of a month taken up into its summary, which starts at zero: each run's grosze added to the sums and its
// additions made again on the figures, run after run. False, with `sumy` unspecified, when the grosze of the runs
// together pass the summary's bound: the month must then be added up one entry after another.
bool DodajBiegi(PodsumowanieKsiegi& sumy, const std::vector<const PodsumowanieBiegu*>& biegi);

// The opening's and the reload's rows as UstawWierszOtwarcia and UstawWierszPrzeladowania make them, the entry's
// amounts added to the run's summary.
void UstawWierszOtwarcia(WierszKsiegi& wiersz, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                         const UkladWierszyKsiegi& uklad, PodsumowanieBiegu& sumy);
void UstawWierszPrzeladowania(WierszKsiegi& wiersz, const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k,
                              PodsumowanieBiegu& sumy);
// The entry's amounts added to the run's summary as PodsumujWpis adds them to the month's.
void PodsumujWpis(const PolaWpisuKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieBiegu& sumy);
