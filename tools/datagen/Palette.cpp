/*
 * Computes the 256 colours shared by the pictures and serialises them for the picture files.
 * buildPalette spreads each ramp's few key colours over its run of entries and then sets the
 * single colours; masterPalette keeps that result, and paletteBytes flattens it. Artwork reaches
 * the same entries through Ramp::at and Ramp::shade, which return palette indices and not colours,
 * so the ranges in the header and the colours here have to stay in step.
 */
#include "datagen/Palette.h"

#include <algorithm>
#include <cmath>

// Steps outside the ramp stick to its ends: kIce.at(40) gives 71 + 31 = 102.
uint8_t Ramp::at(int step) const {
    return static_cast<uint8_t>(first + std::clamp(step, 0, count - 1));
}

// Rounds to the nearest step. For kSnow, level 0.5 is 7.5 of 15 steps, which rounds up to 8 and
// gives index 111.
uint8_t Ramp::shade(double level) const {
    return at(static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * (count - 1))));
}

namespace {

// A ramp is painted through its key colours, spaced evenly along it.
struct RampColours {
    Ramp ramp;
    // Needs at least two keys, since colours are mixed between neighbours.
    std::vector<Rgb> keys;
};

const std::vector<RampColours>& rampColours() {
    static const std::vector<RampColours> ramps = {
        {ramp::kNight, {{4, 6, 18}, {10, 16, 44}, {26, 38, 86}, {58, 72, 128}}},
        {ramp::kIce, {{6, 22, 60}, {20, 60, 130}, {60, 130, 200}, {150, 206, 240}, {226, 246, 255}}},
        {ramp::kSnow, {{96, 112, 150}, {160, 176, 208}, {214, 226, 244}, {250, 252, 255}}},
        {ramp::kStone, {{30, 28, 34}, {74, 70, 78}, {130, 126, 130}, {196, 192, 190}}},
        {ramp::kWood, {{34, 18, 10}, {90, 52, 26}, {150, 98, 52}, {214, 170, 110}}},
        {ramp::kWarm, {{70, 16, 4}, {170, 60, 10}, {240, 150, 30}, {255, 220, 90}, {255, 250, 200}}},
        {ramp::kPine, {{4, 20, 16}, {14, 52, 38}, {42, 96, 64}, {120, 160, 110}}},
        {ramp::kSalan, {{24, 6, 36}, {70, 20, 96}, {140, 56, 170}, {220, 150, 240}}},
        {ramp::kSteel, {{20, 26, 34}, {64, 76, 92}, {130, 146, 164}, {210, 222, 234}}},
        {ramp::kRed, {{40, 4, 6}, {120, 14, 16}, {210, 40, 30}, {255, 140, 110}}},
        {ramp::kGrey, {{16, 16, 18}, {128, 128, 132}, {236, 236, 240}}},
        {ramp::kSkin, {{80, 40, 30}, {170, 100, 70}, {236, 180, 140}, {255, 226, 200}}},
        {ramp::kGold, {{110, 70, 10}, {200, 150, 30}, {255, 230, 120}}},
        {ramp::kCrimson, {{60, 0, 10}, {150, 10, 30}, {230, 40, 50}}},
        {ramp::kDusk, {{30, 22, 44}, {84, 66, 108}, {160, 140, 176}}},
        {ramp::kGlow, {{10, 60, 50}, {40, 200, 170}, {200, 255, 240}}},
    };
    return ramps;
}

// The difference is taken as int, so a channel may fall as well as rise. With t in 0..1 the result
// stays between the two inputs.
Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// Ramps first, then the single entries that the scenes' texts are written in.
std::array<Rgb, 256> buildPalette() {
    // Ramps and single colours together fill all 256 entries without overlap. Lengthening a ramp
    // breaks this: with 11 entries kSkin would reach index 25, and kPrice would overwrite its
    // lightest shade.
    std::array<Rgb, 256> entries{};
    for (const RampColours& ramp : rampColours()) {
        const int segments = static_cast<int>(ramp.keys.size()) - 1;
        for (int step = 0; step < ramp.ramp.count; ++step) {
            // The position is measured in key segments. kGlow has three keys over five entries, so
            // step 1 lies at 1 * 2 / 4 = 0.5, halfway between the first two keys: {25, 130, 110}.
            const double along = ramp.ramp.count == 1 ? 0.0 : double(step) * segments / (ramp.ramp.count - 1);
            // The last step lands exactly on the number of segments, so it is held in the final
            // segment, where the remainder 1 yields the last key itself.
            const int segment = std::min(static_cast<int>(along), segments - 1);
            entries[ramp.ramp.first + step] = mix(ramp.keys[segment], ramp.keys[segment + 1], along - segment);
        }
    }
    entries[colour::kClear] = {0, 0, 0};
    entries[colour::kInk] = {8, 8, 12};
    entries[2] = {16, 18, 28};
    entries[3] = {28, 32, 46};
    entries[colour::kPromptRed] = {200, 24, 24};
    entries[colour::kTopicAsked] = {150, 164, 196};
    entries[colour::kTopicNew] = {255, 232, 90};
    entries[colour::kPrice] = {255, 204, 60};
    entries[colour::kChosen] = {176, 16, 20};
    entries[colour::kAmber] = {255, 190, 80};
    entries[colour::kCoordinate] = {120, 232, 255};
    entries[41] = {20, 90, 110};
    entries[colour::kNavy] = {16, 36, 130};
    entries[colour::kGreen] = {120, 240, 120};
    entries[66] = {40, 40, 60};
    entries[67] = {60, 60, 86};
    entries[68] = {90, 92, 120};
    entries[69] = {124, 128, 160};
    entries[colour::kMenCount] = {255, 160, 60};
    entries[colour::kAlarm] = {255, 110, 90};
    entries[colour::kUnwanted] = {140, 140, 150};
    entries[colour::kPaper] = {240, 232, 208};
    entries[colour::kWhite] = {255, 255, 255};
    return entries;
}

}  // namespace

const std::array<Rgb, 256>& masterPalette() {
    static const std::array<Rgb, 256> palette = buildPalette();
    return palette;
}

// Entry i takes bytes 3 * i onwards in the order red, green, blue, at full 0..255 range;
// kPromptRed (4) is bytes 12 to 14.
std::vector<uint8_t> paletteBytes() {
    std::vector<uint8_t> bytes;
    bytes.reserve(768);
    for (const Rgb& entry : masterPalette()) {
        bytes.push_back(entry.r);
        bytes.push_back(entry.g);
        bytes.push_back(entry.b);
    }
    return bytes;
}
