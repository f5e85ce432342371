// EISK160.MCP .. EISK160I.MCP: the opening scene. The ice planet in space;
// the Salan's ships come out of the dark, close in, come down over the
// mountains, the sky flashes, and the Salan stand over a burning town.
// EISK160A holds the three captions that rise over the frames (see-through
// black, 260 wide).
#include <cmath>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "screen/layout/StoryLayout.h"

namespace {

// The stars come from a hash of position and seed, so one seed gives the same sky on each call.
// Frames 0 and 1 both pass 321, which keeps the stars in place while the ships appear.
void space(Canvas& canvas, uint32_t seed) {
    canvas.fill(canvas.bounds(), ramp::kNight.at(0));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const double chance = hashUnit(x, y, seed);
            // Two thresholds share one number: below 0.002 the pixel turns white, from there up to
            // 0.006 it takes the snow tone, and otherwise the night fill stays. A chance of 0.004
            // gives snow.
            if (chance < 0.006) canvas.set(x, y, chance < 0.002 ? colour::kWhite : ramp::kSnow.at(8));
        }
}

// The planet lit from the upper left, with bands of cloud and ice.
void planet(Canvas& canvas, int cx, int cy, int radius) {
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x) {
            const double d = std::sqrt(double(x * x + y * y)) / radius;
            if (d > 1.0) continue;
            // Light falls off along the diagonal and towards the rim. The centre gets 0.95 - 0.275
            // = 0.675, the upper left rim about 0.81 and the lower right rim about 0.04, so the
            // value stays between 0 and 1 even with the 0.15 added for ice below.
            const double light = 0.95 - 0.55 * ((x + y) / (2.0 * radius) + 0.5) - 0.25 * d * d;
            // Tripling the row squeezes the noise vertically, which turns its patches into flat
            // bands. The sample uses canvas coordinates, so moving the centre also changes the
            // pattern.
            const double bands = valueNoise(cx + x, (cy + y) * 3, 18, 301);
            const Ramp& tone = bands > 0.6 ? ramp::kSnow : ramp::kIce;
            canvas.set(cx + x, cy + y, ditheredShade(tone, light + (bands > 0.6 ? 0.0 : 0.15), cx + x, cy + y));
        }
}

// A Salan ship: a violet wedge with red lights, pointing left.
void ship(Canvas& canvas, int x, int y, int length) {
    // The point (x, y) is the tip and the hull runs to the right of it. Half the height is a fifth
    // of the length, 8 for a length of 40, but at least 2 so that a short ship keeps some body.
    const int half = std::max(2, length / 5);
    canvas.polygon({{x, y}, {x + length, y - half}, {x + length - length / 6, y}, {x + length, y + half}}, ramp::kSalan.at(6));
    canvas.polygon({{x, y}, {x + length, y - half}, {x + length - length / 6, y}}, ramp::kSalan.at(10));
    canvas.set(x + length / 3, y, ramp::kRed.at(12));
    canvas.fill({x + length - 2, y - 1, x + length + length / 8, y + 1}, ramp::kWarm.at(12));
}

void fleet(Canvas& canvas, int x, int y, int length, int count) {
    // Position follows from the index, without random numbers. With length 18 the first three
    // ships sit at x + 0, + 21 and + 42 and at y - 20, + 3 and + 26; the fourth falls back to x +
    // 27, y - 1.
    for (int i = 0; i < count; ++i) ship(canvas, x + (i % 3) * length * 2 / 3 + i * 9, y + (i * 23) % 50 - 20, length);
}

void valley(Canvas& canvas, bool burning) {
    drawNightSky(canvas, {0, 0, 319, 120}, 311);
    // The glow has to go over the sky but under the mountains, whose area also starts at row 60
    // and would otherwise be painted over.
    if (burning) verticalGradient(canvas, {0, 60, 319, 120}, ramp::kRed, 0.1, 0.5);
    drawMountains(canvas, {0, 60, 319, 150}, ramp::kStone, 313);
    drawSnowField(canvas, {0, 140, 319, 199}, 315);
}

