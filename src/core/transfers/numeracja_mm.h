#pragma once
// The MM counter's numbering editor (frmNumeracjaMM): the year's Parametry\NumM<yy>.dat in the shared
// numbering editor, with the MM's caption, note and texts.
#include "core/firm/edytor_numeracji.h"

const OpisEdytoraNumeracji& OpisNumeracjiMM();
