// EISD1A.MCP, EISD1B.MCP, EISD2A.MCP: what the persons give the party.
// Castor holds out his goods sack, then the sack is ours; the ice automaton
// pushes out its teleporter set. The words are typed on the bottom band.
#include "datagen/art/Layouts.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"

namespace {

void hut(Canvas& canvas) { drawInterior(canvas, canvas.bounds(), 150, ramp::kWood, false, 191); }

}  // namespace

std::vector<uint8_t> makeSackOffered(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    hut(canvas);
    drawWarmWindow(canvas, {230, 30, 270, 90});
    drawFigure(canvas, 120, 170, 130, FigureLook{ramp::kWood, ramp::kWood, Hat::Fur, 0, true});
    drawGoodsSack(canvas, 200, 150, 56);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeSackTaken(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    hut(canvas);
    drawGoodsSack(canvas, 160, 176, 130);
    drawCalmBand(canvas, areaOf("EISD1B.MCP", "words").grown(2), ramp::kNight);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTeleporterGiven(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    verticalGradient(canvas, canvas.bounds(), ramp::kIce, 0.55, 0.1);
    const Rect machine{90, 10, 230, 180};
    canvas.fill(machine.grown(2), colour::kInk);
    verticalGradient(canvas, machine, ramp::kSteel, 0.7, 0.4);
    canvas.fill({110, 30, 210, 90}, ramp::kIce.at(26));
    canvas.fill({130, 110, 190, 150}, colour::kInk);
    const Rect set{138, 118, 182, 146};
    canvas.fill(set, ramp::kGold.at(2));
    canvas.ellipse(set.centreX(), set.centreY(), 10, 8, ramp::kGlow.at(3));
    canvas.ellipse(set.centreX(), set.centreY(), 4, 3, colour::kWhite);
    for (int i = 0; i < 6; ++i) canvas.ellipse(120 + i * 16, 165, 4, 4, ramp::kRed.at(6 + i));
    drawCalmBand(canvas, areaOf("EISD2A.MCP", "words").grown(2), ramp::kNight);
    return mcpFile(canvas);
}
