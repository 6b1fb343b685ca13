#pragma once
// A numbering editor's set-up under test: the environment of a working date with the counter's table file
// under the firm's Parametry, a table of March's first number 4, last number 9 and code "m", and the cell
// rules every set-up keeps, checked on it.
#include "core/firm/edytor_numeracji.h"
#include "support/srodowisko_testowe.h"

#include <QString>

struct EdytorNumeracjiTestowy : SrodowiskoTestowe {
    EdytorNumeracjiTestowy(const OpisEdytoraNumeracji& opis, const QString& data, const QString& plik);
    const OpisEdytoraNumeracji& opis;
    QString plik;  // "NumM24.dat"
    void tabela(const QString& tresc) { folder.zapisz("FIRMA\\Parametry\\" + plik, tresc); }
    QString czytaj(const QString& nazwa = {}) const { return folder.czytaj("FIRMA\\Parametry\\" + (nazwa.isEmpty() ? plik : nazwa)); }
    SiatkaNumeracji otworz() { return OtworzEdytorNumeracji(stan, opis, dialogi); }
};

// Twelve months "m,0,0,\"m\"", March `marzec`, one a line.
QString TabelaNumeracjiTestowa(const QString& marzec = QStringLiteral("3,4,9,\"m\""));
// The table a missing one is made as: twelve months of zeros and an empty code, CR LF.
QString NowaTabelaNumeracjiTestowa();

void SprawdzKomorkiEdytoraNumeracji(const OpisEdytoraNumeracji& opis, const QString& data, const QString& plik);
