/*
 * Holds the purchase-invoice texts of the numbering editor as one description object: window name,
 * caption, month names, button texts, prompts and messages. The function builds it on the first
 * call and hands out a reference to that same object afterwards.
 */
#include "core/purchases/numeracja_zakupu.h"

const OpisEdytoraNumeracji& OpisNumeracjiFakturZakupu() {
    // The lambda runs once, and since the object is static and const, the returned reference stays
    // valid for later callers and cannot be changed through it.
    static const OpisEdytoraNumeracji opis = [] {
        OpisEdytoraNumeracji o{RodzajNumeru::FakturaZakupu};
        o.nazwaOkna = QStringLiteral("frmNumeracjaFakturZakupu");
        o.tytul = QStringLiteral("Numeracja faktur zakupu w ");
        // In calendar order, January first.
        o.miesiace = {QStringLiteral("Styczeń"), QStringLiteral("Luty"),      QStringLiteral("Marzec"),
                      QStringLiteral("Kwiecień"), QStringLiteral("Maj"),      QStringLiteral("Czerwiec"),
                      QStringLiteral("Lipiec"),  QStringLiteral("Sierpień"),  QStringLiteral("Wrzesień"),
                      QStringLiteral("Pazdziernik"), QStringLiteral("Listopad"), QStringLiteral("Grudzien")};
        o.przyciskZapisu = QStringLiteral("&Zapisz Zmiany");
        o.nazwaPrzyciskuKoniec = QStringLiteral("Command1");
        o.pytaniePoczatkowy = QStringLiteral("Wpisz nowy nr początkowy !");
        o.tytulPoczatkowy = QStringLiteral("Zmiana numeru początkowego !");
        o.pytanieKoncowy = QStringLiteral("Wpisz nowy nr końcowy !");
        o.tytulKoncowy = QStringLiteral("Zmiana numeru końcowego !");
        o.pytaniePrzedZapisem = KomunikatEdytora{QStringLiteral("Czy chcesz dokonać zmian w numeracji faktur zakupu ?"),
                                                 QStringLiteral("Zmiana numeracji faktur zakupu")};
        o.komunikatPoZapisie = KomunikatEdytora{QStringLiteral("Zmiany zapisane"), QString()};
        return o;
    }();
    return opis;
}
