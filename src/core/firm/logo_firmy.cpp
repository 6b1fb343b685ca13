/*
 * Looks for the logo under the program folder and hands back its full path, or shows an
 * information message and returns nothing, so a caller must be ready for both.
 */
#include "core/firm/logo_firmy.h"

#include "core/common/app_state.h"
#include "core/formats/sciezka.h"
#include "core/ports/dialogs.h"

std::optional<QString> LogoFirmy(const AppState& stan, Dialogs& dialogs) {
    const Sciezka logo = ZnajdzSciezke(stan.firma.SciezkaProgramu, u"Dane\\Logo1.bmp");
    if (logo.istniejePlik()) return logo.pelna();
    dialogs.Komunikat(QStringLiteral("Brak pliku logo1.bmp w katalogu dane! "), Przyciski::OK, Ikona::Informacja,
                      QStringLiteral("Brak logo firmy "));
    return std::nullopt;
}
