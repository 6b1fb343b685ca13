#include "core/common/zaokraglenia.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"

#include <cmath>
#include <cstdint>

namespace {

// Nearest whole number, halves to the even one, whatever rounding mode the processor is in.
double DoParzystej(double x) {
    const double dol = std::floor(x);
    const double reszta = x - dol;
    if (reszta > 0.5) return dol + 1;
    if (reszta < 0.5) return dol;
    return std::fmod(dol, 2.0) == 0 ? dol : dol + 1;
}

// The whole part and the grosze of ZaokraglijKwote's rule.
struct Rozklad {
    double calosc;
    double grosze;  // n of the rule, -100..100
};

Rozklad RozlozKwote(double kwota) {
    // Below 10^15 zł the whole part is a whole number of 64 bits and n of the rule lies within -100..113:
    // the same parts in integer steps, without the calls of trunc, floor and fmod.
    if (std::fabs(kwota) < 1e15) {
        const double w = static_cast<double>(static_cast<std::int64_t>(kwota));
        const double x = (kwota + 0.0001 - w) * 100.0;
        auto n = static_cast<std::int64_t>(x);
        if (static_cast<double>(n) > x) --n;  // the floor of x
        const double reszta = x - static_cast<double>(n);
        if (reszta > 0.5 || (reszta == 0.5 && (n & 1))) ++n;
        return {w, static_cast<double>(n)};
    }
    const double w = std::trunc(kwota);
    return {w, DoParzystej((kwota + 0.0001 - w) * 100.0)};
}

double BezMinusaZera(double x) { return x == 0 ? 0.0 : x; }

double KwotaZaokraglonaWartosci(double kwota) {
    if (kwota == 0 || !std::isfinite(kwota)) return 0.0;
    const Rozklad r = RozlozKwote(kwota);
    return BezMinusaZera(r.calosc + r.grosze / 100.0);
}

// A negative amount rounds as its positive counterpart does, so that a correction is declared to the same
// whole unit as the amount it corrects: -12,70 gives -13, -12,49 gives -12.
double DoZlotych(double kwota) {
    const double a = std::fabs(kwota);
    const double w = std::trunc(a);
    const double z = a - w >= 0.5 ? w + 1 : w;
    return BezMinusaZera(kwota < 0 ? -z : z);
}

double DoDziesiatych(double kwota) {
    const double w = std::trunc(kwota);
    return BezMinusaZera(w + DoParzystej((kwota + 0.001 - w) * 10.0) / 10.0);
}

// The "0.00" text of the amount and its value read back. The pattern rounds the amount's decimal form of
// 15 significant digits, which lies within half a unit of its 15th digit of the amount: at most
// 5e-15 x |amount|. When the amount is farther than that from every half grosz, the decimal form lies in
// the same half-grosz interval and the pattern gives the nearest grosz, which plain arithmetic finds
// without building the text; lists of many goods rely on that. With y = amount x 100 (rounded by at most
// 1.2e-16 x |y|) the test asks for twice that margin. Nearer a half, or from 100 000 000 000 zł up, the
// text decides (10 000 000,00499997 is 10000000,0050000 in 15 digits and gives 10 000 000,01).
double PrzezWzor(double kwota, QString* tekst) {
    if (!tekst) {
        const double y = kwota * 100;
        const double ay = std::fabs(y);
        if (ay < 1e13 && std::fabs(std::fabs(y - std::trunc(y)) - 0.5) > ay * 1e-14)
            return BezMinusaZera(std::round(y) / 100);
    }
    const QString t = FormatujLiczbe(kwota, u"0.00");
    if (tekst) *tekst = t;
    return LiczbaRegionalna(t);
}

// The new value of the caller's variable in ZaokraglijDoGroszyWGore.
double TysiaczneWGore(double kwota) {
    const double t = std::trunc(1000.0 * kwota);
    if (std::fmod(std::fabs(t), 10.0) == 5) return kwota + 0.001;
    return t / 1000.0;
}

double DoGroszyWGoreWynik(double nowa) {
    return LiczbaRegionalna(FormatujLiczbe(DoParzystej(nowa * 100.0) / 100.0, u"0.00"));
}

}  // namespace

double KwotaZaokraglona(double kwota) { return KwotaZaokraglonaWartosci(kwota); }

std::int64_t GroszeKwoty(double kwota) {
    if (kwota == 0) return 0;
    // Checked before any conversion: what lies beyond cannot be a whole number of grosze.
    if (!(std::fabs(kwota) <= NajwiekszaKwota)) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
    const Rozklad r = RozlozKwote(kwota);
    return static_cast<std::int64_t>(r.calosc) * 100 + static_cast<std::int64_t>(r.grosze);
}

