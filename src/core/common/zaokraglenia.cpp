#include "core/common/zaokraglenia.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"

#include <cmath>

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
    const double w = std::trunc(kwota);
    return {w, DoParzystej((kwota + 0.0001 - w) * 100.0)};
}

double BezMinusaZera(double x) { return x == 0 ? 0.0 : x; }

double KwotaZaokraglonaWartosci(double kwota) {
    if (kwota == 0 || !std::isfinite(kwota)) return 0.0;
    const Rozklad r = RozlozKwote(kwota);
    return BezMinusaZera(r.calosc + r.grosze / 100.0);
}

double DoZlotych(double kwota) {
    const double w = std::trunc(kwota);
    return BezMinusaZera(kwota - w >= 0.5 ? w + 1 : w);
}

double DoDziesiatych(double kwota) {
    const double w = std::trunc(kwota);
    return BezMinusaZera(w + DoParzystej((kwota + 0.001 - w) * 10.0) / 10.0);
}

// The "0.00" text of the amount and its value read back. Away from a half grosz the pattern's rounding is
// plain arithmetic and gives the same value without building the text; lists of many goods rely on that.
// Below 10 000 000 the text's 15 digits hold the amount to a millionth of a grosz, so an amount more than
// that from a half grosz rounds the same either way; above it the text's last digit may itself reach the
// half, and only the text decides.
double PrzezWzor(double kwota, QString* tekst) {
    if (!tekst) {
        const double y = kwota * 100;
        if (std::fabs(y) < 1e9 && std::fabs(std::fabs(y - std::trunc(y)) - 0.5) > 1e-6)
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

void SumaKwot::dodajGrosze(std::int64_t grosze) {
    // Both sides are checked first, so that neither the bound nor the sum can overflow.
    if (grosze > NajwiecejGroszy || grosze < -NajwiecejGroszy || grosze_ + grosze > NajwiecejGroszy ||
        grosze_ + grosze < -NajwiecejGroszy)
        throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
    grosze_ += grosze;
}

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
