/*
 * Builds the delivery note counter's editor description on the first call and returns that same
 * object afterwards.
 */
#include "core/delivery/numeracja_wz.h"

const OpisEdytoraNumeracji& OpisNumeracjiWz() {
    static const OpisEdytoraNumeracji opis =
        OpisNumeracjiDokumentu(RodzajNumeru::WydanieWZ, QStringLiteral("frmNumeracjaWz"), QStringLiteral("Wz"),
                               QStringLiteral("Numeracja miesięczna= m, ciągła= c"));
    return opis;
}