void SumaKwot::PozaZakresem() { throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu)); }

float ZaokraglijKwote(double kwota) { return static_cast<float>(KwotaZaokraglonaWartosci(kwota)); }

float ZaokraglijKwote(const QString& kwota) {
    return kwota.isEmpty() ? 0.0f : static_cast<float>(KwotaZaokraglonaWartosci(LiczbaRegionalna(kwota)));
}

float ZaokraglijKwote(double* kwota) {
    *kwota = KwotaZaokraglonaWartosci(*kwota);
    return static_cast<float>(*kwota);
}

float ZaokraglijKwote(float* kwota) {
    *kwota = static_cast<float>(KwotaZaokraglonaWartosci(*kwota));
    return *kwota;
}

float ZaokraglijKwote(QString* kwota) {
    const double k = kwota->isEmpty() ? 0.0 : KwotaZaokraglonaWartosci(LiczbaRegionalna(*kwota));
    *kwota = TekstLiczby(k);
    return static_cast<float>(k);
}

float ZaokraglijDoZlotych(double kwota) { return static_cast<float>(DoZlotych(kwota)); }

float ZaokraglijDoZlotych(double* kwota) {
    *kwota = DoZlotych(*kwota);
    return static_cast<float>(*kwota);
}

float ZaokraglijDoZlotych(float* kwota) {
    *kwota = static_cast<float>(DoZlotych(*kwota));
    return *kwota;
}

float ZaokraglijDoZlotych(QString* kwota) {
    if (kwota->isEmpty()) return 0.0f;
    const double k = DoZlotych(LiczbaRegionalna(*kwota));
    *kwota = TekstLiczby(k);
    return static_cast<float>(k);
}

double ZaokraglijDoDziesiatych(double kwota) { return DoDziesiatych(kwota); }

double ZaokraglijDoDziesiatych(double* kwota) {
    *kwota = DoDziesiatych(*kwota);
    return *kwota;
}

float ZaokraglijDoDziesiatych(float* kwota) {
    *kwota = static_cast<float>(DoDziesiatych(*kwota));
    return *kwota;
}

QString ZaokraglijDoDziesiatych(QString* kwota) {
    *kwota = TekstLiczby(DoDziesiatych(LiczbaRegionalna(*kwota)));
    return *kwota;
}

double ZaokraglijFormatem(double kwota) { return PrzezWzor(kwota, nullptr); }

double ZaokraglijFormatem(double* kwota) {
    *kwota = PrzezWzor(*kwota, nullptr);
    return *kwota;
}

double ZaokraglijFormatem(float* kwota) {
    const double k = PrzezWzor(*kwota, nullptr);
    *kwota = static_cast<float>(k);
    return k;
}

double ZaokraglijFormatem(QString* kwota) { return PrzezWzor(LiczbaRegionalna(*kwota), kwota); }

float ZaokraglijFormatemPojedynczo(double kwota) { return static_cast<float>(ZaokraglijFormatem(kwota)); }
float ZaokraglijFormatemPojedynczo(double* kwota) { return static_cast<float>(ZaokraglijFormatem(kwota)); }
float ZaokraglijFormatemPojedynczo(float* kwota) { return static_cast<float>(ZaokraglijFormatem(kwota)); }
float ZaokraglijFormatemPojedynczo(QString* kwota) { return static_cast<float>(ZaokraglijFormatem(kwota)); }

double ZaokraglijDoGroszyWGore(double kwota) { return DoGroszyWGoreWynik(TysiaczneWGore(kwota)); }

double ZaokraglijDoGroszyWGore(double* kwota) {
    *kwota = TysiaczneWGore(*kwota);
    return DoGroszyWGoreWynik(*kwota);
}

double ZaokraglijDoGroszyWGore(QString* kwota) {
    const double nowa = TysiaczneWGore(LiczbaRegionalna(*kwota));
    *kwota = TekstLiczby(nowa);
    return DoGroszyWGoreWynik(nowa);
}

namespace {
constexpr long double kJednostekSumy = 1e10L;
}

void SumaDokladna::dodaj(double kwota) {
    const long double j = std::roundl(static_cast<long double>(kwota) * kJednostekSumy);
    if (!std::isfinite(j) || std::fabs(j) >= 1e36L) return;  // no amount of the files comes near
    jednostki_ += static_cast<JednostkiSumyDokladnej>(j);
}

double SumaDokladna::wartosc() const { return static_cast<double>(static_cast<long double>(jednostki_) / kJednostekSumy); }
