// What the tests of the cockpit, the generators and the lock share: the
// screen as the player sees it at each fresh press of a button, with the
// game's font from the data set but no pictures (they stay black, so what a
// scene typed is all that shows), and seeds that give the draws a case needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/Pages.h"
#include "support/ClickShotPlatform.h"
#include "support/SceneFixture.h"
#include "text/Font.h"

class TypedTextFixture : public BasicSceneFixture<ClickShotPlatform> {
protected:
    // The screen with only these lines typed centred on black, as a scene types them.
    Page typedAlone(const std::vector<std::pair<std::string, int>>& lines) {
        clearPage(game(), 0, kScreenPage);
        for (const auto& [text, y] : lines) typeText(game(), text.c_str(), kCentred, y, 255, kTransparent);
        Page shown;
        std::memcpy(shown.data(), game().page(kScreenPage), shown.size());
        return shown;
    }
    const std::vector<Page>& presses() { return platform().screensAtClicks; }
};

// A seed whose draws come out as asked: each pair is the range k of one draw
// (below(k)) and the value it must give, or -1 for any.
inline uint32_t seedGiving(const std::vector<std::pair<int, int>>& draws) {
    for (uint32_t seed = 1; seed < 10000000; ++seed) {
        Random probe;
        probe.seed(seed);
        bool match = true;
        for (const auto& draw : draws) {
            const int value = probe.below(draw.first);
            match = match && (draw.second < 0 || value == draw.second);
        }
        if (match) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// The generator has made exactly this many draws since it was seeded.
inline bool drewExactly(Random generator, uint32_t seed, int count) {
    Random probe;
    probe.seed(seed);
    for (int k = 0; k < count; ++k) probe.next();
    return generator.next() == probe.next();
}
