/*
 * Describes the MM counter's editor by copying OpisNumeracjiRachunkow and replacing the counter,
 * window name, caption and closing button's name; other settings carry over.
 */
#include "core/transfers/numeracja_mm.h"

const OpisEdytoraNumeracji& OpisNumeracjiMM() {
    static const OpisEdytoraNumeracji opis = [] {
        OpisEdytoraNumeracji o = OpisNumeracjiRachunkow();
        o.licznik = RodzajNumeru::PrzesuniecieMM;
        o.nazwaOkna = QStringLiteral("frmNumeracjaMM");
        o.tytul = QStringLiteral("Numeracja dokumentów MM w ");
        o.nazwaPrzyciskuKoniec = QStringLiteral("CmdkONIEC");
        return o;
    }();
    return opis;
}
