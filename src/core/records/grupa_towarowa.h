#pragma once
// Parametry\grupy.dta of a firm: its goods groups, one record of three items a line (written by the
// goods groups window; the two default groups of a new list have an item a line).
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QString>
#include <vector>

struct GrupaTowarowa {
    Item NrGrupy;     // 1 the group number as a quoted text
    Item NazwaGrupy;  // 2 13 characters, left-justified
    Item KodGrupy;    // 3 2 characters, right-justified

    TORVAN_POLA(NrGrupy, NazwaGrupy, KodGrupy)

    // The name padded with blanks or cut to 13 characters, and the code right-justified in 2 (a longer
    // code keeps its last two characters).
    static QString NazwaWPolu(const QString& nazwa);
    static QString KodWPolu(const QString& kod);
    static GrupaTowarowa Nowa(int numer, const QString& nazwa, const QString& kod);
};

// Parametry\grupy.dta under the firm folder.
Sciezka PlikGrupTowarowych(const QString& katalogFirmy);
// The groups of a list file; a record the end of the file cuts short is left out.
OdczytRekordow<GrupaTowarowa> CzytajGrupyTowarowe(QByteArray bajty);
// One record a line, ended by CR LF.
QByteArray ZapiszGrupyTowarowe(const std::vector<GrupaTowarowa>& grupy);
// The two groups of a new list, an item a line: 1 "Ogólna" "1" and 2 "Pozostałe" "1".
QByteArray DomyslneGrupyTowarowe();
