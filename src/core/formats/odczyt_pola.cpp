#include "core/formats/odczyt_pola.h"

#include "core/common/bledy.h"

#include <cmath>
#include <limits>

namespace {

using KolumnaLiczby = QString (*)(double);
using KolumnaTekstu = QString (*)(const QString&);

QString WKolumnie(const Item& pole, KolumnaLiczby zLiczby, KolumnaTekstu zTekstu) {
    if (pole.jestLiczba()) return zLiczby(LiczbaZKropka(pole.tekst()));
    return zTekstu(pole.tekst());
}

}  // namespace

double LiczbaRegionalna(const Item& pole) { return LiczbaRegionalnaZBajtow(pole.wartoscBajty()); }

double LiczbaZKropka(const Item& pole) {
    const QByteArrayView v = pole.wartoscBajty();
    if (v.size() <= 3) {
        // Nearly every rate is a short whole number.
        int n = 0;
        qsizetype p = 0;
        while (p < v.size() && v[p] >= '0' && v[p] <= '9') n = n * 10 + (v[p++] - '0');
        if (p == v.size()) return n;
        if (p == 0 && v.size() > 0 && ((v[0] >= 'a' && v[0] <= 'z') || (v[0] >= 'A' && v[0] <= 'Z'))) return 0;
    }
    return LiczbaZKropka(pole.tekst());
}

double LiczbaZKropkaLubPrzecinkiem(const Item& pole) { return LiczbaZKropkaLubPrzecinkiem(pole.wartoscBajty()); }

double LiczbaZKropkaLubPrzecinkiem(const WidokPozycji& pole) {
    CzesciKwotyProstej k;
    if (KwotaProstaPola(pole, k)) return k.wartosc();
    return LiczbaZKropkaLubPrzecinkiem(pole.wartoscBajty());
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

double LiczbaRegionalnaLubZKropkaNaPoczatku(const WidokPozycji& pole) {
    if (const auto prosta = KwotaProstaWidoku(pole)) return *prosta;
    return LiczbaRegionalnaLubZKropkaNaPoczatku(pole.item());
}

double LiczbaWymagana(const Item& pole) {
    if (pole.pusty()) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
    return LiczbaPrzecinekLubKropka(pole);
}

double LiczbaWymagana(const WidokPozycji& pole) {
    if (const auto prosta = KwotaProstaWidoku(pole)) return *prosta;
    return LiczbaWymagana(pole.item());
}

double LiczbaRegionalnaLubZKropkaNaPoczatku(const Item& pole) {
    try {
        return LiczbaRegionalna(pole);
    } catch (const Blad&) {
        return LiczbaZKropka(pole.tekst());
    }
}

double LiczbaZPozycji(const Item& pozycja) {
    if (pozycja.jestPusty()) return 0.0;
    const QString t = pozycja.tekst();
    if (pozycja.jestLiczba()) return LiczbaZKropka(t);
    return LiczbaRegionalna(t);
}

std::optional<double> LiczbaZPozycjiBezBledu(const Item& pozycja) {
    if (pozycja.pusty()) return std::nullopt;
    if (pozycja.jestLiczba()) return LiczbaZKropka(pozycja.tekst());
    // A regional text never reads as NaN, so NaN stands for none.
    const double v = LiczbaRegionalna(pozycja.tekst(), std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v)) return std::nullopt;
    return v;
}

std::optional<double> LiczbaZPozycjiLubPustaBezBledu(const Item& pozycja) {
    if (pozycja.pusty()) return 0.0;
    return LiczbaZPozycjiBezBledu(pozycja);
}

double LiczbaZPozycjiLubPusta(const Item& pozycja) {
    const std::optional<double> v = LiczbaZPozycjiLubPustaBezBledu(pozycja);
    if (!v) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
    return *v;
}

double LiczbaPrzecinekLubKropka(const Item& pole) {
    if (pole.jestLiczba()) return LiczbaZPozycji(pole);
    if (pole.pusty()) return 0;
    if (!pole.wartoscBajty().contains('.')) {
        try {
            return LiczbaRegionalna(pole);  // the usual stored form, read off its bytes
        } catch (const Blad&) {
        }
    }
    QString t = pole.tekst().trimmed();
    if (t.isEmpty()) return 0;
    if (!t.contains(u',')) t.replace(u'.', u',');
    const double v = LiczbaRegionalna(t, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v)) throw Blad(NumerBledu::NiezgodnoscTypu, QStringLiteral("To nie jest liczba: ") + pole.tekst());
    return v;
}

QString FormatujLiczbe(const Item& pole, QStringView wzor) {
    if (pole.jestLiczba()) return FormatujLiczbe(LiczbaZKropka(pole.tekst()), wzor);
    return FormatujLiczbe(pole.tekst(), wzor);
}

float ZaokraglijKwote(const Item& kwota) { return ZaokraglijKwote(LiczbaZPozycji(kwota)); }

float ZaokraglijDoZlotych(const Item& kwota) {
    return kwota.pusty() ? 0.0f : ZaokraglijDoZlotych(LiczbaZPozycji(kwota));
}

QString FormatKwoty7(const Item& pole) { return WKolumnie(pole, FormatKwoty7, FormatKwoty7); }
QString FormatKwoty8(const Item& pole) { return WKolumnie(pole, FormatKwoty8, FormatKwoty8); }
QString FormatKwoty9(const Item& pole) { return WKolumnie(pole, FormatKwoty9, FormatKwoty9); }
QString FormatKwoty10(const Item& pole) { return WKolumnie(pole, FormatKwoty10, FormatKwoty10); }
QString FormatKwoty11(const Item& pole) { return WKolumnie(pole, FormatKwoty11, FormatKwoty11); }
QString FormatKwoty13(const Item& pole) { return WKolumnie(pole, FormatKwoty13, FormatKwoty13); }
QString FormatLiczby3(const Item& pole) { return WKolumnie(pole, FormatLiczby3, FormatLiczby3); }
QString FormatLiczby5(const Item& pole) { return WKolumnie(pole, FormatLiczby5, FormatLiczby5); }
