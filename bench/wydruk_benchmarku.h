#pragma once
// The print documents of a benchmark: each one printed into a fresh test printer that outlives its
// document, so that what the last printout printed can still be counted after the work has ended it.
#include "support/drukarka_testowa.h"

#include <memory>

struct WydrukBenchmarku {
    std::unique_ptr<DrukarkaTestowa> ostatni;  // the last document's printer; none before the first
    // The document factory the services take.
    auto fabryka() {
        return [this]() -> std::unique_ptr<Printer> {
            ostatni = std::make_unique<DrukarkaTestowa>();
            return std::make_unique<DrukarkaPrzekazana>(*ostatni);
        };
    }
    qsizetype linii() const { return ostatni ? ostatni->linie.size() : 0; }
};
