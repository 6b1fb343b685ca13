/*
 * Finds and reads the server list, and picks the administrator's item out of records already read.
 */
#include "core/records/serwer_ftp.h"

#include "core/formats/plik_danych.h"

Sciezka PlikSerwerow(const QString& sciezkaProgramu) { return ZnajdzSciezke(sciezkaProgramu, u"dane\\Serwer.dta"); }

std::vector<SerwerFtp> CzytajSerwery(const Sciezka& plik) { return CzytajRekordy<SerwerFtp>(CzytajPlik(plik)).rekordy; }

QString HasloAdministratoraZSerwerow(const std::vector<SerwerFtp>& serwery) {
    // back() is undefined on an empty vector, so emptiness is tested first.
    return serwery.empty() ? QString() : serwery.back().HasloAdministratora.tekst();
}
