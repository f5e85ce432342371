// EISK81C.MCP, EISK121.MCP, EISK124.MCP: moments of Pantra's errands. The
// sealed letter after the second order; the Salan mask in the party's hands,
// with the news of the raid on Pantra's castle that follows at once (her
// castle leaves the map then); the dancer agreeing with a curtsy.
#include <cstdlib>

#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"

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
    drawWarmWindow(canvas, {26, 30, 60, 80});
    // The leader's arms reach in from below, the mask held up between them.
    for (int side : {-1, 1}) {
        const int x = 160 + side * 118;
        canvas.polygon({{x - 30, 199}, {x + 30, 199}, {160 + side * 78, 128}, {160 + side * 56, 118}}, colour::kInk);
        canvas.polygon({{x - 28, 199}, {x + 28, 199}, {160 + side * 77, 129}, {160 + side * 57, 120}}, ramp::kPine.at(6));
        canvas.polygon({{x, 199}, {x + side * 28, 199}, {160 + side * 77, 129}, {160 + side * 68, 124}},
                       ramp::kPine.at(side < 0 ? 9 : 3));
    }
    // The Salan mask: a violet face, lit from the left, gold along its rim.
    const int cx = 160, cy = 92;
    for (int y = -68; y <= 68; ++y)
        for (int x = -56; x <= 56; ++x) {
            const double d = double(x * x) / (56 * 56) + double(y * y) / (68 * 68);
            if (d > 1.0) continue;
            const double light = 0.75 - 0.45 * (x + 56) / 112.0 - 0.2 * d;
            canvas.set(cx + x, cy + y, d > 0.9 ? ramp::kGold.at(2 + (x < 0)) : ditheredShade(ramp::kSalan, light, cx + x, cy + y));
        }
    for (int x = -50; x <= 50; x += 12)
        canvas.polygon({{cx + x - 6, cy - 60 + std::abs(x) / 4}, {cx + x, cy - 90 + std::abs(x) / 2}, {cx + x + 6, cy - 60 + std::abs(x) / 4}},
                       ramp::kSteel.at(x < 0 ? 12 : 8));
    canvas.polygon({{cx - 44, cy - 24}, {cx - 8, cy - 14}, {cx - 8, cy - 6}}, ramp::kSalan.at(3));  // the brows
    canvas.polygon({{cx + 44, cy - 24}, {cx + 8, cy - 14}, {cx + 8, cy - 6}}, ramp::kSalan.at(3));
    for (int side : {-1, 1})
        canvas.polygon({{cx + side * 40, cy - 12}, {cx + side * 12, cy - 4}, {cx + side * 18, cy + 6}, {cx + side * 36, cy + 2}}, colour::kInk);
    canvas.polygon({{cx - 4, cy}, {cx + 4, cy}, {cx + 8, cy + 26}, {cx - 6, cy + 26}}, ramp::kSalan.at(4));  // the nose
    canvas.fill({cx - 22, cy + 40, cx + 22, cy + 43}, colour::kInk);  // the mouth slit
    canvas.fill({cx - 18, cy + 44, cx + 18, cy + 44}, ramp::kRed.at(9));
    // The mittens holding its rim.
    for (int side : {-1, 1}) {
        const int hx = cx + side * 60, hy = cy + 30;
        canvas.ellipse(hx, hy, 13, 16, colour::kInk);
        canvas.ellipse(hx, hy, 12, 15, ramp::kRed.at(6));
        canvas.ellipse(hx - side * 3, hy - 4, 6, 8, ramp::kRed.at(9));
        canvas.ellipse(hx - side * 12, hy - 8, 5, 4, ramp::kRed.at(7));  // the thumb over the rim
    }
    drawCalmBand(canvas, {8, 163, 311, 196}, ramp::kNight);
    const char* news[] = {"DOCH DIE SPITZEL DER SALAN SEHEN ALLES:", "IN DER NACHT UEBERFALLEN SIE PANTRAS BURG",
                          "UND SCHLEPPEN PANTRA IN EIN VERLIES !"};
    for (int i = 0; i < 3; ++i) drawLabelCentred(canvas, news[i], {8, 165 + 10 * i, 311, 173 + 10 * i}, i ? colour::kWhite : ramp::kGold.at(4));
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
