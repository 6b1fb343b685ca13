/*
 * Turns stored items into numbers and column texts. The readings differ in strictness:
 * LiczbaNaPoczatku takes the number a value begins with, LiczbaRegionalna and LiczbaZPozycji can
 * refuse a value with Blad, and LiczbaDokumentu also accepts typed amounts with a point for the
 * decimal comma. Overloads for WidokPozycji first try to read a plain amount straight from the
 * bytes and make an Item only when that fails and the full rules are needed.
 */
#include "core/formats/odczyt_pola.h"

#include "core/common/bledy.h"

#include <cmath>
#include <limits>

namespace {

using KolumnaLiczby = QString (*)(double);
using KolumnaTekstu = QString (*)(const QString&);

// An item that is a bare number is formatted as a double; any other text goes to the text
// formatter as it stands.
QString WKolumnie(const Item& pole, KolumnaLiczby zLiczby, KolumnaTekstu zTekstu) {
    if (pole.jestLiczba()) return zLiczby(LiczbaNaPoczatku(pole.tekst(), Przecinek::KonczyLiczbe));
    return zTekstu(pole.tekst());
}

}  // namespace

namespace {
double LiczbaZKropkaNaPoczatku(QByteArrayView v) {
    if (v.size() <= 3) {
        // Nearly every rate is a short whole number.
        int n = 0;
        // "12" gives 1 and then 12, and an empty value gives 0. Three digits at most cannot
        // overflow n. "1,5" stops at the comma and is left to the general reading below.
        qsizetype p = 0;
        while (p < v.size() && v[p] >= '0' && v[p] <= '9') n = n * 10 + (v[p++] - '0');
        if (p == v.size()) return n;
        // A value that begins with a letter has no leading number, so it gives 0 without the
        // general reading.
        if (p == 0 && v.size() > 0 && ((v[0] >= 'a' && v[0] <= 'z') || (v[0] >= 'A' && v[0] <= 'Z'))) return 0;
    }
    return LiczbaNaPoczatku(v, Przecinek::KonczyLiczbe);
}
}  // namespace

double LiczbaNaPoczatku(const Item& pole, Przecinek przecinek) {
    if (przecinek == Przecinek::KonczyLiczbe) return LiczbaZKropkaNaPoczatku(pole.wartoscBajty());
    return LiczbaNaPoczatku(pole.wartoscBajty(), Przecinek::JakKropka);
}

QString TekstLiczbyNaPoczatku(const Item& pole) { return TekstLiczby(LiczbaNaPoczatku(pole, Przecinek::JakKropka)); }

double LiczbaNaPoczatku(const WidokPozycji& pole, Przecinek przecinek) {
    if (przecinek == Przecinek::KonczyLiczbe) return LiczbaZKropkaNaPoczatku(pole.wartoscBajty());
    // k holds an amount only when KwotaProstaPola gives true.
    CzesciKwotyProstej k;
    if (KwotaProstaPola(pole, k)) return k.wartosc();
    return LiczbaNaPoczatku(pole.wartoscBajty(), Przecinek::JakKropka);
}

namespace {
// The plain amount of an item as a pass hands it on, read off its bytes as every reader reads it; nothing for any
// other value.
std::optional<double> KwotaProstaWidoku(const WidokPozycji& pole) {
    CzesciKwotyProstej k;
    if (KwotaProstaPola(pole, k)) return k.wartosc();
    return KwotaProstaZBajtow(pole.wartoscBajty());
}
}  // namespace

double LiczbaRegionalna(const Item& pole, Niepoprawny niepoprawny) {
    if (niepoprawny == Niepoprawny::Blad) return LiczbaRegionalna(pole.wartoscBajty());
    try {
        return LiczbaRegionalna(pole.wartoscBajty());
    } catch (const Blad&) {
        // The lenient mode falls back on the leading number; only Blad is caught, so other
        // exceptions still reach the caller.
        return LiczbaNaPoczatku(pole.tekst(), Przecinek::KonczyLiczbe);
    }
}

double LiczbaRegionalna(const WidokPozycji& pole, Niepoprawny niepoprawny) {
    // A plain amount comes back the same in both modes; niepoprawny matters only for the values
    // that are left.
    if (const auto prosta = KwotaProstaWidoku(pole)) return *prosta;
    return LiczbaRegionalna(pole.item(), niepoprawny);
}

