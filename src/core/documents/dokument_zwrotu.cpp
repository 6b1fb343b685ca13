/*
 * Builds the paths of a month's return documents and of their counter, and turns both between
 * bytes and values. The counter grows by one line per document, so its last line holds the current
 * number. NumerZwrotuTekst gives the same four digits to the counter line and the file name.
 */
#include "core/documents/dokument_zwrotu.h"

#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"

Sciezka SciezkaLicznikaZwrotow(const QString& katalogFirmy, const QString& okres) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("Zwroty\\NumerZw") + okres + QStringLiteral(".dta"));
}

Sciezka SciezkaDokumentuZwrotu(const QString& katalogFirmy, const QString& okres, int numer) {
    return ZnajdzSciezke(katalogFirmy,
                         QStringLiteral("Zwroty\\Zw") + okres + NumerZwrotuTekst(numer) + QStringLiteral(".dta"));
}

// Keeps the last four characters: 7 gives "00007", then "0007". Above 9999 the leading digits
// would drop off, so 12345 would become "2345".
QString NumerZwrotuTekst(int numer) { return (QStringLiteral("0000") + QString::number(numer)).right(4); }

int OstatniNumerZwrotu(const QByteArray& licznik) {
    CzytnikPozycji czytnik(licznik);
    Item ostatni;
    bool jest = false;
    while (!czytnik.koniec()) {
        ostatni = czytnik.nastepny();
        jest = true;
    }
    if (!jest) return 0;
    const std::optional<int> numer = LiczbaCalkowita(ostatni.tekst());
    // A negative number also gives -1, so callers can tell an unusable counter from an empty one.
    return numer && *numer >= 0 ? *numer : -1;
}

int LiczbaZwrotowMiesiaca(const QString& katalogFirmy, const QString& okres) {
    return OstatniNumerZwrotu(CzytajPlikJesliJest(SciezkaLicznikaZwrotow(katalogFirmy, okres)));
}

QByteArray LiniaLicznikaZwrotow(int numer) {
    QByteArray linia;
    const Item pole = Item::Tekst(NumerZwrotuTekst(numer));
    const Item* pola[] = {&pole};
    ZapiszPozycje(linia, pola, 1, Ksztalt::WierszNaRekord);
    return linia;
}

std::vector<PozycjaZwrotu> CzytajDokumentZwrotu(const Sciezka& plik) {
    OdczytRekordow<PozycjaZwrotu> odczyt = CzytajRekordy<PozycjaZwrotu>(CzytajPlik(plik));
    if (odczyt.urwany) BladUrwanegoPliku(plik);
    // A member of a local is not moved implicitly; without the move the rows would be copied.
    return std::move(odczyt.rekordy);
}

QByteArray ZapiszDokumentZwrotu(const std::vector<PozycjaZwrotu>& pozycje) {
    return ZapiszRekordy(pozycje, Ksztalt::WierszNaRekord);
}
