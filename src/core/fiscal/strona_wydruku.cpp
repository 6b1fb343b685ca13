/*
 * Gives DrukujNaDrukarce the wording it shows when a printer raises Blad.
 */
#include "core/fiscal/strona_wydruku.h"

WzorBledu BladDrukarkiKasowej() {
    return WzorBledu{.przedrostek = QStringLiteral("Błąd drukarki nr "), .wLinii = {},
                     .dopisek = WzorBledu::Dopisek::OpisNumeru, .ikona = Ikona::Krytyczna};
}
