// EISK59B.MCP: after the battle. The field in the grey morning with fallen
// banners; the game types the outcome in the dark band below.
#include "datagen/art/Layouts.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CombatLayout.h"

// Builds the scene from back to front: sky, mountains, snow, banners, smoke, then the text band on
// top. Positions and colours in the field come from loop counters, so each run paints the same
// picture, while the band is placed around the "outcome" area of the layout.
std::vector<uint8_t> makeBattleOutcome(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    verticalGradient(canvas, {0, 0, 319, 90}, ramp::kDusk, 0.2, 0.9);
    drawMountains(canvas, {0, 50, 319, 120}, ramp::kStone, 91);
    drawSnowField(canvas, {0, 110, 319, 199}, 93);
    for (int i = 0; i < 9; ++i) {
        const int x = 20 + i * 34, base = 118 + (i % 3) * 5;
        const bool fallen = i % 2 == 1;
        // Colour goes by i % 3 and posture by i % 2, so of the violet banners 0, 3 and 6 only
        // number 3 lies fallen.
        const uint8_t cloth = i % 3 == 0 ? ramp::kSalan.at(8) : ramp::kIce.at(16);
        if (fallen) {
            canvas.line(x - 10, base, x + 12, base - 3, ramp::kWood.at(3));
            canvas.fill({x - 10, base - 2, x - 2, base + 2}, cloth);
        } else {
            canvas.line(x, base, x + 2, base - 24, ramp::kWood.at(3));
            canvas.polygon({{x + 2, base - 24}, {x + 14, base - 20}, {x + 2, base - 15}}, cloth);
        }
    }
    // Smoke widens and drifts right as it rises: at y = 109 the radius is 2 and the drift 0, at y
    // = 40 they are 5 and 11.
    for (int i = 0; i < 5; ++i)
        for (int y = 40; y < 110; y += 3) canvas.ellipse(40 + i * 60 + (y % 7) - 3 + (110 - y) / 6, y, 2 + (110 - y) / 20, 1, ramp::kGrey.at(8 + y % 3));
    const Rect band = areaOf(layout::battleOutcome::kPicture.file, "outcome");
    drawBevel(canvas, {band.x0 - 22, band.y0 - 8, band.x1 + 22, band.y1 + 8}, ramp::kSteel);
    // Drawn after the bevel and 4 pixels smaller on each side, which leaves the steel rim visible.
    drawField(canvas, {band.x0 - 18, band.y0 - 4, band.x1 + 18, band.y1 + 4}, colour::kInk);
    return mcpFile(canvas);
}
