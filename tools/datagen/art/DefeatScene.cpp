// EISK140.MCP .. EISK140C.MCP: the party is beaten. The Salan's banner over
// the field; a dark sky (EISK140A) over which the strip of EISK140B rises
// with the fallen army and the words; the last frame before the menu.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "screen/layout/StoryLayout.h"

namespace {

// x is the left edge of the pole and baseY its foot; cloth and emblem scale with height. At height
// 60 the cloth's tip lies 30 pixels right of the pole side and 10 below the top, and the emblem
// radius is 60 / 16 + 1 = 4. The added 1 keeps the emblem visible on very low banners.
void salanBanner(Canvas& canvas, int x, int baseY, int height) {
    canvas.fill({x, baseY - height, x + 2, baseY}, ramp::kWood.at(3));
    canvas.polygon({{x + 3, baseY - height}, {x + 3 + height / 2, baseY - height + height / 6},
                    {x + 3, baseY - height + height / 3}},
                   ramp::kSalan.at(8));
    canvas.ellipse(x + 3 + height / 8, baseY - height + height / 6, height / 16 + 1, height / 16 + 1, ramp::kRed.at(11));
}

}  // namespace

std::vector<uint8_t> makeDefeatBanner(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    // Sky, mountains and snow overlap (the sky ends at 120, the mountains start at 60, the snow at
    // 130), so drawing them back to front leaves no bare seam.
    verticalGradient(canvas, {0, 0, 319, 120}, ramp::kRed, 0.05, 0.35);
    drawMountains(canvas, {0, 60, 319, 140}, ramp::kStone, 231);
    drawSnowField(canvas, {0, 130, 319, 199}, 233);
    salanBanner(canvas, 150, 180, 120);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDefeatSky(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    // A dusk sky thick with smoke, the land's fires glowing under it.
    verticalGradient(canvas, {0, 0, 319, 110}, ramp::kDusk, 0.0, 0.45);
    verticalGradient(canvas, {0, 111, 319, 150}, ramp::kRed, 0.12, 0.35);
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 320; ++x) {
            // Doubling y makes the noise change twice as fast downwards, which flattens the smoke
            // into level streaks. Stars are tried only where there is no smoke, and only above y
            // 70, clear of the glow.
            if (layeredNoise(x, y * 2, 40, 239) > 0.62) canvas.set(x, y, ramp::kDusk.at(1));
            else if (hashUnit(x, y, 241) < 0.002 && y < 70) canvas.set(x, y, ramp::kSnow.at(10));
        }
    // The mountains come after the smoke and the red glow, so the ridge stands in front of both.
    drawMountains(canvas, {0, 84, 319, 150}, ramp::kStone, 243);
    for (int y = 150; y < 200; ++y)
        for (int x = 0; x < 320; ++x) canvas.set(x, y, ditheredShade(ramp::kStone, 0.1, x, y));
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDefeatStrip(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    const Rect strip = areaOf(layout::defeatStrip::kPicture.file, "rising strip");
    drawTitleCentred(canvas, "VERLOREN", strip.centreX(), 10, ramp::kRed, 4);
    // The words come to rest over the snow-capped peaks: a dark band keeps them readable.
    drawPanel(canvas, {40, 55, 279, 75}, ramp::kRed, ramp::kNight.at(1));
    drawLabelCentred(canvas, "DIE SALAN HERRSCHEN UEBER DIE EISWELT", {0, 60, 319, 70}, colour::kWhite);
    drawSnowField(canvas, {0, 120, 319, strip.y1}, 235);
    // What is left of the army on the snow: broken spears, dropped shields, helmets.
    for (int x = 12; x < 310; x += 26) {
        const int y = 150 + x % 9;
        canvas.line(x, y, x + 14, y - 4 + x % 5, ramp::kWood.at(3));
        canvas.polygon({{x + 14, y - 6 + x % 5}, {x + 19, y - 7 + x % 5}, {x + 15, y - 2 + x % 5}}, ramp::kSteel.at(9));
        canvas.ellipse(x + 8, y + 7, 6, 4, colour::kInk);
        canvas.ellipse(x + 8, y + 7, 5, 3, kTroopCoats[(x / 26) % 5].at(8));
        canvas.ellipse(x + 7, y + 6, 2, 1, kTroopCoats[(x / 26) % 5].at(12));
        if ((x / 26) % 2) {
            canvas.ellipse(x + 20, y + 12, 4, 3, ramp::kSteel.at(6));
            canvas.fill({x + 15, y + 13, x + 25, y + 15}, ramp::kSnow.at(12));
        }
    }
    salanBanner(canvas, 40, strip.y1 - 4, 60);
    salanBanner(canvas, 270, strip.y1 - 4, 60);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDefeatEnd(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, canvas.bounds(), 237);
    drawTitleCentred(canvas, "ENDE", 160, 70, ramp::kSnow, 4);
    drawLabelCentred(canvas, "VERSUCH ES NOCH EINMAL !", {0, 120, 319, 130}, ramp::kGold.at(4));
    return mcpFile(canvas);
}
