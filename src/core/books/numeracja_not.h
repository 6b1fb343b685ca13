#pragma once
// The accounting note counter's numbering editor (frmNumeracjaNOT): the year's Parametry\NumNOT<yy>.dat in
// the shared numbering editor. The notes are numbered monthly whatever the code says, so a code is any
// text, stored lower-cased, and the window has no code box.
#include "core/firm/edytor_numeracji.h"

const OpisEdytoraNumeracji& OpisNumeracjiNot();
