// EISD1.MCP and EISD2.MCP: talking with Castor and with the ice automaton.
// The speaker at the top left, a light plate for the name, the list of
// topics on the right, open dark ground below for the typed answers, and
// the buttons to leave and to turn the page on a plate right of them.
#include <cstdlib>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/DialogueLayout.h"

namespace {

// Both colours are offsets from the first entry of the night ramp, two steps apart, so the odd
// rows stand out from the ground the canvas starts with.
constexpr uint8_t kListGround = ramp::kNight.first + 2;
constexpr uint8_t kListStripe = ramp::kNight.first + 4;

// Castor by his stove: an old trader in a fur hat with a white beard and
// his pipe, the goods sack at his side.
void castor(Canvas& canvas) {
    const Rect room{0, 0, 131, 106};
    canvas.fill(room, ramp::kWood.at(4));
    for (int x = 0; x < 132; x += 11) {
        canvas.fill({x, 0, x, 106}, ramp::kWood.at(2));
        canvas.fill({x + 1, 0, x + 1, 106}, ramp::kWood.at(6));
    }
    for (int i = 0; i < 5; ++i) canvas.ellipse(6 + i * 27, 14 + (i * 37) % 60, 1, 2, ramp::kWood.at(2));  // knots
    // The stove: round iron body, the fire behind its grate, the pipe.
    canvas.fill({100, 0, 111, 36}, colour::kInk);
    canvas.fill({101, 0, 110, 36}, ramp::kSteel.at(3));
    canvas.fill({102, 0, 103, 36}, ramp::kSteel.at(6));
    canvas.ellipse(106, 70, 21, 30, colour::kInk);
    canvas.ellipse(106, 70, 20, 29, ramp::kSteel.at(4));
    shadeRound(canvas, {86, 41, 126, 99}, ramp::kSteel.at(4), ramp::kSteel, 0.05, 0.45);
    canvas.fill({94, 62, 118, 88}, colour::kInk);
    canvas.fill({95, 63, 117, 87}, ramp::kWarm.at(2));
    canvas.polygon({{96, 87}, {100, 70}, {104, 79}, {108, 66}, {112, 78}, {116, 87}}, ramp::kWarm.at(8));
    canvas.polygon({{100, 87}, {104, 76}, {107, 82}, {110, 74}, {113, 87}}, ramp::kWarm.at(13));
    for (int x = 98; x <= 114; x += 4) canvas.line(x, 63, x, 87, colour::kInk);
    canvas.fill({84, 99, 128, 104}, ramp::kStone.at(3));
    canvas.frame({84, 99, 128, 104}, colour::kInk);
    for (int r = 30; r >= 10; r -= 10) canvas.ellipse(106, 104, r, 2, ramp::kWood.at(5 + (30 - r) / 5));  // glow on the boards
    drawGoodsSack(canvas, 15, 104, 34);

    const int cx = 50;
    // Coat with its fur collar.
    canvas.polygon({{cx - 38, 107}, {cx - 33, 80}, {cx - 16, 72}, {cx + 16, 72}, {cx + 33, 80}, {cx + 38, 107}}, colour::kInk);
    canvas.polygon({{cx - 37, 107}, {cx - 32, 81}, {cx - 16, 73}, {cx + 16, 73}, {cx + 32, 81}, {cx + 37, 107}}, ramp::kPine.at(6));
    shadeRound(canvas, {cx - 37, 73, cx + 37, 130}, ramp::kPine.at(6), ramp::kPine, 0.05, 0.6);
    canvas.line(cx, 84, cx, 106, ramp::kPine.at(1));
    for (int y = 88; y < 106; y += 7) canvas.ellipse(cx + 3, y, 1, 1, ramp::kGold.at(3));  // buttons
    canvas.ellipse(cx, 75, 25, 7, colour::kInk);
    canvas.ellipse(cx, 75, 24, 6, ramp::kSnow.at(10));
    shadeRound(canvas, {cx - 24, 69, cx + 24, 81}, ramp::kSnow.at(10), ramp::kSnow, 0.35, 0.95);
    // Head.
    for (int side : {-1, 1}) {
        canvas.ellipse(cx + side * 15, 50, 3, 5, colour::kInk);
        canvas.ellipse(cx + side * 15, 50, 2, 4, ramp::kSkin.at(side < 0 ? 6 : 4));
    }
    canvas.ellipse(cx, 48, 15, 18, colour::kInk);
    canvas.ellipse(cx, 48, 14, 17, ramp::kSkin.at(5));
    shadeRound(canvas, {cx - 14, 31, cx + 14, 65}, ramp::kSkin.at(5), ramp::kSkin, 0.3, 0.95, 0.1);
    // The beard and moustache, white and full.
    const uint8_t beard = ramp::kSnow.at(12);
    canvas.polygon({{cx - 15, 50}, {cx - 11, 56}, {cx + 11, 56}, {cx + 15, 50}, {cx + 13, 68}, {cx + 6, 80}, {cx, 83}, {cx - 6, 80}, {cx - 13, 68}},
                   colour::kInk);
    canvas.polygon({{cx - 14, 51}, {cx - 10, 57}, {cx + 10, 57}, {cx + 14, 51}, {cx + 12, 68}, {cx + 5, 79}, {cx, 82}, {cx - 5, 79}, {cx - 12, 68}},
                   beard);
    shadeRound(canvas, {cx - 14, 45, cx + 14, 83}, beard, ramp::kSnow, 0.3, 1.0);
    for (int i = -2; i <= 2; ++i) canvas.line(cx + i * 4, 64, cx + i * 5, 77 - (i < 0 ? -i : i), ramp::kSnow.at(7));
    canvas.fill({cx - 3, 59, cx + 3, 61}, ramp::kRed.at(3));  // the mouth in it
    canvas.polygon({{cx - 10, 58}, {cx - 4, 54}, {cx + 4, 54}, {cx + 10, 58}, {cx + 4, 57}, {cx, 58}, {cx - 4, 57}}, ramp::kSnow.at(14));
    // Eyes under bushy brows, the trader's big nose and ruddy cheeks.
    for (int side : {-1, 1}) {
        const int ex = cx + side * 6;
        canvas.fill({ex - 2, 44, ex + 2, 45}, ramp::kSnow.at(13));
        canvas.fill({ex - 1, 44, ex, 45}, ramp::kIce.at(8));
        canvas.set(ex - 1, 44, colour::kInk);
        canvas.line(ex - 2, 43, ex + 2, 43, ramp::kSkin.at(1));
        canvas.fill({ex - 4, 40, ex + 3, 41}, ramp::kSnow.at(13));
        canvas.set(side < 0 ? ex - 4 : ex + 3, 39, ramp::kSnow.at(13));
        canvas.line(ex + side * 2 - 1, 51, ex + side * 2 + 1, 51, ramp::kSkin.at(side < 0 ? 8 : 6));
    }
    canvas.ellipse(cx + 1, 49, 3, 5, ramp::kSkin.at(4));
    canvas.ellipse(cx, 48, 2, 3, ramp::kSkin.at(7));
    canvas.set(cx - 1, 46, ramp::kSkin.at(9));
    canvas.line(cx + 2, 53, cx + 4, 53, ramp::kSkin.at(1));
    // The fur hat.
    canvas.ellipse(cx, 28, 19, 13, colour::kInk);
    canvas.ellipse(cx, 28, 18, 12, ramp::kWood.at(11));
    shadeRound(canvas, {cx - 18, 16, cx + 18, 40}, ramp::kWood.at(11), ramp::kWood, 0.45, 0.95);
    for (int x = cx - 16; x <= cx + 16; x += 4) canvas.set(x, 28 - 12 + std::abs(x - cx) * std::abs(x - cx) / 40 - 1, ramp::kWood.at(13));
    canvas.fill({cx - 19, 33, cx + 19, 38}, colour::kInk);
    canvas.fill({cx - 18, 34, cx + 18, 37}, ramp::kWood.at(8));
    for (int x = cx - 17; x <= cx + 17; x += 3) canvas.set(x, 34 + (x % 2), ramp::kWood.at(12));
    for (int x = cx - 14; x <= cx + 12; x += 5) canvas.line(x, 22 + (x * 7) % 6, x + 2, 20 + (x * 7) % 6, ramp::kWood.at(13));
    // His pipe, and its smoke rising to the left of the stove.
    canvas.line(cx + 3, 61, cx + 16, 64, colour::kInk);
    canvas.line(cx + 3, 62, cx + 16, 65, ramp::kWood.at(3));
    canvas.fill({cx + 15, 57, cx + 20, 65}, colour::kInk);
    canvas.fill({cx + 16, 58, cx + 19, 64}, ramp::kWood.at(6));
    canvas.fill({cx + 16, 58, cx + 19, 58}, ramp::kWarm.at(10));
    for (int i = 0; i < 4; ++i) canvas.ellipse(cx + 19 + i * 3, 52 - i * 8, 2 + i / 2, 2 + i / 2, ramp::kStone.at(12 - i * 2));
}

void iceAutomaton(Canvas& canvas) {
    const Rect room{0, 0, 131, 106};
    drawIceCave(canvas, room, 721);
    drawIceAutomaton(canvas, {22, 6, 106, 102});
}

std::vector<uint8_t> conversation(const BuildContext& context, const std::string& name, void (*speaker)(Canvas&)) {
    Canvas canvas = screenCanvas(context, kListGround);
    speaker(canvas);
    canvas.frame({0, 0, 131, 106}, colour::kInk);

    const Rect plate{150, 1, 228, 14};
    drawBevel(canvas, plate.grown(1), ramp::kWood);
    canvas.fill(plate.grown(-1), colour::kPaper);

    // The list's last two rows share the answer's first lines: there they
    // stay plain, the frame's left side stops above them and its bottom runs
    // in the gap between the first two lines.
    const Rect topics = areaOf(name, "topics"), answer = areaOf(name, "answer");
    for (int row = 0; row < 8; ++row) {
        const int top = topics.y0 + 10 * row;
        if (row % 2) canvas.fill({topics.x0, top, topics.x1, top + 9}, kListStripe);
        canvas.fill({topics.x0 + 5, top + 4, topics.x0 + 7, top + 5}, ramp::kIce.at(20));  // a bullet per topic
    }
    canvas.fill({topics.x0 - 1, topics.y0 - 1, topics.x1 + 1, topics.y0 - 1}, colour::kInk);
    canvas.fill({topics.x1 + 1, topics.y0 - 1, topics.x1 + 1, topics.y1}, colour::kInk);
    canvas.fill({topics.x0 - 1, topics.y0 - 1, topics.x0 - 1, answer.y0 - 2}, colour::kInk);
    canvas.fill({topics.x0 - 1, topics.y1, topics.x1 + 1, topics.y1}, colour::kInk);
    drawShadowedLabel(canvas, "THEMEN", 270, 8, ramp::kGold.at(3));
    // The answer runs on open ground down to the bottom; the buttons stand on
    // a plate of their own right of it, clear of the longest line.
    const Rect leave = areaOf(name, "leave"), next = areaOf(name, "next page");
    const Rect buttons{answer.x1 + 3, topics.y1 + 4, 319, 199};
    canvas.fill(buttons, colour::kInk);
    canvas.fill(buttons.grown(-1), ramp::kNight.at(6));
    canvas.line(buttons.x0 + 1, buttons.y0 + 1, buttons.x1 - 1, buttons.y0 + 1, ramp::kNight.at(10));
    canvas.fill(leave.grown(1), colour::kInk);
    drawButton(canvas, leave, "ZURUECK", look::kIce);
    canvas.fill(next.grown(1), colour::kInk);
    drawBevel(canvas, next, ramp::kIce);
    drawArrowHead(canvas, next.grown(-3), Arrow::Right, colour::kWhite);
    drawShadowedLabel(canvas, "WEITER", next.x1 + 5, next.centreY() - 3, ramp::kSnow.at(13));
    return mcpFile(canvas);
}

}  // namespace

std::vector<uint8_t> makeCastorTalk(const BuildContext& context) {
    return conversation(context, layout::conversation::kCastorPicture.file, castor);
}

std::vector<uint8_t> makeAutomatonTalk(const BuildContext& context) {
    return conversation(context, layout::conversation::kAutomatonPicture.file, iceAutomaton);
}
