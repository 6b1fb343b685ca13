#pragma once
// dane\Serwer.dta: the list of FTP servers, one SerwerFtp record of 10 items per line.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <vector>

struct SerwerFtp {
    Item NrSerwera;            // 1
    Item AdresSerwera;         // 2
    Item Uzytkownik;           // 3
    Item Haslo;                // 4
    Item Zapas5, Zapas6, Zapas7, Zapas8;
    Item HasloAdministratora;  // 9 the administrator password, kept as its hash; the same in every record
    Item NrSerweraWybranego;   // 10 the server in use (a record is in use when items 1 and 10 are equal)
    TORVAN_POLA(NrSerwera, AdresSerwera, Uzytkownik, Haslo, Zapas5, Zapas6, Zapas7, Zapas8, HasloAdministratora,
                NrSerweraWybranego)
};

Sciezka PlikSerwerow(const QString& sciezkaProgramu);

// Every record; error 53 (or 76) when the file is missing. A last record cut short keeps the items it has.
std::vector<SerwerFtp> CzytajSerwery(const Sciezka& plik);

// Item 9 of the last record, as the start-up and the date acceptance take it; empty for an empty list.
QString HasloAdministratoraZSerwerow(const std::vector<SerwerFtp>& serwery);
