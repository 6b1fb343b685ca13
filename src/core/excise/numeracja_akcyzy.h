#pragma once
// The numbering editors of the excise documents (frmNumeracjaAC, Parametry\NumAC<yy>.dat) and of the TAX
// FREE documents (frmNumeracjaTAXFREE, Parametry\NumTAXFREE<yy>.dat) in the shared numbering editor, with
// no code box under the grid.
#include "core/firm/edytor_numeracji.h"

const OpisEdytoraNumeracji& OpisNumeracjiAkcyzy();
const OpisEdytoraNumeracji& OpisNumeracjiTaxFree();
