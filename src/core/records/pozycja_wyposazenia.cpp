/*
 * Ties the equipment record to the shared collection reader and builds the register's path.
 */
#include "core/records/pozycja_wyposazenia.h"

OdczytWyposazenia CzytajWyposazenie(QByteArray dane) { return CzytajZbior<PozycjaWyposazenia>(std::move(dane), 80); }

Sciezka SciezkaWyposazenia(const QString& katalogFirmy) {
    return ZnajdzSciezkeTworzac(katalogFirmy, QStringLiteral("Wyposazenie\\Wyposazenie.dta"));
}
