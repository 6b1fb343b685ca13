#pragma once
#include <QString>

// The program's title, shown in message boxes that carry no title of their own.
inline QString TytulProgramu() { return QStringLiteral("Torvan"); }
