#pragma once
// The general text of an amount kept in whole grosze (a sum of a printout, a deposit), made straight from the
// whole number: the writers of liczby.h for the value in zloty give the same text.
#include <QString>

#include <cstdint>

// As TekstLiczby(grosze / 100.0) gives it ("12,5", "-0,07", "40").
QString TekstLiczbyGroszy(std::int64_t grosze);
