#pragma once
// The order counter's numbering editor (frmNumeracjaZs): the year's Parametry\NumZs<yy>.dat in the shared
// numbering editor, with the order's own caption, note and texts.
#include "core/firm/edytor_numeracji.h"

const OpisEdytoraNumeracji& OpisNumeracjiZamowien();
