/*
 * Locates the register of postal addresses below a firm's folder.
 */
#include "core/records/wpis_kodu_pocztowego.h"

Sciezka PlikKodowPocztowych(const QString& katalogFirmy) {
    return ZnajdzSciezke(katalogFirmy, u"Parametry\\KodyPocztowe.dta");
}
