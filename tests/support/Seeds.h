// Seeds picked for the draws a case needs: the first seed, counted from 1,
// whose generator makes them. The order of the draws is the code's, so a
// test that needs a roll names it instead of restating a formula.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ground/Random.h"

// The first seed for which draws(generator) holds.
inline uint32_t seedWhere(const std::function<bool(Random&)>& draws) {
    for (uint32_t seed = 1; seed < 10000000; ++seed) {
        Random probe;
        probe.seed(seed);
        if (draws(probe)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// A seed whose draws come out as asked: each pair is the range k of one draw
// (below(k)) and the value it must give, or -1 for any.
inline uint32_t seedGiving(const std::vector<std::pair<int, int>>& draws) {
    return seedWhere([&](Random& probe) {
        bool match = true;
        for (const auto& draw : draws) {
            const int value = probe.below(draw.first);
            match = match && (draw.second < 0 || value == draw.second);
        }
        return match;
    });
}
