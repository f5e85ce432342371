// The Salan's shield: the castle under its dome EISK141 (the count of the
// generators), a generator at close range EISK141A with the keys to blow
// it up or leave, the blast without a crystal EIS203 and the party's
// losses EIS204.
#include <algorithm>
#include <cmath>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CombatLayout.h"

namespace {

// A violet dome of light over the area, thin at its middle.
void drawShieldDome(Canvas& canvas, Rect area) {
    // The dome is the upper half of an ellipse centred on the area's bottom row, hence half the
    // width but the full height as radii.
    const int cx = area.centreX(), rx = area.width() / 2, ry = area.height();
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x) {
            const double dx = double(x - cx) / rx, dy = double(area.y1 - y) / ry;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 1.0) continue;
            // The outer 5% is a solid rim. Inside it the chance of a violet pixel falls from 0.45
            // at r = 0.95 to 0 at r = 0.8, and nearer the middle the picture beneath is left as it
            // was.
            if (r > 0.95) canvas.set(x, y, ramp::kSalan.at(13));
            else if (r > 0.8 && hashUnit(x, y, 3) < (r - 0.8) * 3) canvas.set(x, y, ramp::kSalan.at(10));
        }
}

// A generator: a pylon of dark metal with a violet core.
void drawGenerator(Canvas& canvas, int x, int baseY, int height) {
    // Width follows height, at least 4 to each side: height 24 gives 4, height 90 gives 18. The
    // core rises above the mast, so the whole thing is taller than `height`: at 90 its top lies 27
    // pixels higher still.
    const int half = std::max(4, height / 5);
    canvas.polygon({{x - half, baseY}, {x + half, baseY}, {x + half / 3, baseY - height}, {x - half / 3, baseY - height}},
                   ramp::kSteel.at(4));
    // The darker right half goes over the full pylon, which leaves the left side lit.
    canvas.polygon({{x, baseY}, {x + half, baseY}, {x + half / 3, baseY - height}, {x, baseY - height}}, ramp::kSteel.at(2));
    // Rings run from large to small because each covers the middle of the one before; the shade
    // climbs from 0 at the edge towards 1 at the centre.
    for (int ring = half; ring > 0; --ring)
        canvas.ellipse(x, baseY - height - half / 2, ring, ring, ramp::kSalan.shade(1.0 - double(ring) / half));
    for (int y = baseY - height + 4; y < baseY - 4; y += 6) canvas.line(x - half / 2, y, x + half / 2, y, ramp::kSalan.at(9));
}

Canvas shieldLandscape(const BuildContext& context, uint32_t seed) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 120, seed);
    return canvas;
}

}  // namespace

