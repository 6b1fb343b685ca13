/*
 * Derives two numbering editors from the description given by OpisNumeracjiRachunkow and keeps
 * each in a static, made at its first use.
 */
#include "core/excise/numeracja_akcyzy.h"

namespace {

OpisEdytoraNumeracji Opis(RodzajNumeru licznik, const QString& okno, const QString& rodzaj, const QString& etykieta) {
    // Traits not set below stay as in the copied description, so a change there reaches both
    // editors.
    OpisEdytoraNumeracji o = OpisNumeracjiRachunkow();
    o.licznik = licznik;
    o.nazwaOkna = okno;
    o.tytul = QStringLiteral("Numeracja dokumentów ") + rodzaj + QStringLiteral(" w ");
    o.etykieta = etykieta;
    o.kodDoWszystkich = false;
    return o;
}

}  // namespace

const OpisEdytoraNumeracji& OpisNumeracjiAkcyzy() {
    static const OpisEdytoraNumeracji opis = Opis(RodzajNumeru::Akcyza, QStringLiteral("frmNumeracjaAC"), QStringLiteral("AC"),
                                                  QStringLiteral("Numeracja miesięczna = m , ciągła = c"));
    return opis;
}

const OpisEdytoraNumeracji& OpisNumeracjiTaxFree() {
    // The caption names monthly numbering alone, without the m and c choices of the other editor.
    static const OpisEdytoraNumeracji opis =
        Opis(RodzajNumeru::TaxFree, QStringLiteral("frmNumeracjaTAXFREE"), QStringLiteral("TAXFREE"),
             QStringLiteral("Numeracja miesięczna"));
    return opis;
}
