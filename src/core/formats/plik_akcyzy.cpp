/*
 * Writes and reads an excise file, a header record followed by items up to the end of the data,
 * with no stored count.
 */
#include "core/formats/plik_akcyzy.h"

#include "core/common/formaty.h"

QByteArray ZapiszPlikAkcyzy(const PlikAkcyzy& plik) {
    QByteArray wynik;
    ZapiszRekord(wynik, plik.naglowek, Ksztalt::WierszNaRekord);
    for (const PozycjaAkcyzy& p : plik.pozycje) ZapiszRekord(wynik, p, Ksztalt::WierszNaRekord);
    return wynik;
}

OdczytAkcyzy CzytajPlikAkcyzy(QByteArray bajty) {
    OdczytAkcyzy wynik;
    CzytnikPozycji czytnik(std::move(bajty));
    // Without a whole header no items are read.
    if (CzytajRekord(czytnik, wynik.plik.naglowek) < LiczbaPol<NaglowekAkcyzy>()) {
        wynik.urwany = true;
        return wynik;
    }
    while (!czytnik.koniec())
        if (CzytajRekord(czytnik, wynik.plik.pozycje.emplace_back()) < LiczbaPol<PozycjaAkcyzy>()) {
            // The incomplete item stays last in pozycje, because it is added before it is read.
            wynik.urwany = true;
            break;
        }
    return wynik;
}

// A sale in March 2024 gives "AKCYZAZ\AC2403", then the number's text and ".txt".
QString SciezkaPlikuAkcyzy(const QDate& dataSprzedazy, int numer) {
    return QStringLiteral("AKCYZAZ\\AC") + dataSprzedazy.toString(QStringLiteral("yyMM")) + NumerDokumentuTekst(numer) +
           QStringLiteral(".txt");
}
