// EISK153.MCP: arrival at a friendly castle. The gate stands open, warm
// light falls onto the snow, the guards raise their banners.
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"

// Builds the gate in layers over the landscape: wall, battlements, dark arch, lit opening, then
// the light on the snow and the two guards. Most gate parts derive from the gate rectangle, so
// moving it takes the arch and light along, but not the guards.
std::vector<uint8_t> makeCastleArrival(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 130, 171);
    const Rect wall{40, 40, 280, 150};
    canvas.fill(wall, ramp::kStone.at(6));
    for (int y = wall.y0; y < wall.y1; y += 10) canvas.fill({wall.x0, y, wall.x1, y}, ramp::kStone.at(3));
    for (int x = wall.x0; x <= wall.x1; x += 12) canvas.fill({x, 32, x + 6, 40}, ramp::kStone.at(6));
    // Must follow the battlements, because the snow also covers their lowest rows.
    canvas.fill({wall.x0, 38, wall.x1, 40}, ramp::kSnow.at(13));
    const Rect gate{130, 80, 190, 150};
    canvas.ellipse(gate.centreX(), gate.y0, 30, 20, ramp::kStone.at(2));
    canvas.fill(gate, ramp::kStone.at(2));
    // Shrinking the gate by 4 leaves a dark stone rim around the light.
    verticalGradient(canvas, gate.grown(-4), ramp::kWarm, 0.95, 0.6);
    // The light spreads from x 134 to 186 at the threshold to 100 to 220 at the bottom of the
    // screen.
    canvas.polygon({{gate.x0 + 4, 150}, {gate.x1 - 4, 150}, {gate.x1 + 30, 199}, {gate.x0 - 30, 199}}, ramp::kWarm.at(13));
    for (int x : {100, 220}) {
        drawFigure(canvas, x, 160, 44, FigureLook{ramp::kIce, ramp::kSteel, Hat::Helmet, ramp::kGold.at(4), false});
        canvas.line(x + 10, 160, x + 10, 100, ramp::kWood.at(3));
        canvas.fill({x + 11, 100, x + 26, 112}, ramp::kIce.at(18));
    }
    return mcpFile(canvas);
}