std::vector<uint8_t> makeShieldCount(const BuildContext& context) {
    Canvas canvas = shieldLandscape(context, 231);
    drawCastle(canvas, {100, 70, 220, 140}, ramp::kSalan, ramp::kRed.at(9));
    // The dome comes after the castle so that its rim and specks lie over the walls.
    drawShieldDome(canvas, {70, 40, 250, 142});
    // The extra 20 opens a gap in the middle: the generators stand at x = 30, 117, 224 and 311, on
    // rows 160 and 166 by turns.
    for (int i = 0; i < 4; ++i) drawGenerator(canvas, 30 + 87 * i + (i > 1 ? 20 : 0), 160 + (i % 2) * 6, 24);
    drawTitleCentred(canvas, "SCHUTZFELD", 160, 8, ramp::kSalan);
    const Rect line = areaOf(layout::generatorCount::kPicture.file, "count line");
    drawCalmBand(canvas, {line.x0 - 8, line.y0 - 5, line.x1 + 8, line.y1 + 5}, ramp::kNight);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeShieldGenerator(const BuildContext& context) {
    const std::string name = layout::generator::kPicture.file;
    Canvas canvas = shieldLandscape(context, 233);
    drawGenerator(canvas, 160, 140, 90);
    drawTitle(canvas, "GENERATOR", 12, 8, ramp::kSalan);
    const Rect line = areaOf(name, "count line");
    drawCalmBand(canvas, {line.x0 - 8, line.y0 - 4, line.x1 + 8, line.y1 + 2}, ramp::kNight);
    const Rect destroy = areaOf(name, "destroy"), leave = areaOf(name, "leave");
    // One panel spans both keys, from the left edge of destroy to the right edge of leave, so
    // destroy has to be the left one. It is painted first, as it would cover the buttons.
    drawPanel(canvas, {destroy.x0 - 6, destroy.y0 - 1, leave.x1 + 6, 197}, ramp::kSteel, ramp::kNight.at(3));
    // The caption stays empty because the crystal and the word FEUER are drawn onto the button
    // separately, one above the other.
    drawButton(canvas, destroy, "", look::kRed);
    drawCrystal(canvas, destroy.centreX(), destroy.y0 + 8, 4);
    drawLabelCentred(canvas, "FEUER", {destroy.x0, destroy.y1 - 10, destroy.x1, destroy.y1 - 2}, colour::kWhite);
    drawButton(canvas, leave, "GEHEN", look::kIce);
    drawCalmBand(canvas, {120, 167, 228, 192}, ramp::kNight);
    drawLabelCentred(canvas, "EIN KRISTALL", {120, 169, 228, 178}, tone::kCaption);
    drawLabelCentred(canvas, "SPRENGT IHN", {120, 180, 228, 189}, tone::kCaption);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeGeneratorBlast(const BuildContext& context) {
    Canvas canvas = shieldLandscape(context, 235);
    // Large rings first again: violet down to 46, warm light from 44 inwards. The level runs on
    // across the change, from about 0.49 to 0.51. Each ring gets a single colour, since the dither
    // is asked once with the ring as x.
    for (int ring = 90; ring > 0; ring -= 2)
        canvas.ellipse(160, 120, ring, ring * 3 / 4, ditheredShade(ring > 45 ? ramp::kSalan : ramp::kWarm, 1.0 - ring / 90.0, ring, 0));
    // The last ray is at 13 * 0.45 = 5.85 radians, about one step short of a full turn, so the 14
    // rays spread nearly evenly.
    for (int i = 0; i < 14; ++i) {
        const double angle = i * 0.45;
        // Sine is subtracted because rows count downwards; 120 by 90 keeps the 4 to 3 shape of the
        // rings and carries the rays beyond them.
        canvas.line(160, 120, 160 + int(120 * std::cos(angle)), 120 - int(90 * std::sin(angle)), ramp::kWarm.at(14));
    }
    drawTitleCentred(canvas, "OHNE KRISTALL !", 160, 170, ramp::kRed);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeBlastLosses(const BuildContext& context) {
    Canvas canvas = shieldLandscape(context, 237);
    // The crater where the generator stood, its wreck and the party's gear strewn about.
    canvas.ellipse(160, 168, 70, 16, ramp::kSnow.at(13));
    canvas.ellipse(160, 170, 62, 12, ramp::kStone.at(2));
    canvas.ellipse(160, 172, 50, 8, ramp::kNight.at(1));
    canvas.line(136, 170, 170, 150, ramp::kSteel.at(4));
    canvas.line(137, 170, 171, 150, ramp::kSteel.at(2));
    canvas.ellipse(172, 149, 4, 4, ramp::kSalan.at(5));
    for (int i = 0; i < 6; ++i) {
        const int x = 24 + 52 * i + (i % 2) * 9, y = 150 + (i % 3) * 14;
        // Keeps the middle clear for the crater. With these steps i = 1 to 4 fall inside it, which
        // leaves gear at (24, 150) and (293, 178).
        if (x > 80 && x < 240 && y < 186) continue;
        canvas.line(x - 8, y + 3, x + 8, y - 2, ramp::kWood.at(9));
        canvas.ellipse(x + 2, y + 6, 3, 2, i % 2 ? ramp::kRed.at(7) : ramp::kSteel.at(8));
    }
    drawTitleCentred(canvas, "VERLUSTE", 160, 8, ramp::kRed);
    const Rect rows = areaOf(layout::generatorLosses::kPicture.file, "losses");
    // The band is derived from the layout's rows with a margin of 5, so it follows them if they
    // move.
    drawCalmBand(canvas, rows.grown(5), ramp::kDusk, 0.55);
    return mcpFile(canvas);
}
