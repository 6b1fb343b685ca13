/*
 * Judges by the port text alone whether a fiscal printer is linked.
 */
#include "core/common/kasa_fiskalna.h"

#include "core/common/app_state.h"

bool DrukarkaFiskalnaPodlaczona(const QString& portKasyFiskalnej) {
    const QString port = portKasyFiskalnej.trimmed();
    // The comparison is textual, so "00" counts as linked.
    return !port.isEmpty() && port != u"0" && port != u"4";
}

bool DrukarkaFiskalnaPodlaczona(const AppState& stan) { return DrukarkaFiskalnaPodlaczona(stan.wlasna.PortKasyFiskalnej); }
