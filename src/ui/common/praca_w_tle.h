#pragma once
// The long piece of a window's operation run on a thread of its own (PracaWTle, core/ports/praca_w_tle.h): the
// window thread meanwhile takes no input but keeps painting, shows the wait cursor and calls `tyknij` every
// 200 ms (the window's busy indicator, its progress bar). The cursor is restored when the piece ends, also by
// an exception, which then comes out here.
#include "core/ports/praca_w_tle.h"

PracaWTle PracaWTleOkna(std::function<void()> tyknij = {});
