#include "core/formats/plik_wplat.h"

PlikWplat NowyPlikWplat() {
    PlikWplat p;
    for (int i = 0; i < 12; ++i) p.wiersze[static_cast<std::size_t>(i)].Miesiac = Item::Liczba(i + 1);
    return p;
}

std::optional<PlikWplat> CzytajPlikWplat(const QByteArray& bajty) {
    // Line by line, so that a line of eleven or thirteen items is seen, not read into the next month.
    QList<QByteArray> linie = bajty.split('\n');
    while (!linie.isEmpty() && linie.back().trimmed().isEmpty()) linie.pop_back();
    if (linie.size() != 12) return std::nullopt;
    PlikWplat p;
    for (int i = 0; i < 12; ++i) {
        QByteArray linia = linie[i];
        if (linia.endsWith('\r')) linia.chop(1);
        CzytnikPozycji czytnik(linia + "\r\n");
        WierszWplat& w = p.wiersze[static_cast<std::size_t>(i)];
        if (!RekordCaly<WierszWplat>(CzytajRekord(czytnik, w), czytnik) || !czytnik.koniec()) return std::nullopt;
    }
    return p;
}

QByteArray ZapiszPlikWplat(const PlikWplat& plik) {
    QByteArray tresc;
    for (const WierszWplat& w : plik.wiersze) ZapiszRekord(tresc, w, Ksztalt::WierszNaRekord);
    return tresc;
}
