#pragma once
// The fiscal printer's line as the windows use it. While a receipt goes out the program shows that it is
// busy: the wait cursor from the opening of the port to its closing, and the progress window MDIForm1 from
// the first frame on, over the windows, which stay painted (the line's waits keep the event loop running)
// but take no clicks or keys until the port is closed again, so that no second sending starts in the
// middle of the first.
#include "core/ports/serial_line.h"

#include <memory>

std::unique_ptr<SerialLine> LiniaZOczekiwaniem(std::unique_ptr<SerialLine> linia);
