/*
 * Checks which port texts in AppState count as a connected fiscal printer: empty, 0 and 4 do not,
 * even with blanks around the 4, while 40 does.
 */
#include "core/common/app_state.h"
#include "core/common/kasa_fiskalna.h"

#include <gtest/gtest.h>

TEST(DrukarkaFiskalnaPodlaczona, PortyBezDrukarki) {
    const std::pair<const char*, bool> przypadki[] = {{"", false},  {"0", false},  {"4", false}, {" 4 ", false},
                                                      {"1", true},  {"2", true},   {"COM1", true}, {"40", true}};
    for (const auto& [port, podlaczona] : przypadki) {
        AppState stan;
        stan.wlasna.PortKasyFiskalnej = QString::fromLatin1(port);
        EXPECT_EQ(DrukarkaFiskalnaPodlaczona(stan), podlaczona) << port;
    }
}
