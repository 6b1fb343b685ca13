#include "core/common/zmiana_na_czas.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ZmianaNaCzas, PrzywracaPoprzedniaWartoscTakzePoWyjatku) {
    int tryb = 0;
    {
        const ZmianaNaCzas zewnetrzna(tryb, 1);
        {
            // A change inside a change gives back the outer value, not the one before both.
            const ZmianaNaCzas wewnetrzna(tryb, 2);
            EXPECT_EQ(tryb, 2);
        }
        EXPECT_EQ(tryb, 1);
    }
    EXPECT_EQ(tryb, 0);

    try {
        const ZmianaNaCzas zmiana(tryb, 1);
        throw std::runtime_error("przerwana praca");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(tryb, 0);
}