namespace {
double KwotaDokumentu(const Item& pole) {
    if (pole.jestLiczba()) return LiczbaZPozycji(pole);
    if (pole.pusty()) return 0;
    // A failure here is not final: the value goes on to the text route below, which trims it and
    // reports the error itself.
    if (!pole.wartoscBajty().contains('.')) {
        try {
            return LiczbaRegionalna(pole);  // the usual stored form, read off its bytes
        } catch (const Blad&) {
        }
    }
    QString t = pole.tekst().trimmed();
    if (t.isEmpty()) return 0;
    // Only a text without a comma has its points changed: "12.50" becomes "12,50", while
    // "1.234,50" stays as it is, since changing its point would give it two commas.
    if (!t.contains(u',')) t.replace(u'.', u',');
    const std::optional<double> v = LiczbaRegionalna(t, Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow);
    if (!v) throw Blad(NumerBledu::NiezgodnoscTypu, QStringLiteral("To nie jest liczba: ") + pole.tekst());
    return *v;
}
}  // namespace

double detail::LiczbaDokumentuInnej(const Item& pole, Pusty pusty) {
    // The empty item has to be refused here, because KwotaDokumentu would count it as 0.
    if (pusty == Pusty::JakNiepoprawny && pole.pusty())
        throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
    return KwotaDokumentu(pole);
}

double LiczbaDokumentu(const WidokPozycji& pole, Pusty pusty) {
    if (const auto prosta = KwotaProstaWidoku(pole)) return *prosta;
    return LiczbaDokumentu(pole.item(), pusty);
}

double LiczbaZPozycji(const Item& pozycja, Pusty pusty) {
    // The non-throwing overload does the work for Pusty::Zero, and its missing result becomes the
    // type mismatch error.
    if (pusty == Pusty::Zero) {
        const std::optional<double> v = LiczbaZPozycji(pozycja, Pusty::Zero, std::nothrow);
        if (!v) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        return *v;
    }
    // This branch asks jestPusty, while the Pusty::Zero one asks pusty through the other overload;
    // look at both when changing what counts as empty.
    if (pozycja.jestPusty()) return 0.0;
    if (pozycja.jestLiczba()) return LiczbaNaPoczatku(pozycja.wartoscBajty(), Przecinek::KonczyLiczbe);
    return LiczbaRegionalna(pozycja.tekst());
}

std::optional<double> LiczbaZPozycji(const Item& pozycja, Pusty pusty, const std::nothrow_t&) {
    // An empty item is settled first, so the conversion below meets only items with a value.
    if (pozycja.pusty()) return pusty == Pusty::Zero ? std::optional<double>(0.0) : std::nullopt;
    if (pozycja.jestLiczba()) return LiczbaNaPoczatku(pozycja.wartoscBajty(), Przecinek::KonczyLiczbe);
    return LiczbaRegionalna(pozycja.tekst(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow);
}

QString FormatujLiczbe(const Item& pole, QStringView wzor) {
    if (pole.jestLiczba()) return FormatujLiczbe(LiczbaNaPoczatku(pole.tekst(), Przecinek::KonczyLiczbe), wzor);
    return FormatujLiczbe(pole.tekst(), wzor);
}

float ZaokraglijKwote(const Item& kwota) { return ZaokraglijKwote(LiczbaZPozycji(kwota)); }

float ZaokraglijDoZlotych(const Item& kwota) {
    // Empty is answered before the conversion, so an empty item gives 0 whatever LiczbaZPozycji
    // would do with it.
    return kwota.pusty() ? 0.0f : ZaokraglijDoZlotych(LiczbaZPozycji(kwota));
}

// Each name passed twice is an overloaded function; the parameter types of WKolumnie pick the
// double version for the first and the QString version for the second.
QString FormatKwoty7(const Item& pole) { return WKolumnie(pole, FormatKwoty7, FormatKwoty7); }
QString FormatKwoty8(const Item& pole) { return WKolumnie(pole, FormatKwoty8, FormatKwoty8); }
QString FormatKwoty9(const Item& pole) { return WKolumnie(pole, FormatKwoty9, FormatKwoty9); }
QString FormatKwoty10(const Item& pole) { return WKolumnie(pole, FormatKwoty10, FormatKwoty10); }
QString FormatKwoty11(const Item& pole) { return WKolumnie(pole, FormatKwoty11, FormatKwoty11); }
QString FormatKwoty13(const Item& pole) { return WKolumnie(pole, FormatKwoty13, FormatKwoty13); }
QString FormatLiczby3(const Item& pole) { return WKolumnie(pole, FormatLiczby3, FormatLiczby3); }
QString FormatLiczby5(const Item& pole) { return WKolumnie(pole, FormatLiczby5, FormatLiczby5); }
