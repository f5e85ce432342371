/*
 * Checks that 1000 draws from a seeded Random stay within 0 to 32767.
 */
#include <gtest/gtest.h>

#include "core/Random.h"

TEST(Random, StaysWithinFifteenBits) {
    Random random;
    random.seed(1);
    for (int i = 0; i < 1000; ++i) {
        const int r = random.next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}
