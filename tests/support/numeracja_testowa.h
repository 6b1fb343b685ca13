#pragma once
// The cell rules every set-up of the numbering editor keeps, checked on the table of one counter: March's
// first number 4, last number 9, code "m", in the table file `plik` (under the firm's Parametry) of the
// working date `data`'s year.
#include "core/firm/edytor_numeracji.h"

#include <QString>

void SprawdzKomorkiEdytoraNumeracji(const OpisEdytoraNumeracji& opis, const QString& data, const QString& plik);
