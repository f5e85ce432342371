// EISK59A1.MCP and EISK59D1.MCP: the enemy's offer. An envoy with the
// terms on a scroll; the game types the three lines of the offer in the
// dark band, and the party accepts or refuses at the bottom right.
#include "datagen/art/Faces.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CombatLayout.h"

namespace {

std::vector<uint8_t> offerScreen(const BuildContext& context, const std::string& name, Speaker speaker,
                                 const char* heading) {
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, {0, 0, 319, 130}, 81);
    drawMountains(canvas, {0, 90, 319, 150}, ramp::kIce, 83);
    drawSnowField(canvas, {0, 140, 319, 199}, 85);
    drawSpeakerFace(canvas, speaker, 262, 40);
    const Rect scroll{14, 66, 210, 118};
    canvas.fill(scroll.grown(3), ramp::kWood.at(10));
    canvas.frame(scroll.grown(3), colour::kInk);
    canvas.fill({scroll.x0 - 6, scroll.y0 - 5, scroll.x0 - 2, scroll.y1 + 5}, ramp::kWood.at(6));
    canvas.fill({scroll.x1 + 2, scroll.y0 - 5, scroll.x1 + 6, scroll.y1 + 5}, ramp::kWood.at(6));
    drawField(canvas, areaOf(name, "offer").grown(4), colour::kInk);
    drawTitle(canvas, heading, 16, 20, ramp::kGold);
    drawShadowedLabel(canvas, "NEHMT IHR AN ?", 200, 152, colour::kWhite);
    const Rect accept = areaOf(name, "accept"), refuse = areaOf(name, "refuse");
    canvas.fill({accept.x0 - 3, accept.y0 - 3, refuse.x1 + 3, refuse.y1 + 3}, colour::kInk);
    drawButton(canvas, accept, "JA", look::kPine);
    drawButton(canvas, refuse, "NEIN", look::kRed);
    return mcpFile(canvas);
}

}  // namespace

std::vector<uint8_t> makeCampOffer(const BuildContext& context) {
    return offerScreen(context, layout::offer::kCampOffer.file, Speaker::SalanCommander, "DAS ANGEBOT");
}

std::vector<uint8_t> makeOtherOffer(const BuildContext& context) {
    return offerScreen(context, layout::offer::kOtherOffer.file, Speaker::GangBoss, "EIN ANGEBOT");
}
