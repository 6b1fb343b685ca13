/*
 * Adds up invoice lines by VAT class before and after a correction, then turns the differences
 * into printed rows. RozbijNaStawki fills one Suma per class at the same index as in klasy, and
 * WierszeRozbicia pairs the two by that index, so both calls need the same class list in the same
 * order.
 */
#include "core/sales/rozbicie_stawek.h"

#include "core/common/formaty.h"
#include "core/common/zaokraglenia.h"

namespace {
double SumaKlas(const std::vector<RozbicieStawek::Suma>& klasy, double RozbicieStawek::Suma::*pole) {
    double s = 0;
    for (const RozbicieStawek::Suma& k : klasy) s += k.*pole;
    return s;
}
}  // namespace

double RozbicieStawek::nettoPrzed() const { return SumaKlas(klasy, &Suma::nettoPrzed); }
double RozbicieStawek::nettoPo() const { return SumaKlas(klasy, &Suma::nettoPo); }
// A class without VAT never receives a VAT sum, so the VAT totals are the sums of all classes.
double RozbicieStawek::vatPrzed() const { return SumaKlas(klasy, &Suma::vatPrzed); }
double RozbicieStawek::vatPo() const { return SumaKlas(klasy, &Suma::vatPo); }

RozbicieStawek RozbijNaStawki(const std::vector<KlasaStawki>& klasy, const std::vector<LiniaStawki>& przed,
                              const std::vector<LiniaStawki>& po) {
    RozbicieStawek r;
    r.klasy.resize(klasy.size());
    // The gross is added before the class search, so with an unmatched line the gross totals can
    // differ from the sum of the printed rows.
    const auto dodaj = [&](const LiniaStawki& l, bool poKorekcie) {
        (poKorekcie ? r.bruttoPo : r.bruttoPrzed) += l.brutto;
        for (std::size_t i = 0; i < klasy.size(); ++i) {
            // Rates are compared as exact text, so "23" does not match a class written "23%".
            if (klasy[i].stawka != l.stawka && !klasy[i].inne.contains(l.stawka)) continue;
            RozbicieStawek::Suma& s = r.klasy[i];
            // Set even for zero amounts, so a class whose changes cancel out still gets its row.
            s.linie = true;
            (poKorekcie ? s.nettoPo : s.nettoPrzed) += l.netto;
            if (klasy[i].zVat) (poKorekcie ? s.vatPo : s.vatPrzed) += l.brutto - l.netto;
            return;  // one class only: the first that matches
        }
    };
    for (const LiniaStawki& l : przed) dodaj(l, false);
    for (const LiniaStawki& l : po) dodaj(l, true);
    return r;
}

QStringList WierszeRozbicia(const std::vector<KlasaStawki>& klasy, const RozbicieStawek& r) {
    QStringList wiersze;
    for (std::size_t i = 0; i < klasy.size(); ++i) {
        const RozbicieStawek::Suma& s = r.klasy[i];
        if (!s.linie) continue;
        const double n = ZaokraglijKwote(s.nettoPo - s.nettoPrzed);
        if (klasy[i].zVat) {
            // Gross is the sum of the two rounded differences, so the printed row adds up: net 100
            // to 80 and gross 123 to 98.40 give -20, -4.60 and -24.60.
            const double v = ZaokraglijKwote(s.vatPo - s.vatPrzed);
            wiersze << klasy[i].poczatek + FormatKwoty11(n) + u'|' + FormatKwoty9(v) + u'|' + FormatKwoty13(n + v) + u'|';
        } else {
            wiersze << klasy[i].poczatek + FormatKwoty11(n) + klasy[i].bezVat + FormatKwoty13(n) + u'|';
        }
    }
    return wiersze;
}
