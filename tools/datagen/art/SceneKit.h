// Shared pieces of the scene pictures: backdrops, plates with a title,
// dark wells for the numbers the scenes write, and people drawn large
// enough to be the subject of a picture. Built on Scenery and Widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ground/GameState.h"  // the names of the goods and troop types
#include "datagen/Palette.h"
#include "datagen/art/Canvas.h"
#include "datagen/art/Dialog.h"

// The coat colour each troop type wears where it is pictured.
extern const std::array<Ramp, 5> kTroopCoats;

// Label colours on dark plates.
namespace tone {
const uint8_t kCaption = ramp::kSnow.first + 13;  // names beside numbers
const uint8_t kGoldText = ramp::kGold.first + 3;  // headings
const uint8_t kWell = dialog::kNightField;        // behind white numbers
const uint8_t kPlate = ramp::kSteel.first + 6;    // around the wells, so they stand out
}  // namespace tone

// Night sky with aurora, a mountain ridge and snow; the horizon at `horizon`.
void drawWinterLandscape(Canvas& canvas, Rect area, int horizon, uint32_t seed);
// A room of timber planks or stone blocks with a plank floor from `floorY`.
void drawInterior(Canvas& canvas, Rect area, int floorY, const Ramp& wall, bool stone, uint32_t seed);
// A lit window in a wall: warm glow, cross bars, snow on the sill.
void drawWarmWindow(Canvas& canvas, Rect area);

// A framed plate with a title strip, as the boxes look, drawn anywhere on
// the screen; returns its inner field.
Rect drawPlate(Canvas& canvas, Rect area, const std::string& title, const DialogLook& look);
// A plate without a title strip: bevelled frame around a calm field.
Rect drawPanel(Canvas& canvas, Rect area, const Ramp& frame, uint8_t field);
// A dark well for a number of up to `digits` digits, drawn left-aligned at
// (x, y) or, with rightEnd, ending at x - 2 as the game right-aligns.
void drawNumberWell(Canvas& canvas, int x, int y, int digits, bool rightEnd = false);
// Fills the area with a calm tone of the ramp, framed: dark (level 0.3) for
// white text, mid-toned (about 0.55) where black shadows must read too.
void drawCalmBand(Canvas& canvas, Rect area, const Ramp& ramp, double level = 0.3);

// A clothed figure standing at baseY, for pictures where people are the
// subject: a coat, a head with a hat, arms, boots.
enum class Hat { Hood, Fur, Helmet, Pointed, Bare, Crown };
struct FigureLook {
    Ramp coat;
    Ramp hat;
    Hat hatKind;
    uint8_t badge;  // a mark on the chest; colour 0 for none
    bool beard;
};
void drawFigure(Canvas& canvas, int centreX, int baseY, int height, const FigureLook& look);

// The goods sack: a bulging sack of sacking tied at the neck with a rope,
// the cloth frayed above the knot; `height` pixels tall, standing on baseY.
void drawGoodsSack(Canvas& canvas, int centreX, int baseY, int height);

// A cave of ice: a glacier-blue gradient, icicles from the roof, a floor of
// ice along the bottom eighth.
void drawIceCave(Canvas& canvas, Rect area, uint32_t seed);
// The ice automaton: a frosted vending machine rounded at the top, ices
// behind its glass, a face of green lights, buttons, coin slot and tray;
// drawn to fill `body` (its shape is about 84 wide to 96 high).
void drawIceAutomaton(Canvas& canvas, Rect body);

// A round crystal of blue ice light, `radius` pixels.
void drawCrystal(Canvas& canvas, int centreX, int centreY, int radius);
