// EISK81A.MCP: the hall of the neutral prince. The prince on his throne
// under his banners, a dark plate for the castle's name, and the button to
// speak with him (a right click leaves).
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Portraits.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"

namespace {

constexpr const char* kName = layout::princeHall::kPicture.file;

void banner(Canvas& canvas, int x, uint8_t cloth) {
    canvas.fill({x, 30, x + 17, 80}, cloth);
    canvas.polygon({{x, 80}, {x + 9, 88}, {x + 18, 80}}, cloth);
    canvas.fill({x - 2, 28, x + 19, 30}, ramp::kGold.at(3));
    canvas.ellipse(x + 9, 50, 4, 4, ramp::kGold.at(4));
}

}  // namespace

std::vector<uint8_t> makePrinceHall(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 150, ramp::kStone, true, 101);
    for (int x : {40, 262}) banner(canvas, x, ramp::kIce.at(14));
    // The throne and the prince.
    canvas.fill({130, 60, 190, 150}, colour::kInk);
    canvas.fill({132, 62, 188, 150}, ramp::kGold.at(2));
    canvas.fill({138, 68, 182, 150}, ramp::kRed.at(6));
    drawFigure(canvas, 160, 150, 70, FigureLook{ramp::kIce, ramp::kGold, Hat::Crown, ramp::kGold.at(4), true});
    canvas.fill({100, 150, 220, 156}, ramp::kRed.at(7));  // the carpet
    canvas.fill({120, 156, 200, 199}, ramp::kRed.at(7));
    drawFigure(canvas, 100, 170, 40, FigureLook{ramp::kSteel, ramp::kSteel, Hat::Helmet, 0, false});
    drawFigure(canvas, 222, 170, 40, FigureLook{ramp::kSteel, ramp::kSteel, Hat::Helmet, 0, false});

    const Rect name = areaOf(kName, "castle name");
    drawPanel(canvas, name.grown(4), ramp::kWood, colour::kInk);
    drawShadowedLabel(canvas, "DER NEUTRALE PRINZ", 16, 8, tone::kGoldText);
    const Rect talk = areaOf(kName, "talk");
    canvas.fill(talk.grown(2), colour::kInk);
    drawButton(canvas, talk, "SPRECHEN", look::kIce);
    drawShadowedLabel(canvas, "RECHTE MAUSTASTE: GEHEN", 110, 190, tone::kCaption);
    return mcpFile(canvas);
}

// EISK81D.MCP: talking to the prince: his throne close by, and his bust
// below, left of the words.
std::vector<uint8_t> makePrinceTalk(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, {0, 0, 319, 129}, 112, ramp::kStone, true, 103);
    for (int x : {40, 262}) banner(canvas, x, ramp::kIce.at(14));
    canvas.fill({124, 20, 196, 112}, colour::kInk);
    canvas.fill({126, 22, 194, 112}, ramp::kGold.at(2));
    canvas.fill({132, 28, 188, 112}, ramp::kRed.at(6));
    drawFigure(canvas, 160, 118, 92, FigureLook{ramp::kIce, ramp::kGold, Hat::Crown, ramp::kGold.at(4), true});
    canvas.fill({0, 118, 319, 129}, ramp::kRed.at(7));
    drawSpeakerStrip(canvas, layout::speakers::kPrince.file, bust::kPrince);
    return mcpFile(canvas);
}
