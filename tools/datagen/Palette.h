// The master palette shared by every picture of the default data set, with
// named indices for the text colours the scenes use and the shading ramps
// the artwork is painted from.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};

// One run of palette entries from dark to light; at(0) is the darkest.
struct Ramp {
    uint8_t first;
    uint8_t count;
    uint8_t at(int step) const;           // clamped to the ramp
    uint8_t shade(double level) const;    // level 0..1 over the ramp
    uint8_t last() const { return static_cast<uint8_t>(first + count - 1); }
};

namespace colour {
// Fixed by the scenes that write text in them.
constexpr uint8_t kClear = 0;        // transparent in sprites; never solid black
constexpr uint8_t kInk = 1;          // solid black where colour 0 would show through
constexpr uint8_t kPromptRed = 4;    // file selector prompt
constexpr uint8_t kTopicAsked = 13;  // conversation topics already asked
constexpr uint8_t kTopicNew = 14;    // conversation topics not yet asked
constexpr uint8_t kPrice = 25;       // shop prices
constexpr uint8_t kChosen = 31;      // file selector: chosen name, "NEU"
constexpr uint8_t kAmber = 32;       // inspection row number, battle taunts
constexpr uint8_t kCoordinate = 40;  // inspection panel map X/Y
constexpr uint8_t kNavy = 42;        // file selector: chosen entry number and name
constexpr uint8_t kGreen = 65;       // statistics: strong castles
constexpr uint8_t kMenCount = 70;    // recruiting office: men of the chosen type
constexpr uint8_t kAlarm = 252;      // castle hall: roaming Salan units
constexpr uint8_t kUnwanted = 253;   // shop: goods the shop does not buy
constexpr uint8_t kPaper = 254;      // off-white paper
constexpr uint8_t kWhite = 255;
}  // namespace colour

namespace ramp {
constexpr Ramp kNight{43, 22};   // black-blue night sky up to dusk blue
constexpr Ramp kIce{71, 32};     // deep glacier blue up to pale ice
constexpr Ramp kSnow{103, 16};   // shaded snow up to bright snow
constexpr Ramp kStone{119, 16};  // cold grey-brown rock
constexpr Ramp kWood{135, 16};   // dark timber up to planed pine
constexpr Ramp kWarm{151, 16};   // ember, lamp light, candle yellow
constexpr Ramp kPine{167, 16};   // dark fir green up to moss
constexpr Ramp kSalan{183, 16};  // the Salan's violet
constexpr Ramp kSteel{199, 16};  // cool metal
constexpr Ramp kRed{215, 16};    // banners, alarm, blood-red cloth
constexpr Ramp kGrey{231, 16};   // neutral grey
constexpr Ramp kSkin{15, 10};    // faces and hands
constexpr Ramp kGold{26, 5};     // gold bars and trim
constexpr Ramp kCrimson{33, 7};  // dark red to signal red
constexpr Ramp kDusk{5, 8};      // purple-grey twilight haze
constexpr Ramp kGlow{247, 5};    // screen glow: green-cyan panel lights
}  // namespace ramp

// 256 entries, components 0..255.
const std::array<Rgb, 256>& masterPalette();

// The palette as the 768 bytes at the end of an .MCP file.
std::vector<uint8_t> paletteBytes();