void burningTown(Canvas& canvas) {
    const HouseLook timber{ramp::kWood, ramp::kRed, false};
    for (int i = 0; i < 6; ++i) {
        const int x = 30 + i * 45, base = 165 + (i % 2) * 6;
        drawHouse(canvas, x, base, 26, 22, timber);
        // The flames start at the top of the 22-row wall and are drawn after the house, so they
        // cover its roof; their peaks reach 40 and 44 rows above the base.
        canvas.polygon({{x + 3, base - 22}, {x + 9, base - 40}, {x + 14, base - 28}, {x + 19, base - 44}, {x + 24, base - 22}},
                       ramp::kWarm.at(8 + i % 4));
    }
    for (int x = 20; x < 300; x += 18) drawPerson(canvas, x, 192 + (x * 7) % 6, 18, ramp::kSalan);
}

Canvas openingFrame(const BuildContext& context, int frame) {
    Canvas canvas = screenCanvas(context);
    switch (frame) {
        case 0:  // the ice planet
            space(canvas, 321);
            planet(canvas, 160, 120, 70);
            break;
        case 1:  // the ships come out of the dark
            space(canvas, 321);
            planet(canvas, 160, 120, 70);
            fleet(canvas, 250, 40, 18, 5);
            break;
        case 2:  // closing in
            space(canvas, 323);
            // The centre lies on row 200, one below the last row, so just the upper half of the
            // globe shows as a curved horizon.
            planet(canvas, 120, 200, 150);
            fleet(canvas, 150, 60, 40, 4);
            break;
        case 3: case 4: case 5:  // coming down over the mountains
            valley(canvas, false);
            // One formula moves the fleet left, down and closer: frame 3 gives (260, 20) with
            // length 30, frame 4 gives (200, 50) with 40, and frame 5 gives (140, 80) with 50.
            fleet(canvas, 260 - 60 * (frame - 3), 20 + 30 * (frame - 3), 30 + 10 * (frame - 3), 4);
            break;
        case 6: case 7:  // the flash
            canvas.fill(canvas.bounds(), frame == 6 ? colour::kWhite : ramp::kWarm.at(14));
            break;
        default:  // the Salan in the burning town
            valley(canvas, true);
            burningTown(canvas);
            break;
    }
    return canvas;
}

std::vector<uint8_t> openingFile(const BuildContext& context, int frame) { return mcpFile(openingFrame(context, frame)); }

}  // namespace

std::vector<uint8_t> makeOpeningCaptions(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    const Rect first = areaOf(layout::openingCaptions::kPicture.file, "caption 1"),
               second = areaOf(layout::openingCaptions::kPicture.file, "caption 2");
    const Rect third = areaOf(layout::openingCaptions::kPicture.file, "caption 3");
    drawTitleCentred(canvas, "FROSTMARK", first.centreX(), first.y0 + 4, ramp::kIce);
    drawLabelCentred(canvas, "DIE WELT AUS EIS", {first.x0, first.y0 + 26, first.x1, first.y1 - 4}, ramp::kIce.at(28));
    drawLabelCentred(canvas, "DOCH DIE SALAN KOMMEN ...", second, colour::kWhite);
    drawTitleCentred(canvas, "DIE SALAN", third.centreX(), third.y0 + 4, ramp::kRed);
    drawLabelCentred(canvas, "WER STELLT SICH IHNEN ENTGEGEN ?", {third.x0, third.y0 + 30, third.x1, third.y1 - 6}, colour::kWhite);
    return mcpFile(canvas);
}

// The numbers passed here are the case labels in openingFrame, so both must change together. Town
// passes 8, which has no case of its own and lands in the default branch.
std::vector<uint8_t> makeOpeningPlanet(const BuildContext& context) { return openingFile(context, 0); }
std::vector<uint8_t> makeOpeningShipsFar(const BuildContext& context) { return openingFile(context, 1); }
std::vector<uint8_t> makeOpeningShipsNear(const BuildContext& context) { return openingFile(context, 2); }
std::vector<uint8_t> makeOpeningDescent1(const BuildContext& context) { return openingFile(context, 3); }
std::vector<uint8_t> makeOpeningDescent2(const BuildContext& context) { return openingFile(context, 4); }
std::vector<uint8_t> makeOpeningDescent3(const BuildContext& context) { return openingFile(context, 5); }
std::vector<uint8_t> makeOpeningFlash(const BuildContext& context) { return openingFile(context, 6); }
std::vector<uint8_t> makeOpeningGlow(const BuildContext& context) { return openingFile(context, 7); }
std::vector<uint8_t> makeOpeningTown(const BuildContext& context) { return openingFile(context, 8); }
