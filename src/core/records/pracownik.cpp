/*
 * Ties the worker record to the shared collection reader and builds the list's path.
 */
#include "core/records/pracownik.h"

Sciezka SciezkaPracownikow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"normy\\Ludzie.dta"); }

OdczytPracownikow CzytajPracownikow(QByteArray bajty) { return CzytajZbior<Pracownik>(std::move(bajty), 48); }
