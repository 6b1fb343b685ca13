#include "core/assets/amortyzacja.h"

#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"

WyliczenieAmortyzacji WyliczAmortyzacje(double wartosc, double stawka) {
    WyliczenieAmortyzacji w;
    w.roczna = KwotaZaokraglona(wartosc * stawka / 100.0);
    w.miesieczna = KwotaZaokraglona(w.roczna / 12.0);
    if (w.miesieczna > 0) w.miesiace = KwotaZaokraglona(wartosc / w.miesieczna);
    if (w.roczna > 0) w.lata = KwotaZaokraglona(wartosc / w.roczna);
    return w;
}

int MiesiacePierwszegoRoku(const QString& dataRozpoczecia) {
    const auto miesiac = LiczbaZCyfr(QStringView(dataRozpoczecia).mid(3, 2), 2, 2);
    return 12 - miesiac.value_or(0);
}

QString RokPierwszegoZapisu(const QString& dataListy) { return dataListy.right(4); }

QString TekstKwotySrodka(double wartosc) { return TekstLiczby(wartosc == 0 ? 0.0 : wartosc); }

double KwotaSrodka(const Item& pole) { return LiczbaPrzecinekLubKropka(pole); }

double LiczbaWiodacaSrodka(const Item& pole) { return LiczbaZKropka(pole.tekst()); }

std::optional<double> LiczbaPolaSrodka(const QString& tekst) {
    if (tekst.trimmed().isEmpty()) return 0.0;
    if (!JestLiczbaDziesietna(tekst)) return std::nullopt;
    return LiczbaRegionalnaLubZKropkaLubPustaSkonczona(tekst);
}
