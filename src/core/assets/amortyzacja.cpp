/*
 * Works out the write-off figures of a fixed asset and converts between card texts, method options
 * and numbers. The edit window's code uses the same functions for showing a figure and for reading
 * a box.
 */
#include "core/assets/amortyzacja.h"

#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"

WyliczenieAmortyzacji WyliczAmortyzacje(double wartosc, double stawka) {
    WyliczenieAmortyzacji w;
    w.roczna = KwotaZaokraglona(wartosc * stawka / 100.0);
    w.miesieczna = KwotaZaokraglona(w.roczna / 12.0);
    // The divisors are already rounded: 10000 at 20 percent gives 2000 a year and 166.67 a month,
    // and 10000 / 166.67 = 59.9988 rounds to 60 months.
    if (w.miesieczna > 0) w.miesiace = KwotaZaokraglona(wartosc / w.miesieczna);
    if (w.roczna > 0) w.lata = KwotaZaokraglona(wartosc / w.roczna);
    return w;
}

int MiesiacePierwszegoRoku(const QString& dataRozpoczecia) {
    // "15-03-2024" gives month 3 and so 9 months.
    const auto miesiac = LiczbaZCyfr(QStringView(dataRozpoczecia).mid(3, 2), 2, 2);
    return 12 - miesiac.value_or(0);
}

QString RokPierwszegoZapisu(const QString& dataListy) { return dataListy.right(4); }

const QString& KodSposobuAmortyzacji(int sposob) {
    static const QString kody[] = {{}, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    // An option outside 1 to 4 takes entry 0, the empty text.
    return kody[sposob >= 1 && sposob <= 4 ? sposob : 0];
}

int SposobAmortyzacjiZKodu(const QString& kod) {
    for (int i = 1; i <= 4; ++i)
        if (kod == KodSposobuAmortyzacji(i)) return i;
    return 0;
}

// The comparison also catches a negative zero, which is replaced by plain 0.
QString TekstKwotySrodka(double wartosc) { return TekstLiczby(wartosc == 0 ? 0.0 : wartosc); }

std::optional<double> LiczbaPolaSrodka(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) return 0.0;
    if (!JestLiczbaDziesietna(tekst)) return std::nullopt;
    return LiczbaRegionalna(tekst, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
}
