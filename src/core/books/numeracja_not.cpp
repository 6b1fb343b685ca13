/*
 * Describes the note counter to the shared numbering editor, built once on the first call and
 * handed out by reference afterwards.
 */
#include "core/books/numeracja_not.h"

const OpisEdytoraNumeracji& OpisNumeracjiNot() {
    static const OpisEdytoraNumeracji opis = [] {
        // Settings not replaced below stay as OpisNumeracjiRachunkow gives them.
        OpisEdytoraNumeracji o = OpisNumeracjiRachunkow();
        o.licznik = RodzajNumeru::NotaKsiegowa;
        o.nazwaOkna = QStringLiteral("frmNumeracjaNOT");
        o.tytul = QStringLiteral("Numeracja dokumentów NOT w ");
        o.etykieta = QStringLiteral("Numeracja miesięczna");
        o.nazwaPrzyciskuKoniec = QStringLiteral("CmdkONIEC");
        o.kodDowolny = true;
        o.kodDoWszystkich = false;
        return o;
    }();
    return opis;
}
