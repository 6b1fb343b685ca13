#pragma once
// A quantity held as an exact decimal: ten decimal places in a whole number, so that sums and differences of
// the quantities of thousands of stock lines ("0,1" added ten times, "3,00" less "3") come out exact, as
// binary fractions do not. Quantities with more decimal places are rounded to ten, halves away from zero.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Ten decimal places of a quantity of many digits.
__extension__ typedef __int128 JednostkiIlosci;

class IloscDokladna {
public:
    IloscDokladna() = default;

    // A plain decimal text with a decimal comma or point: blanks around it, a sign, digits and a fraction
    // ("12", "-3,5", ",5", "7."); nothing for an empty text or any other text (no exponent, no thousands
    // separator, no blank inside).
    static std::optional<IloscDokladna> ZTekstu(QStringView tekst);
    // The same on the ASCII bytes of a stored value, without building a text.
    static std::optional<IloscDokladna> ZTekstu(QByteArrayView tekst);
    // The nearest exact decimal of a number that is not whole text (a single-precision sum).
    static IloscDokladna ZLiczby(double wartosc);

    IloscDokladna& operator+=(const IloscDokladna& inna) {
        jednostki_ += inna.jednostki_;
        return *this;
    }
    IloscDokladna& operator-=(const IloscDokladna& inna) {
        jednostki_ -= inna.jednostki_;
        return *this;
    }
    friend IloscDokladna operator-(IloscDokladna a, const IloscDokladna& b) { return a -= b; }
    friend bool operator==(const IloscDokladna&, const IloscDokladna&) = default;
    friend auto operator<=>(const IloscDokladna&, const IloscDokladna&) = default;

    bool zero() const { return jednostki_ == 0; }
    bool ujemna() const { return jednostki_ < 0; }
    // At least one tenth either way: -0,1 and 0,1 are, -0,05 is not.
    bool conajmniejDziesiata() const { return jednostki_ >= kDziesiata || jednostki_ <= -kDziesiata; }
    double liczba() const;
    // The shortest text with a decimal point ("12", "3.5", "-0.1") and with a decimal comma ("3,5").
    QString zKropka() const;
    QString zPrzecinkiem() const;
    // The text of zKropka written at `cel`, which has room for kNajdluzszyTekst characters; gives its length.
    static constexpr int kNajdluzszyTekst = 48;
    int zKropkaDo(char* cel) const;

private:
    template <class Widok>
    static std::optional<IloscDokladna> Czytaj(Widok tekst);
    static constexpr long long kJednostka = 10'000'000'000LL;  // one whole, in units of 10^-10
    static constexpr long long kDziesiata = kJednostka / 10;
    JednostkiIlosci jednostki_ = 0;
};
