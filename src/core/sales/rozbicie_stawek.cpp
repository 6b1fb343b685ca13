#include "core/sales/rozbicie_stawek.h"

#include "core/common/formaty.h"
#include "core/common/zaokraglenia.h"

double RozbicieStawek::nettoPrzed() const {
    double s = 0;
    for (const Suma& k : klasy) s += k.nettoPrzed;
    return s;
}
double RozbicieStawek::nettoPo() const {
    double s = 0;
    for (const Suma& k : klasy) s += k.nettoPo;
    return s;
}
// A class without VAT never receives a VAT sum, so the VAT totals are the sums of all classes.
double RozbicieStawek::vatPrzed() const {
    double s = 0;
    for (const Suma& k : klasy) s += k.vatPrzed;
    return s;
}
double RozbicieStawek::vatPo() const {
    double s = 0;
    for (const Suma& k : klasy) s += k.vatPo;
    return s;
}

RozbicieStawek RozbijNaStawki(const std::vector<KlasaStawki>& klasy, const std::vector<LiniaStawki>& przed,
                              const std::vector<LiniaStawki>& po) {
    RozbicieStawek r;
    r.klasy.resize(klasy.size());
    const auto dodaj = [&](const LiniaStawki& l, bool poKorekcie) {
        (poKorekcie ? r.bruttoPo : r.bruttoPrzed) += l.brutto;
        for (std::size_t i = 0; i < klasy.size(); ++i) {
            if (klasy[i].stawka != l.stawka) continue;
            RozbicieStawek::Suma& s = r.klasy[i];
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
            const double v = ZaokraglijKwote(s.vatPo - s.vatPrzed);
            wiersze << klasy[i].poczatek + FormatKwoty11(n) + u'|' + FormatKwoty9(v) + u'|' + FormatKwoty13(n + v) + u'|';
        } else {
            wiersze << klasy[i].poczatek + FormatKwoty11(n) + QStringLiteral("|    x    |") + FormatKwoty13(n) + u'|';
        }
    }
    return wiersze;
}
