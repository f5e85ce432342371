// The controls the player clicks: bevelled buttons with labels, sunken
// fields for numbers and names, arrow buttons and the amount keypad.
#pragma once

#include <string>

#include "datagen/Palette.h"
#include "datagen/art/Canvas.h"

struct ButtonLook {
    Ramp ramp;      // the face is the middle of the ramp, edges lighter/darker
    uint8_t label;  // label colour
};

namespace look {
constexpr ButtonLook kIce{ramp::kIce, colour::kWhite};
constexpr ButtonLook kSteel{ramp::kSteel, colour::kWhite};
constexpr ButtonLook kWood{ramp::kWood, colour::kWhite};
constexpr ButtonLook kRed{ramp::kRed, colour::kWhite};
constexpr ButtonLook kPine{ramp::kPine, colour::kWhite};
constexpr ButtonLook kStone{ramp::kStone, colour::kWhite};
constexpr ButtonLook kGold{ramp::kWarm, colour::kInk};
}  // namespace look

// A raised slab: ink outline, light top and left edge, dark bottom and right.
void drawBevel(Canvas& canvas, Rect area, const Ramp& ramp);
// A raised slab with its label centred.
void drawButton(Canvas& canvas, Rect area, const std::string& label, const ButtonLook& look);
// A sunken field of one calm colour, for the numbers and names the game writes.
void drawField(Canvas& canvas, Rect area, uint8_t face);

enum class Arrow { Left, Up, Right, Down };
// A triangle pointing that way, filled, with an ink outline.
void drawArrowHead(Canvas& canvas, Rect area, Arrow direction, uint8_t colour);
void drawArrowButton(Canvas& canvas, Rect area, Arrow direction, const ButtonLook& look);

// The amount keypad of 15 x 15 keys from x 225 with its rows from `top`:
// digits 0..9, CLEAR, the amount display over the dead keys, OK, and a
// bottom row of PAGE and ALL keys. Keys the scene ignores are drawn blank.
struct KeypadKeys {
    bool ok;    // the shop and the recruiting office
    bool page;  // the depots
};
void drawKeypad(Canvas& canvas, int top, KeypadKeys keys, const ButtonLook& look);
