// EISK81C.MCP, EISK121.MCP, EISK124.MCP: moments of Pantra's errands with
// no words of their own. The sealed letter after the second order, the
// Salan mask in the party's hands, the dancer agreeing with a curtsy.
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"

std::vector<uint8_t> makePantrasLetter(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 120, ramp::kStone, true, 301);
    canvas.fill({40, 120, 280, 199}, ramp::kWood.at(8));  // the table
    canvas.fill({40, 120, 280, 122}, ramp::kWood.at(12));
    canvas.polygon({{100, 180}, {120, 130}, {230, 140}, {212, 192}}, colour::kPaper);
    canvas.line(120, 130, 166, 166, ramp::kStone.at(8));
    canvas.line(230, 140, 166, 166, ramp::kStone.at(8));
    canvas.ellipse(166, 166, 9, 7, ramp::kRed.at(7));  // the seal
    canvas.ellipse(164, 164, 3, 2, ramp::kRed.at(12));
    canvas.fill({250, 96, 254, 120}, colour::kPaper);  // a candle
    canvas.ellipse(252, 92, 2, 4, ramp::kWarm.at(13));
    return mcpFile(canvas);
}

std::vector<uint8_t> makeMaskHandedOver(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 160, ramp::kWood, false, 303);
    canvas.ellipse(160, 96, 60, 70, colour::kInk);
    canvas.ellipse(160, 96, 58, 68, ramp::kSalan.at(8));
    canvas.ellipse(178, 104, 34, 54, ramp::kSalan.at(6));  // the shaded side
    canvas.ellipse(136, 70, 14, 20, ramp::kSalan.at(11));  // the shine
    canvas.ellipse(140, 86, 12, 8, colour::kInk);
    canvas.ellipse(180, 86, 12, 8, colour::kInk);
    for (int x = 112; x <= 208; x += 16) canvas.polygon({{x - 6, 36}, {x, 10}, {x + 6, 36}}, ramp::kSteel.at(10));
    canvas.fill({146, 130, 174, 134}, ramp::kRed.at(9));
    for (int side : {-1, 1}) canvas.ellipse(160 + side * 70, 170, 22, 12, ramp::kSkin.at(6));  // the hands
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDancerAgrees(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 160, ramp::kWood, false, 305);
    drawWarmWindow(canvas, {40, 40, 80, 100});
    drawFigure(canvas, 160, 170, 110, FigureLook{ramp::kRed, ramp::kGold, Hat::Bare, ramp::kGold.at(4), false});
    for (int i = 0; i < 8; ++i) canvas.ellipse(100 + (i * 37) % 130, 40 + (i * 23) % 70, 2, 2, ramp::kGold.at(4));
    return mcpFile(canvas);
}
