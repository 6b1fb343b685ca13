#pragma once
// The purchase counter's numbering editor (frmNumeracjaFakturZakupu): the year's Parametry\NumZ<yy>.dat in
// the shared numbering editor, with the purchase table's own caption, month names and texts.
#include "core/firm/edytor_numeracji.h"

const OpisEdytoraNumeracji& OpisNumeracjiFakturZakupu();
