/*
 * Creates, reads and writes the yearly payments sheet of twelve lines. CzytajWierszeWplat keeps
 * the good lines up to the first bad one, while CzytajPlikWplat builds on it and accepts only a
 * complete sheet.
 */
#include "core/documents/plik_wplat.h"

#include <QByteArray>
#include <QList>

PlikWplat NowyPlikWplat() {
    PlikWplat p;
    for (int i = 0; i < 12; ++i) p.wiersze[static_cast<std::size_t>(i)].Miesiac = Item::Liczba(i + 1);
    return p;
}

OdczytPlikuWplat CzytajWierszeWplat(const QByteArray& bajty) {
    OdczytPlikuWplat odczyt;
    // Line by line, so that a line of eleven or thirteen items is seen, not read into the next month.
    QList<QByteArray> linie = bajty.split('\n');
    while (!linie.isEmpty() && linie.back().trimmed().isEmpty()) linie.pop_back();
    // Stops at twelve lines; a thirteenth is not parsed, but the size test below still makes caly
    // false.
    for (qsizetype i = 0; i < linie.size() && i < 12; ++i) {
        QByteArray linia = linie[i];
        if (linia.endsWith('\r')) linia.chop(1);
        // Puts back one uniform line end, so a line ended by LF alone, or by the end of the file,
        // is parsed like the rest.
        CzytnikPozycji czytnik(linia + "\r\n");
        WierszWplat w;
        // Too few items fail RekordCaly; too many leave something unread, so koniec() is false.
        if (!RekordCaly<WierszWplat>(CzytajRekord(czytnik, w), czytnik) || !czytnik.koniec()) return odczyt;
        odczyt.wiersze.push_back(std::move(w));
    }
    odczyt.caly = linie.size() == 12 && odczyt.wiersze.size() == 12;
    return odczyt;
}

std::optional<PlikWplat> CzytajPlikWplat(const QByteArray& bajty) {
    OdczytPlikuWplat odczyt = CzytajWierszeWplat(bajty);
    if (!odczyt.caly) return std::nullopt;
    PlikWplat p;
    std::move(odczyt.wiersze.begin(), odczyt.wiersze.end(), p.wiersze.begin());
    return p;
}

QByteArray ZapiszPlikWplat(const PlikWplat& plik) {
    QByteArray tresc;
    for (const WierszWplat& w : plik.wiersze) ZapiszRekord(tresc, w, Ksztalt::WierszNaRekord);
    return tresc;
}
