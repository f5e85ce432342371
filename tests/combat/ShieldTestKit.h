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

#include "ground/Game.h"
#include "ground/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/Pages.h"
#include "support/ClickShotPlatform.h"
#include "support/SceneFixture.h"
#include "support/Seeds.h"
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

// The generator has made exactly this many draws since it was seeded.
inline bool drewExactly(Random generator, uint32_t seed, int count) {
    Random probe;
    probe.seed(seed);
    for (int k = 0; k < count; ++k) probe.next();
    return generator.next() == probe.next();
}
