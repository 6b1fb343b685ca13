/*
 * Builds the description of the order counter's editor on the first call and returns that same
 * object afterwards.
 */
#include "core/orders/numeracja_zamowien.h"

const OpisEdytoraNumeracji& OpisNumeracjiZamowien() {
    static const OpisEdytoraNumeracji opis =
        OpisNumeracjiDokumentu(RodzajNumeru::Zamowienie, QStringLiteral("frmNumeracjaZs"), QStringLiteral("Zs"),
                               QStringLiteral("Numeracja miesięczna = m , ciągła = c"));
    return opis;
}
