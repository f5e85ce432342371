#include <gtest/gtest.h>

#include <vector>

#include "ground/Random.h"

// The draws are behaviour: a seed must give the classic C library's
// sequence (seed 1 opens 16838, 5758, 10113), so that a seeded game and the
// tests that pick their seeds by the draws stay what they were.
TEST(Random, DrawsTheClassicLibrarySequence) {
    struct Case {
        uint32_t seed;
        std::vector<int> first;
    };
    const Case cases[] = {
        {1, {16838, 5758, 10113, 17515, 31051, 5627}},
        {0, {0, 21468, 9988, 22117, 3498, 16927}},
        {2026, {2920, 11958, 2587, 5582, 22544, 28655}},
        {0xFFFFFFFFu, {15929, 4409, 9862, 26718, 8713, 28226}},  // the state wraps in 32 bits
    };
    for (const Case& c : cases) {
        Random random;
        random.seed(c.seed);
        std::vector<int> drawn;
        for (size_t i = 0; i < c.first.size(); ++i) drawn.push_back(random.next());
        EXPECT_EQ(drawn, c.first) << "seed " << c.seed;
        // Seeding again starts the sequence over, whatever was drawn before.
        random.seed(c.seed);
        EXPECT_EQ(random.next(), c.first[0]) << "seed " << c.seed;
    }
    Random unseeded;
    EXPECT_EQ(unseeded.next(), 16838) << "an unseeded generator starts as seed 1";
}

TEST(Random, StaysWithinFifteenBits) {
    Random random;
    random.seed(1);
    for (int i = 0; i < 1000; ++i) {
        const int r = random.next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}
