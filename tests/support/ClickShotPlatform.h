// The headless backend that keeps the screen as it was at each fresh press
// of a button: what the player saw when clicking.
#pragma once

#include <cstring>
#include <vector>

#include "ground/Game.h"
#include "platform/headless/HeadlessPlatform.h"

class ClickShotPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;

    MouseReading readMouse() override {
        const MouseReading reading = HeadlessPlatform::readMouse();
        if (reading.buttons != 0 && !held_) {
            Page shown;
            std::memcpy(shown.data(), screen(), shown.size());
            screensAtClicks.push_back(shown);
        }
        held_ = reading.buttons != 0;
        return reading;
    }

    std::vector<Page> screensAtClicks;

private:
    bool held_ = false;
};
