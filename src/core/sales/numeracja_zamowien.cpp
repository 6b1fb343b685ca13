/*
 * Supplies the description of the Zs numbering editor. It starts from a copy of the
 * OpisNumeracjiRachunkow description and replaces the counter, the window texts and the two
 * messages; a field left alone keeps the copied value. The first call builds it and later calls
 * return the same object.
 */
#include "core/sales/numeracja_zamowien.h"

const OpisEdytoraNumeracji& OpisNumeracjiZamowien() {
    static const OpisEdytoraNumeracji opis = [] {
        OpisEdytoraNumeracji o = OpisNumeracjiRachunkow();
        o.licznik = RodzajNumeru::Zamowienie;
        o.nazwaOkna = QStringLiteral("frmNumeracjaZs");
        o.tytul = QStringLiteral("Numeracja Zs w ");
        o.etykieta = QStringLiteral("Numeracja miesięczna = m , ciągła = c");
        o.nazwaPrzyciskuKoniec = QStringLiteral("Command1");
        o.tytulPoczatkowy = QStringLiteral("Zmiana nr pocztątkowego!");
        o.tytulKoncowy = QStringLiteral("Zmiana nr koncowego!");
        o.pytaniePrzedZapisem = KomunikatEdytora{QStringLiteral("Czy chcesz dokonać zmian w numeracji Zs ?"),
                                                 QStringLiteral("Zmiana numeracji Zs")};
        o.komunikatPoZapisie = KomunikatEdytora{QStringLiteral("Zmiany zapisane"), QString()};
        return o;
    }();
    return opis;
}
