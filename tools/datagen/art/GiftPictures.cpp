// EISD1A.MCP, EISD1B.MCP, EISD2A.MCP: what the persons give the party.
// Castor holds out his goods sack, then the sack is ours; the ice automaton
// pushes out its teleporter set. The words are typed on the bottom band.
#include "datagen/art/Layouts.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "screen/layout/DialogueLayout.h"

namespace {

// Both sack pictures take their room from here, with one seed, so the background stays the same
// from one to the next.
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
    drawCalmBand(canvas, areaOf(layout::castorGift::kPicture.file, "words").grown(2), ramp::kNight);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTeleporterGiven(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawIceCave(canvas, canvas.bounds(), 193);
    drawIceAutomaton(canvas, {97, 8, 223, 152});
    // The teleporter set, pushed out of the tray: a gold case with its crystal aglow.
    const Rect set{136, 140, 184, 172};
    canvas.fill(set.grown(1), colour::kInk);
    canvas.fill(set, ramp::kGold.at(2));
    shadeRound(canvas, set, ramp::kGold.at(2), ramp::kGold, 0.2, 1.0);
    canvas.frame(set.grown(-3), ramp::kGold.at(1));
    canvas.ellipse(set.centreX(), set.centreY(), 10, 8, colour::kInk);
    canvas.ellipse(set.centreX(), set.centreY(), 9, 7, ramp::kGlow.at(3));
    canvas.ellipse(set.centreX() - 1, set.centreY() - 1, 4, 3, colour::kWhite);
    drawCalmBand(canvas, areaOf(layout::automatonGift::kPicture.file, "words").grown(2), ramp::kNight);
    return mcpFile(canvas);
}
