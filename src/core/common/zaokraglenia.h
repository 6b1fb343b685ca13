#pragma once
// The money roundings of the whole program.
//
// A rounding takes an amount by value and returns the rounded one, in the precision each rounding gives.
// Where the program also rounds the caller's own variable, the call passes its address, so that every call
// shows whether the variable changes: a number variable receives the rounded number in its own precision,
// a text variable the general text of the rounded number with a decimal comma ("12,35"), and the result is
// returned as well.
//
//   const float wartosc = ZaokraglijKwote(ilosc * cena);  // nothing written back
//   double kwota = 1234567.891;
//   float wynik = ZaokraglijKwote(&kwota);  // kwota is 1234567.89, wynik the single 1234567.875
//
// All arithmetic is in double precision; the whole part of a value is its truncation toward zero.
//
// Sums of money go through SumaKwot, which adds the rounded amounts as whole grosze, so that a sum of
// thousands of lines holds no binary-fraction drift.
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

// Rounds to grosze: the whole part plus ((amount + 0.0001 - whole part) x 100 rounded halves-to-even) / 100.
// A blank text, the text "0" and zero give 0. Single-precision result. Allocates nothing for numbers.
float ZaokraglijKwote(double kwota);
float ZaokraglijKwote(const QString& kwota);  // a text that is not a number fails with error 13
float ZaokraglijKwote(double* kwota);
float ZaokraglijKwote(float* kwota);
float ZaokraglijKwote(QString* kwota);  // a text that is not a number fails with error 13 and stays as it was
// The double value ZaokraglijKwote leaves in a double variable.
double KwotaZaokraglona(double kwota);
// The largest amount the data files hold to the grosz: fifteen significant digits, thirteen of them before
// the comma.
inline constexpr double NajwiekszaKwota = 9999999999999.99;
inline constexpr std::int64_t NajwiecejGroszy = 999999999999999;
// The same amount as a whole number of grosze (1234567,891 gives 123456789). An amount beyond
// NajwiekszaKwota, or no number at all, fails with error 13 as an unreadable number does.
std::int64_t GroszeKwoty(double kwota);

// Rounds to whole units: a fraction of 0.5 or more goes away from zero, so that a negative amount rounds as
// its positive counterpart (-12,70 gives -13, -12,49 gives -12, -0,5 gives -1).
// A blank text gives 0 and stays blank. Single-precision result.
float ZaokraglijDoZlotych(double kwota);
float ZaokraglijDoZlotych(double* kwota);
float ZaokraglijDoZlotych(float* kwota);
float ZaokraglijDoZlotych(QString* kwota);

// Rounds to tenths with a bias of 0.001, halves to even; returns the rounded amount in the argument's own
// form (a text variable gets and returns the general text).
double ZaokraglijDoDziesiatych(double kwota);
double ZaokraglijDoDziesiatych(double* kwota);
float ZaokraglijDoDziesiatych(float* kwota);
QString ZaokraglijDoDziesiatych(QString* kwota);

// Rounds through the "0.00" text (halves away from zero on the 15-digit decimal form): a text variable
// receives that text ("2,68"), a number variable its value. Double result.
double ZaokraglijFormatem(double kwota);
double ZaokraglijFormatem(double* kwota);
double ZaokraglijFormatem(float* kwota);
double ZaokraglijFormatem(QString* kwota);
// The same with a single-precision result.
float ZaokraglijFormatemPojedynczo(double kwota);
float ZaokraglijFormatemPojedynczo(double* kwota);
float ZaokraglijFormatemPojedynczo(float* kwota);
float ZaokraglijFormatemPojedynczo(QString* kwota);

// Rounds to hundredths by the first three decimals, a thousandths digit of 5 pushed up (for the sheet of
// owners' payments). The caller's variable receives the amount cut to thousandths, or raised by 0,001 when
// that digit is 5 (0,125 leaves 0,126), not the result. Double result.
double ZaokraglijDoGroszyWGore(double kwota);
double ZaokraglijDoGroszyWGore(double* kwota);
double ZaokraglijDoGroszyWGore(QString* kwota);

// A running sum of money in whole grosze: each amount added is rounded as ZaokraglijKwote rounds it. A sum
// that would go beyond what the files hold (NajwiecejGroszy either way) fails with error 13 and keeps its
// value: no sum wraps.
// A running sum of amounts that rounds none of them: each is added as its decimal value to ten places, so
// that a hundred advances of 0,10 make 10 exactly, as a sum of doubles does not.
__extension__ typedef __int128 JednostkiSumyDokladnej;

class SumaDokladna {
public:
    void dodaj(double kwota);
    // The amounts of another sum, as if added here one by one.
    void dodaj(const SumaDokladna& inna) { jednostki_ += inna.jednostki_; }
    double wartosc() const;

private:
    JednostkiSumyDokladnej jednostki_ = 0;  // ten-thousand-millionths
};

class SumaKwot {
public:
    void dodaj(double kwota) { dodajGrosze(GroszeKwoty(kwota)); }
    void dodajGrosze(std::int64_t grosze) {
        // Both sides are checked first, so that neither the bound nor the sum can overflow.
        if (grosze > NajwiecejGroszy || grosze < -NajwiecejGroszy || grosze_ + grosze > NajwiecejGroszy ||
            grosze_ + grosze < -NajwiecejGroszy)
            PozaZakresem();
        grosze_ += grosze;
    }
    std::int64_t grosze() const { return grosze_; }
    double wartosc() const { return static_cast<double>(grosze_) / 100.0; }

private:
    [[noreturn]] static void PozaZakresem();  // error 13
    std::int64_t grosze_ = 0;
};
