/*
 * Supplies the description of the WZ numbering editor. It takes a copy of what
 * OpisNumeracjiRachunkow returns and replaces the counter, the window texts and the two messages,
 * so a field not set here keeps the copied value. The result is built once and returned by
 * reference.
 */
#include "core/sales/numeracja_wz.h"

const OpisEdytoraNumeracji& OpisNumeracjiWz() {
    static const OpisEdytoraNumeracji opis = [] {
        OpisEdytoraNumeracji o = OpisNumeracjiRachunkow();
        o.licznik = RodzajNumeru::WydanieWZ;
        o.nazwaOkna = QStringLiteral("frmNumeracjaWz");
        o.tytul = QStringLiteral("Numeracja Wz w ");
        o.etykieta = QStringLiteral("Numeracja miesięczna= m, ciągła= c");
        o.nazwaPrzyciskuKoniec = QStringLiteral("Command1");
        o.tytulPoczatkowy = QStringLiteral("Zmiana nr pocztątkowego!");
        o.tytulKoncowy = QStringLiteral("Zmiana nr koncowego!");
        o.pytaniePrzedZapisem = KomunikatEdytora{QStringLiteral("Czy chcesz dokonać zmian w numeracji Wz ?"),
                                                 QStringLiteral("Zmiana numeracji Wz")};
        o.komunikatPoZapisie = KomunikatEdytora{QStringLiteral("Zmiany zapisane"), QString()};
        return o;
    }();
    return opis;
}
