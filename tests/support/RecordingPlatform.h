// The headless backend that also keeps what happened: every DAC load, every
// delay and, when asked, the screen as it was at each delay.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ground/Game.h"
#include "platform/headless/HeadlessPlatform.h"

class RecordingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;

    void setDac(const uint8_t* palette768) override {
        Palette loaded;
        std::memcpy(loaded.data(), palette768, loaded.size());
        dacLoads.push_back(loaded);
        HeadlessPlatform::setDac(palette768);
    }

    void delayMs(int ms) override {
        delays.push_back(ms);
        if (recordScreens) {
            Page shown;
            std::memcpy(shown.data(), screen(), shown.size());
            screensAtDelays.push_back(shown);
        }
        HeadlessPlatform::delayMs(ms);
    }

    bool recordScreens = false;
    std::vector<Palette> dacLoads;
    std::vector<int> delays;
    std::vector<Page> screensAtDelays;
};
