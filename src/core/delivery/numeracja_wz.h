#pragma once
// The delivery note counter's numbering editor (frmNumeracjaWz): the year's Parametry\NumW<yy>.dat in the
// shared numbering editor, with the note's own caption, note and texts.
#include "core/firm/edytor_numeracji.h"

const OpisEdytoraNumeracji& OpisNumeracjiWz();
