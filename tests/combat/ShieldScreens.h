// The screen as the player sees it at each fresh press of a button, and the
// game's font in the data set, for the scenes of the generators, the crystal
// trader and the digit places: their pictures stay black, so what a scene
// typed is all that shows.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/Pages.h"
#include "support/GameFixture.h"
#include "text/Font.h"

class PressShotPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;

    MouseReading readMouse() override {
        const MouseReading reading = HeadlessPlatform::readMouse();
        if (reading.buttons != 0 && !down_) {
            Page shown;
            std::memcpy(shown.data(), screen(), shown.size());
            screensAtPresses.push_back(shown);
        }
        down_ = reading.buttons != 0;
        return reading;
    }

    std::vector<Page> screensAtPresses;

private:
    bool down_ = false;
};

class TypedTextFixture : public BasicGameFixture<PressShotPlatform> {
protected:
    TypedTextFixture() {
        std::filesystem::copy_file(std::filesystem::path(FROSTMARK_DATA_DIR) / "C_Z88.FNT", dataDir() / "C_Z88.FNT");
        loadFont(game(), "C_Z88.FNT");
    }
    // The screen with only these lines typed centred on black, as a scene types them.
    Page typedAlone(const std::vector<std::pair<std::string, int>>& lines) {
        clearPage(game(), 0, kScreenPage);
        for (const auto& [text, y] : lines) typeText(game(), text.c_str(), kCentred, y, 255, kTransparent);
        Page shown;
        std::memcpy(shown.data(), game().page(kScreenPage), shown.size());
        return shown;
    }
    const std::vector<Page>& presses() { return platform().screensAtPresses; }
};
