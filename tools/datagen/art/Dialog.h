// The common look of the boxes drawn over the overworld and the towns: a
// metal plate with a title strip and a dark, calm inner field.
#pragma once

#include <string>

#include "datagen/Palette.h"
#include "datagen/art/Canvas.h"

struct DialogLook {
    Ramp plate;    // the frame
    Ramp accent;   // the title strip
    uint8_t field; // the inner field where the game writes
};

namespace dialog {
constexpr uint8_t kNightField = ramp::kNight.first + 3;
constexpr DialogLook kIce{ramp::kSteel, ramp::kIce, kNightField};
constexpr DialogLook kTown{ramp::kWood, ramp::kWarm, ramp::kWood.first + 1};
constexpr DialogLook kSalan{ramp::kSteel, ramp::kSalan, ramp::kSalan.first};
constexpr DialogLook kAlarm{ramp::kRed, ramp::kCrimson, kNightField};
}  // namespace dialog

// Frames the whole canvas and returns the inner field below the title strip.
Rect drawDialog(Canvas& canvas, const std::string& title, const DialogLook& look);
